#pragma once
// The new game's name prompt, where the hidden-mode codes are typed as names.

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class NamePrompt {
public:
    explicit NamePrompt(Program& program);

    platform::Form& GetForm() { return form_; }
    void FocusNameBox();
    void PaintBorders(platform::Canvas& canvas);
    void ConfirmPlayerName();

private:
    Program& program_;
    GameState& state_;
    platform::Runtime& runtime_;
    platform::Form form_;
};

}  // namespace quorvane
