#include "objects/elevator_window.h"

#include <charconv>
#include <optional>
#include <string>

#include "objects/elevator_buttons.h"
#include "windows/program.h"

namespace quorvane {

namespace {
namespace colors = platform::colors;
constexpr platform::Color kDarkGrey = platform::Color::Rgb(64, 64, 64);
constexpr const char* kTitle = "The Quorvane";

// The door leaves meet in the doorway: the left leaf grows rightwards from its fixed left edge,
// the right one leftwards up to its fixed right edge.
constexpr int kLeafTop = 2235;
constexpr int kLeafHeight = 2610;
constexpr int kLeftLeafLeft = 2925;
constexpr int kLeafStep = 2;      // twips per step of either loop
constexpr int kStepWaitMs = 3;
constexpr int kClosedWidth = 1200;   // the left leaf's width that ends the closing
constexpr int kOpenRightLeft = 5335; // the right leaf's left edge that ends its opening
constexpr int kOpenWidth = 15;       // the left leaf's width that ends the opening

const char* const kFloorButtons[] = {"FloorButton1", "FloorButton2", "FloorButton3", "FloorButton4"};
const char* const kButtonLights[] = {"ButtonLight1", "ButtonLight2", "ButtonLight3", "ButtonLight4"};
const char* const kRideTimers[] = {"DoorCloseTimer", "RidePhaseTimer", "RideTimer", "DoorOpenTimer"};

// The floor a button names: a whole number other than 0, or nothing (a button that never had a
// caption, at a lobby whose cab has not been given one yet).
std::optional<Int> FloorNamed(const std::string& caption) {
    Int floor = 0;
    const char* end = caption.data() + caption.size();
    const auto [stop, error] = std::from_chars(caption.data(), end, floor);
    if (caption.empty() || error != std::errc() || stop != end || floor == 0) return std::nullopt;
    return floor;
}

void SetWidth(platform::Control& control, int width) {
    platform::Rect place = control.Place();
    place.width = width;
    control.SetPlace(place);
}
}  // namespace

ElevatorWindow::ElevatorWindow(Program& program)
    : program_(program), state_(program.State()), runtime_(program.Rt()), form_(runtime_, "Form7", "ElevatorWindow") {
    BuildDesign();
    for (int button = 1; button <= 4; ++button) {
        FloorButton(button).onClick = [this, button] { PressFloorButton(button); };
    }
    form_["ExitElevatorButton"].onClick = [this] { ExitElevator(); };
    form_["mnuOptionsElev"].onClick = [this] { ExitElevator(); };
    form_["DoorCloseTimer"].onTick = [this] { CloseDoorsTick(); };
    form_["RidePhaseTimer"].onTick = [this] { RidePhaseTick(); };
    form_["RideTimer"].onTick = [this] { RideTick(); };
    form_["DoorOpenTimer"].onTick = [this] { OpenDoorsTick(); };
    form_["ElevatorGameOverTimer"].onTick = [this] { ElevatorGameOverTick(); };
    form_.onLoad = [this] {
        TargetFloor = CabFloor = RightLeafLeft = LeftLeafWidth = RidePhase = ThirdButtonPressed = 0;
        DepartureFloor = 0;
    };
    form_.onActivate = [this] { ActivateElevator(); };
    form_.onClose = [this] { CloseElevator(); };
}

void ElevatorWindow::BuildDesign() {
    form_.SetCaption(kTitle);
    form_.SetClientSize(7590, 4905);
    form_.SetBackColor(kDarkGrey);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.SetShowInTaskbar(false);
    form_.SetWindowState(platform::WindowState::Maximised);

    // Front to back.
    form_.AddTimer("Timer4", "ElevatorGameOverTimer", 100, false);
    struct Row {
        const char* control;
        const char* role;
        int top;
    };
    constexpr Row kButtons[] = {
        {"Command1", "FloorButton1", 2400},
        {"Command2", "FloorButton2", 3120},
        {"Command4", "FloorButton4", 4560},
        {"Command3", "FloorButton3", 3840},
    };
    for (const Row& button : kButtons) {
        form_.AddButton(button.control, button.role, {7800, button.top, 495, 495}, "").SetBackColor(kDarkGrey);
    }
    form_.AddTimer("Timer5", "RidePhaseTimer", 700, false);
    form_.AddTimer("Timer3", "DoorOpenTimer", 5, false);
    form_.AddTimer("Timer2", "RideTimer", 1100, false);
    form_.AddTimer("Timer1", "DoorCloseTimer", 5, false);
    form_.AddButton("Command27", "ExitElevatorButton", {2400, 6720, 1575, 375}, "Exit Elevator");
    // Each light is a yellow square just behind its button, showing as a rim round it.
    constexpr Row kLights[] = {
        {"Label7", "ButtonLight4", 4552},
        {"Label6", "ButtonLight3", 3832},
        {"Label5", "ButtonLight2", 3112},
        {"Label4", "ButtonLight1", 2392},
    };
    for (const Row& light : kLights) {
        auto& label = form_.AddLabel(light.control, light.role, {7792, light.top, 525, 525});
        label.SetBackColor(colors::Yellow);
        label.Hide();
    }
    auto& blackout = form_.AddLabel("Label3", "CabBlackout", {2415, 1890, 4320, 3600});
    blackout.SetBackColor(colors::Black);
    blackout.Hide();
    auto& title = form_.AddLabel("Label2", "CabTitle", {8760, 3000, 2415, 1815}, kTitle);
    title.SetFont({"Victorian", 34.5, true});
    title.SetAlignment(platform::Alignment::Centre);
    title.SetBorder(true);
    auto& display = form_.AddLabel("Label1", "ElevatorFloorDisplay", {5580, 2355, 615, 375});
    display.SetBorder(true);
    display.SetBackColor(colors::Window);
    auto leaf = [this](const char* control, const char* role, platform::Rect place) {
        auto& shape = form_.AddShape(control, role, place);
        shape.SetFilled(true);
        shape.SetBackColor(colors::Grey);
    };
    leaf("Shape2", "LeftDoorLeaf", {kLeftLeafLeft, kLeafTop, 30, kLeafHeight});
    leaf("Shape1", "RightDoorLeaf", {5295, kLeafTop, 60, kLeafHeight});
    form_.AddImage("Image1", "CabPicture", {2400, 1875, 4350, 3630}, "CabPicture");

    auto& options = form_.AddMenu("mnuOptions", "&Options");
    form_.AddMenu("mnuOptionsElev", "Ex&it Elevator ", &options);
}

platform::Control& ElevatorWindow::FloorButton(int button) const { return form_[kFloorButtons[button - 1]]; }

void ElevatorWindow::SetExitEnabled(bool enabled) {
    form_["ExitElevatorButton"].SetEnabled(enabled);
    form_["mnuOptionsElev"].SetEnabled(enabled);
}

bool ElevatorWindow::RideIdle() const {
    if (RidePhase != 0) return false;
    for (const char* timer : kRideTimers) {
        if (form_[timer].Enabled()) return false;
    }
    return true;
}

void ElevatorWindow::ActivateElevator() {
    // The player came back to the cab during a ride: the ride keeps its buttons, light and display.
    if (!RideIdle()) return;
    for (const char* light : kButtonLights) form_[light].Hide();
    for (int button = 1; button <= 4; ++button) FloorButton(button).Show();
    for (int button = 1; button <= 4; ++button) FloorButton(button).Enable();
    form_["ElevatorFloorDisplay"].SetCaption(std::to_string(state_.Floor));
    const ElevatorButtonRow* row = FindElevatorButtons(state_.Floor, state_.Room);
    if (!row) return;
    for (int button = 1; button <= 4; ++button) {
        const std::string caption = row->buttons[static_cast<std::size_t>(button - 1)];
        if (caption == "-") {
            FloorButton(button).Hide();
        } else {
            FloorButton(button).SetCaption(caption);
        }
    }
    const bool lowerRoom9 = state_.Room == 9 && (state_.Floor == 1 || state_.Floor == 3);
    if (lowerRoom9 && IsImmortal(state_)) FloorButton(3).Hide();
}

void ElevatorWindow::PressFloorButton(int button) {
    if (!RideIdle()) return;
    if (button == 3) ThirdButtonPressed = 1;
    const std::optional<Int> floor = FloorNamed(FloorButton(button).Caption());
    if (!floor || *floor == state_.Floor) return;
    TargetFloor = *floor;
    DepartureFloor = state_.Floor;
    form_["DoorCloseTimer"].Enable();
    for (int each = 1; each <= 4; ++each) FloorButton(each).Disable();
    form_[kButtonLights[button - 1]].Show();
    SetExitEnabled(false);
}

void ElevatorWindow::CloseDoorsTick() {
    auto& left = form_["LeftDoorLeaf"];
    auto& right = form_["RightDoorLeaf"];
    SetWidth(right, 45);
    int leftEdge = 5345;
    int width = 15;
    do {
        runtime_.Sleep(kStepWaitMs);
        leftEdge -= kLeafStep;
        right.SetPlace({leftEdge, kLeafTop, right.Width() + kLeafStep, kLeafHeight});
        width += kLeafStep;
        SetWidth(left, width);
    } while (width < kClosedWidth);
    form_["DoorCloseTimer"].Disable();
    RightLeafLeft = static_cast<Int>(leftEdge);
    LeftLeafWidth = static_cast<Int>(width);
    CabFloor = DepartureFloor;
    form_["RidePhaseTimer"].Enable();
}

void ElevatorWindow::RidePhaseTick() {
    form_["RidePhaseTimer"].Disable();
    switch (RidePhase) {
        case 0:
            form_["RideTimer"].Enable();
            RidePhase = 1;
            break;
        case 1:
            RidePhase = 2;
            form_["DoorOpenTimer"].Enable();
            break;
        case 2:
            RidePhase = 0;
            form_.Hide();
            break;
        default: break;
    }
}

void ElevatorWindow::RideTick() {
    if (ThirdButtonPressed == 1 && CabFloor == -20 && TargetFloor == -22) KillInElevator();
    if (CabFloor == 22 && TargetFloor > 27) KillInElevator();
    // There is no floor 0: -1 and 1 are neighbours either way.
    if (TargetFloor < DepartureFloor) {
        CabFloor = static_cast<Int>(CabFloor - 1);
        if (CabFloor == 0) CabFloor = -1;
    } else {
        CabFloor = static_cast<Int>(CabFloor + 1);
        if (CabFloor == 0) CabFloor = 1;
    }
    form_["ElevatorFloorDisplay"].SetCaption(std::to_string(CabFloor));
    if (CabFloor != TargetFloor) return;
    state_.Floor = CabFloor;
    SetExitEnabled(true);
    runtime_.PlaySound("Build2.Wav");
    form_["RideTimer"].Disable();
    form_["RidePhaseTimer"].Enable();
}

void ElevatorWindow::OpenDoorsTick() {
    auto& left = form_["LeftDoorLeaf"];
    auto& right = form_["RightDoorLeaf"];
    int leftEdge = RightLeafLeft;
    int width = LeftLeafWidth;
    // The right leaf reaches its open place first; the left one narrows on without waiting.
    do {
        if (leftEdge < kOpenRightLeft) {
            runtime_.Sleep(kStepWaitMs);
            leftEdge += kLeafStep;
            right.SetPlace({leftEdge, kLeafTop, right.Width() - kLeafStep, kLeafHeight});
        }
        width -= kLeafStep;
        SetWidth(left, width);
    } while (width > kOpenWidth);
    form_["RidePhaseTimer"].Enable();
    form_["DoorOpenTimer"].Disable();
}

void ElevatorWindow::KillInElevator() {
    auto& blackout = form_["CabBlackout"];
    blackout.BringToFront();
    blackout.Show();
    runtime_.PlaySound("Quor7.Wav");
    form_["ElevatorGameOverTimer"].Enable();
}

void ElevatorWindow::ElevatorGameOverTick() {
    form_["ElevatorGameOverTimer"].Disable();
    runtime_.Beep();
    runtime_.MsgBox("Game Over.", 64, kTitle);
    runtime_.End();
}

void ElevatorWindow::ExitElevator() { form_.Hide(); }

// The close box leaves the cab as "Exit Elevator" does, and like it not during a ride.
void ElevatorWindow::CloseElevator() {
    if (form_["ExitElevatorButton"].Enabled()) ExitElevator();
}

void ElevatorWindow::AbandonRide() {
    if (!form_.Loaded()) return;
    form_.Hide();
    if (RideIdle()) return;
    for (const char* timer : kRideTimers) form_[timer].Disable();
    RidePhase = 0;
    // The leaves as an opening leaves them.
    SetWidth(form_["LeftDoorLeaf"], kOpenWidth);
    form_["RightDoorLeaf"].SetPlace({kOpenRightLeft, kLeafTop, 55, kLeafHeight});
    SetExitEnabled(true);
}

}  // namespace quorvane
