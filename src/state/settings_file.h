#pragma once
// The three settings of the Options menu: sound (record 1), music choice (record 2) and thunder
// (record 3), kept in the user's configuration folder. A missing or unreadable file reads 0, 0, 0.

#include <cstdint>
#include <string>

namespace quorvane {

class SettingsFile {
public:
    enum Record { kSound = 1, kMusic = 2, kThunder = 3 };

    // The file in $XDG_CONFIG_HOME/quorvane (or ~/.config/quorvane).
    static std::string DefaultPath();

    explicit SettingsFile(std::string path = DefaultPath()) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }

    std::int16_t Read(Record record) const;
    // The game window's load leaves an empty file where there was none.
    void CreateIfMissing() const;
    // Rewrites only that record; a failed write leaves the old file as it was.
    bool Write(Record record, std::int16_t value) const;

private:
    std::string path_;
};

}  // namespace quorvane
