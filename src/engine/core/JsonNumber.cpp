/*
 * Converts JSON numbers to float after a range check, and words the error lines shared by the
 * float and integer conversions.
 */
#include "engine/core/JsonNumber.h"

namespace engine {

bool JsonNumber::toFloat(const nlohmann::json& j, float& out, LoadContext& ctx) {
    if (!j.is_number()) return mismatch(ctx, j, "a number");
    const double value = j.get<double>();
    // Checked as a double before narrowing: 1e39 exceeds the float maximum of about 3.4e38 and is
    // refused. The negated form also refuses NaN, for which every comparison is false.
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return refuse(ctx, j, "is out of range for a float");
    }
    out = static_cast<float>(value);
    return true;
}

// Returns false so that callers can report and fail in one return statement.
bool JsonNumber::refuse(LoadContext& ctx, const nlohmann::json& j, const std::string& reason) {
    ctx.error("value " + j.dump() + " " + reason);
    return false;
}

bool JsonNumber::mismatch(LoadContext& ctx, const nlohmann::json& j, const char* wanted) {
    ctx.error(std::string("expected ") + wanted + ", found " + j.type_name());
    return false;
}

}  // namespace engine
