/*
 * Looks up web addresses in the pages settings, reading and parsing the resource anew on each
 * request. Every failure, from a missing file to a value of the wrong type, ends as an empty
 * string.
 */
#include "game/base/services/OutsidePages.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/AppIdentity.h"
#include "engine/platform/Resources.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

nlohmann::json readPages() {
    auto text = engine::Resources::loadText(OutsidePages::kResource);
    // The empty result is a JSON null, on which find returns end(), so callers need no separate
    // failure check.
    if (!text) return {};
    std::string error;
    auto doc = engine::JsonReader::parse(*text, error);
    if (!doc || !doc->is_object()) {
        engine::log::errorf("{}.json: {}; no outside page can be opened", OutsidePages::kResource,
                            doc ? "/: not a JSON object" : error);
        return {};
    }
    return std::move(*doc);
}

std::string textAt(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

std::string OutsidePages::aboutPage(int index) {
    nlohmann::json pages = readPages();
    auto about = pages.find("about");
    // The negative test comes before the cast, which would turn -1 into a huge index. With two
    // entries, index 2 gives empty.
    if (about == pages.end() || !about->is_array() || index < 0 ||
        static_cast<std::size_t>(index) >= about->size()) {
        return {};
    }
    return textAt((*about)[static_cast<std::size_t>(index)]);
}

std::string OutsidePages::storeDetailsPage() {
    nlohmann::json pages = readPages();
    auto store = pages.find("storeDetails");
    std::string address = store == pages.end() ? std::string() : textAt(*store);
    if (auto at = address.find("{id}"); at != std::string::npos) {
        // The 4 is the length of "{id}"; only its first occurrence is replaced.
        address.replace(at, 4, engine::AppIdentity::identifier());
    }
    return address;
}

}  // namespace game
