#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

#include <functional>
#include <string>

namespace game {

// The scene between every two others: it puts the time scale back to 1 and loads the scene the session
// asks for in the background, holding it back until the loading screen has shown for `holdSeconds`.
class LoadingScene : public engine::Component {
public:
    float holdSeconds = 5.0f;

    void start() override;

    // The scene to open: the one the session asks for, or the gameplay scene when that one is not
    // shipped (the menu scene may be missing in a build), or empty when neither exists.
    static std::string sceneToOpen(const std::string& wanted,
                                   const std::function<bool(const std::string&)>& exists);

    static void reflect(engine::Reflection<LoadingScene>& r);

private:
    engine::Sequence LoadScene();
};

}  // namespace game
