#include "game/level/mechanics/ThunderStormStarter.h"

namespace game {

void ThunderStormStarter::start() {
    startSequence("requestStrikes", requestStrikes());
}

// Emitters are asked by name, so any component with the operation can stand in for a lightning strike.
engine::Sequence ThunderStormStarter::requestStrikes() {
    co_await engine::waitSeconds(kFirstRequestSeconds);
    for (;;) {
        for (const auto& emitter : thunderStormObjects) {
            if (engine::GameObject* go = emitter.get()) go->sendMessage("SetNextStrikeTimer");
        }
        co_await engine::waitSeconds(kRequestIntervalSeconds);
    }
}

void ThunderStormStarter::reflect(engine::Reflection<ThunderStormStarter>& r) {
    r.field("thunderStormObjects", &ThunderStormStarter::thunderStormObjects);
}

RIDGELINE_COMPONENT(ThunderStormStarter, "ThunderStormStarter");

}  // namespace game
