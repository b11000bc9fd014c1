// The settings file: three Ints read as they stand, and an option's write changing only its record.
#include <algorithm>

#include "fuzz_checks.h"
#include "state/record_file.h"
#include "state/settings_file.h"

namespace quorvane {

std::string CheckSettingsInput(const unsigned char* data, std::size_t size) {
    const SettingsFile settings(ScratchFile("settings.dat", data, size));
    for (int record = SettingsFile::kSound; record <= SettingsFile::kThunder; ++record) {
        if (settings.Read(static_cast<SettingsFile::Record>(record)) != IntAt(data, size, record)) {
            return "setting " + std::to_string(record) + " is not the Int at its record";
        }
    }
    const auto record = static_cast<SettingsFile::Record>(1 + ByteOf(data, size, 2) % 3);
    const auto value = static_cast<std::int16_t>(ByteOf(data, size, 0) | (ByteOf(data, size, 1) << 8));
    if (!settings.Write(record, value)) return "a setting could not be written";
    const auto after = RecordFile::Read(settings.Path());
    if (!after) return "the written settings do not read";
    const std::size_t at = static_cast<std::size_t>(record - 1) * RecordFile::kRecordLength;
    if (after->Bytes().size() != std::max(size, at + 2)) return "a setting's write changed the file length wrongly";
    for (std::size_t i = 0; i < after->Bytes().size(); ++i) {
        if (i == at || i == at + 1) continue;
        if (after->Bytes()[i] != ByteOf(data, size, i)) return "a setting's write changed byte " + std::to_string(i);
    }
    if (settings.Read(record) != value) return "a written setting reads back otherwise";
    return {};
}

}  // namespace quorvane
