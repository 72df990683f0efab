/*
 * Tests the settings store against a plain map that mirrors what it should hold. In script mode
 * the input is decoded into operations applied to both store and map, and the two are compared
 * during the script, at its end and again after the store is reopened. In damaged mode the input
 * becomes the database file itself, and the store must survive reads and still take a write. A
 * difference aborts the process, which the fuzzer sees as a crash.
 */
#include "entries/FuzzEntries.h"
#include "entries/Scratch.h"

#include "engine/platform/SettingsStore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace fuzz {
namespace {

// Takes values off the front of the input; past its end every read gives zeros.
class Bytes {
public:
    // Keeps only the pointer, so the buffer must outlive this object.
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // The first byte ends up highest: if only 01 02 is left, the result is 0x01020000.
    std::uint32_t word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i) w = (w << 8) | byte();
        return w;
    }
    // One byte gives the length, wrapped to 0..most: with most = 12, a byte of 30 asks for 30 % 13
    // = 4 characters. Fewer come back when the input runs out.
    std::string text(std::size_t most) {
        std::string s;
        for (std::size_t n = byte() % (most + 1); n > 0 && !empty(); --n) s += static_cast<char>(byte());
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

using Stored = std::variant<int, float, std::string>;
using Model = std::map<std::string, Stored>;

[[noreturn]] void mismatch(const std::string& what, const std::string& key) {
    std::fprintf(stderr, "settings fuzz: %s for key '%s' differs from what was written\n", what.c_str(),
                 key.c_str());
    std::abort();
}

// Reads of the type a key was written with must give back what was written; an absent key gives the
// default. A read of another type is only required not to crash: it may convert.
void checkKey(const engine::SettingsStore& store, const Model& model, const std::string& key) {
    const auto found = model.find(key);
    if (found == model.end()) {
        if (store.hasKey(key)) mismatch("presence", key);
        if (store.getInt(key, 17) != 17 || store.getFloat(key, 0.5f) != 0.5f ||
            store.getString(key, "d") != "d")
            mismatch("the default of an absent key", key);
        return;
    }
    if (!store.hasKey(key)) mismatch("presence", key);
    // The default passed in is chosen to differ from the expected value, so a store that falls
    // back to it is caught: for a stored 5 the default is ~5 = -6. The string check does the same
    // by appending a character.
    if (const int* i = std::get_if<int>(&found->second); i && store.getInt(key, ~*i) != *i)
        mismatch("an int", key);
    if (const float* f = std::get_if<float>(&found->second); f && store.getFloat(key, -*f + 1) != *f)
        mismatch("a float", key);
    if (const auto* s = std::get_if<std::string>(&found->second); s && store.getString(key, *s + "x") != *s)
        mismatch("a string", key);
    (void)store.getInt(key, 0);
    (void)store.getFloat(key, 0);
    (void)store.getString(key, "");
}

std::string keyFrom(Bytes& in) {
    const std::uint8_t pick = in.byte();
    // Mostly a few short keys, so that writes meet earlier ones; sometimes any bytes at all.
    return pick < 224 ? "Key" + std::to_string(pick % 6) : in.text(12);
}

// Runs operations until the input ends or an operation stops it. A batch calls this again with
// depth + 1 on the same model.
void runScript(engine::SettingsStore& store, Model& model, Bytes& in, int depth) {
    while (!in.empty()) {
        const std::uint8_t op = in.byte() % 8;
        const std::string key = keyFrom(in);
        switch (op) {
            case 0: {
                const int value = static_cast<int>(in.word());
                store.setInt(key, value);
                model[key] = value;
                break;
            }
            case 1: {
                const std::uint32_t bits = in.word();
                float value = 0;
                // Copies the raw bits, so the input can produce any float, infinities included.
                std::memcpy(&value, &bits, sizeof value);
                store.setFloat(key, value);
                if (!std::isnan(value)) model[key] = value;
                break;
            }
            case 2: {
                const std::string value = in.text(40);
                store.setString(key, value);
                model[key] = value;
                break;
            }
            case 3:
                store.deleteKey(key);
                model.erase(key);
                break;
            case 4:
                checkKey(store, model, key);
                break;
            case 5:
                store.save();
                break;
            case 6: {
                // A batch of the next few operations, sometimes abandoned by an exception.
                if (depth >= 3) break;
                // The low four bits give the length of the batch in bytes, and the top bit says
                // whether it is abandoned: 0x83 takes 3 bytes and then throws.
                const std::uint8_t shape = in.byte();
                const Model before = model;
                const std::size_t length = shape % 16;
                std::string inner;
                // The bytes are taken out of the outer input, so the outer script resumes after
                // them.
                for (std::size_t i = 0; i < length && !in.empty(); ++i) inner += static_cast<char>(in.byte());
                try {
                    store.batch([&](engine::SettingsStore& s) {
                        Bytes script(reinterpret_cast<const std::uint8_t*>(inner.data()), inner.size());
                        runScript(s, model, script, depth + 1);
                        if (shape & 0x80) throw std::runtime_error("abandoned");
                    });
                } catch (const std::runtime_error&) {
                    // An abandoned batch must leave no trace in the store, so the model returns to
                    // its copy from before the batch.
                    model = before;
                }
                break;
            }
            default:
                // Inside a batch this ends only the inner script.
                return;  // the rest of the input is checked after reopening
        }
    }
}

int script(Bytes in) {
    const std::filesystem::path dir = Scratch::dir() / "script";
    // Settings left by an earlier input would not be in the new, empty model.
    std::filesystem::remove_all(dir);
    Model model;
    {
        // The inner scope destroys the first store before the directory is opened again, so the
        // second check reads what was persisted.
        auto store = engine::SettingsStore::open(dir.string());
        runScript(*store, model, in, 0);
        for (const auto& [key, value] : model) checkKey(*store, model, key);
    }
    auto reopened = engine::SettingsStore::open(dir.string());
    for (const auto& [key, value] : model) checkKey(*reopened, model, key);
    return 0;
}

int damagedFile(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path dir = Scratch::dir() / "damaged";
    std::filesystem::remove_all(dir);
    Scratch::write("damaged/settings.db", data, size);
    auto store = engine::SettingsStore::open(dir.string());
    // The values read from a damaged file are not compared, since nothing is known about them.
    for (const char* key : {"Coins", "TotalXps", "Kills", "Key0", ""}) {
        (void)store->getInt(key, 0);
        (void)store->getFloat(key, 0);
        (void)store->getString(key, "");
    }
    store->setInt("Coins", 5);
    if (store->getInt("Coins", 0) != 5) mismatch("an int written into a damaged save", "Coins");
    return 0;
}

}  // namespace

// The first byte is used up by the choice: even runs a script, odd a damaged file.
int settingsStore(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    return data[0] % 2 == 0 ? script(Bytes(data + 1, size - 1)) : damagedFile(data + 1, size - 1);
}

}  // namespace fuzz
