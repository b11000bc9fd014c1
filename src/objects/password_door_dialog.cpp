#include "objects/password_door_dialog.h"

#include <string>

#include "house/scene.h"
#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane {

namespace {
// Its characters are the notes of floor 13, read along the corridor.
constexpr const char* kDoorPassword = "K37RW2B";
constexpr int kPasswordFloor = 12, kPasswordRoom = 5;

// Only the letters a to z change: the password is plain letters and digits, and nothing else
// typed may turn into one of them.
std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}
}  // namespace

PasswordDoorDialog::PasswordDoorDialog(Program& program)
    : program_(program), state_(program.State()), runtime_(program.Rt()), form_(runtime_, "Form11", "PasswordDoorDialog") {
    form_.SetCaption("The Quorvane");
    form_.SetClientSize(3990, 1620);
    form_.SetBorderStyle(platform::BorderStyle::FixedSingle);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.AddLabel("Label1", "PasswordPrompt", {240, 120, 3375, 255}, "Please enter your password to continue:")
        .SetBackColor(platform::colors::ButtonFace);
    form_.AddTextBox("Text1", "PasswordBox", {480, 600, 3015, 375}).SetPasswordChar('*');
    // Not the default button: Enter in the box presses nothing.
    form_.AddButton("Command1", "PasswordOkButton", {1320, 1140, 1215, 375}, "OK").onClick = [this] {
        CheckDoorPassword();
    };
    // Its close box unloads it, so the next showing loads a fresh, empty one, centred again.
    form_.onLoad = [this] { form_.CentreOnScreen(); };
    form_.onActivate = [this] { FocusPasswordBox(); };
}

void PasswordDoorDialog::FocusPasswordBox() { form_["PasswordBox"].SetFocus(); }

void PasswordDoorDialog::CheckDoorPassword() {
    const bool right = UpperCase(form_["PasswordBox"].Text()) == kDoorPassword;
    if (!right || state_.Floor != kPasswordFloor || state_.Room != kPasswordRoom) {
        runtime_.MsgBox("Incorrect Password", 48, "The Quorvane");
        return;
    }
    // Nothing is recorded: the next scene put of the room shows the wall again. The door comes
    // closed and as clickable as the scene left it.
    Scene& scene = program_.Game().GetScene();
    scene[Element::RightWall].Hide();
    scene[Element::RightDoor].Show();
    form_.Hide();
}

}  // namespace quorvane
