// libFuzzer entry of one target: QUORVANE_FUZZ_CHECK names its check (see fuzz_checks.h, and
// media_check_check.h for the media-check fuzzer).

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.h"
#include "media_check_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = quorvane::QUORVANE_FUZZ_CHECK(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "fuzz check failed: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
