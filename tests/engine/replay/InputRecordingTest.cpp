/*
 * Checks that a recorded run can be written as text, read back and played again with exactly the
 * same input. The first tests treat the recording as data: a round trip, a table of damaged texts
 * with the reason each must give, and saving to disk. The recorder test then ticks a scripted
 * world, keeps its recording and feeds that to a second world, where step supplies the time for
 * each tick. The last test covers the world digest. Floats are compared for equality throughout,
 * since a replay has to match bit for bit. The screen size is shared by both worlds, so it is
 * reset around each run.
 */
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/replay/Fnv1a.h"
#include "engine/replay/InputRecorder.h"
#include "engine/replay/InputRecording.h"
#include "engine/replay/InputReplay.h"
#include "engine/replay/WorldDigest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

using engine::InputEvent;
using engine::InputRecording;
using engine::RecordedFrame;
using engine::Vec2;

namespace {

// Floats are compared with == on purpose: a value that lost its last bit in the text must count as
// a different event.
bool sameEvent(const InputEvent& a, const InputEvent& b) {
    return a.kind == b.kind && a.name == b.name && a.position == b.position && a.delta == b.delta &&
           a.value == b.value && a.finger == b.finger;
}

// The sizes are asserted before the elements are indexed. A failed ASSERT leaves just this helper,
// and the calling test goes on. The trace counts frames from 1, as the text format does.
void expectSameFrames(const InputRecording& a, const InputRecording& b) {
    ASSERT_EQ(a.frames().size(), b.frames().size());
    for (std::size_t i = 0; i < a.frames().size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const RecordedFrame& fa = a.frames()[i];
        const RecordedFrame& fb = b.frames()[i];
        EXPECT_EQ(fa.dt, fb.dt);
        EXPECT_EQ(fa.audioTime, fb.audioTime);
        EXPECT_EQ(fa.screen, fb.screen);
        ASSERT_EQ(fa.events.size(), fb.events.size());
        for (std::size_t e = 0; e < fa.events.size(); ++e) EXPECT_TRUE(sameEvent(fa.events[e], fb.events[e]));
    }
}

// Every kind of event, values that print long, a header with the characters a line cannot hold as they
// are, frames that repeat the one before (left out of the text) and a last frame with nothing in it.
InputRecording everyKind() {
    InputRecording r;
    r.setHeader("version", "1.2.3");
    r.setHeader("save", "{\"name\":\"a\\\\b\"}\nsecond line\r");
    RecordedFrame first;
    first.dt = 1.0f / 60.0f;
    first.screen = RecordedFrame::Size{1280, 720};
    first.events = {InputEvent::key("left shift", true), InputEvent::key("pad a", false),
                    InputEvent::mouseMove({0.1f, 719.99994f}, {-3.25f, 1e-7f}), InputEvent::wheel(-2),
                    InputEvent::padAxis("pad righttrigger", 0.33333334f),
                    InputEvent::touch(InputEvent::Kind::TouchDown, 3, {640, 360}),
                    InputEvent::touch(InputEvent::Kind::TouchMove, 3, {641.5f, 359.25f}),
                    InputEvent::touch(InputEvent::Kind::TouchUp, 1023, {-1, 2})};
    r.frames().push_back(first);
    RecordedFrame same;
    same.dt = first.dt;
    r.frames().push_back(same);
    RecordedFrame slow;
    slow.dt = 0.1f;
    slow.audioTime = 12.345678901234567;
    slow.screen = RecordedFrame::Size{2400, 1080};
    r.frames().push_back(slow);
    RecordedFrame last;
    last.dt = 0.1f;
    // With the same times as the frame before, no events and no new screen, this frame adds
    // nothing of its own. The frame count on the end line is what tells a reader that the run has
    // four frames and not three.
    last.audioTime = slow.audioTime;
    r.frames().push_back(last);
    r.checkpoints() = {{2, "00ff00ff00ff00ff"}, {4, "0123456789abcdef"}};
    r.summary = "{\"outcome\":\"complete\"}";
    return r;
}

// A body of lines closed with the right frame count and checksum: a reader must judge the lines alone.
std::string sealed(const std::string& body, std::uint64_t frames) {
    // The checksum covers the body but not the end line itself.
    return body + "end " + std::to_string(frames) + " " + engine::Fnv1a().add(body).hex() + "\n";
}

const std::string kHead = "ridgeline-replay 1\n";

}  // namespace

TEST(InputRecording, TextReadsBackToTheSameRunBitForBit) {
    const InputRecording original = everyKind();
    const std::string text = original.toText();
    std::string error;
    const auto read = InputRecording::fromText(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->headers(), original.headers());
    expectSameFrames(*read, original);
    EXPECT_EQ(read->checkpoints(), original.checkpoints());
    EXPECT_EQ(read->summary, original.summary);
    // Writing the result again must give the same text, so one run has one spelling.
    EXPECT_EQ(read->toText(), text);
    EXPECT_EQ(text.find("\nf 2\n"), std::string::npos) << "a frame like the one before takes no line";
}

TEST(InputRecording, ACutOrDamagedFileIsRefusedWithItsReason) {
    const std::string text = everyKind().toText();
    std::string flipped = text;
    // "k+ " is three characters long, so this turns the l of "left" into L. The line keeps its
    // length and form, which leaves the checksum to notice the change.
    flipped[text.find("k+ left shift") + 3] = 'L';
    struct Case {
        const char* label;
        std::string text;
        const char* reason;
    };
    // The first rows cut or alter a good text, so its end line is missing, incomplete or no longer
    // fits. The wrong frame count comes with a freshly computed checksum, so that the count alone
    // is at fault. The sealed rows have a matching end line, which lets the reader get as far as
    // the faulty line. Their frame counts are chosen to fit too: "f 99999999" is closed with
    // 99999999, so the limit on frames is what refuses it.
    const Case cases[] = {
        {"empty", "", "not a Ridgeline replay"},
        {"another file", "{\"json\": true}\n", "not a Ridgeline replay"},
        {"cut in the middle", text.substr(0, text.size() / 2), "cut short"},
        {"cut before the last newline", text.substr(0, text.size() - 1), "cut short"},
        {"without its end line", text.substr(0, text.rfind("end ")), "cut short"},
        {"a changed byte", flipped, "damaged"},
        {"a wrong frame count", text.substr(0, text.rfind("end ")) + "end 2 " +
                                    engine::Fnv1a().add(text.substr(0, text.rfind("end "))).hex() + "\n",
         "ends before its last frame"},
        {"a later format", sealed("ridgeline-replay 2\n", 0), "format 2"},
        {"frames going back", sealed(kHead + "f 5\nd 0.1\nf 3\n", 5), "frame numbers must rise"},
        {"input before any frame", sealed(kHead + "k+ space\n", 0), "input outside a frame"},
        {"an unknown line", sealed(kHead + "f 1\nd 0.1\nzz 1 2\n", 1), "no input this format knows"},
        {"not a number", sealed(kHead + "f 1\nd nan\n", 1), "frame time"},
        {"a negative frame time", sealed(kHead + "f 1\nd -0.5\n", 1), "frame time"},
        {"an infinite position", sealed(kHead + "f 1\nt+ 1 inf 3\n", 1), "no input"},
        {"a finger out of range", sealed(kHead + "f 1\nt+ 5000 1 3\n", 1), "no input"},
        {"a touch with a word left over", sealed(kHead + "f 1\nt- 1 1 3 4\n", 1), "no input"},
        {"a pad axis past full", sealed(kHead + "f 1\np 1.5 pad leftx\n", 1), "no input"},
        {"a key name too long", sealed(kHead + "f 1\nk+ " + std::string(200, 'x') + "\n", 1), "no input"},
        {"a key name with a control character", sealed(kHead + "f 1\nk+ a\tb\n", 1), "no input"},
        {"an empty screen", sealed(kHead + "f 1\ns 0 720\n", 1), "screen size"},
        {"a header after the frames", sealed(kHead + "f 1\nh version 1\n", 1), "header after"},
        {"a header twice", sealed(kHead + "h seed 1\nh seed 2\n", 0), "given twice"},
        {"a bad escape", sealed(kHead + "h save a\\qb\n", 0), "header line"},
        {"a digest after the end", sealed(kHead + "f 1\nd 0.1\nc 9 00ff\n", 1), "digest after its last frame"},
        {"digests going back", sealed(kHead + "c 9 00ff\nc 4 00ff\n", 10), "digest line"},
        {"a frame after the digests", sealed(kHead + "c 1 00ff\nf 2\n", 2), "after the digests"},
        {"more frames than a replay holds", sealed(kHead + "f 99999999\n", 99999999), "more frames"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputRecording::fromText(c.text, error)) << c.label;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << ": " << error;
    }
}

TEST(InputRecording, AFileIsWrittenWholeOrNotAtAll) {
    // The process id keeps test runs that happen at the same time out of each other's directory.
    // The "nested" level does not exist yet, so save has to create it.
    const auto dir = std::filesystem::temp_directory_path() / ("replay-test-" + std::to_string(::getpid()));
    const auto file = dir / "nested" / "run.replay";
    std::string error;
    ASSERT_TRUE(everyKind().save(file, error)) << error;
    // No file under the temporary name may be left behind after a successful save.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".partial"));
    const auto read = InputRecording::load(file, error);
    ASSERT_TRUE(read) << error;
    expectSameFrames(*read, everyKind());
    EXPECT_FALSE(InputRecording::load(dir / "missing.replay", error));
    EXPECT_NE(error.find("missing.replay"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

namespace {

// A world with an input system fed by a script, as a headless run has.
struct ScriptedWorld {
    engine::World world;
    // Both references point into objects reached through world. Members are initialised in the
    // order of declaration, so world has to stay first.
    engine::InputSystem& input;
    engine::ScriptedInput& script;

    ScriptedWorld()
        : input(world.addSystem<engine::InputSystem>(engine::InputBindings{})), script(input.useScriptedInput()) {}
};

}  // namespace

TEST(InputRecorder, AReplayHandsEachFrameTheTimeAudioClockScreenAndEventsItWasRecordedWith) {
    engine::Screen::reset();
    InputRecording recorded;
    {
        ScriptedWorld run;
        // A device clock that reads differently at every call, as a sound card's does.
        double device = 3.0;
        // Each call moves the clock on by 0.001, so two direct readings never agree. The
        // equalities below can hold only if the world's clock keeps one reading for the whole
        // frame.
        run.world.clock().setAudioTimeSource([&device] { return device += 0.001; });
        auto& recorder = run.world.addSystem<engine::InputRecorder>(run.world, run.input);
        run.script.touchDown(1, {10, 20}).nextFrame().touchMove(1, {30, 40}).press("space").nextFrame(2).touchUp(
            1, {30, 40});
        const float steps[] = {0.016f, 0.031f, 0.25f, 0.016f, 0.5f};
        for (int i = 0; i < 5; ++i) {
            // The change comes before the fourth tick, so the frame at index 3 carries a size. The
            // one at index 4 carries none, because a size is recorded just when it changes.
            if (i == 3) engine::Screen::setSize(800, 600);
            run.world.tick(steps[i]);
            // Every reading within a frame is the one the recorder wrote down.
            EXPECT_EQ(run.world.clock().audioTime(), recorder.recording().frames().back().audioTime);
            EXPECT_EQ(run.world.clock().audioTime(), run.world.clock().audioTime());
        }
        // Copied out here because the recorder belongs to the world, which ends with this block.
        recorded = recorder.recording();
    }
    ASSERT_EQ(recorded.frames().size(), 5u);
    EXPECT_EQ(recorded.frames()[0].screen, (RecordedFrame::Size{1280, 720}));
    EXPECT_EQ(recorded.frames()[3].screen, (RecordedFrame::Size{800, 600}));
    EXPECT_FALSE(recorded.frames()[4].screen);
    EXPECT_EQ(recorded.frames()[1].events.size(), 2u);

    // Back to the starting size, so that the width of 800 found at the end must have been set by
    // the replay.
    engine::Screen::reset();
    ScriptedWorld again;
    auto replay = std::make_shared<engine::InputReplay>(recorded);
    again.input.setSource(replay);
    replay->attach(again.world);
    for (std::size_t i = 0; i < recorded.frames().size(); ++i) {
        const RecordedFrame& want = recorded.frames()[i];
        // step comes before the tick it belongs to: it moves the replay on by one frame and
        // returns that frame's recorded time, which the tick then runs with.
        again.world.tick(replay->step());
        EXPECT_EQ(again.world.clock().realDeltaTime(), want.dt);
        EXPECT_EQ(again.world.clock().audioTime(), want.audioTime);
        const auto& got = again.input.frameEvents();
        ASSERT_EQ(got.size(), want.events.size());
        for (std::size_t e = 0; e < got.size(); ++e) EXPECT_TRUE(sameEvent(got[e], want.events[e]));
    }
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_TRUE(replay->finished());
    engine::Screen::reset();
}

TEST(WorldDigest, TellsTheSmallestMoveOfAnyObjectAndNothingElse) {
    auto digestOf = [](float x) {
        engine::World world;
        world.createObject("rock");
        engine::GameObject* deer = world.createObject("deer");
        // The moved object is a child, so the digest has to reach below the top level to see the
        // change.
        world.createObject("leg", &deer->transform())->transform().setLocalPosition({x, 0, 0});
        engine::Fnv1a hash;
        engine::addWorldState(hash, world);
        return hash.hex();
    };
    EXPECT_EQ(digestOf(1.0f), digestOf(1.0f));
    // nextafter gives the next float above 1, about 1.00000012, the smallest step x can take from
    // there. The equal pair above comes from two separate worlds, so nothing that differs between
    // two builds may enter the digest.
    EXPECT_NE(digestOf(1.0f), digestOf(std::nextafter(1.0f, 2.0f)));
}
