#pragma once
// The black title splash: four seconds of dark, then the title tune and the title picture
// zooming out to the screen's width, two seconds of it, five seconds of the welcome lines, and
// the main menu. It stays loaded, hidden, until the main menu closes.

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class TitleSplash {
public:
    explicit TitleSplash(Program& program);

    platform::Form& GetForm() { return form_; }
    void InitIntroSplash();    // load
    void StartTitleZoom();     // Timer2, four seconds after the load
    void ZoomTitleTick();      // ZoomTimer
    void LeaveIntroSplash();   // Timer4, five seconds after the welcome lines

private:
    Program& program_;
    platform::Runtime& runtime_;
    platform::Form form_;
    // The zoom's place, size and growth in twips, in single precision as the zoom was tuned.
    float ZoomLeft = 0, ZoomTop = 0, ZoomWidth = 0, ZoomHeight = 0, ZoomStep = 0;
    // The splash's own music file: the game's MusicFile is not touched before a game.
    Text TitleTuneFile;
};

}  // namespace quorvane
