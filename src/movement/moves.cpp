/*
 * Carries a step from request to new scene: the move is counted, its door flag is tested, the old
 * view is cleared, and the first matching transition row decides between a room and a fall.
 * Clearing comes before the lookup, so a position without a row ends with a blank view and
 * SceneBusy still 1.
 */
#include "movement/moves.h"

#include "movement/arrival.h"

namespace quorvane {

using E = Element;
using D = ArrivalDiff;

Moves::Moves(Scene& scene, GameState& state, platform::Runtime& runtime)
    : scene_(scene), state_(state), runtime_(runtime) {}

namespace {
// DoorGuard::None would also land in the default and yield MiddleDoorOpen, so the caller rules it
// out first.
Int& GuardFlag(GameState& state, DoorGuard guard) {
    switch (guard) {
        case DoorGuard::RightDoorOpen: return state.RightDoorOpen;
        case DoorGuard::LeftDoorOpen: return state.LeftDoorOpen;
        default: return state.MiddleDoorOpen;
    }
}

Scene::MoveClearForm ClearFormOf(Direction direction) {
    switch (direction) {
        case Direction::Forward: return Scene::MoveClearForm::Forward;
        case Direction::Down: return Scene::MoveClearForm::Down;
        default: return Scene::MoveClearForm::Move;
    }
}
}  // namespace

void Moves::Move(Direction direction) {
    const MoveTraits traits = TraitsOf(direction);
    CountUp(state_.MoveCount);
    if (traits.guard != DoorGuard::None && GuardFlag(state_, traits.guard) == 0) return;

    state_.GameSaved = 0;
    state_.SceneBusy = 1;
    // The guard has to be read before this reset; afterwards a guarded move is refused until its
    // flag is set again.
    state_.LeftDoorOpen = state_.RightDoorOpen = state_.MiddleDoorOpen = 0;
    scene_.Timer(GameTimer::BookcaseSlideTimer).Disable();
    if (traits.stops_bomb_countdown) scene_.Timer(GameTimer::BombCountdownTimer).Disable();
    scene_.MoveClear(ClearFormOf(direction));

    const int floor = state_.Floor;
    const int room = state_.Room;
    const Transition* row = FindTransition(direction, floor, room, state_.SoundOn);
    if (!row) return;
    // A rule row adds its step to the current room: Left from -1/5 gives 5 + 1, so -1/6.
    Arrive(*row, row->DestinationFrom(room));
}

void Moves::Arrive(const Transition& row, FloorRoom destination) {
    const ArrivalDiffs& diffs = row.differences;
    // Tested before the fall because the rows at 1/10 carry both codes; in the other order the
    // curtain would show and SceneBusy would drop to 0.
    if (diffs.Has(D::ImmortalStaysCleared) && IsImmortal(state_)) return;

    if (diffs.Has(D::FallIntoDark)) {
        for (GameTimer timer : {GameTimer::ThunderTimer, GameTimer::BookcaseSlideTimer, GameTimer::PositionLabelTimer,
                                GameTimer::BlackoutTimer, GameTimer::BombCountdownTimer}) {
            scene_.Timer(timer).Disable();
        }
        scene_[E::DeathCurtain].Show();
        state_.Room = static_cast<Int>(destination.room);
        state_.Floor = static_cast<Int>(destination.floor);
        state_.SceneBusy = 0;
        // Being spared skips only the sound and the timer; the curtain is already up and SceneBusy
        // already 0.
        const bool spared = diffs.Has(D::ImmortalSurvivesFall) && IsImmortal(state_);
        if (diffs.Has(D::FallSound) && !spared) runtime_.PlaySound("Quor6.Wav");
        if (diffs.Has(D::GameOverDelay) && !spared) scene_.Timer(GameTimer::GameOverTimer).Enable();
        return;
    }

    PutArrival(destination, diffs, scene_, state_, runtime_);
}

// Keypad steps run through Move as well, so they are counted and guarded alike; Up and Down have
// no key here.
void Moves::NumpadMove(int keyCode, int) {
    switch (keyCode) {
        case platform::keys::Numpad2: MoveBack(); break;
        case platform::keys::Numpad4: MoveLeft(); break;
        case platform::keys::Numpad6: MoveRight(); break;
        case platform::keys::Numpad8: MoveForward(); break;
        default: break;
    }
}

// The view's own visibility is the state, and Forward stays disabled while the player looks up.
void Moves::ToggleLookUp() {
    platform::Control& view = scene_[E::LookUpView];
    if (!view.Visible()) {
        view.Show();
        scene_.LookUpButton().SetCaption("Look Down");
        scene_.Button(MoveButton::Forward).Disable();
    } else {
        view.Hide();
        scene_.LookUpButton().SetCaption("Look Up");
        scene_.Button(MoveButton::Forward).Enable();
    }
}

}  // namespace quorvane
