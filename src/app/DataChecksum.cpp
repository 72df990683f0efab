/*
 * Feeds the relative name and contents of each regular file under a folder into one running hash.
 */
#include "app/DataChecksum.h"

#include "engine/replay/Fnv1a.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace app {

std::string dataChecksum(const std::filesystem::path& dataDir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dataDir, fs::directory_options::follow_directory_symlink, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Directory iteration has no set order, so the sort makes the result repeatable.
    std::sort(files.begin(), files.end());
    engine::Fnv1a hash;
    std::vector<char> buffer(1 << 16);
    for (const fs::path& file : files) {
        // The zero byte keeps name and contents apart: file "ab" holding "c" must differ from file
        // "a" holding "bc".
        hash.add(file.lexically_relative(dataDir).generic_string()).add(std::string_view("\0", 1));
        std::ifstream in(file, std::ios::binary);
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            // The last read is usually short, so only gcount bytes count.
            hash.add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
        }
        hash.add(std::string_view("\0", 1));
    }
    return hash.hex();
}

}  // namespace app
