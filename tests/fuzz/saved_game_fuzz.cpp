// libFuzzer entry: every input is a record file given to the saved-game and settings readers.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "saved_game_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = quorvane::CheckRecordFileInput(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "saved_game_fuzz: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
