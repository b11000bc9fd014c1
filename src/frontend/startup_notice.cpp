#include "frontend/startup_notice.h"

#include "frontend/intro_curtain.h"
#include "windows/program.h"

namespace quorvane {

StartupNotice::StartupNotice(Program& program) : program_(program), form_(program.Rt(), "Form12", "StartupNotice") {
    form_.SetCaption("The Quorvane");
    form_.SetClientSize(4515, 1110);
    form_.SetBorderStyle(platform::BorderStyle::FixedSingle);
    // No close box: the opening runs to the main menu, and a close request is ignored.
    form_.SetControlBox(false);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    auto& notice = form_.AddLabel("Label1", "NoticeLabel", {120, 240, 4095, 630},
                                  "Prepare to enter the tallest house in the world...");
    notice.SetAlignment(platform::Alignment::Centre);
    notice.SetFont({"MS Sans Serif", 9.75, true});
    form_.AddTimer("Timer1", "NoticeTimer", 2000, true).onTick = [this] { ShowIntroCurtain(); };
    form_.onLoad = [this] { form_.CentreOnScreen(); };
}

// The curtain captures the screen as it loads, so the notice is hidden only after it: the
// picture the curtain lifts still holds the notice.
void StartupNotice::ShowIntroCurtain() {
    form_["NoticeTimer"].Disable();
    program_.Curtain().GetForm().Show();
    form_.Hide();
}

}  // namespace quorvane
