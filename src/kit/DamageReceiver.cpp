/*
 * Gives the default headshot answer, no, whichever collider was struck.
 */
#include "kit/DamageReceiver.h"

namespace kit {

bool DamageReceiver::isHeadshot(engine::Collider*) {
    return false;
}

}  // namespace kit
