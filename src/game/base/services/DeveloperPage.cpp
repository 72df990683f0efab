/*
 * Reads the address from the outside-pages JSON resource on every call, with nothing cached.
 */
#include "game/base/services/DeveloperPage.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/base/services/OutsidePages.h"

#include <nlohmann/json.hpp>

namespace game {

std::string DeveloperPage::address() {
    auto text = engine::Resources::loadText(OutsidePages::kResource);
    std::string error;
    const nlohmann::json pages =
        text ? engine::JsonReader::parse(*text, error).value_or(nullptr) : nlohmann::json();
    // A missing resource or failed parse leaves a null value, in which find() gives end(), so
    // these cases share the warning below with a missing or non-string entry.
    const auto page = pages.find("developerPage");
    if (page == pages.end() || !page->is_string()) {
        engine::log::warnf("{}.json gives no \"developerPage\" address", OutsidePages::kResource);
        return {};
    }
    return page->get<std::string>();
}

}  // namespace game
