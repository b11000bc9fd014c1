#pragma once
// The six moves of the game window, the keypad moves and the look-up view at the entrance.

#include "house/scene.h"
#include "movement/transitions.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Moves {
public:
    Moves(Scene& scene, GameState& state, platform::Runtime& runtime);

    void MoveForward() { Move(Direction::Forward); }
    void MoveRight() { Move(Direction::Right); }
    void MoveLeft() { Move(Direction::Left); }
    void MoveBack() { Move(Direction::Back); }
    void GoUp() { Move(Direction::Up); }
    void GoDown() { Move(Direction::Down); }
    void Move(Direction direction);

    // The key-down of the four arrows, "See Map", "Quit" and the window itself.
    void NumpadMove(int keyCode, int shift);
    void ToggleLookUp();

private:
    void Arrive(const Transition& row, FloorRoom destination);

    Scene& scene_;
    GameState& state_;
    platform::Runtime& runtime_;
};

}  // namespace quorvane
