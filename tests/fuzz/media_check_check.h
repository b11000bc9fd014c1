#pragma once
// One input of the media-check fuzzer: bytes given to the wave and MIDI checks that stand before
// the mixer and the synthesizer. The fuzzer and the corpus replay in ./test (qt_tests) run this
// same check.

#include <cstddef>
#include <string>

namespace quorvane {

// Empty when every property holds, otherwise what broke.
std::string CheckMediaInput(const unsigned char* data, std::size_t size);

}  // namespace quorvane
