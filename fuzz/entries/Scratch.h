#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// A private directory for the files an entry point hands to a loader; removed when the process ends.
class Scratch {
public:
    static const std::filesystem::path& dir();
    static std::filesystem::path write(const std::string& name, const std::uint8_t* data, std::size_t size);
};

// The shipped data/ directory of this source tree.
std::filesystem::path shippedDataDir();

}  // namespace fuzz
