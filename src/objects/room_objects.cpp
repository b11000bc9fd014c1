#include "objects/room_objects.h"

#include "house/room_scene.h"
#include "state/code_page.h"
#include "state/music.h"
#include "windows/program.h"

namespace quorvane {

namespace {
using E = Element;

// Ties a key to the place where it is picked up. With onlyWhileNotHeld set, a click while the key
// is held changes neither the flag nor the list.
struct KeyPlace {
    int floor, room;
    KeyFlag key;
    bool onlyWhileNotHeld;
};

// Where each key lies; the Tower Key lies nowhere: only the Wellman gives it.
constexpr KeyPlace kKeyPlaces[] = {
    //  floor room  key                       taken only while not held
    {  1, 11, KeyFlag::HasLaundryKey,  true  },
    {  2,  3, KeyFlag::HasDoorKey1,    true  },
    { -1, 52, KeyFlag::HasSecretKey,   false },
    {  5,  9, KeyFlag::HasDoorKey2,    false },
    { -1, 53, KeyFlag::HasWellKey,     false },
    {  7,  8, KeyFlag::HasClosetKey,   false },
    { 25,  7, KeyFlag::HasDoorKey3,    false },
    { 22,  8, KeyFlag::HasTreasureKey, false },
};

constexpr const char* kWellmanQuestion =
    "If you give me your well key, I will give you the tower key and you can continue, but you can't go back "
    "because you don't have the well key.  If you don't, you will be stuck here forever!  Will you give me your key?";
constexpr const char* kNoWellKey = "You don't have the well key! Sorry, you're stuck.";
constexpr const char* kWon =
    "You found the treasure! You Won!  You got the treasure and got picked up by a helicopter at the window. As you "
    "left, the entire building exploded in the distance and everything was destroyed. No one ever found much after "
    "the explosion, including the Wellman or even the room he was in.  But there was one thing they did find: the "
    "owner of the house, murdered, and the killer: DR. NORA QUILLMERE!";
constexpr const char* kLost = "You don't have the key to the treasure! You lost.";

bool At(const GameState& state, int floor, int room) { return state.Floor == floor && state.Room == room; }
}  // namespace

RoomObjects::RoomObjects(Program& program, Scene& scene, Hazards& hazards)
    : program_(program), scene_(scene), hazards_(hazards), state_(program.State()), runtime_(program.Rt()) {}

// Finds the list by its control name on the form, not through an Element as the other props are.
platform::Control& RoomObjects::Items() const { return scene_.GetForm()["ItemsList"]; }

void RoomObjects::ReadNote() {
    runtime_.MsgBox(Cp1252ToUtf8(state_.NoteText), 64, "The Note Says...");
    // Runs after the box has closed, so the player reads the note before the explosion.
    if (At(state_, 21, 1)) hazards_.KillPlayer();
}

// Takes the key whose row matches the current place and stops there, so a place can yield one key
// at most. GameSaved is cleared even when no row matches.
void RoomObjects::TakeKey() {
    state_.GameSaved = 0;
    for (const KeyPlace& place : kKeyPlaces) {
        if (!At(state_, place.floor, place.room)) continue;
        Int& flag = KeyFlagOf(state_, place.key);
        if (place.onlyWhileNotHeld && flag != 0) return;
        // The KeyFlag value is used as an index into kKeyItems, so the enum and that table must
        // stay in the same order.
        Items().AddItem(kKeyItems[static_cast<int>(place.key)].text);
        // The new line is the last one: with three lines in the list after adding, the index is 2.
        // TalkToWellman uses it to take the right line out again.
        if (place.key == KeyFlag::HasWellKey) state_.WellKeyIndex = static_cast<Int>(Items().ListCount() - 1);
        flag = 1;
        scene_[E::RoomKey].Hide();
        return;
    }
}

void RoomObjects::RingDoorbell() {
    if (state_.SoundOn == 1) runtime_.PlaySound("Quor8.Wav");
}

void RoomObjects::ClickPaintCan() {
    if (At(state_, 18, 5)) hazards_.KillPlayer();
}

// Each known place has its own effect, from opening a hole to arming a bomb; a click anywhere else
// does nothing.
void RoomObjects::ClickFloorSpot() {
    if (At(state_, 3, 3) || At(state_, 13, 6)) {
        scene_[E::FloorSpot].Hide();
        scene_[E::Hole].SetTop(4795);
        scene_[E::Hole].Show();
        scene_.Button(MoveButton::Down).Enable();
    } else if (At(state_, 5, 9)) {
        scene_[E::FloorSpot].Hide();
        scene_[E::RoomKey].Show();
    } else if (At(state_, -1, 21)) {
        scene_[E::LeftDoor].Disable();
        scene_.Button(MoveButton::Right).Disable();
        scene_[E::Chair].Hide();
        scene_[E::Note].Hide();
        scene_[E::Bomb].Show();
        // The ways out were shut above for everyone. A mortal player gets the countdown, while an
        // immortal one gets the door and the button back and no countdown starts.
        if (!IsImmortal(state_)) {
            scene_.Timer(GameTimer::BombCountdownTimer).Enable();
        } else {
            scene_[E::LeftDoor].Enable();
            scene_.Button(MoveButton::Right).Enable();
        }
    } else if (At(state_, 12, 5)) {
        program_.ShowPasswordDoor();
    } else if (At(state_, -1, 60)) {
        scene_[E::RightDoor].Show();
        scene_[E::RightWall].Hide();
        scene_.Button(MoveButton::Right).Enable();
    } else if (At(state_, 18, 6)) {
        hazards_.KillPlayer();
    }
}

// The question is put once. Refusing, or agreeing without the well key, sets StuckAtWell, which
// keeps the left doors at floor -50, rooms 5 and 7, locked. Agreeing with the key swaps it for the
// tower key.
void RoomObjects::TalkToWellman() {
    if (state_.WellmanAsked == 1) return;
    const platform::Answer answer = runtime_.MsgBox(kWellmanQuestion, 36, "The Wellman says...");
    // Set whatever the answer, as the doors at floor -50, room 5 stay locked until the question
    // has been asked.
    state_.WellmanAsked = 1;
    if (answer != platform::Answer::Yes) {
        state_.StuckAtWell = 1;
        return;
    }
    // A flag other than 0, as a damaged saved game may hold, counts as the key held.
    if (state_.HasWellKey == 0) {
        runtime_.MsgBox(kNoWellKey, 0);
        state_.StuckAtWell = 1;
        return;
    }
    state_.HasWellKey = 0;
    state_.HasTowerKey = 1;
    platform::Control& items = Items();
    const int recorded = state_.WellKeyIndex;
    // Stays -1 when no line is found; then nothing is removed, but the tower key is still added.
    int line = -1;
    // The recorded line, unless a load or the all-keys mode has moved the list about.
    if (recorded >= 0 && recorded < items.ListCount() && items.Items()[recorded] == "Well Key") {
        line = recorded;
    } else {
        for (int i = 0; i < items.ListCount() && line < 0; ++i) {
            if (items.Items()[i] == "Well Key") line = i;
        }
    }
    if (line >= 0) items.RemoveItem(line);
    items.AddItem("Tower Key");
}

// The loop timer and the other tunes are stopped before the piano's own tune is sent.
void RoomObjects::PlayPlayerPiano() {
    scene_.Timer(GameTimer::MusicLoopTimer).Disable();
    StopFiveTunes(state_, runtime_);
    SendMusic(state_, runtime_, "Play ", "Quor6.Mid");
}

void RoomObjects::ReadIdCard() { runtime_.MsgBox("This is Dr. Nora Quillmere's ID Card.", 64, "The Quorvane"); }

void RoomObjects::OpenDigitLock() { program_.ShowDigitLock(); }

// Both endings hide the game window; the key decides whether the hall of fame or the main menu
// follows. Any nonzero flag counts as holding the key.
void RoomObjects::TakeTreasure() {
    if (state_.HasTreasureKey != 0) {
        runtime_.MsgBox(kWon, 64, "The Quorvane");
        program_.ShowHallOfFame();
        scene_.GetForm().Hide();
        return;
    }
    runtime_.MsgBox(kLost, 64, "The Quorvane");
    scene_.GetForm().Hide();
    program_.ShowMainMenu();
}

}  // namespace quorvane
