#include "app/Application.h"
#include "app/CrashReplay.h"
#include "app/HeadlessRunner.h"
#include "app/LevelStart.h"
#include "app/Options.h"
#include "app/ReplayPlayback.h"
#include "app/SessionRecording.h"
#include "app/WindowRunner.h"

#include <iostream>
#include <memory>
#include <optional>

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::parseOptions(argc, argv, options)) return *code;
    std::string error;
    std::unique_ptr<app::ReplayPlayback> playback;
    if (!options.replay.empty()) {
        playback = app::ReplayPlayback::open(options, error);
        if (!playback) {
            std::cerr << "ridgeline: " << error << "\n";
            return 2;
        }
    }
    app::LevelStart::adjustOptions(options);
    app::Application application(options);
    // Without a display the window run stops with its one-line hint, before sound and settings start
    // and log their own complaints; runWindow checks the display before it touches the application.
    if (!options.headless && !app::displayAvailable()) return app::runWindow(application, options);
    if (!application.init(error)) {
        std::cerr << "ridgeline: " << error << "\n";
        return 2;
    }
    app::LevelStart::apply(options);
    app::LevelStart::watch(application.world());
    // A replay plays; every other run keeps its inputs, for --record, F9 and a crash.
    std::optional<app::SessionRecording> recording;
    if (playback) {
        playback->attach(application);
    } else {
        recording.emplace(application, options);
        app::CrashReplay::install();
    }
    const int code = options.headless ? app::runHeadless(application, options, playback.get())
                                      : app::runWindow(application, options, playback.get());
    if (recording && !recording->writeRecord(application.lastReportLine(), error)) {
        std::cerr << "ridgeline: the recording was not written: " << error << "\n";
        return code != 0 ? code : 1;
    }
    return code;
}
