#pragma once
// The About box of the Help menu: the version lines, a tip of the day and the way to How to Play.
// Modeless; while it is active the game window's thunder and music loop rest.

#include "platform/form.h"
#include "platform/runtime.h"

namespace quorvane {

class Program;

class AboutBox {
public:
    explicit AboutBox(Program& program);

    platform::Form& GetForm() { return form_; }
    void StartHelpMusic();      // activation, every time
    void ShowTipOfTheDay();     // "Tip of the day..."
    void SwitchToHowToPlay();   // "How to Play"
    void CloseAbout();          // "OK"
    void UnloadAbout();         // the close box unloads the box

private:
    Program& program_;
    platform::Runtime& runtime_;
    platform::Form form_;
};

}  // namespace quorvane
