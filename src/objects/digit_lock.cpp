#include "objects/digit_lock.h"

#include <string>

#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane {

namespace {
constexpr const char* kTitle = "The Quorvane";
constexpr int kHelpContext = 1000;   // with no help file of its own
constexpr const char* kRules =
    "This is the final challenge in the game.  In order to reach the Treasure Room, you must put a set of spinning "
    "numbers in numeric order.  Just click on the number and it will stop changing.  It's harder than it sounds.  "
    "Good luck.";
constexpr const char* kLost = "You Lost";
constexpr int kSeconds = 30;

struct DigitBoxDesign {
    const char* name;
    const char* role;
    platform::Rect place;
};
// Neighbours overlap by a pixel or three. Each box is drawn in front of the one to its left, so
// the spinning box keeps its whole face against the stopped box beside it.
constexpr DigitBoxDesign kDigitBoxes[] = {
    //  control    role          left  top  width height
    { "Label2",  "DigitBox1", { 2400, 840, 255, 330 } },
    { "Label3",  "DigitBox2", { 2625, 840, 255, 330 } },
    { "Label4",  "DigitBox3", { 2865, 840, 255, 330 } },
    { "Label5",  "DigitBox4", { 3090, 840, 255, 330 } },
    { "Label6",  "DigitBox5", { 3330, 840, 255, 330 } },
    { "Label7",  "DigitBox6", { 3555, 840, 255, 330 } },
    { "Label8",  "DigitBox7", { 3765, 840, 255, 330 } },
    { "Label9",  "DigitBox8", { 3990, 840, 255, 330 } },
    { "Label10", "DigitBox9", { 4230, 840, 225, 330 } },
};

struct StopClick {
    int box;
    const char* required;   // compared with the box's caption exactly
    int next;               // the box that spins next
};
constexpr StopClick kStopClicks[] = {
    //  box  caption  next
    {  1,   "1",     2 },
    {  2,   "2",     3 },
    {  3,   "3",     4 },
    {  4,   "4",     5 },
    {  5,   "5",     6 },
    {  6,   "6",     7 },
    {  7,   "7",     8 },
    {  8,   "8",     9 },
};
}  // namespace

DigitLock::DigitLock(Program& program)
    : program_(program), state_(program.State()), runtime_(program.Rt()), form_(runtime_, "Form14", "DigitLock") {
    namespace colors = platform::colors;
    form_.SetClientSize(6780, 1995);
    form_.SetBorderStyle(platform::BorderStyle::FixedSingle);
    form_.SetControlBox(false);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    auto plain = [](platform::Control& label) -> platform::Control& {
        label.SetBackColor(colors::ButtonFace);
        return label;
    };
    auto& title = plain(form_.AddLabel("Label1", "LockTitle", {60, 60, 6585, 480}, "Treasure Room Entrance"));
    title.SetAlignment(platform::Alignment::Centre);
    title.SetFont({"MS Sans Serif", 18, true});
    plain(form_.AddLabel("Label11", "TimeLeftCaption", {45, 825, 840, 255}, "Time Left=")).SetWordWrap(false);
    plain(form_.AddLabel("Label12", "SecondsLeftLabel", {900, 840, 495, 315}, "30"));
    // Added front first: box 9 is the frontmost.
    for (int box = 9; box >= 1; --box) {
        const DigitBoxDesign& design = kDigitBoxes[box - 1];
        auto& label = plain(form_.AddLabel(design.name, design.role, design.place, "0"));
        label.SetBorder(true);
        label.SetAlignment(platform::Alignment::Centre);
        label.SetFont({"MS Sans Serif", 12, true});
        if (box == 9) {
            label.onClick = [this] { StopLastDigit(); };
        } else {
            label.onClick = [this, box] { StopDigit(box); };
        }
    }
    form_.AddTimer("Timer1", "SpinTimer", 100, false).onTick = [this] { SpinDigitTick(); };
    form_.AddTimer("Timer2", "LockCountdownTimer", 1000, false).onTick = [this] { LockCountdownTick(); };
    // Loaded once and never unloaded: the digits stay from one showing to the next.
    form_.onLoad = [this] { form_.CentreOnScreen(); };
    form_.onActivate = [this] { StartDigitLock(); };
}

platform::Control& DigitLock::Box(int box) const { return form_[kDigitBoxes[box - 1].role]; }

void DigitLock::StopTimers() {
    form_["SpinTimer"].Disable();
    form_["LockCountdownTimer"].Disable();
}

// Every activation restarts the lock, rules and all; the digits shown stay as they were.
void DigitLock::StartDigitLock() {
    StopTimers();
    secondsLeft_ = kSeconds;
    spinningBox_ = 1;
    spinDigit_ = 0;
    runtime_.MsgBox(kRules, 64, kTitle, "", kHelpContext);
    // A game left while the rules were open has hidden the lock: it stays stopped.
    if (!form_.Shown()) return;
    form_["SpinTimer"].Enable();
    form_["LockCountdownTimer"].Enable();
}

void DigitLock::SpinDigitTick() {
    ++spinDigit_;
    Box(spinningBox_).SetCaption(std::to_string(spinDigit_));
    if (spinDigit_ == 9) spinDigit_ = 0;
}

// Any box showing its own number passes the spin on, the spinning one or not: an earlier box
// sends the spin back, a later one left from an earlier pass sends it forward.
void DigitLock::StopDigit(int box) {
    for (const StopClick& row : kStopClicks) {
        if (row.box != box || Box(box).Caption() != row.required) continue;
        spinningBox_ = static_cast<Int>(row.next);
        spinDigit_ = 0;
    }
}

// The game window's activation, which follows the hiding, finds the lock solved and goes down.
void DigitLock::StopLastDigit() {
    if (Box(9).Caption() != "9") return;
    form_.Hide();
    state_.DigitLockSolved = 1;
    StopTimers();
}

void DigitLock::LockCountdownTick() {
    --secondsLeft_;
    form_["SecondsLeftLabel"].SetCaption(std::to_string(secondsLeft_));
    if (secondsLeft_ != 0) return;
    StopTimers();
    runtime_.MsgBox(kLost, 64, kTitle, "", kHelpContext);
    program_.Game().GetForm().Hide();
    form_.Hide();
    program_.ShowMainMenu();
}

}  // namespace quorvane
