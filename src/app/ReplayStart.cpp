/*
 * Turns the start of a run into header texts of a recording, and those texts back into options, a
 * save and a start moment. describe() and restore() are the two halves and must agree on names and
 * text formats; refusal() judges the version and data headers, which restore() does not look at.
 * For the date, now() reads the clock, followFrames() replaces it with one driven by world time,
 * and stopFollowing() takes that off again.
 */
#include "app/ReplayStart.h"

#include "app/BuildInfo.h"
#include "app/LevelStart.h"
#include "engine/core/World.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace app {
namespace {

// describe() writes these names and restore() looks them up, so renaming one makes existing
// recordings unreadable. SessionRecording::snapshot() also writes "data" by its literal name.
constexpr const char* kVersion = "version";
constexpr const char* kData = "data";
constexpr const char* kSeed = "seed";
constexpr const char* kStep = "step";
constexpr const char* kClock = "clock";
constexpr const char* kSession = "session";
constexpr const char* kSave = "save";

nlohmann::json saveContents() {
    nlohmann::json save = nlohmann::json::object();
    for (const auto& [key, value] : engine::settings().entries()) {
        std::visit([&save, &key](const auto& v) { save[key] = v; }, value);
    }
    return save;
}

bool writeSave(const nlohmann::json& save, const std::filesystem::path& saveDir, std::string& error) {
    if (!save.is_object()) {
        error = "its save is not a list of values";
        return false;
    }
    auto store = engine::SettingsStore::open(saveDir.string());
    // Values held only in memory would never reach `saveDir`, and the replay would start from a
    // different save.
    if (store->inMemory()) {
        error = "no folder to lay its save out in (" + store->saveProblem() + ")";
        return false;
    }
    for (const auto& [key, value] : save.items()) {
        // Integers and floats are told apart to keep the stored kind: 3 goes back as an integer,
        // 3.0 as a double. Booleans, nulls and nested values end in the error below, and so does a
        // recorded NaN, which the JSON library dumps as null.
        if (value.is_number_integer()) {
            store->setStored(key, value.get<std::int64_t>());
        } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
            store->setStored(key, value.get<double>());
        } else if (value.is_string()) {
            store->setStored(key, value.get<std::string>());
        } else {
            error = "its save holds a value of no stored kind under '" + key + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

void ReplayStart::describe(engine::InputRecording& recording, const Options& options, const Moment& start,
                           const std::string& dataChecksum) {
    recording.setHeader(kVersion, version());
    recording.setHeader(kData, dataChecksum);
    recording.setHeader(kSeed, std::to_string(options.seed));
    std::ostringstream step;
    // Nine significant digits bring a float back exactly; 1/60 is written as 0.0166666675.
    step.precision(9);
    step << options.dt;
    recording.setHeader(kStep, step.str());
    recording.setHeader(kClock, std::to_string(start.utcTicks) + " " + std::to_string(start.offset.count()));
    const nlohmann::json session = {{"scene", options.scene}, {"level", options.level}, {"mode", options.mode}};
    recording.setHeader(kSession, session.dump());
    recording.setHeader(kSave, saveContents().dump());
}

std::string ReplayStart::refusal(const engine::InputRecording& recording, const std::string& dataChecksum) {
    const std::string* recordedVersion = recording.header(kVersion);
    const std::string* recordedData = recording.header(kData);
    if (!recordedVersion || !recordedData) return "it does not say which game recorded it";
    if (*recordedVersion != version()) {
        return "it was recorded by Ridgeline " + *recordedVersion + " and this is " + version() +
               ": play it with the version that recorded it";
    }
    if (*recordedData != dataChecksum) {
        return "it was recorded with other game data (checksum " + *recordedData + ", this game's is " +
               dataChecksum + "): play it with the build that recorded it";
    }
    return {};
}

// `options` is overwritten as the headers are read, so after a false return it may hold a mix of
// old and recorded values and should not start a run.
bool ReplayStart::restore(const engine::InputRecording& recording, Options& options,
                          const std::filesystem::path& saveDir, Moment& start, std::string& error) {
    const std::string* seed = recording.header(kSeed);
    const std::string* step = recording.header(kStep);
    const std::string* clock = recording.header(kClock);
    const std::string* session = recording.header(kSession);
    const std::string* save = recording.header(kSave);
    if (!seed || !step || !clock || !session || !save) {
        error = "its start (seed, step, clock, session and save) is incomplete";
        return false;
    }
    std::istringstream seedText(*seed), stepText(*step), clockText(*clock);
    long long offset = 0;
    // The step must be above 0 and at most 1: 0 and 1.5 are refused, 1 passes. Negating the whole
    // range test refuses a NaN as well.
    if (!(seedText >> options.seed) || !(stepText >> options.dt) || !(options.dt > 0.0f && options.dt <= 1.0f) ||
        !(clockText >> start.utcTicks >> offset)) {
        error = "its seed, step or clock does not read";
        return false;
    }
    start.offset = std::chrono::seconds(offset);
    const nlohmann::json sessionJson = nlohmann::json::parse(*session, nullptr, false);
    const nlohmann::json saveJson = nlohmann::json::parse(*save, nullptr, false);
    if (!sessionJson.is_object() || saveJson.is_discarded()) {
        error = "its session or save does not read";
        return false;
    }
    // value() gives the default for a missing key but throws when the key holds another type, such
    // as a level written as a string.
    try {
        options.scene = sessionJson.value("scene", std::string());
        options.level = sessionJson.value("level", -1);
        options.mode = sessionJson.value("mode", std::string());
    } catch (const nlohmann::json::exception&) {
        error = "its session does not read";
        return false;
    }
    // Levels of 0 and below, such as the default -1, pass without a look at the mode; 1 to 20 need
    // a mode that modeNumber() accepts; 21 is refused.
    if (options.level > 20 || (options.level > 0 && !LevelStart::modeNumber(options.mode))) {
        error = "its session names no level this game has";
        return false;
    }
    options.saveDir = saveDir.string();
    return writeSave(saveJson, saveDir, error);
}

ReplayStart::Moment ReplayStart::now() {
    const engine::DateTime local = engine::DateTime::now();
    return {local.utcTicks(), local.utcOffset()};
}

void ReplayStart::followFrames(const Moment& start) {
    // `start` is captured by copy, since the clock outlives this call. Without a world the time
    // stands at the start; after 1.5 seconds of world time it is 1.5 times kTicksPerSecond later.
    // The offset stays fixed, so a change to summer time during a run does not show.
    engine::DateTime::setClock([start] {
        const engine::World* world = engine::World::currentOrNull();
        const double seconds = world ? world->clock().realTime() : 0.0;
        return engine::DateTime::fromUtcTicks(
            start.utcTicks + std::llround(seconds * engine::TimeSpan::kTicksPerSecond), start.offset);
    });
}

void ReplayStart::stopFollowing() {
    engine::DateTime::setClock(nullptr);
}

}  // namespace app
