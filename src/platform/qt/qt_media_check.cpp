#include "platform/qt/qt_media_check.h"

#include <cstdint>
#include <cstring>

namespace quorvane::platform {

namespace {

using Bytes = std::span<const unsigned char>;

bool Tag(Bytes bytes, std::size_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The callers have checked that the bytes are there.
std::uint32_t Le16(Bytes b, std::size_t at) { return b[at] | b[at + 1] << 8; }
std::uint32_t Le32(Bytes b, std::size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
std::uint32_t Be16(Bytes b, std::size_t at) { return b[at] << 8 | b[at + 1]; }
std::uint32_t Be32(Bytes b, std::size_t at) { return Be16(b, at) << 16 | Be16(b, at + 2); }

constexpr std::size_t kChunkHeader = 8;   // a four-letter tag and a 32-bit length, in both formats

std::string_view FormatProblem(Bytes format) {
    if (format.size() < 16) return "the format chunk is short";
    const std::uint32_t tag = Le16(format, 0), channels = Le16(format, 2), rate = Le32(format, 4);
    const std::uint32_t byteRate = Le32(format, 8), blockAlign = Le16(format, 12), bits = Le16(format, 14);
    if (tag != 1) return "not PCM";
    if (channels != 1 && channels != 2) return "neither mono nor stereo";
    if (bits != 8 && bits != 16) return "neither 8 nor 16 bits";
    if (rate < 1000 || rate > 192000) return "an unplayable sample rate";
    if (blockAlign != channels * bits / 8 || byteRate != rate * blockAlign) return "inconsistent frame sizes";
    return {};
}

}  // namespace

std::string_view WaveProblem(Bytes bytes) {
    if (!Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return "not a RIFF wave";
    const std::uint64_t riffEnd = kChunkHeader + std::uint64_t(Le32(bytes, 4));
    if (riffEnd > bytes.size()) return "the RIFF length runs past the end";
    const Bytes riff = bytes.first(std::size_t(riffEnd));
    std::uint32_t blockAlign = 0;
    for (std::size_t at = 12; at + kChunkHeader <= riff.size();) {
        const std::uint64_t length = Le32(riff, at + 4);
        const std::size_t body = at + kChunkHeader;
        if (body + length > riff.size()) return "a chunk runs past the end";
        if (Tag(riff, at, "fmt ")) {
            if (blockAlign != 0) return "two format chunks";
            if (const std::string_view problem = FormatProblem(riff.subspan(body, length)); !problem.empty()) {
                return problem;
            }
            blockAlign = Le16(riff, body + 12);
        } else if (Tag(riff, at, "data")) {
            if (blockAlign == 0) return "data before the format";
            if (length < blockAlign) return "no samples";
            if (length % blockAlign != 0) return "the data ends inside a frame";
            return {};
        }
        // Chunks are padded to an even length.
        at = body + std::size_t(length) + (length & 1);
    }
    return blockAlign == 0 ? "no format chunk" : "no data chunk";
}

std::string_view MidiProblem(Bytes bytes) {
    if (!Tag(bytes, 0, "MThd") || bytes.size() < kChunkHeader + 6) return "not a MIDI file";
    const std::uint64_t headerLength = Be32(bytes, 4);
    if (headerLength < 6 || kChunkHeader + headerLength > bytes.size()) return "the header is short";
    const std::uint32_t format = Be16(bytes, 8), tracks = Be16(bytes, 10), division = Be16(bytes, 12);
    if (format > 1) return "neither format 0 nor 1";
    if (tracks == 0 || (format == 0 && tracks != 1)) return "a wrong number of tracks";
    if (division == 0) return "no time division";
    std::uint32_t found = 0;
    for (std::size_t at = kChunkHeader + std::size_t(headerLength); found < tracks;) {
        if (at + kChunkHeader > bytes.size()) return "a track is missing";
        const std::uint64_t length = Be32(bytes, at + 4);
        const std::size_t body = at + kChunkHeader;
        if (body + length > bytes.size()) return "a chunk runs past the end";
        if (Tag(bytes, at, "MTrk")) ++found;
        at = body + std::size_t(length);
    }
    return {};
}

}  // namespace quorvane::platform
