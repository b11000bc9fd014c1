// libFuzzer entry: every input is a media file given to the wave and MIDI checks.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "media_check_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = quorvane::CheckMediaInput(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "media_check_fuzz: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
