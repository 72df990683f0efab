/*
 * Checks that opening the render device while the first scene loads gives the same results as
 * doing one after the other. The first test renders the splash both ways and compares the pixels.
 * The others make single stages fail, or throw, and look at what the caller of run gets back. They
 * all build on the same headless application options and offscreen surface, and the drawing test
 * skips itself where no offscreen GL can be had.
 */
#include "app/OverlappedStart.h"

#include "app/Application.h"
#include "engine/core/World.h"
#include "engine/render/FrameImage.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using app::OverlappedStart;

// Only the path is copied, so the temporary folder has to outlive the application that saves into
// it.
app::Options headlessOptions(const testing_support::TempDir& save) {
    app::Options options;
    options.headless = true;
    options.saveDir = save.str();
    return options;
}

engine::RenderOptions offscreen() {
    engine::RenderOptions o;
    o.backend = engine::RenderBackend::Offscreen;
    return o;
}

// The load step holds the application by reference, so the steps must not be run after it is gone.
OverlappedStart::Steps loadingTheFirstScene(app::Application& application) {
    OverlappedStart::Steps steps;
    steps.surface = offscreen;
    steps.load = [&application](std::string& error) { return application.loadFirstScene(error); };
    return steps;
}

// The splash's first frame as the game drew it before: the device opened, then the scene loaded.
std::optional<engine::FrameImage> splashOpenedThenLoaded() {
    // Nothing is returned when any stage fails, which the caller takes as a machine that cannot
    // draw.
    testing_support::TempDir save;
    app::Application application(headlessOptions(save));
    std::string error;
    if (!application.init(error)) return std::nullopt;
    engine::RenderSystem& render = engine::installRender(application.world());
    if (!render.open(offscreen(), error) || !application.loadFirstScene(error)) return std::nullopt;
    // One tick of the configured dt; the overlapped start ticks by the same amount, otherwise the
    // two frames would show different moments of the splash.
    application.world().tick(application.options().dt);
    return render.capture();
}

TEST(OverlappedStart, TheSplashLoadedBesideItsDeviceDrawsTheFrameItDrewWhenLoadedAfterIt) {
    const std::optional<engine::FrameImage> before = splashOpenedThenLoaded();
    if (!before) GTEST_SKIP() << "no offscreen GL here";

    testing_support::TempDir save;
    app::Application application(headlessOptions(save));
    OverlappedStart::Outcome started = OverlappedStart::run(application, loadingTheFirstScene(application));
    // Asserted rather than expected, since the device is moved out of the outcome further down.
    ASSERT_EQ(started.failure, OverlappedStart::Failure::None) << started.error;
    ASSERT_TRUE(started.device);
    EXPECT_EQ(application.scenes().activeScene(), "SplashScene");
    engine::RenderSystem& render = engine::installRender(application.world());
    // The device is handed over by move, so the render system owns it from here and the outcome no
    // longer does.
    render.adopt(std::move(started.device));
    EXPECT_TRUE(render.hasGl());
    EXPECT_EQ(render.width(), 1280);
    EXPECT_EQ(render.height(), 720);
    application.world().tick(application.options().dt);
    const engine::FrameImage after = render.capture();

    ASSERT_EQ(after.width, before->width);
    ASSERT_EQ(after.height, before->height);
    // Compared inside EXPECT_TRUE rather than EXPECT_EQ, so a mismatch does not print whole pixel
    // buffers.
    EXPECT_TRUE(after.rgba == before->rgba) << "the splash's first frame changed";
    // Not a blank frame that would match any other: the title card's light letters are on it.
    EXPECT_GT(after.countDifferent(after.at(0, 0), 0.2f), 1000u);
}

// Each stage's failure is reported as it was when the stages ran one after the other: init first (no
// surface is opened for it), then the device, then the load, whose reasons are the callers' messages.
TEST(OverlappedStart, TheFirstStageThatFailedIsReportedWithItsReasonAndNoDeviceIsKept) {
    struct Case {
        const char* name;
        bool missingData;
        const char* scene;
        const char* videoDriver;
        OverlappedStart::Failure failure;
        const char* reason;
    };
    // The third case breaks both the device and the scene and expects the device to be reported,
    // which pins the order of precedence. Without it, a load error that arrived sooner could win
    // unnoticed.
    const Case cases[] = {
        {"no data", true, "", nullptr, OverlappedStart::Failure::Init, "does not exist"},
        {"no GL", false, "", "dummy", OverlappedStart::Failure::Device, "SDL window"},
        {"no GL and no scene", false, "Nowhere", "dummy", OverlappedStart::Failure::Device, "SDL window"},
        {"no scene", false, "Nowhere", nullptr, OverlappedStart::Failure::Load, "unknown scene 'Nowhere'"},
    };
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because setenv may invalidate the pointer getenv gave.
    const std::string savedDriver = previous ? previous : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir save;
        app::Options options = headlessOptions(save);
        if (c.missingData) options.dataDir = (save.path() / "missing").string();
        options.scene = c.scene;
        if (c.videoDriver) setenv("SDL_VIDEODRIVER", c.videoDriver, 1);
        app::Application application(options);
        bool asked = false;
        OverlappedStart::Steps steps = loadingTheFirstScene(application);
        // Replaces the plain surface step to record whether it was called at all. The flag is
        // captured by reference and lives only for this round of the loop.
        steps.surface = [&asked] {
            asked = true;
            return offscreen();
        };
        OverlappedStart::Outcome started = OverlappedStart::run(application, steps);
        // Put back before the checks, so that the skip below cannot leave the dummy driver set for
        // later tests. A variable that was unset is unset again, not left empty.
        if (previous) {
            setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        // An SDL error in a case that did not force the dummy driver means the machine itself has
        // no GL. Init failures are left out of this, as no surface is opened for them.
        if (!c.videoDriver && c.failure != OverlappedStart::Failure::Init && started.error.find("SDL") == 0) {
            GTEST_SKIP() << "no offscreen GL here: " << started.error;
        }
        EXPECT_EQ(started.failure, c.failure) << started.error;
        EXPECT_NE(started.error.find(c.reason), std::string::npos) << started.error;
        EXPECT_FALSE(started.device);
        EXPECT_EQ(asked, !c.missingData) << "the surface is asked for only once the save is open";
    }
}

// Thrown on the worker, an error reaches the caller as it would have without the worker, not std::terminate.
TEST(OverlappedStart, AnErrorThrownOnTheWorkerIsThrownAgainToTheCaller) {
    testing_support::TempDir save;
    app::Application application(headlessOptions(save));
    OverlappedStart::Steps steps = loadingTheFirstScene(application);
    // The error has to cross from the worker's thread: left uncaught there, it would end the whole
    // test process.
    steps.load = [](std::string&) -> bool { throw std::runtime_error("the scene file vanished"); };
    EXPECT_THROW(OverlappedStart::run(application, steps), std::runtime_error);
}

}  // namespace
