#pragma once
// Music commands: "Play " or "Stop " and a bare tune name. The name goes to MusicFile first and
// the command is built from MusicFile; nobody reads the result.

#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

inline constexpr const char* kTunes[] = {"Quor.Mid", "Quor4.Mid", "Quor5.Mid", "Quor7.Mid", "Quor8.Mid"};

inline void SendMusic(GameState& state, platform::Runtime& runtime, const char* verb, const char* file) {
    state.MusicFile = file;
    // A command without a tune name would ask the synthesizer for nothing at all.
    if (state.MusicFile.empty()) return;
    runtime.MciExecute(std::string(verb) + state.MusicFile);
}

// "Stop " for the five in-game tunes in their usual order.
inline void StopFiveTunes(GameState& state, platform::Runtime& runtime) {
    for (const char* tune : kTunes) SendMusic(state, runtime, "Stop ", tune);
}

}  // namespace quorvane
