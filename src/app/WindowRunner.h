#pragma once

#include "app/Application.h"
#include "engine/render/RenderOptions.h"

#include <functional>

namespace app {

class ReplayPlayback;

// Plays in a real window (or SDL's offscreen surface) in real time until the player quits, the frame or
// time limit of the options is reached, the screenshot of --screenshot is taken, or, with --report,
// the bot has finished. --press and --autoplay drive it as they drive a headless run. Without a
// display it prints one line naming xvfb-run and the headless autoplay and returns 2. A replay plays at
// the recorded pace on the recorded screen, stretched over the window, until its last frame.
// The application is initialised here unless it is up already, beside the window's opening (see
// OverlappedStart); `prepare` runs after init and before the first scene loads, on that same worker.
int runWindow(Application& application, const Options& options, ReplayPlayback* replay = nullptr,
              const std::function<void()>& prepare = nullptr);

// What the window loop asks of the environment before it opens anything.
bool displayAvailable();

// The window the player left last time: its size and whether it was full screen, from the settings store.
engine::RenderOptions windowOptions();

}  // namespace app
