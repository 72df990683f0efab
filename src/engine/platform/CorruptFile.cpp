/*
 * Sets a damaged database aside by renaming it within its own directory, under a timestamped name
 * that neither it nor its companions would share with an existing file. The main file moves first,
 * and only if that succeeds do the companions follow to the same new base, so the set stays
 * together.
 */
#include "engine/platform/CorruptFile.h"

#include <fmt/format.h>

#include <ctime>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// symlink_status does not follow links, so even a dangling link counts as taken.
bool taken(const fs::path& candidate) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(candidate, ec))) return true;
    for (const char* suffix : kCompanions) {
        if (fs::exists(fs::symlink_status(candidate.string() + suffix, ec))) return true;
    }
    return false;
}

// rename() replaces an existing target, so two failures within one second get distinct names.
fs::path freeName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + localStamp();
    fs::path candidate = base;
    // Counting starts at 2: the first free name has no counter, the next ends in "-2".
    for (int n = 2; taken(candidate); ++n) candidate = fmt::format("{}-{}", base, n);
    return candidate;
}

}  // namespace

std::optional<fs::path> moveAsideCorrupt(const fs::path& file, std::error_code& error) {
    const fs::path target = freeName(file);
    fs::rename(file, target, error);
    if (error) return std::nullopt;
    for (const char* suffix : kCompanions) {
        const fs::path companion = file.string() + suffix;
        std::error_code ec;
        if (fs::exists(fs::symlink_status(companion, ec))) {
            // A stale log left beside a fresh database would be replayed into it.
            fs::rename(companion, target.string() + suffix, ec);
            // A companion that cannot be renamed is deleted instead; `error` speaks only for the
            // main file.
            if (ec) fs::remove(companion, ec);
        }
    }
    return target;
}

}  // namespace engine
