#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

// 64-bit FNV-1a: a small, stable hash for checksums and digests that must read the same on every
// machine and in every build (std::hash promises neither).
class Fnv1a {
public:
    static constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    static constexpr std::uint64_t kPrime = 1099511628211ULL;

    Fnv1a& add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            value_ ^= c;
            value_ *= kPrime;
        }
        return *this;
    }
    // The value's own bytes: a digest of positions tells any change, however small. -0 reads as 0.
    Fnv1a& add(float v) {
        if (v == 0.0f) v = 0.0f;
        char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        return add(std::string_view(bytes, sizeof v));
    }
    Fnv1a& add(std::int64_t v) {
        char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        return add(std::string_view(bytes, sizeof v));
    }

    std::uint64_t value() const { return value_; }
    // Sixteen lower-case hex digits.
    std::string hex() const {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string out(16, '0');
        std::uint64_t v = value_;
        for (int i = 15; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = kDigits[v & 0xf];
        return out;
    }

private:
    std::uint64_t value_ = kOffset;
};

}  // namespace engine
