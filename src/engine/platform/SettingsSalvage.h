#pragma once

#include <map>
#include <string>

#include "engine/platform/StoredValue.h"

namespace engine {

// The rows of a damaged settings file that still read, by key. The table is walked from both ends, so a
// damaged page in the middle costs only the rows on it. Opens the file read-only; never changes it.
std::map<std::string, StoredValue> salvageSettingsRows(const std::string& file);

}  // namespace engine
