#pragma once
// The fuzz targets: each is one check of one input, run by its libFuzzer entry and, without
// clang, by the corpus replay in ./test.

#include <cstddef>
#include <string>

namespace quorvane {

// Each returns an empty text when every property holds, otherwise what broke.

// The bytes of a record file, read as a saved game and as the settings, then saved again.
std::string CheckRecordFileInput(const unsigned char* data, std::size_t size);
// A file on disk read with a limit that the first two bytes give: the bounded read.
std::string CheckDiskReadInput(const unsigned char* data, std::size_t size);
// "Quor.dat" on disk: its table read, a winner entered and the table written back.
std::string CheckHallOfFameInput(const unsigned char* data, std::size_t size);
// The settings file on disk: its three records read, one of them written.
std::string CheckSettingsInput(const unsigned char* data, std::size_t size);
// The bytes as the game's single-byte text and as UTF-8 from the screen.
std::string CheckCodePageInput(const unsigned char* data, std::size_t size);

using FuzzCheck = std::string (*)(const unsigned char* data, std::size_t size);
struct FuzzTarget {
    const char* name;   // also the name of its corpus folder
    FuzzCheck check;
};
inline constexpr FuzzTarget kFuzzTargets[] = {
    {"saved_game", CheckRecordFileInput},   {"disk_read", CheckDiskReadInput},
    {"hall_of_fame", CheckHallOfFameInput}, {"settings", CheckSettingsInput},
    {"code_page", CheckCodePageInput},
};

// A file of the given name in a folder of the run's own (in memory where the machine has
// /dev/shm), holding exactly these bytes; removed when the run ends.
std::string ScratchFile(const char* name, const unsigned char* data, std::size_t size);

// The record-file reading of bytes that the checks hold the game's readers against.
unsigned char ByteOf(const unsigned char* data, std::size_t size, std::size_t at);
int IntAt(const unsigned char* data, std::size_t size, int record);

}  // namespace quorvane
