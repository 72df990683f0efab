/*
 * Registers the motor with an empty reflection, exposing none of its readings.
 */
#include "kit/PlayerMotor.h"

namespace kit {

PlayerMotor::~PlayerMotor() = default;

void PlayerMotor::reflect(engine::Reflection<PlayerMotor>&) {}

RIDGELINE_COMPONENT(PlayerMotor, "PlayerMotor");

}  // namespace kit
