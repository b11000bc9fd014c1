#pragma once
// The fight with the giant snake of floor 9 room 8: the player shoots by clicking, five hits win,
// and running out of life or ammunition ends the game.

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class SnakeFight {
public:
    explicit SnakeFight(Program& program);

    platform::Form& GetForm() { return form_; }
    void StartSnakeFight();   // activation
    void MissSnake();         // a click on the backdrop
    void HitSnake();          // a click on the snake
    void SnakeFightTick();

    Int Life() const { return life_; }
    Int Ammo() const { return ammo_; }

private:
    void LoseFight(const char* message);

    Program& program_;
    GameState& state_;
    platform::Runtime& runtime_;
    platform::Form form_;   // SnakeTarget, SnakeInstructions, the three captions and values, SnakeFightTimer
    Int life_ = 0;
    Int ammo_ = 0;   // no lower bound: two clicks between two ticks may take it below 0
};

}  // namespace quorvane
