#include "frontend/help_music.h"

#include "state/music.h"
#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane {

namespace {
constexpr const char* kAboutTune = "Quor2.Mid";
}  // namespace

void StartHelpMusic(Program& program) {
    GameWindow& game = program.Game();
    game["ThunderTimer"].Disable();
    game["MusicLoopTimer"].Disable();
    GameState& state = program.State();
    if (state.MusicChoice >= 1 && state.MusicChoice <= 5) SendMusic(state, program.Rt(), "Play ", kAboutTune);
}

// The thunder timer comes back whatever ThunderOn holds: its tick asks ThunderOn itself.
void EndHelpMusic(Program& program) {
    program.Game()["ThunderTimer"].Enable();
    SendMusic(program.State(), program.Rt(), "Stop ", kAboutTune);
}

}  // namespace quorvane
