#pragma once
// Death in the game window: the explosion, the Game Over delay, the bomb countdown, and the
// snake's announcement before the fight.

#include "house/scene.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class Hazards {
public:
    Hazards(Program& program, Scene& scene);

    void KillPlayer();
    void GameOverTick();
    void BombCountdownTick();
    void SnakeEncounterTick();

private:
    Program& program_;
    Scene& scene_;
    GameState& state_;
    platform::Runtime& runtime_;
    bool announcing_ = false;   // the snake's announcement is open
};

}  // namespace quorvane
