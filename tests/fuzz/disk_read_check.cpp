// The bounded read: the whole file when it is within the limit, nothing when it is not.
#include <vector>

#include "fuzz_checks.h"
#include "state/record_file.h"

namespace quorvane {

std::string CheckDiskReadInput(const unsigned char* data, std::size_t size) {
    // The first two bytes give a limit near the size of the rest, so that both sides are met.
    const long long limit = (ByteOf(data, size, 0) | (ByteOf(data, size, 1) << 8)) % 20000;
    const unsigned char* content = size > 2 ? data + 2 : data;
    const std::size_t length = size > 2 ? size - 2 : 0;
    const std::string path = ScratchFile("read.dat", content, length);
    const std::vector<unsigned char> expected(content, content + length);

    std::string error;
    const auto bounded = RecordFile::ReadAtMost(path, limit, &error);
    if (bounded.has_value() != (static_cast<long long>(length) <= limit)) {
        return "a file of " + std::to_string(length) + " bytes read against a limit of " + std::to_string(limit);
    }
    if (bounded && bounded->Bytes() != expected) return "the bounded read changed the bytes";
    if (!bounded && error.empty()) return "a refused read gave no reason";
    const auto whole = RecordFile::Read(path);
    if (!whole || whole->Bytes() != expected) return "a small file did not read whole";
    return {};
}

}  // namespace quorvane
