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
    // A replay plays; every other run keeps its inputs, for --record, F9 and a crash.
    std::optional<app::SessionRecording> recording;
    auto prepare = [&] {
        app::LevelStart::apply(options);
        app::LevelStart::watch(application.world());
        if (playback) {
            playback->attach(application);
        } else {
            recording.emplace(application, options);
            app::CrashReplay::install();
        }
    };
    int code = 0;
    if (options.headless) {
        if (!application.init(error)) {
            std::cerr << "ridgeline: " << error << "\n";
            return 2;
        }
        prepare();
        code = app::runHeadless(application, options, playback.get());
    } else {
        // Without a display the window run stops with its one-line hint, before sound and settings
        // start and log their own complaints: runWindow checks the display before it inits.
        code = app::runWindow(application, options, playback.get(), prepare);
    }
    if (recording && !recording->writeRecord(application.lastReportLine(), error)) {
        std::cerr << "ridgeline: the recording was not written: " << error << "\n";
        return code != 0 ? code : 1;
    }
    return code;
}
