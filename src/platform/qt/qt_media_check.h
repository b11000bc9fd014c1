#pragma once
// What a media file must be before the mixer or the synthesizer sees it: a wave or a MIDI file
// whose headers are whole and whose every chunk lies inside the file. A file cut short, grown
// lengths or a format the game does not play fail here, so that they beep (an effect) or stay
// silent (a tune) rather than reach a decoder. Plain bytes in, nothing else used, so that the
// fuzzer runs these alone.

#include <cstddef>
#include <span>
#include <string_view>

namespace quorvane::platform {

// Empty when the bytes are a RIFF wave of 8- or 16-bit PCM, mono or stereo, with its format
// before at least one whole frame of data; otherwise what is wrong.
std::string_view WaveProblem(std::span<const unsigned char> bytes);

// Empty when the bytes are a Standard MIDI File of format 0 or 1 with every track it announces;
// otherwise what is wrong.
std::string_view MidiProblem(std::span<const unsigned char> bytes);

}  // namespace quorvane::platform
