#pragma once
// The How to Play window: the rules of the game under the mansion at night. Modeless; while it
// is active the game window's thunder and music loop rest.

#include <string>

#include "platform/form.h"
#include "platform/runtime.h"

namespace quorvane {

class Program;

// The rules as the window shows them: one paragraph, sentences two blanks apart.
extern const std::string kRulesText;

class HowToPlayWindow {
public:
    explicit HowToPlayWindow(Program& program);

    platform::Form& GetForm() { return form_; }
    void InitHowToPlay();                     // load
    void StartHelpMusic();                    // activation, every time
    void PaintBorders(platform::Canvas& canvas);   // paint
    void CloseHowToPlay();                    // "Play the Game"
    void UnloadHowToPlay();                   // the close box

private:
    Program& program_;
    platform::Form form_;
};

}  // namespace quorvane
