/*
 * Lowercases a copy byte by byte, so the result keeps the input's length.
 */
#include "engine/core/AsciiCase.h"

#include <cctype>

namespace engine {

std::string asciiLower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for most negative values, which a plain char may hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace engine
