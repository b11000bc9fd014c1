/*
 * Stairways and the laundry chute look up a row for the current place and hand it to one shared
 * arrival step, which may black out the screen first. The bookcase instead moves a little on each
 * timer tick until it reaches an end position. MiddleDoorOpen serves as its open state and decides
 * the direction of the slide.
 */
#include "objects/passages.h"

#include "movement/arrival.h"

namespace quorvane {

namespace {
constexpr int kBookcaseClosed = 4810;
constexpr int kBookcaseOpen = 6610;
// The step must divide the distance exactly, since the ends are tested for equality: (6610 - 4810)
// / 100 gives 18 ticks. With a step of 70 the bookcase would pass the end and keep going.
constexpr int kBookcaseStep = 100;
}  // namespace

Passages::Passages(Scene& scene, GameState& state, platform::Runtime& runtime)
    : scene_(scene), state_(state), runtime_(runtime) {}

void Passages::StartBlackout() {
    scene_[Element::BlackoutCover].BringToFront();
    scene_[Element::BlackoutCover].Show();
    scene_.Timer(GameTimer::BlackoutTimer).Enable();
    scene_.Timer(GameTimer::PositionLabelTimer).Disable();
}

// Stairs and the chute are free: no move is counted and the door flags keep their values,
// although the doors are drawn closed again.
void Passages::Arrive(const StairwayRow& row) {
    if (row.blackout) StartBlackout();
    PutArrival(row.to, row.differences, scene_, state_, runtime_);
}

// The saved mark and the scene are cleared before the lookup, so this happens even where no
// stairway is found; the player then stays in place.
void Passages::UseStairway() {
    state_.GameSaved = 0;
    scene_.MoveClear(Scene::MoveClearForm::Stairway);
    const StairwayRow* row = FindStairway(state_.Floor, state_.Room);
    if (row) Arrive(*row);
}

void Passages::UseLaundryChute() {
    // Place and key are both checked before ChuteClear, so a refused click leaves the scene
    // untouched.
    if (state_.Floor != kLaundryChute.from.floor || state_.Room != kLaundryChute.from.room) return;
    if (state_.HasLaundryKey != 1) {
        runtime_.MsgBox("The laundry chute is locked!", 48, "The Quorvane");
        return;
    }
    scene_.ChuteClear();
    Arrive(kLaundryChute);
}

void Passages::SlideBookcase() {
    if (state_.MiddleDoorOpen == 0) scene_[Element::BookcaseOpening].Show();
    if (state_.SoundOn != 0) runtime_.PlaySound("Quor4.Wav");
    scene_.Timer(GameTimer::BookcaseSlideTimer).Enable();
}

// MiddleDoorOpen keeps its old value until the last tick, so all ticks of one slide go the same
// way. The bookcase takes no clicks from the first tick until it is enabled at the end.
void Passages::BookcaseSlideTick() {
    platform::Control& bookcase = scene_[Element::SlidingBookcase];
    platform::Control& timer = scene_.Timer(GameTimer::BookcaseSlideTimer);
    if (state_.MiddleDoorOpen == 0) {
        bookcase.Disable();
        bookcase.SetLeft(bookcase.Left() + kBookcaseStep);
        if (bookcase.Left() == kBookcaseOpen) {
            bookcase.Enable();
            state_.MiddleDoorOpen = 1;
            timer.Disable();
        }
    } else if (state_.MiddleDoorOpen == 1) {
        bookcase.Disable();
        bookcase.SetLeft(bookcase.Left() - kBookcaseStep);
        if (bookcase.Left() == kBookcaseClosed) {
            bookcase.Enable();
            scene_[Element::BookcaseOpening].Show();
            state_.MiddleDoorOpen = 0;
            timer.Disable();
        }
    }
}

}  // namespace quorvane
