/*
 * Finds and reads text files below one data directory. loadText() passes each candidate name
 * through resolveDataPath(), which first judges the name as text and then compares the fully
 * resolved path with the resolved root. The second step is needed because a symbolic link can lead
 * outside without any ".." in the name.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Resolves symbolic links of the existing part of the path; the rest is only normalised.
fs::path realPath(const fs::path& p, std::error_code& ec) {
    fs::path resolved = fs::weakly_canonical(p, ec);
    // A trailing slash can leave an empty last component, and a root ending that way would not
    // match the paths of its own files in isInside().
    if (!ec && resolved.filename().empty()) resolved = resolved.parent_path();
    return resolved;
}

// Compares whole components, so "/data2" is not inside "/data" as a string prefix test would
// claim. The root counts as inside itself.
bool isInside(const fs::path& root, const fs::path& candidate) {
    return std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end()).first == root.end();
}

// Why `relative` may not be used, or empty when it may.
std::string lexicalProblem(const std::string& relative) {
    if (relative.empty()) return "empty name";
    // System calls stop at a NUL, so the file opened would not be the one whose name was checked.
    if (relative.find('\0') != std::string::npos) return "NUL byte in name";
    const fs::path p(relative);
    if (p.has_root_path()) return "absolute path";
    for (const fs::path& part : p) {
        // Refused even where the path would stay inside, as in "a/../b".
        if (part == "..") return "'..' in path";
    }
    return {};
}

}  // namespace

fs::path& Resources::dir() {
    // The environment is read once, on the first use; setDataDir() then overwrites the result.
    static fs::path current = defaultDataDir("data");
    return current;
}

void Resources::setDataDir(const fs::path& dir) {
    Resources::dir() = dir;
}

std::string Resources::dataDir() {
    return dir().string();
}

std::optional<fs::path> Resources::resolveDataPath(const std::string& relative) {
    std::string problem = lexicalProblem(relative);
    std::optional<fs::path> resolved;
    if (problem.empty()) {
        std::error_code ec;
        const fs::path root = realPath(dir(), ec);
        const fs::path full = ec ? fs::path{} : realPath(root / relative, ec);
        if (ec) {
            problem = ec.message();
        } else if (!isInside(root, full)) {
            problem = "it leads outside the data directory";
        } else {
            resolved = full;
        }
    }
    if (!resolved) log::errorf("resources: refusing '{}' ({})", relative, problem);
    return resolved;
}

std::optional<std::string> Resources::loadText(const std::string& relativeName) {
    for (const std::string& candidate : {relativeName, relativeName + ".json", relativeName + ".txt"}) {
        const std::optional<fs::path> path = resolveDataPath(candidate);
        // A refused name ends the search rather than moving on to the next extension.
        if (!path) return std::nullopt;
        std::error_code ec;
        // A directory is skipped too, so a folder "levels" does not hide "levels.json".
        if (!fs::is_regular_file(*path, ec)) continue;
        std::ifstream in(*path, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        if (!in.is_open() || in.bad()) {
            log::errorf("resources: cannot read '{}'", path->string());
            return std::nullopt;
        }
        return text;
    }
    log::infof("resources: '{}' is not in {}", relativeName, dataDir());
    return std::nullopt;
}

}  // namespace engine
