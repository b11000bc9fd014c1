#pragma once
// The digit lock before the treasure room: nine boxes, one spinning at a time, each to be stopped
// on its own number within thirty seconds.

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class DigitLock {
public:
    explicit DigitLock(Program& program);

    platform::Form& GetForm() { return form_; }
    void StartDigitLock();   // activation
    void SpinDigitTick();
    void StopDigit(int box);   // boxes 1 to 8
    void StopLastDigit();      // box 9
    void LockCountdownTick();

    Int SpinningBox() const { return spinningBox_; }
    Int SecondsLeft() const { return secondsLeft_; }

private:
    platform::Control& Box(int box) const;
    void StopTimers();

    Program& program_;
    GameState& state_;
    platform::Runtime& runtime_;
    platform::Form form_;   // LockTitle, TimeLeftCaption, SecondsLeftLabel, DigitBox1-9, SpinTimer, LockCountdownTimer
    Int secondsLeft_ = 0;
    Int spinningBox_ = 0;
    Int spinDigit_ = 0;
};

}  // namespace quorvane
