/*
 * Checks how animation clips are read from JSON files, from a full clip down to broken ones. The
 * fixture points the clip library at a temporary folder, so a test writes clips/<name>.json and
 * then asks for the clip by name or plays it on the animated object. Problems are expected in the
 * captured log, with the file's path and the JSON path of the faulty part, while whatever else the
 * clip holds stays usable. The locator is static state of the library and is cleared after each
 * test.
 */
#include "AnimTestKit.h"

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace anim_test {
namespace {

class ClipFileTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        engine::ClipLibrary::setLocator(
            [this](const std::string& name) -> std::optional<std::filesystem::path> {
                auto p = dir / ("clips/" + name + ".json");
                // No path tells the library that the clip does not exist, as opposed to one that
                // exists but cannot be read.
                if (!std::filesystem::exists(p)) return std::nullopt;
                return p;
            });
    }
    void TearDown() override {
        engine::ClipLibrary::setLocator(nullptr);
        AnimationFixture::TearDown();
    }
    // The path as the log is expected to spell it, built the same way as in the locator.
    std::string file(const std::string& name) const { return (dir / ("clips/" + name + ".json")).string(); }

    testing_support::TempDir dir;
};

TEST_F(ClipFileTest, ReadsPosesFloatsEventsAndWrapMode) {
    // The parts are deliberately mixed: events out of time order, a child path listed before its
    // parent's, Euler keys of four numbers next to quaternion keys of five. The empty path is the
    // animated object itself.
    dir.write("clips/Swing.json", R"({
        "length": 2, "wrapMode": "PingPong",
        "transforms": [
            {"path": "", "position": [[0, 0, 0, 0], [1, 0, 4, 0]]},
            {"path": "Arm/Hand", "rotation": [[0, 0, 0, 0], [1, 0, 90, 0]], "scale": [[0, 2, 2, 2]]},
            {"path": "Arm", "rotation": [[0, 0, 0, 0, 1], [1, 0, 0.7071068, 0, 0.7071068]]}
        ],
        "floats": [{"path": "Arm", "component": "Dial", "field": "amount", "keys": [[0, 1], [1, 3]]}],
        "events": [{"time": 0.6, "method": "Hit", "arg": 3}, {"time": 0.25, "method": "Note", "arg": "x"},
                   {"time": 0.75, "method": "Step"}]
    })");
    auto clip = engine::ClipLibrary::find("Swing");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->wrapMode, engine::WrapMode::PingPong);
    EXPECT_EQ(clip->length, 2.0f);
    ASSERT_EQ(clip->transforms.size(), 3u);
    ASSERT_EQ(clip->events.size(), 3u);
    EXPECT_EQ(clip->events[0].method, "Note") << "events are sorted by time";
    EXPECT_EQ(clip->events[1].argument, engine::Value(3));
    // The same pointer again, so the file is not parsed into a second clip.
    EXPECT_EQ(engine::ClipLibrary::find("Swing"), clip) << "cached";

    // The clip was found before these children exist; its paths only need to match once it plays.
    engine::GameObject* arm = world.createObject("Arm", &object->transform());
    engine::GameObject* hand = world.createObject("Hand", &arm->transform());
    Dial* dial = arm->addComponent<Dial>();
    auto* recorder = object->addComponent<EventRecorder>();
    animation->clips = {"Swing"};
    animation->play("Swing");
    // Halfway between the keys at 0 and 1: y goes 0 to 4 and reads 2, the dial goes 1 to 3 and
    // reads 2, and the turn of 90 degrees reads 45. The quaternion (0, 0.7071068, 0, 0.7071068) is
    // that same 90 degrees about y.
    run(0.5f);
    EXPECT_NEAR(x(), 0.0f, 1e-5);
    EXPECT_NEAR(object->transform().localPosition().y, 2.0f, 1e-4);
    EXPECT_NEAR(dial->amount, 2.0f, 1e-4);
    EXPECT_NEAR(hand->transform().localEulerAngles().y, 45.0f, 1e-2);
    EXPECT_NEAR(arm->transform().localEulerAngles().y, 45.0f, 1e-2) << "quaternion keys";
    // A track with a single key holds its value the whole time.
    EXPECT_EQ(hand->transform().localScale(), engine::Vec3(2));
    // Only the event at 0.25 lies within the first 0.5 seconds; those at 0.6 and 0.75 are still to
    // come.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Note x"}));
}

TEST_F(ClipFileTest, MalformedFileIsLoggedOnceAndTheObjectGoesOn) {
    dir.write("clips/Broken.json", R"({"transforms": [)");
    engine::log::Capture capture;
    animation->clips = {"Broken"};
    EXPECT_FALSE(animation->play("Broken"));
    EXPECT_EQ(engine::ClipLibrary::find("Broken"), nullptr);
    std::string text = capture.text();
    EXPECT_NE(text.find(file("Broken") + ": /transforms: not valid JSON"), std::string::npos) << text;
    // First and last occurrence coincide, so play and find together logged the error a single
    // time.
    EXPECT_EQ(text.find("not valid JSON"), text.rfind("not valid JSON"));
    // A tick after the failed play must pass without trouble.
    world.tick(0.1f);
}

// One faulty clip, with the number of transform tracks and events that should survive in it.
struct BadPart {
    const char* name;
    const char* json;
    const char* where;  // JSON path named in the log line
    std::size_t transforms;
    std::size_t events;
};

class BadPartTest : public ClipFileTest, public ::testing::WithParamInterface<BadPart> {};

TEST_P(BadPartTest, BadPartIsNamedAndLeftOut) {
    const BadPart& p = GetParam();
    dir.write(std::string("clips/") + p.name + ".json", p.json);
    engine::log::Capture capture;
    auto clip = engine::ClipLibrary::find(p.name);
    ASSERT_TRUE(clip) << "the rest of the clip still loads";
    // The closing colon matters: it keeps a longer JSON path from passing for the expected one.
    EXPECT_TRUE(capture.contains(file(p.name) + ": " + p.where + ": ")) << capture.text();
    EXPECT_EQ(clip->transforms.size(), p.transforms);
    EXPECT_EQ(clip->events.size(), p.events);
}

// The faults differ in how much they cost. A short key drops only itself, so its track remains and
// the count is 1, whereas a track without keys, an event without a method or an event with an
// unusable argument goes entirely. A bad wrap mode or an unknown key costs no event. Indices in
// the paths start at 0, so position/1 is the second key.
INSTANTIATE_TEST_SUITE_P(
    Parts, BadPartTest,
    ::testing::Values(BadPart{"ShortKey", R"({"transforms": [{"position": [[0, 0, 0, 0], [1, 2]]}]})",
                              "/transforms/0/position/1", 1, 0},
                      BadPart{"NoKeys", R"({"transforms": [{"path": "A"}, {"scale": [[0, 1, 1, 1]]}]})",
                              "/transforms/0", 1, 0},
                      BadPart{"WrapName",
                              R"({"wrapMode": "Sometimes", "events": [{"time": 0, "method": "Step"}]})",
                              "/wrapMode", 0, 1},
                      BadPart{"EventNoMethod", R"({"events": [{"time": 1}, {"time": 0, "method": "Step"}]})",
                              "/events/0", 0, 1},
                      BadPart{"EventBadArg", R"({"events": [{"time": 1, "method": "Hit", "arg": [1]}]})",
                              "/events/0/arg", 0, 0},
                      BadPart{"FloatNoField", R"({"floats": [{"component": "Dial", "keys": [[0, 1]]}]})",
                              "/floats/0", 0, 0},
                      BadPart{"UnknownKey", R"({"lenght": 2, "events": [{"time": 0, "method": "Step"}]})",
                              "/lenght", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipFileTest, MissingTargetIsLoggedWithFileAndPathAndTheOtherTracksPlay) {
    dir.write("clips/Partial.json", R"({"transforms": [
        {"position": [[0, 0, 0, 0], [1, 10, 0, 0]]},
        {"path": "Ghost", "position": [[0, 0, 0, 0]]}],
      "floats": [{"component": "Dial", "field": "nothing", "keys": [[0, 1]]},
                 {"component": "Dial", "field": "label", "keys": [[0, 1]]}]})");
    object->addComponent<Dial>();
    engine::log::Capture capture;
    animation->clips = {"Partial"};
    animation->play("Partial");
    run(0.5f);
    // A second run gives the faulty tracks another chance to log, which the last check relies on.
    // In total 0.7 seconds have passed, so the sound track from 0 to 10 stands at 7.
    run(0.2f);
    EXPECT_NEAR(x(), 7.0f, 1e-3);
    std::string text = capture.text();
    EXPECT_NE(text.find(file("Partial") + ": /transforms/1/path: no object 'Ghost' under 'Rig'"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(file("Partial") + ": /floats/0: Dial has no field 'nothing'"), std::string::npos)
        << text;
    std::string typeError = file("Partial") + ": /floats/1/keys: expected a string";
    EXPECT_NE(text.find(typeError), std::string::npos) << text;
    EXPECT_EQ(text.find(typeError), text.rfind(typeError)) << "a field that refuses numbers is dropped";
}

TEST_F(ClipFileTest, WithoutALocatorClipsAreMissingAndSaySo) {
    // Undoes what SetUp installed, leaving the library with nowhere to look.
    engine::ClipLibrary::setLocator(nullptr);
    engine::log::Capture capture;
    EXPECT_EQ(engine::ClipLibrary::find("Any"), nullptr);
    EXPECT_TRUE(capture.contains("clip 'Any'"));
}

}  // namespace
}  // namespace anim_test
