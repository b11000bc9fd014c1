#include "state/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace quorvane {

long long RecordFile::failWriteAfterBytes = -1;
void (*RecordFile::beforeRename)() = nullptr;
void (*RecordFile::whileReading)() = nullptr;

namespace {
// Record 1 starts at byte 0 and record 3 at byte 256. The number must be at least 1, as nothing
// here checks it.
std::size_t Offset(int record) { return static_cast<std::size_t>(record - 1) * RecordFile::kRecordLength; }

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// A bare "a.qrv" gives ".", "/a.qrv" gives "/" and "/g/a.qrv" gives "/g".
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// One write may take only part of the data, so the loop goes on from what was accepted. With a
// test limit of 100 and 256 bytes to write, the first chunk is cut to 100 and the next round
// fails.
bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        std::size_t chunk = size - done;
        if (RecordFile::failWriteAfterBytes >= 0) {
            if (static_cast<long long>(done) >= RecordFile::failWriteAfterBytes) return false;
            chunk = std::min<std::size_t>(chunk, RecordFile::failWriteAfterBytes - done);
        }
        const ssize_t written = ::write(fd, data + done, chunk);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}
}  // namespace

bool PathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

namespace {
// The file a path names, following symbolic links (a few, so that a loop cannot hold the game).
std::string Resolved(std::string path) {
    // Save needs the real target because a rename onto a link would replace the link itself.
    // Reading a path that is not a link fails, which ends the loop.
    for (int hop = 0; hop < 8; ++hop) {
        char target[4096];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        if (length < 0) break;
        std::string next(target, static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder: "/g/a.qrv" pointing to "b.qrv"
        // gives "/g/b.qrv".
        if (next.empty() || next[0] != '/') next = FolderOf(path) + "/" + next;
        path = next;
    }
    return path;
}
}  // namespace

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<RecordFile> RecordFile::Read(const std::string& path, std::string* error) {
    return ReadAtMost(path, kMaxFileSize, error);
}

std::optional<RecordFile> RecordFile::ReadAtMost(const std::string& path, long long limit, std::string* error) {
    // Non-blocking, so that a FIFO given as a saved game cannot hold the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        SetError(error, "not a record file");
        return std::nullopt;
    }
    std::optional<RecordFile> file;
    // The size the file reports refuses a large file early; the read itself stops one byte past
    // the limit, which tells a file too large from one that ends there.
    const char* failure = info.st_size > limit ? "too large for a record file" : nullptr;
    try {
        const auto most = static_cast<std::size_t>(limit) + 1;
        std::vector<unsigned char> bytes;
        unsigned char buffer[4096];
        while (!failure && bytes.size() < most) {
            if (whileReading) whileReading();
            const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, most - bytes.size()));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) failure = std::strerror(errno);
            if (got <= 0) break;
            bytes.insert(bytes.end(), buffer, buffer + got);
        }
        if (!failure && bytes.size() >= most) failure = "too large for a record file";
        if (!failure) file = FromBytes(std::move(bytes));
    } catch (const std::bad_alloc&) {
        failure = "out of memory";
    }
    ::close(fd);
    if (failure) SetError(error, failure);
    return file;
}

RecordFile RecordFile::FromBytes(std::vector<unsigned char> bytes) {
    RecordFile file;
    file.bytes_ = std::move(bytes);
    return file;
}

// The low byte comes first: bytes FE FF make 0xFFFE, which is -2 once signed.
std::int16_t RecordFile::ReadInt(int record) const {
    const std::size_t at = Offset(record);
    return static_cast<std::int16_t>(ByteAt(at) | (ByteAt(at + 1) << 8));
}

// Unsigned, so that FE FF is 65534, which ReadText refuses as too long, and not a negative length.
std::uint16_t RecordFile::ReadLength(int record) const {
    const std::size_t at = Offset(record);
    return static_cast<std::uint16_t>(ByteAt(at) | (ByteAt(at + 1) << 8));
}

// An absent record gives an empty text, not nullopt. If the file ends inside a text, the missing
// characters are zero bytes.
std::optional<std::string> RecordFile::ReadText(int record) const {
    const std::uint16_t length = ReadLength(record);
    if (length > kMaxTextLength) return std::nullopt;
    const std::size_t at = Offset(record) + 2;
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(ByteAt(at + i));
    return text;
}

void RecordFile::Reserve(std::size_t end) {
    if (bytes_.size() < end) bytes_.resize(end, 0);
}

void RecordFile::WriteInt(int record, std::int16_t value) {
    const std::size_t at = Offset(record);
    Reserve(at + 2);
    const auto bits = static_cast<std::uint16_t>(value);
    bytes_[at] = static_cast<unsigned char>(bits & 0xFF);
    bytes_[at + 1] = static_cast<unsigned char>(bits >> 8);
}

// Only the length and the characters are written. "Al" over "Anna" leaves the old "na" in place,
// but the length of 2 keeps it from being read. On refusal nothing changes.
bool RecordFile::WriteText(int record, const std::string& text) {
    if (text.size() > kMaxTextLength) return false;
    const std::size_t at = Offset(record);
    Reserve(at + 2 + text.size());
    bytes_[at] = static_cast<unsigned char>(text.size() & 0xFF);
    bytes_[at + 1] = static_cast<unsigned char>(text.size() >> 8);
    std::memcpy(bytes_.data() + at + 2, text.data(), text.size());
    return true;
}

std::string RecordFile::TemporaryPathOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "." + name + ".tmp";
}

namespace {
// The whole content over the file itself, then synced: for a folder that takes no new file.
// A failure here can leave the file half written, which the temporary file exists to avoid.
bool WriteInPlace(const std::string& path, const std::vector<unsigned char>& bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, std::strerror(errno));
        return false;
    }
    struct stat info {};
    errno = 0;
    bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && WriteAll(fd, bytes.data(), bytes.size()) &&
                   ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) SetError(error, errno ? std::strerror(errno) : "write failed");
    return written;
}
}  // namespace

bool RecordFile::Save(const std::string& named, std::string* error) const {
    const std::string path = Resolved(named);
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        SetError(error, "not a regular file");
        return false;
    }
    // A file the player made read-only stays as it is, though the folder would let it be replaced.
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        SetError(error, std::strerror(errno));
        return false;
    }
    // What a save that was killed left behind is removed, whatever it is (a link put there
    // included), and the temporary file made anew.
    const std::string temp = TemporaryPathOf(path);
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (exists && (errno == EACCES || errno == EPERM)) return WriteInPlace(path, bytes_, error);
        SetError(error, std::strerror(errno));
        return false;
    }
    // The new file keeps the old one's permissions, or the usual ones for a new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, exists ? (info.st_mode & 07777) : (0666 & ~mask));
    errno = 0;
    const bool written = WriteAll(fd, bytes_.data(), bytes_.size()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && beforeRename) beforeRename();
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, errno ? std::strerror(errno) : "write failed");
        ::unlink(temp.c_str());
        return false;
    }
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace quorvane
