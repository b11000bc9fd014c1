#pragma once
// The elevator's cab: four floor buttons that close the doors, count the cab floor by floor to the
// floor pressed, open the doors and hide the window. Only Floor changes; the game window's
// activation makes of the arrival what the lobby needs.

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class ElevatorWindow {
public:
    explicit ElevatorWindow(Program& program);

    platform::Form& GetForm() { return form_; }

    void ActivateElevator();
    // FloorButton1 to FloorButton4, top to bottom.
    void PressFloorButton(int button);
    void ExitElevator();
    void CloseElevator();
    void CloseDoorsTick();
    void RidePhaseTick();
    void RideTick();
    void OpenDoorsTick();
    void KillInElevator();
    void ElevatorGameOverTick();

    // The game is left: the window hides, its ride stops where it is and the cab waits again with
    // its doors open, so nothing of the left game's ride reaches the next one.
    void AbandonRide();

    // No press is being answered: the doors are open and none of the ride's timers runs.
    bool RideIdle() const;

private:
    void BuildDesign();
    platform::Control& FloorButton(int button) const;
    void SetExitEnabled(bool enabled);

    Program& program_;
    GameState& state_;
    platform::Runtime& runtime_;
    platform::Form form_;

    Int TargetFloor = 0;
    Int CabFloor = 0;
    Int RightLeafLeft = 0;
    Int LeftLeafWidth = 0;
    Int RidePhase = 0;
    Int ThirdButtonPressed = 0;
    // The floor the ride left from: the cab keeps its direction whatever Floor does meanwhile.
    Int DepartureFloor = 0;
};

}  // namespace quorvane
