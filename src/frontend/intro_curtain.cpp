#include "frontend/intro_curtain.h"

#include <cmath>

#include "frontend/title_splash.h"
#include "windows/program.h"

namespace quorvane {

namespace {
int Nearest(double twips) { return static_cast<int>(std::lround(twips)); }
}  // namespace

IntroCurtain::IntroCurtain(Program& program)
    : program_(program), runtime_(program.Rt()), form_(runtime_, "Form16", "IntroCurtain") {
    namespace colors = platform::colors;
    form_.SetBackColor(colors::Black);
    form_.SetBorderStyle(platform::BorderStyle::None);
    form_.SetControlBox(false);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.SetShowInTaskbar(false);
    form_.SetWindowState(platform::WindowState::Maximised);
    // The captured screen lies in front until the first phase has slid it away.
    form_.AddImage("ScrCap", "ScrCap", {0, 0, 0, 0}, "", false);
    auto& caption = form_.AddLabel("Label1", "CurtainCaption", {0, 0, 6855, 855}, "Prepare to conquer the mansion!");
    caption.SetBackColor(colors::Black);
    caption.SetForeColor(colors::White);
    caption.SetAlignment(platform::Alignment::Centre);
    caption.SetFont({"MS Sans Serif", 13.5, true});
    caption.Hide();
    form_.AddImage("Image1", "CurtainMansion", {0, 0, 3735, 5115}, "CurtainMansion");
    form_.AddTimer("Timer1", "SlideCaptureTimer", 1, true).onTick = [this] { SlideCaptureTick(); };
    form_.AddTimer("Timer2", "RiseMansionTimer", 1, false).onTick = [this] { RiseMansionTick(); };
    form_.AddTimer("Timer3", "SqueezeMansionTimer", 1, false).onTick = [this] { SqueezeMansionTick(); };
    form_.AddTimer("Timer4", "FadeCaptionTimer", 1, false).onTick = [this] { FadeCaptionTick(); };
    form_.onLoad = [this] { InitIntroCurtain(); };
    form_.onActivate = [this] { PlayCurtainThunder(); };
}

void IntroCurtain::InitIntroCurtain() {
    const int sw = runtime_.ScreenWidthTwips();
    const int sh = runtime_.ScreenHeightTwips();
    auto& capture = form_["ScrCap"];
    capture.SetPlace({0, 0, sw, sh});
    auto& mansion = form_["CurtainMansion"];
    mansion.Move(Nearest(sw / 2.0 - mansion.Width() / 2.0), sh + 100);
    auto& caption = form_["CurtainCaption"];
    caption.Move(Nearest(sw / 2.0 - caption.Width() / 2.0), Nearest(sh / 1.5));
    capture.SetPicture(GrabDesktopImage());
    CaptionFadeLevel = 255;
}

std::string IntroCurtain::GrabDesktopImage() { return runtime_.CaptureDesktop(); }

// No setting has been read yet: the thunder sounds whatever the last game chose.
void IntroCurtain::PlayCurtainThunder() { runtime_.PlaySound("Thunder.wav"); }

void IntroCurtain::SlideCaptureTick() {
    auto& capture = form_["ScrCap"];
    capture.SetTop(capture.Top() - 100);
    runtime_.Sleep(10);
    if (capture.Top() < -runtime_.ScreenHeightTwips()) {
        form_["SlideCaptureTimer"].Disable();
        form_["RiseMansionTimer"].Enable();
    }
}

void IntroCurtain::RiseMansionTick() {
    auto& mansion = form_["CurtainMansion"];
    mansion.SetTop(mansion.Top() - 100);
    runtime_.Sleep(10);
    if (mansion.Top() < runtime_.ScreenHeightTwips() / 7.0) {
        form_["SqueezeMansionTimer"].Enable();
        form_["RiseMansionTimer"].Disable();
    }
}

void IntroCurtain::SqueezeMansionTick() {
    form_["CurtainCaption"].Show();
    runtime_.Sleep(10);
    auto& mansion = form_["CurtainMansion"];
    const platform::Rect place = mansion.Place();
    mansion.SetPlace({place.left, place.top, place.width - 30, place.height});
    mansion.SetLeft(mansion.Left() + 15);
    if (mansion.Width() < 51) {
        mansion.Hide();
        form_["SqueezeMansionTimer"].Disable();
        form_["FadeCaptionTimer"].Enable();
    }
}

void IntroCurtain::FadeCaptionTick() {
    CaptionFadeLevel = static_cast<Int>(CaptionFadeLevel - 10);
    runtime_.Sleep(30);
    form_["CurtainCaption"].SetForeColor(platform::Color::Rgb(CaptionFadeLevel, CaptionFadeLevel, CaptionFadeLevel));
    if (CaptionFadeLevel <= 10) {
        form_["FadeCaptionTimer"].Disable();
        program_.Splash().GetForm().Show();
        form_.Hide();
    }
}

}  // namespace quorvane
