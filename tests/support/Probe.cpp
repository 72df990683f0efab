/*
 * Appends what happens to each probe to one static list, in call order across all objects, and
 * registers the probe's members by name for reflection. Nothing here empties the list.
 */
#include "support/Probe.h"

namespace testing_support {

std::vector<std::string>& Probe::journal() {
    static std::vector<std::string> j;
    return j;
}

void Probe::note(const std::string& what) {
    bool frame = what == "update" || what == "late" || what == "fixed";
    if (frame && !journalFrames) return;
    // With label "a", PokeInt(3) is stored as "a.PokeInt 3"; an empty label falls back to the
    // object's name.
    journal().push_back((label.empty() ? gameObject().name() : label) + "." + what);
}

void Probe::reflect(engine::Reflection<Probe>& r) {
    r.field("label", &Probe::label)
        .field("counter", &Probe::counter)
        .field("other", &Probe::other)
        .field("others", &Probe::others)
        .field("onPoke", &Probe::onPoke)
        .method("Poke", &Probe::Poke)
        .method("PokeInt", &Probe::PokeInt)
        .method("PokeObject", &Probe::PokeObject)
        .method("FirePoke", &Probe::FirePoke);
}

void Probe::registerType() { engine::TypeRegistry::instance().add<Probe>("Probe"); }

}  // namespace testing_support
