#pragma once

#include "game/base/state/Constants.h"

namespace game {

// State that must outlive a scene change but not the process. Each field is reached through the
// accessor of its name, which returns a reference to the one process-wide value. All fields get their
// defaults together on the first access of any of them; the equipped guns come from the settings store
// then, so the store must be open before the first scene touches this class.
class SessionManager {
public:
    using SceneNameEnum = SingleSceneTemplate::Constants::SceneNameEnum;

    static bool& isFirstLaunch() { return fields().isFirstLaunch; }
    static bool& isSlowMotion() { return fields().isSlowMotion; }
    static int& screenNo() { return fields().screenNo; }
    static int& currentLevelNumber() { return fields().currentLevelNumber; }
    // Both guns are counted from 1: store index + 1.
    static int& currentSelectedGunIndex() { return fields().currentSelectedGunIndex; }
    static int& currentSelectedGunIndexAssult() { return fields().currentSelectedGunIndexAssult; }
    static int& totalLevels() { return fields().totalLevels; }
    static SceneNameEnum& loadingSceneIndex() { return fields().loadingSceneIndex; }
    static bool& LEVEL_END() { return fields().LEVEL_END; }
    static int& killCount() { return fields().killCount; }
    static bool& shouldEnableLevelSelection() { return fields().shouldEnableLevelSelection; }

private:
    struct Fields {
        Fields();

        bool isFirstLaunch = true;
        bool isSlowMotion = false;
        int screenNo = 0;
        int currentLevelNumber = 0;
        int currentSelectedGunIndex = 1;
        int currentSelectedGunIndexAssult = 1;
        int totalLevels = 20;
        SceneNameEnum loadingSceneIndex = SceneNameEnum::MenuScene;
        bool LEVEL_END = false;
        int killCount = 0;
        bool shouldEnableLevelSelection = false;
    };

    static Fields& fields();
};

}  // namespace game
