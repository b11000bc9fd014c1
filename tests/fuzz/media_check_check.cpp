#include "media_check_check.h"

#include <SDL.h>

#include <cstdint>
#include <span>

#include "platform/qt/qt_media_check.h"

namespace quorvane {

namespace {

using Bytes = std::span<const unsigned char>;

std::uint32_t Le32(Bytes b, std::size_t at) {
    return std::uint32_t(b[at + 3]) << 24 | std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 1]) << 8 | b[at];
}

std::uint32_t Be32(Bytes b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// A wave the check passes is one SDL decodes, to whole frames; cut by one byte, it fails.
std::string CheckPassedWave(Bytes bytes) {
    SDL_AudioSpec decoded{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &decoded, &samples, &length)) {
        return std::string("a wave the check passes is refused by SDL: ") + SDL_GetError();
    }
    SDL_FreeWAV(samples);
    const std::uint32_t frame = decoded.channels * SDL_AUDIO_BITSIZE(decoded.format) / 8;
    if (length == 0 || frame == 0 || length % frame != 0) return "a wave the check passes decodes to no whole frames";
    const std::size_t riffEnd = 8 + std::size_t(Le32(bytes, 4));
    if (platform::WaveProblem(bytes.first(riffEnd - 1)).empty()) return "a wave cut short of its RIFF length passes";
    return {};
}

// A MIDI file the check passes fails when cut short of the end of the tracks it announces.
std::string CheckPassedMidi(Bytes bytes) {
    const std::uint32_t tracks = std::uint32_t(bytes[10]) << 8 | bytes[11];
    std::size_t end = 8 + Be32(bytes, 4);
    for (std::uint32_t found = 0; found < tracks; end += 8 + Be32(bytes, end + 4)) {
        if (bytes[end] == 'M' && bytes[end + 1] == 'T' && bytes[end + 2] == 'r' && bytes[end + 3] == 'k') ++found;
    }
    if (platform::MidiProblem(bytes.first(end - 1)).empty()) return "a MIDI file cut short of its last track passes";
    return {};
}

}  // namespace

std::string CheckMediaInput(const unsigned char* data, std::size_t size) {
    const Bytes bytes(data, size);
    if (platform::WaveProblem(bytes).empty()) {
        if (std::string failure = CheckPassedWave(bytes); !failure.empty()) return failure;
    }
    if (platform::MidiProblem(bytes).empty()) return CheckPassedMidi(bytes);
    return {};
}

}  // namespace quorvane
