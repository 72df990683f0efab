#pragma once

#include "engine/core/LoadContext.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// Numbers from data converted only when the target type can hold them (a conversion that does not
// fit is undefined behaviour); anything else is refused with the value in the error line and the
// target left as it was.
class JsonNumber {
public:
    static bool toFloat(const nlohmann::json& j, float& out, LoadContext& ctx);

    // A whole JSON number (2.0 counts as whole) within [low, high].
    template <typename T>
    static bool toInteger(const nlohmann::json& j, T& out, LoadContext& ctx,
                          T low = std::numeric_limits<T>::lowest(), T high = std::numeric_limits<T>::max()) {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
        T value{};
        bool fits = false;
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            fits = std::in_range<T>(v);
            if (fits) value = static_cast<T>(v);
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            fits = std::in_range<T>(v);
            if (fits) value = static_cast<T>(v);
        } else if (j.is_number_float()) {
            const double v = j.get<double>();
            if (v != std::trunc(v)) return refuse(ctx, j, "is not a whole number");
            // T holds exactly the whole numbers in [-2^digits, 2^digits) (from 0 when unsigned).
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            fits = v < limit && (std::is_signed_v<T> ? v >= -limit : v >= 0);
            if (fits) value = static_cast<T>(v);
        } else {
            return mismatch(ctx, j, "an integer");
        }
        if (!fits || value < low || value > high) {
            return refuse(ctx, j, "is out of range " + std::to_string(low) + ".." + std::to_string(high));
        }
        out = value;
        return true;
    }

private:
    static bool refuse(LoadContext& ctx, const nlohmann::json& j, const std::string& reason);
    static bool mismatch(LoadContext& ctx, const nlohmann::json& j, const char* wanted);
};

}  // namespace engine
