#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Text resources by name from the data directory. Names are relative and may never leave it.
class Resources {
public:
    static void setDataDir(const std::filesystem::path& dir);
    // The directory set by the app, else $RIDGELINE_DATA_DIR, else "data".
    static std::string dataDir();

    // The contents of `relativeName`, `relativeName`.json or `relativeName`.txt, the first that exists.
    // Absent is a normal answer (nullopt with an info line); unreadable or escaping names log an error.
    static std::optional<std::string> loadText(const std::string& relativeName);

    // The file a data-relative name stands for, or nullopt (and an error line) for absolute names,
    // ".." components and symbolic links that lead outside the data directory.
    static std::optional<std::filesystem::path> resolveDataPath(const std::string& relative);

private:
    static std::filesystem::path& dir();
};

}  // namespace engine
