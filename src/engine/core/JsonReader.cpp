/*
 * Turns JSON text into a tree through the library's event parser instead of its own tree builder.
 * The parser calls TreeBuilder for each value, key and bracket; a handler that returns false stops
 * the parse, with the reason left in `error`. TreeBuilder keeps a stack of open containers for
 * placing values, and a matching list of path segments for error messages. The parse functions
 * share parseWith and differ in the tree type and number handling, while readFile adds file access
 * and logging.
 */
#include "engine/core/JsonReader.h"

#include "engine/core/Log.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// Builds the tree from parser events without recursion; only the innermost open container is ever
// modified, so the pointers to the open ones stay valid.
template <typename Json>
class TreeBuilder : public nlohmann::json_sax<Json> {
    using Base = nlohmann::json_sax<Json>;

public:
    explicit TreeBuilder(JsonReader::Numbers numbers) : text_(numbers == JsonReader::Numbers::Text) {}

    Json root;
    std::string error;

    bool null() override { return add(nullptr); }
    bool boolean(bool val) override { return add(val); }
    bool number_integer(typename Base::number_integer_t val) override {
        // In Text mode integers are printed back from the parsed value, while floats take the
        // source text that the parser supplies.
        return text_ ? add(std::to_string(val)) : add(val);
    }
    bool number_unsigned(typename Base::number_unsigned_t val) override {
        return text_ ? add(std::to_string(val)) : add(val);
    }
    bool number_float(typename Base::number_float_t val, const typename Base::string_t& s) override {
        return text_ ? add(s) : add(val);
    }
    bool string(typename Base::string_t& val) override { return add(std::move(val)); }
    bool binary(typename Base::binary_t&) override { return add(nullptr); }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(typename Base::string_t& val) override {
        // Only remembered here; the value event that follows uses it in place(), or in open() as a
        // path segment.
        key_ = std::move(val);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    // The path names the innermost container still open, not the exact element where parsing
    // failed.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) override {
        error = path() + ": not valid JSON: " + ex.what();
        return false;
    }

private:
    std::string path() const {
        std::string p;
        for (const std::string& segment : segments_) p += "/" + segment;
        return p.empty() ? "/" : p;
    }

    // Stores a value in the innermost open container, or as the root when none is open, and
    // returns its address in the tree so that open() can push it.
    Json* place(Json value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *open_.back();
        // A repeated key overwrites the earlier value, so the last one wins.
        if (parent.is_object()) return &(parent[key_] = std::move(value));
        parent.push_back(std::move(value));
        return &parent.back();
    }
    bool add(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json container) {
        // The root adds no segment, so segments_ stays one shorter than open_. For a list, the
        // parent's current size is the index the new container will get: in {"a":[1,{ the inner
        // object has the path "/a/1".
        if (!open_.empty()) {
            const Json& parent = *open_.back();
            segments_.push_back(parent.is_object() ? key_ : std::to_string(parent.size()));
        }
        // Tested after the segment is added, so the error names the container that was refused.
        // With 128 containers open, the next one fails.
        if (open_.size() >= static_cast<std::size_t>(JsonReader::maxDepth)) {
            error = path() + ": nested deeper than " + std::to_string(JsonReader::maxDepth) + " levels";
            return false;
        }
        open_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        // Closing the root finds no segment left to remove, hence the test.
        if (!segments_.empty()) segments_.pop_back();
        return true;
    }

    bool text_;
    std::vector<Json*> open_;
    std::vector<std::string> segments_;  // the path to the innermost open container
    typename Base::string_t key_;
};

template <typename Json>
std::optional<Json> parseWith(std::string_view text, std::string& error, JsonReader::Numbers numbers) {
    TreeBuilder<Json> builder(numbers);
    if (!Json::sax_parse(text, &builder)) {
        // Fallback for a parse that stops without a handler having set a reason.
        error = builder.error.empty() ? "/: not a JSON document" : builder.error;
        return std::nullopt;
    }
    // A member is not moved implicitly on return, so without std::move the whole tree would be
    // copied.
    return std::move(builder.root);
}

}  // namespace

std::optional<nlohmann::json> JsonReader::parse(std::string_view text, std::string& error, Numbers numbers) {
    return parseWith<nlohmann::json>(text, error, numbers);
}

std::optional<nlohmann::ordered_json> JsonReader::parseOrdered(std::string_view text, std::string& error) {
    return parseWith<nlohmann::ordered_json>(text, error, Numbers::Native);
}

std::optional<nlohmann::json> JsonReader::readFile(const std::filesystem::path& file) {
    // Binary mode hands the parser the file's bytes without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::errorf("{}: cannot be opened", file.string());
        return std::nullopt;
    }
    std::stringstream ss;
    // An empty file gives empty text, which then fails in parse like other malformed input.
    ss << in.rdbuf();
    std::string error;
    std::optional<nlohmann::json> doc = parse(ss.str(), error);
    if (!doc) log::errorf("{}: {}", file.string(), error);
    return doc;
}

}  // namespace engine
