#include "app/WindowRunner.h"

#include "app/AutoplayRunner.h"
#include "app/OverlappedStart.h"
#include "app/ReplayPlayback.h"
#include "app/Screenshot.h"
#include "app/SessionRecording.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "game/base/services/NativeDialogs.h"
#include "game/front/menus/DisplaySettings.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <thread>

namespace app {
namespace {

constexpr const char* kNoDisplay =
    "ridgeline: no display to open a window on; run `xvfb-run make run`, or play headless: "
    "ridgeline --headless --level 1 --mode day --autoplay --report json";

// Everything one window session needs between frames.
struct Session {
    engine::World& world;
    engine::RenderSystem& render;
    std::shared_ptr<engine::SdlInputSource> input;
    std::filesystem::path stateDir;
    bool quit = false;
    // While a script (the bot, --press) still has work, live input goes nowhere, for the player's
    // mouse would fight the bot's fingers, and Escape quits instead of reaching the game. Once it is
    // done (the bot saw the result screen, the last press went) the player has the controls.
    bool scripted = false;
    bool screenshotRequested = false;
    bool replayRequested = false;
    // A replay lays the game out on the recorded screen whatever the window's size.
    bool screenPinned = false;
    // Drawable pixels per window unit: a 2560 pixel drawable in a 1280 unit window gives 2.
    float pixelScale = 1;

    void updateSurface() {
        engine::GlContext* ctx = render.context();
        int dw = 0, dh = 0, ww = 0, wh = 0;
        ctx->drawableSize(dw, dh);
        SDL_GetWindowSize(ctx->window(), &ww, &wh);
        pixelScale = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
        if (!screenPinned) engine::Screen::setSize(dw, dh);
        float ddpi = 0;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(ctx->window()), &ddpi, nullptr, nullptr) == 0 &&
            ddpi > 0) {
            engine::Screen::setDpi(ddpi);
        }
        input->setSurface(dw, dh, pixelScale);
    }

    // Focus loss pauses nothing (the game's pause is a button) but goes quiet and lets go of the mouse.
    void focus(bool gained) {
        // Regaining focus only restores the sound; the mouse grab and relative mode dropped on
        // loss are not taken back here.
        engine::AudioListener::setMuted(!gained);
        if (gained) return;
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_SetWindowGrab(render.context()->window(), SDL_FALSE);
        SDL_CaptureMouse(SDL_FALSE);
        // The release of a key or button held now may go to another window, which would leave it
        // stuck down in the game.
        input->releaseAll();
    }

    // Developer keys work whatever the game binds.
    bool hotkey(const SDL_KeyboardEvent& k) {
        if (k.repeat || k.type != SDL_KEYDOWN) return false;
        SDL_Keycode key = k.keysym.sym;
        bool alt = (k.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F1) {
            render.overlay().toggle();
        } else if (key == SDLK_F12) {
            screenshotRequested = true;
        } else if (key == SDLK_F9) {
            replayRequested = true;
        } else if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            game::DisplaySettings::storeFullScreen(!render.context()->fullscreen());
        } else {
            return false;
        }
        return true;
    }

    void setFullscreen(bool on) {
        render.context()->setFullscreen(on);
        engine::Display::noteFullscreen(render.context()->fullscreen());
        updateSurface();
    }

    // A window the player sized is opened at that size next time; full screen keeps the window's size.
    void rememberWindowSize() {
        engine::GlContext* ctx = render.context();
        if (ctx->fullscreen()) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(ctx->window(), &w, &h);
        game::DisplaySettings::storeWindowSize(w, h);
    }

    void pumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                quit = true;
                continue;
            }
            if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focus(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focus(true);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        updateSurface();
                        rememberWindowSize();
                        break;
                    default:
                        break;
                }
                continue;
            }
            if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && hotkey(e.key)) continue;
            if (render.overlayEvent(e, pixelScale)) continue;
            if (!scripted) {
                input->handle(e);
            } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) {
                quit = true;
            }
        }
    }

    // The run so far as a replay in the state folder, said on screen, for the player to attach to a report.
    void writeF9Replay() {
        replayRequested = false;
        SessionRecording* recording = SessionRecording::current();
        if (!recording) {
            render.overlay().notify("A replay plays: there is no run of yours to save");
            return;
        }
        std::string error;
        if (auto file = recording->writeToStateFolder(error)) {
            engine::log::infof("replay saved to {}", file->string());
            render.overlay().notify("Replay saved to " + file->string() + ": attach it to your bug report");
        } else {
            engine::log::errorf("the replay was not saved: {}", error);
            render.overlay().notify("The replay was not saved: " + error);
        }
    }

    void takeF12Screenshot() {
        // Cleared before the attempt, so a failed save is logged once and not tried again on the
        // next frame.
        screenshotRequested = false;
        std::string error;
        std::filesystem::path file = screenshotFileIn(stateDir / "screenshots");
        if (saveScreenshot(render, file, error)) {
            engine::log::infof("screenshot saved to {}", file.string());
        } else {
            engine::log::errorf("screenshot failed: {}", error);
        }
    }
};

}  // namespace

engine::RenderOptions windowOptions() {
    const game::DisplaySettings stored = game::DisplaySettings::load();
    engine::RenderOptions o;
    o.backend = engine::RenderBackend::Window;
    o.width = stored.windowWidth;
    o.height = stored.windowHeight;
    o.fullscreen = stored.fullScreen;
    return o;
}

bool displayAvailable() {
    // A named SDL driver settles the matter without a look at the display variables: "offscreen"
    // passes with no DISPLAY set, "dummy" does not. An empty value counts as unset.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return std::strcmp(driver, "dummy") != 0;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

int runWindow(Application& application, const Options& options, ReplayPlayback* replay,
              const std::function<void()>& prepare) {
    if (!displayAvailable()) {
        std::cerr << kNoDisplay << "\n";
        return 2;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    AutoplayRunner script;
    OverlappedStart::Steps steps;
    steps.surface = windowOptions;
    steps.load = [&](std::string& error) {
        if (prepare) prepare();
        // The scene's drawables enlist with the render system, which draws once it has the device.
        engine::installRender(application.world());
        return script.load(application, options, error);
    };
    OverlappedStart::Outcome started = OverlappedStart::run(application, steps);
    switch (started.failure) {
        case OverlappedStart::Failure::None:
            break;
        case OverlappedStart::Failure::Device:
            std::cerr << kNoDisplay << " (" << started.error << ")\n";
            return 2;
        case OverlappedStart::Failure::Init:
        case OverlappedStart::Failure::Load:
            std::cerr << "ridgeline: " << started.error << "\n";
            return 2;
    }
    engine::World& world = application.world();
    engine::RenderSystem& render = engine::installRender(world);
    render.adopt(std::move(started.device));

    Session s{world, render, std::make_shared<engine::SdlInputSource>(), application.stateDir()};
    s.screenPinned = replay != nullptr;
    render.pinScreen(s.screenPinned);
    s.updateSurface();
    engine::Display::noteFullscreen(render.context()->fullscreen());
    engine::Display::setFullscreenHandler([&s](bool on) { s.setFullscreen(on); });
    engine::InputSystem& input = engine::installInput(world);
    input.setSource(s.input);

    std::string error;
    if (!script.attach(application, options, error)) {
        std::cerr << "ridgeline: " << error << "\n";
        return 2;
    }
    s.scripted = script.scripted();
    if (replay) {
        input.setSource(replay->source());
        s.scripted = true;
    }

    const bool shooting = !options.screenshotPath.empty();
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    auto last = start;
    long frames = 0;
    bool padsStarted = false;
    int exitCode = 0;
    bool shot = false;
    // Quitting from the game's own dialog ends the loop like closing the window does.
    game::NativeDialogs::setQuitHandler([&s] { s.quit = true; });
    // A replay keeps to the recorded pace: each frame waits until the wall clock has caught up with it.
    double replayedSeconds = 0;
    while (!s.quit && !(replay && replay->finished())) {
        s.pumpEvents();
        float dt = 0;
        if (replay) {
            dt = replay->step();
            replayedSeconds += dt;
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(replayedSeconds)));
        } else {
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        const auto now = Clock::now();
        world.tick(dt);
        ++frames;
        if (!replay && s.scripted && script.scriptDone() && !script.liftFingers(input)) {
            s.scripted = false;
            input.setSource(s.input);
            engine::log::info("the script is done; the controls are the player's again");
        }
        double wall = std::chrono::duration<double>(now - start).count();
        if (shooting && wall >= options.after) {
            if (!saveScreenshot(render, options.screenshotPath, error)) {
                std::cerr << "ridgeline: screenshot failed: " << error << "\n";
                exitCode = 1;
            }
            shot = true;
            break;
        }
        if (s.screenshotRequested) s.takeF12Screenshot();
        if (s.replayRequested) s.writeF9Replay();
        render.present();
        // The first frame needs no pad: pads are looked for once it is on screen.
        if (frames == 1) padsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (options.frames >= 0 && frames >= options.frames) break;
        if (options.seconds >= 0 && world.clock().time() >= options.seconds) break;
        // The result screen stays up for the player to read unless the run was asked for its report.
        if (options.report == "json" && script.botFinished()) break;
    }
    game::NativeDialogs::setQuitHandler(nullptr);
    engine::Display::setFullscreenHandler(nullptr);
    if (padsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    nlohmann::json report = script.report(application, frames, wall);
    int replayCode = 0;
    if (replay) report = replay->finish(world, report, replayCode);
    application.keepReport(report);
    if (options.report == "json") std::cout << report.dump() << std::endl;
    if (replay) return exitCode != 0 ? exitCode : replayCode;
    // The bot is judged as headless, unless the screenshot or the player ended the run before it was done.
    const bool cutShort = shot || (s.quit && !script.botFinished());
    if (exitCode == 0 && !cutShort) exitCode = script.verdict(report);
    return exitCode;
}

}  // namespace app
