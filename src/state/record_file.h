#pragma once
// The game's random-access files: 128-byte records, each holding either a 16-bit little-endian
// integer or a text (a 16-bit little-endian length and that many single-byte characters) at its
// start. Saved games, the settings and the Hall of Fame all use it. A file is read whole and
// written whole: a write goes to a temporary file beside the old one, is synced and then renamed
// over it, so the old file stays exactly as it was until the new one is complete.
// Every operation reports its failures, an allocation failure included; none throws.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class RecordFile {
public:
    static constexpr int kRecordLength = 128;
    // The longest text a record holds after its two length bytes.
    static constexpr int kMaxTextLength = kRecordLength - 2;

    RecordFile() = default;

    // No file of the game comes near this; a larger one is not ours, and is not read into memory.
    static constexpr long long kMaxFileSize = 16 * 1024 * 1024;

    // Reads a regular file; a folder, a FIFO, a device, a missing file or one larger than
    // kMaxFileSize is an error. At most kMaxFileSize + 1 bytes are read, whatever size the file
    // reports (a file under /proc reports none and may read on for ever).
    static std::optional<RecordFile> Read(const std::string& path, std::string* error = nullptr);
    // The same with a smaller limit, for tests and the fuzzer.
    static std::optional<RecordFile> ReadAtMost(const std::string& path, long long limit, std::string* error = nullptr);

    // Records count from 1. A record past the end reads as 0 or empty.
    std::int16_t ReadInt(int record) const;
    // A text whose length runs past its own record is no text.
    std::optional<std::string> ReadText(int record) const;
    std::uint16_t ReadLength(int record) const;

    // Writing never shortens the file; bytes skipped over are zeros.
    void WriteInt(int record, std::int16_t value);
    // A text longer than kMaxTextLength is refused.
    bool WriteText(int record, const std::string& text);

    // Writes the whole content durably over the file at path; through a symbolic link, over the
    // file it points to. A file the user may not write is refused and left as it is. The
    // temporary file has one name per saved file (see TemporaryPathOf), so a save that was
    // killed leaves at most that one, which the next save of the file reuses. Where the folder
    // takes no new file but the file itself may be written, the file is written in place.
    bool Save(const std::string& path, std::string* error = nullptr) const;
    // The one temporary file a save of path writes: hidden, beside the file itself.
    static std::string TemporaryPathOf(const std::string& path);

    const std::vector<unsigned char>& Bytes() const { return bytes_; }
    static RecordFile FromBytes(std::vector<unsigned char> bytes);

    // Tests make a write fail after this many bytes have gone out (negative: never), stop the
    // process between the finished temporary file and its rename, and run something (an
    // allocation that fails) between the chunks of a read.
    static long long failWriteAfterBytes;
    static void (*beforeRename)();
    static void (*whileReading)();

private:
    unsigned char ByteAt(std::size_t offset) const { return offset < bytes_.size() ? bytes_[offset] : 0; }
    void Reserve(std::size_t end);

    std::vector<unsigned char> bytes_;
};

bool IsRegularFile(const std::string& path);
bool PathExists(const std::string& path);

}  // namespace quorvane
