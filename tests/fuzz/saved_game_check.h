#pragma once
// One input of the saved-game fuzzer: the bytes of a record file, read as a saved game and as the
// settings. The fuzzer and the corpus replay in ./test run this same check.

#include <cstddef>
#include <string>

namespace quorvane {

// Empty when every property holds, otherwise what broke.
std::string CheckRecordFileInput(const unsigned char* data, std::size_t size);

}  // namespace quorvane
