/*
 * Holds one current modal and a first-in, first-out queue, both process-wide. Enabling a modal
 * claims the free place or queues it and hides it again; disabling the current one frees the
 * place, and showNext fills it from the queue.
 */
#include "game/base/services/Modal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/services/ServiceOverlay.h"

#include <deque>

namespace game {
namespace {

engine::Ref<Modal>& current() {
    static engine::Ref<Modal> modal;
    return modal;
}

std::deque<engine::Ref<Modal>>& queue() {
    static std::deque<engine::Ref<Modal>> waiting;
    return waiting;
}

bool up(const Modal* m) {
    // An object already queued for destruction counts as closed, so it does not hold up the next
    // modal.
    return m && m->gameObject().activeInHierarchy() && !m->gameObject().destroyQueued();
}

}  // namespace

Modal* Modal::showing() {
    Modal* m = current().get();
    return up(m) ? m : nullptr;
}

int Modal::waiting() {
    int n = 0;
    for (const auto& ref : queue())
        if (ref.get()) ++n;
    return n;
}

void Modal::onEnable() {
    // The queue runs on the overlay; make sure it is there before anything has to wait.
    ServiceOverlay::current();
    Modal* other = showing();
    if (!other || other == this) {
        current() = this;
        queued_ = false;
        return;
    }
    // A modal enabled again while it waits keeps its place and is not entered twice.
    if (!queued_) {
        queued_ = true;
        queue().push_back(this);
    }
    deferring_ = true;
    gameObject().setActive(false);
    deferring_ = false;
}

void Modal::onDisable() {
    if (deferring_) return;
    if (current().get() == this) current() = nullptr;
}

void Modal::showNext() {
    if (showing()) return;
    auto& waiting = queue();
    while (!waiting.empty()) {
        Modal* next = waiting.front().get();
        waiting.pop_front();
        // Skips modals that are gone or going, and entries whose modal has meanwhile been shown
        // directly, which cleared queued_.
        if (!next || next->gameObject().destroyQueued() || !next->queued_) continue;
        // Cleared before activation, so that if onEnable has to defer the modal again, it can
        // rejoin the queue.
        next->queued_ = false;
        next->gameObject().setActive(true);
        // If activation did not bring the modal up, for instance under an inactive parent, the
        // next one is tried.
        if (showing()) return;
    }
}

RIDGELINE_COMPONENT(Modal, "Modal");
RIDGELINE_COMPONENT(ModalQueue, "ModalQueue");

}  // namespace game
