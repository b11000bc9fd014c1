/*
 * Each click on a door flips a 0/1 open flag in the game state, swaps the door's picture and plays
 * a sound. The side doors first look up their floor and room in a table of refusals and show its
 * message instead of moving when a rule holds. The front and back doors share the one flag
 * MiddleDoorOpen, which the sliding bookcase uses too. The door spots go straight to the flip,
 * without a lock test or a picture.
 */
#include "objects/doors.h"

namespace quorvane {

namespace {
enum class DoorSide { Left, Right };

// One reason to refuse a click at one place. The flag is a pointer to a GameState member, so a
// single table can test a different field in each row.
struct LockRule {
    DoorSide side;
    int floor, room;
    Int GameState::*flag;   // nullptr: always refused
    Int refusedWhen;
    const char* message;
};

constexpr const char* kLocked = "The door is locked!";
constexpr const char* kStuck = "The door is stuck!";

// Tested top to bottom for the side clicked; the first that holds refuses the click.
constexpr LockRule kDoorLockRules[] = {
    //  side         floor room  flag                        refused when  message
    { DoorSide::Left,     8,   4,  &GameState::HasDoorKey2,   0, kLocked },
    { DoorSide::Left,   -50,   5,  &GameState::StuckAtWell,   1, kLocked },
    { DoorSide::Left,   -50,   5,  &GameState::WellmanAsked,  0, kLocked },
    { DoorSide::Left,   -50,   7,  &GameState::StuckAtWell,   1, kLocked },
    { DoorSide::Left,     4,   4,  &GameState::HasDoorKey1,   0, kLocked },
    { DoorSide::Left,     3,   7,  nullptr,                   0, kStuck  },
    { DoorSide::Right,    8,   4,  &GameState::HasDoorKey2,   0, kLocked },
    { DoorSide::Right,    8,   5,  &GameState::HasDoorKey2,   0, kLocked },
    { DoorSide::Right,  -50,   5,  &GameState::WellmanAsked,  0, kLocked },
    { DoorSide::Right,  -50,   4,  nullptr,                   0, kLocked },
    { DoorSide::Right,    3,   5,  nullptr,                   0, kStuck  },
    { DoorSide::Right,    7,   5,  &GameState::HasWellKey,    0, kLocked },
};

// Returns the message of the first rule that holds, or null when the door may move. Several rows
// can name one place: the left door at floor -50, room 5 is refused while StuckAtWell is 1, and
// otherwise while WellmanAsked is 0.
const char* RefusalAt(DoorSide side, const GameState& state) {
    for (const LockRule& rule : kDoorLockRules) {
        if (rule.side != side || rule.floor != state.Floor || rule.room != state.Room) continue;
        // The null test has to come first, because reading through a null member pointer is
        // undefined.
        if (!rule.flag || state.*rule.flag == rule.refusedWhen) return rule.message;
    }
    return nullptr;
}
}  // namespace

Doors::Doors(Scene& scene, GameState& state, platform::Runtime& runtime)
    : scene_(scene), state_(state), runtime_(runtime) {}

// Works on the caller's flag by reference, so the new state is stored before the picture and sound
// follow it. A flag that is neither 0 nor 1 leaves everything as it was.
void Doors::Toggle(Int& flag, Element layer, Element openPicture, Element closedPicture) {
    const bool pictured = layer != Element::LeftDoorSpot && layer != Element::RightDoorSpot;
    if (flag != 0 && flag != 1) return;
    const bool opening = flag == 0;
    flag = opening ? 1 : 0;
    if (pictured) scene_.CopyPicture(layer, opening ? openPicture : closedPicture);
    if (state_.SoundOn != 0) runtime_.PlaySound(opening ? "Quor2.Wav" : "Quor3.Wav");
}

void Doors::ToggleFrontDoor() {
    Toggle(state_.MiddleDoorOpen, Element::FrontDoor, Element::FrontDoorOpenPicture, Element::FrontDoorClosedPicture);
}

void Doors::ToggleBackDoor() {
    if (state_.SceneBusy == 1) return;
    Toggle(state_.MiddleDoorOpen, Element::BackDoor, Element::BackDoorOpenPicture, Element::BackDoorClosedPicture);
}

void Doors::ToggleLeftDoor() {
    if (state_.SceneBusy == 1) return;
    // The lock is tested whichever way the door would move, so a rule that holds also keeps an
    // open door from being closed.
    if (const char* refusal = RefusalAt(DoorSide::Left, state_)) {
        runtime_.MsgBox(refusal, 48, "The Quorvane");
        return;
    }
    Toggle(state_.LeftDoorOpen, Element::LeftDoor, Element::LeftDoorOpenPicture, Element::LeftDoorClosedPicture);
}

void Doors::ToggleRightDoor() {
    if (state_.SceneBusy == 1) return;
    if (const char* refusal = RefusalAt(DoorSide::Right, state_)) {
        runtime_.MsgBox(refusal, 48, "The Quorvane");
        return;
    }
    Toggle(state_.RightDoorOpen, Element::RightDoor, Element::RightDoorOpenPicture, Element::RightDoorClosedPicture);
}

// The spot passes itself for all three elements; Toggle recognises it as the layer and copies no
// picture.
void Doors::ToggleLeftDoorSpot() { Toggle(state_.LeftDoorOpen, Element::LeftDoorSpot, Element::LeftDoorSpot, Element::LeftDoorSpot); }

void Doors::ToggleRightDoorSpot() {
    Toggle(state_.RightDoorOpen, Element::RightDoorSpot, Element::RightDoorSpot, Element::RightDoorSpot);
}

}  // namespace quorvane
