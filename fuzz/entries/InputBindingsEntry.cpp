/*
 * Saves the input as a scratch JSON file and has the input bindings load it.
 */
#include "entries/FuzzEntries.h"
#include "entries/Scratch.h"

#include "engine/input/InputBindings.h"

namespace fuzz {

int inputBindings(const std::uint8_t* data, std::size_t size) {
    engine::InputBindings::load(Scratch::write("input.json", data, size));
    return 0;
}

}  // namespace fuzz
