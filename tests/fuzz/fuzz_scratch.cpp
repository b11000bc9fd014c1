#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "fuzz_checks.h"

namespace quorvane {

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}
}  // namespace

std::string ScratchFile(const char* name, const unsigned char* data, std::size_t size) {
    if (Folder().empty()) {
        std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/quorvane-fuzz-XXXXXX");
        if (!::mkdtemp(pattern.data())) std::abort();
        Folder() = pattern;
        std::atexit(RemoveFolder);
    }
    const std::string path = Folder() + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size) || ::close(fd) != 0) std::abort();
    return path;
}

unsigned char ByteOf(const unsigned char* data, std::size_t size, std::size_t at) { return at < size ? data[at] : 0; }

int IntAt(const unsigned char* data, std::size_t size, int record) {
    const std::size_t at = static_cast<std::size_t>(record - 1) * 128;
    return static_cast<std::int16_t>(ByteOf(data, size, at) | (ByteOf(data, size, at + 1) << 8));
}

}  // namespace quorvane
