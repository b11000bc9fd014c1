#include "frontend/title_splash.h"

#include <cmath>

#include "windows/program.h"

namespace quorvane {

namespace {
int Nearest(double twips) { return static_cast<int>(std::lround(twips)); }
}  // namespace

TitleSplash::TitleSplash(Program& program)
    : program_(program), runtime_(program.Rt()), form_(runtime_, "Form1", "TitleSplash") {
    namespace colors = platform::colors;
    form_.SetBackColor(colors::Black);
    form_.SetBorderStyle(platform::BorderStyle::FixedSingle);
    form_.SetControlBox(false);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.SetShowInTaskbar(false);
    form_.SetWindowState(platform::WindowState::Maximised);
    form_.AddTimer("Timer2", "ZoomStartTimer", 4000, true).onTick = [this] { StartTitleZoom(); };
    form_.AddTimer("Timer1", "ZoomTimer", 1, false).onTick = [this] { ZoomTitleTick(); };
    form_.AddTimer("Timer4", "LeaveSplashTimer", 5000, false).onTick = [this] { LeaveIntroSplash(); };
    auto white = [](platform::Control& label, const platform::Font& font) {
        label.SetForeColor(colors::White);
        label.SetTransparent(true);
        label.SetAlignment(platform::Alignment::Centre);
        label.SetFont(font);
        label.Hide();
    };
    white(form_.AddLabel("Label1", "WelcomeLabel", {0, 0, 6135, 1020}, "Welcome to the Quorvane 3.0"),
          {"MS Sans Serif", 18, true});
    white(form_.AddLabel("Label2", "ForWindowsLabel", {0, 0, 2175, 495}, "For Windows"), {"MS Sans Serif", 9.75, true});
    form_.AddImage("Image1", "TitlePicture", {0, 0, 15, 30}, "TitlePicture").Hide();
    form_.onLoad = [this] { InitIntroSplash(); };
}

void TitleSplash::InitIntroSplash() {
    const double sw = runtime_.ScreenWidthTwips();
    const double sh = runtime_.ScreenHeightTwips();
    auto& welcome = form_["WelcomeLabel"];
    auto& second = form_["ForWindowsLabel"];
    welcome.SetLeft(Nearest(sw / 2 - welcome.Width() / 2.0));
    second.SetLeft(Nearest(sw / 2 - second.Width() / 2.0));
    welcome.SetTop(Nearest(sh / 2 - welcome.Height() / 2.0 - 300));
    second.SetTop(Nearest(sh / 2 - second.Height() / 2.0));
    auto& picture = form_["TitlePicture"];
    picture.Move(Nearest(sw / 2.05 - picture.Width() / 2.0), Nearest(sh / 2.25 - picture.Height() / 2.0));
}

void TitleSplash::StartTitleZoom() {
    TitleTuneFile = "Quor8.Mid";
    runtime_.MciExecute("Play " + TitleTuneFile);
    auto& picture = form_["TitlePicture"];
    ZoomStep = 0.1f;
    ZoomLeft = static_cast<float>(picture.Left());
    ZoomTop = static_cast<float>(picture.Top());
    picture.Show();
    form_["ZoomTimer"].Enable();
    form_["ZoomStartTimer"].Disable();
}

// The picture grows as a rectangle 1.3 times as wide as high, each step 6 % longer than the one
// before, while its corner moves up and to the left. The end test looks at the width the
// previous tick left, so the picture is moved once more, hidden, in the tick that ends the zoom.
void TitleSplash::ZoomTitleTick() {
    ZoomLeft = ZoomLeft - (ZoomStep * 3.0f + 20.0f) / 1.5999f;
    ZoomTop = ZoomTop - (ZoomStep * 3.0f + 20.0f) / 2.28f;
    ZoomWidth = (ZoomWidth + 20.0f) + ZoomStep * 3.0f;
    ZoomHeight = (ZoomHeight + 20.0f) + ZoomStep * 3.0f;
    ZoomStep = ZoomStep * 1.06f;
    auto& picture = form_["TitlePicture"];
    if (picture.Width() >= runtime_.ScreenWidthTwips()) {
        runtime_.Sleep(2000);
        form_["ZoomTimer"].Disable();
        picture.Hide();
        form_["WelcomeLabel"].Show();
        form_["ForWindowsLabel"].Show();
        form_["LeaveSplashTimer"].Enable();
    }
    runtime_.Sleep(10);
    picture.SetPlace({Nearest(ZoomLeft), Nearest(ZoomTop), Nearest(ZoomWidth * 1.3f), Nearest(ZoomHeight)});
}

void TitleSplash::LeaveIntroSplash() {
    for (const char* timer : {"ZoomTimer", "ZoomStartTimer", "LeaveSplashTimer"}) form_[timer].Disable();
    form_.Hide();
    program_.ShowMainMenu();
}

}  // namespace quorvane
