#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

// One box of the settings' controls page: it shows the keys of its buttons (keyboard and mouse, or the
// pad's) and, once clicked, binds the next key or pad button pressed to all of them. Esc cancels. One
// box listens at a time.
class BindingButton : public engine::Component {
public:
    std::vector<std::string> buttons;
    bool pad = false;
    engine::Ref<engine::Text> label;

    // Bound to the box's click.
    void Listen();
    bool listening() const { return listening_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void reflect(engine::Reflection<BindingButton>& r);

private:
    void refresh();
    void stopListening();
    // The first key of the right kind pressed this frame; empty when none.
    std::string pressedKey() const;

    bool listening_ = false;
    // The click that started listening may still be among this frame's presses.
    bool skipFrame_ = false;
};

}  // namespace game
