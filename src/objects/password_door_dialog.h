#pragma once
// The password dialog of the walled room on floor 12: the right password, given while the player
// still stands there, puts a door where the right wall was.

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class PasswordDoorDialog {
public:
    explicit PasswordDoorDialog(Program& program);

    platform::Form& GetForm() { return form_; }
    void FocusPasswordBox();    // activation
    void CheckDoorPassword();   // OK button

private:
    Program& program_;
    GameState& state_;
    platform::Runtime& runtime_;
    platform::Form form_;   // PasswordPrompt, PasswordBox, PasswordOkButton
};

}  // namespace quorvane
