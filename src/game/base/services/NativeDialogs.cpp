/*
 * Puts the toast and exit dialog behind names in NativeBridge and runs what their buttons do.
 * Registration happens during static initialisation, but the component is looked up on the service
 * overlay at each call, so a request finds the current world's overlay. The quit action is shared
 * by the whole process and does not belong to a component.
 */
#include "game/base/services/NativeDialogs.h"

#include "engine/core/Log.h"
#include "game/base/services/NativeBridge.h"
#include "game/base/services/ServiceOverlay.h"

#include <cstdlib>

namespace game {
namespace {

std::function<void()>& quitHandler() {
    static std::function<void()> quit;
    return quit;
}

NativeDialogs* dialogs() {
    return ServiceOverlay::component<NativeDialogs>();
}

// The initialiser exists for its side effect: both names are registered before any caller needs
// them. The lambdas capture nothing, so no component pointer can go stale between calls.
[[maybe_unused]] const bool registered = [] {
    NativeBridge::registerStatic(NativeDialogs::kClassName, "showExitDialog",
                                 [](const std::vector<std::string>&) {
                                     if (NativeDialogs* d = dialogs()) d->showExitDialog();
                                 });
    NativeBridge::registerStatic(NativeDialogs::kClassName, "showToast",
                                 [](const std::vector<std::string>& args) {
                                     if (NativeDialogs* d = dialogs())
                                         d->showToast(args.empty() ? std::string() : args.front());
                                 });
    return true;
}();

}  // namespace

void NativeDialogs::showToast(const std::string& text) {
    // Without a toast object nothing is shown and no timer starts; a missing text only leaves the
    // wording unchanged.
    if (!toast) return;
    if (toastText) toastText->setText(text);
    toast->setActive(true);
    // Restarted under one name so that a second toast gets its own full time instead of being
    // hidden by the first one's timer.
    restartSequence("HideToast", HideToast());
}

bool NativeDialogs::toastShowing() const {
    return toast && toast->activeInHierarchy();
}

engine::Sequence NativeDialogs::HideToast() {
    co_await engine::waitRealSeconds(toastSeconds);
    // Tested again because the wait spans many frames and the reference may have emptied
    // meanwhile.
    if (toast) toast->setActive(false);
}

void NativeDialogs::showExitDialog() {
    if (exitDialog) exitDialog->setActive(true);
}

bool NativeDialogs::exitDialogShowing() const {
    return exitDialog && exitDialog->activeInHierarchy();
}

void NativeDialogs::QuitClicked() {
    if (exitDialog) exitDialog->setActive(false);
    engine::log::debug("Quit requested from the exit dialog");
    // An empty handler, whether never set or set to null, falls through to ending the process.
    if (quitHandler()) {
        quitHandler()();
    } else {
        std::exit(EXIT_SUCCESS);
    }
}

void NativeDialogs::CancelClicked() {
    if (exitDialog) exitDialog->setActive(false);
}

void NativeDialogs::setQuitHandler(std::function<void()> quit) {
    quitHandler() = std::move(quit);
}

void NativeDialogs::reflect(engine::Reflection<NativeDialogs>& r) {
    r.field("toast", &NativeDialogs::toast)
        .field("toastText", &NativeDialogs::toastText)
        .field("exitDialog", &NativeDialogs::exitDialog)
        .field("toastSeconds", &NativeDialogs::toastSeconds)
        .method("QuitClicked", &NativeDialogs::QuitClicked)
        .method("CancelClicked", &NativeDialogs::CancelClicked);
}

RIDGELINE_COMPONENT(NativeDialogs, "NativeDialogs");

}  // namespace game
