#include "windows/name_prompt.h"

#include "frontend/border_painter.h"
#include "state/code_page.h"
#include "windows/program.h"

namespace quorvane {

namespace {
// The end-game code: the player is then called "Cheater!" and gets the cheat button.
constexpr const char* kFinaleCode = "qrvfinale1";
}  // namespace

NamePrompt::NamePrompt(Program& program)
    : program_(program), state_(program.State()), runtime_(program.Rt()), form_(runtime_, "Form3", "NamePrompt") {
    form_.SetCaption("New Game");
    form_.SetClientSize(3495, 1710);
    form_.SetBackColor(platform::colors::Grey);
    form_.SetBorderStyle(platform::BorderStyle::FixedDialog);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.SetShowInTaskbar(false);
    form_.AddLabel("Label1", "NameQuestion", {240, 120, 1695, 255}, "What is your name?")
        .SetBackColor(platform::colors::Grey);
    form_.AddTextBox("Text1", "NameBox", {240, 480, 3015, 375});
    auto& ok = form_.AddButton("Command1", "OkButton", {1200, 1200, 975, 375}, "OK");
    ok.SetDefault(true);
    ok.onClick = [this] { ConfirmPlayerName(); };
    form_.onLoad = [this] { form_.CentreOnScreen(); };
    form_.onActivate = [this] { FocusNameBox(); };
    form_.onPaint = [this](platform::Canvas& canvas) { PaintBorders(canvas); };
}

void NamePrompt::PaintBorders(platform::Canvas& canvas) { DrawSunkenBorders(form_, canvas); }

void NamePrompt::FocusNameBox() { form_["NameBox"].SetFocus(); }

void NamePrompt::ConfirmPlayerName() {
    auto& box = form_["NameBox"];
    if (box.Text().empty()) {
        runtime_.Beep();
        runtime_.MsgBox("Please enter your name.", 48, "The Quorvane");
        box.SetFocus();
        return;
    }
    state_.PlayerName = Utf8ToCp1252(box.Text());
    if (state_.PlayerName == kFinaleCode) {
        state_.FinaleCodeUsed = 1;
        state_.PlayerName = "Cheater!";
    }
    program_.ShowArrivalScene();
    program_.HideMenuAndPrompt();
}

}  // namespace quorvane
