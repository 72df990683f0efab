#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/System.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// The on-screen word that progress is not being kept: shown once per run, on the service overlay so that
// it outlives the scene, when the settings store first reports a problem (a write-protected save, a
// full disk, no usable save folder). It never takes a touch.
class SaveProblemNotice : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> message;
    float showSeconds = 8;

    // The reason line under the notice's title: the store's problem as a sentence.
    static std::string textFor(const std::string& problem);

    void show(const std::string& problem);
    bool showing() const;

    static void reflect(engine::Reflection<SaveProblemNotice>& r);

private:
    engine::Sequence Hide();
};

// Watches the settings store every frame and has the notice tell the player once.
class SaveProblemWatch : public engine::System {
public:
    static void install(engine::World& world);
    void update(engine::World& world) override;

private:
    bool told_ = false;
};

}  // namespace game
