#pragma once
// The full-screen curtain of the opening: the desktop as it was, slid up off the screen; the
// mansion rising from below and squeezed to nothing under a caption; the caption fading out.

#include <string>

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class IntroCurtain {
public:
    explicit IntroCurtain(Program& program);

    platform::Form& GetForm() { return form_; }
    void InitIntroCurtain();     // load
    void PlayCurtainThunder();   // activation
    // The four phases, one timer each; each phase's last tick starts the next.
    void SlideCaptureTick();
    void RiseMansionTick();
    void SqueezeMansionTick();
    void FadeCaptionTick();
    // The whole screen at its pixel size, as it is before the curtain covers it.
    std::string GrabDesktopImage();

private:
    Program& program_;
    platform::Runtime& runtime_;
    platform::Form form_;
    Int CaptionFadeLevel = 255;
};

}  // namespace quorvane
