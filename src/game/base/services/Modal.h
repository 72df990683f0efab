#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// A dialog or full-screen advert that the game raises by itself: only one shows at a time. One that
// is shown while another is up hides again at once and waits its turn; the waiting ones show in the
// order they were raised, each as soon as the one before it has closed (ModalQueue).
class Modal : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;

    // Hidden until the modals raised before it have closed.
    bool waitingTurn() const { return queued_; }

    // The modal up now, or null.
    static Modal* showing();
    // Waiting modals, oldest first; their objects are inactive.
    static int waiting();
    // Shows the oldest waiting modal that still exists, when none is up. ModalQueue calls it every frame.
    static void showNext();

    static void reflect(engine::Reflection<Modal>&) {}

private:
    bool queued_ = false;
    // True while this modal's own object is being hidden to wait: that is no closing.
    bool deferring_ = false;
};

// Runs the modal queue every frame; lives on the service overlay, which outlasts the scenes, so a
// modal waiting behind a dialog of a scene that went is shown in the next one.
class ModalQueue : public engine::Component {
public:
    void lateUpdate() override { Modal::showNext(); }

    static void reflect(engine::Reflection<ModalQueue>&) {}
};

}  // namespace game
