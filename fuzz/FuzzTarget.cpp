#include "entries/FuzzEntries.h"

// Built once per entry point, each with its own RIDGELINE_FUZZ_ENTRY.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return RIDGELINE_FUZZ_ENTRY(data, size);
}
