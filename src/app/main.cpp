#include "app/Application.h"
#include "app/HeadlessRunner.h"
#include "app/LevelStart.h"
#include "app/Options.h"
#include "app/WindowRunner.h"

#include <iostream>

int main(int argc, char** argv) {
    app::Options options;
    if (auto code = app::parseOptions(argc, argv, options)) return *code;
    app::LevelStart::adjustOptions(options);
    app::Application application(options);
    // Without a display the window run stops with its one-line hint, before sound and settings start
    // and log their own complaints; runWindow checks the display before it touches the application.
    if (!options.headless && !app::displayAvailable()) return app::runWindow(application, options);
    std::string error;
    if (!application.init(error)) {
        std::cerr << "ridgeline: " << error << "\n";
        return 2;
    }
    app::LevelStart::apply(options);
    app::LevelStart::watch(application.world());
    if (options.headless) return app::runHeadless(application, options);
    return app::runWindow(application, options);
}
