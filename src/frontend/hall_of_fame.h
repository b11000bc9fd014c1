#pragma once
// The Hall of Fame window: the ten best scores, viewed from the main menu or recorded after a win.

#include "frontend/hall_of_fame_file.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class HallOfFameWindow {
public:
    explicit HallOfFameWindow(Program& program);

    platform::Form& GetForm() { return form_; }
    // Shows the window in the mode HallOfFameViewOnly asks for and updates it.
    void Open();
    void UpdateHallOfFame();
    void CloseHallOfFame();
    void ExitHallOfFame();

private:
    void ShowTable(const HallOfFameTable& table);

    Program& program_;
    GameState& state_;
    platform::Runtime& runtime_;
    platform::Form form_;
    HallOfFameFile file_;
};

}  // namespace quorvane
