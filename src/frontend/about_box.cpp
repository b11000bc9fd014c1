#include "frontend/about_box.h"

#include "frontend/help_music.h"
#include "frontend/tips_of_the_day.h"
#include "windows/program.h"

namespace quorvane {

AboutBox::AboutBox(Program& program) : program_(program), runtime_(program.Rt()), form_(runtime_, "Form8", "AboutBox") {
    namespace colors = platform::colors;
    form_.SetCaption("About");
    form_.SetClientSize(7590, 4080);
    form_.SetBorderStyle(platform::BorderStyle::FixedDialog);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.SetShowInTaskbar(false);
    auto white = [](platform::Control& label) {
        label.SetForeColor(colors::White);
        label.SetTransparent(true);
        label.SetAlignment(platform::Alignment::Centre);
    };
    white(form_.AddLabel("Label2", "VersionLabel", {120, 2280, 7335, 495}, "Version 3.0.1, 3/27/03 release"));
    white(form_.AddLabel("Label4", "SystemsLabel", {2385, 2685, 2850, 315}, "For Windows 9x, ME, NT, 2k, XP"));
    form_.AddButton("Command2", "TipButton", {5970, 135, 1530, 405}, "Tip of the day...").onClick = [this] {
        ShowTipOfTheDay();
    };
    form_.AddButton("Command3", "HowToPlayButton", {5970, 720, 1530, 420}, "How to Play").onClick = [this] {
        SwitchToHowToPlay();
    };
    form_.AddButton("Command1", "OkButton", {3240, 3585, 1095, 375}, "OK").onClick = [this] { CloseAbout(); };
    form_.AddImage("Image2", "AboutPicture", {1440, 105, 4350, 2040}, "AboutPicture");
    // One pixel above the client area and a few past its right edge, as the box was laid out.
    form_.AddImage("Image1", "AboutBackground", {0, -15, 7695, 4095}, "AboutBackground");
    form_.onLoad = [this] { form_.CentreOnScreen(); };
    form_.onActivate = [this] { StartHelpMusic(); };
    form_.onUnload = [this] { UnloadAbout(); };
}

void AboutBox::StartHelpMusic() { quorvane::StartHelpMusic(program_); }

void AboutBox::ShowTipOfTheDay() {
    const int n = static_cast<int>(runtime_.Rnd() * kTipCount) + 1;
    runtime_.MsgBox(TipOfTheDay(n), 64, "Did you know...");
}

// How to Play shows first, so the help tune never stops between the two windows.
void AboutBox::SwitchToHowToPlay() {
    program_.ShowHowToPlay();
    form_.Hide();
}

void AboutBox::CloseAbout() {
    EndHelpMusic(program_);
    form_.Hide();
}

// Runs as the box unloads: the next opening loads it again, centred.
void AboutBox::UnloadAbout() { EndHelpMusic(program_); }

}  // namespace quorvane
