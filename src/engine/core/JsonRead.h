#pragma once

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine::jsonread {

// Reads `key` of a data-file object when present; a value of the wrong type is logged with its path
// through the context and leaves `out` as it was. Absent keys are fine.
bool read(const nlohmann::json& obj, const char* key, float& out, LoadContext& ctx);
bool read(const nlohmann::json& obj, const char* key, int& out, LoadContext& ctx);
bool read(const nlohmann::json& obj, const char* key, bool& out, LoadContext& ctx);
bool read(const nlohmann::json& obj, const char* key, std::string& out, LoadContext& ctx);
bool read(const nlohmann::json& obj, const char* key, Vec2& out, LoadContext& ctx);
bool read(const nlohmann::json& obj, const char* key, Vec3& out, LoadContext& ctx);
bool read(const nlohmann::json& obj, const char* key, Color& out, LoadContext& ctx);
// Euler degrees [x, y, z].
bool readEuler(const nlohmann::json& obj, const char* key, Quat& out, LoadContext& ctx);

// Logs every key of `obj` that is not in `known` (a typo in a data file should not pass silently).
void warnUnknown(const nlohmann::json& obj, std::initializer_list<const char*> known, LoadContext& ctx);

}  // namespace engine::jsonread
