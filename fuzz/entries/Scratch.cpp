/*
 * Keeps one temporary directory per process, made on the first call to dir(), and writes fuzz
 * inputs into it. It also returns the two source tree paths set by build macros.
 */
#include "entries/Scratch.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fuzz {
namespace {

struct Directory {
    std::filesystem::path path;
    Directory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ridgeline-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            engine::log::errorf("fuzz: cannot create a scratch directory under {}", pattern);
            std::abort();
        }
        path = pattern;
    }
    ~Directory() {
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::filesystem::path& Scratch::dir() {
    static const Directory directory;
    return directory.path;
}

std::filesystem::path Scratch::write(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = dir() / name;
    // The name may contain folders, as in "clips/Fuzzed.json", so they are created first.
    // Truncating then replaces an earlier input of the same name.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

std::filesystem::path shippedDataDir() {
    return RIDGELINE_FUZZ_DATA_DIR;
}

std::filesystem::path regressionDir() {
    return RIDGELINE_FUZZ_REGRESSION_DIR;
}

}  // namespace fuzz
