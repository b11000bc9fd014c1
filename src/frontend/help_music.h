#pragma once
// What the two help windows do to the game's sound: while one is active the game window's
// thunder and music loop rest and the help tune plays (with in-game music chosen); closing one
// stops the help tune and lets the thunder roll again. The music loop waits for the game
// window's own activation.

namespace quorvane {

class Program;

void StartHelpMusic(Program& program);
void EndHelpMusic(Program& program);

}  // namespace quorvane
