#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

// The desktop side of the game's native utility class: a short on-screen message (the toast) and the
// dialog that asks whether to leave the game. Both are reached by name through NativeBridge.
class NativeDialogs : public engine::Component {
public:
    static constexpr const char* kClassName = "com.quorl.consoliquorlutils.Utills";

    engine::Ref<engine::GameObject> toast;
    engine::Ref<engine::Text> toastText;
    engine::Ref<engine::GameObject> exitDialog;
    float toastSeconds = 2.5f;

    void showToast(const std::string& text);
    bool toastShowing() const;
    void showExitDialog();
    bool exitDialogShowing() const;

    void QuitClicked();
    void CancelClicked();

    // What leaving the game does; the app installs one that ends its frame loop. Without one the
    // process exits (every settings write is already committed).
    static void setQuitHandler(std::function<void()> quit);

    static void reflect(engine::Reflection<NativeDialogs>& r);

private:
    engine::Sequence HideToast();
};

}  // namespace game
