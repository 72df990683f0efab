/*
 * Polls the settings store for a save problem and shows it on the overlay for a limited time. The
 * watch is a world system that reads the store each frame until it finds a problem; it then hands
 * the text to the notice, which times its own hiding.
 */
#include "game/base/services/SaveProblemNotice.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/base/services/ServiceOverlay.h"

namespace game {

// Capitalises an ASCII first letter and adds a full stop: "disk full" becomes "Disk full.". Other
// first characters stay as they are.
std::string SaveProblemNotice::textFor(const std::string& problem) {
    std::string sentence = problem;
    if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z')
        sentence.front() -= 'a' - 'A';
    return sentence + ".";
}

void SaveProblemNotice::show(const std::string& problem) {
    if (message) message->setText(textFor(problem));
    if (panel) panel->setActive(true);
    restartSequence("Hide", Hide());
}

bool SaveProblemNotice::showing() const {
    return panel && panel->activeInHierarchy();
}

engine::Sequence SaveProblemNotice::Hide() {
    // Real time: a paused game must not hold the notice on screen for ever.
    co_await engine::waitRealSeconds(showSeconds);
    if (panel) panel->setActive(false);
}

void SaveProblemNotice::reflect(engine::Reflection<SaveProblemNotice>& r) {
    r.field("panel", &SaveProblemNotice::panel)
        .field("message", &SaveProblemNotice::message)
        .field("showSeconds", &SaveProblemNotice::showSeconds);
}

RIDGELINE_COMPONENT(SaveProblemNotice, "SaveProblemNotice");

void SaveProblemWatch::install(engine::World& world) {
    // Installing twice keeps the first watch and its told_ flag, so the notice is not repeated.
    if (!world.system<SaveProblemWatch>()) world.addSystem<SaveProblemWatch>();
}

void SaveProblemWatch::update(engine::World& world) {
    if (told_) return;
    const std::string& problem = engine::settings().saveProblem();
    if (problem.empty()) return;
    // Set before the overlay lookup, so a missing notice is logged once rather than every frame.
    told_ = true;
    engine::GameObject* overlay = ServiceOverlay::in(world);
    SaveProblemNotice* notice = overlay ? overlay->getComponent<SaveProblemNotice>() : nullptr;
    if (!notice) {
        engine::log::errorf("services: progress cannot be saved ({}), and there is no notice to say so",
                            problem);
        return;
    }
    notice->show(problem);
}

}  // namespace game
