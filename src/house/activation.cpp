// The game window's activation: where the results of the side windows, the hidden modes and the
// elevator's arrivals take effect.
#include "house/room_scene.h"
#include "windows/game_window.h"

namespace quorvane {

namespace {
constexpr const char* kRoamCode = "qrvroamplan";
constexpr const char* kAllKeysCode = "qrvlock";

// The two positions differ only for 6/54, which is drawn with the row of 6/5 and stored as 6/5.
struct LobbyRedraw {
    FloorRoom at;
    FloorRoom row;   // the room table row put there, and so the position stored
};

// Tested in this order; at most one lobby is redrawn per activation.
constexpr LobbyRedraw kElevatorLobbyRedraw[] = {
    {{3, 9}, {3, 9}},     {{10, 1}, {10, 1}}, {{1, 9}, {1, 9}},   {{6, 1}, {6, 1}},   {{7, 1}, {7, 1}},
    {{-1, 60}, {-1, 60}}, {{-3, 61}, {-3, 61}}, {{6, 5}, {6, 5}}, {{6, 54}, {6, 5}}, {{-50, 7}, {-50, 7}},
    {{8, 4}, {8, 4}},     {{8, 7}, {8, 7}},   {{24, 7}, {24, 7}}, {{25, 7}, {25, 7}},
    // A ride from 22/9 seen as it loads would leave its walls, with no way on, on view at 17/9.
    {{17, 9}, {17, 9}},
};

bool At(const GameState& state, int floor, int room) { return state.Floor == floor && state.Room == room; }
}  // namespace

// Results left in the game state are applied step by step. One-shot flags such as MapJumpMade are
// cleared before they are acted on, so a later activation does not repeat them. The lobby search
// comes last because the steps before it can change the position.
void GameWindow::ActivateGameWindow() {
    Scene& scene = *scene_;
    // The centre piece H shows the hole at the Top where it was last put, so the floor height is
    // set before any redraw.
    if (At(state_, 24, 7)) scene[Element::Hole].SetTop(4795);
    if (state_.MapJumpMade == 1) {
        state_.MapJumpMade = 0;
        LoadRoom();
    }
    if (state_.PlayerName == kRoamCode) form_["CheatMapButton"].Show();
    if (state_.PlayerName == kAllKeysCode) {
        for (const KeyItem& key : kKeyItems) {
            state_.*key.flag = 1;
            form_["ItemsList"].AddItem(key.text);
        }
    }
    if (state_.FinaleCodeUsed == 1) form_["CheatButton"].Show();
    if (state_.DigitLockSolved == 1) {
        state_.DigitLockSolved = 0;
        moves_->GoDown();
    }
    if (state_.SnakeKilled == 1) {
        state_.SnakeKilled = 0;
        scene[Element::Snake].Hide();
        scene[Element::LeftDoor].Enable();
        scene.Button(MoveButton::Left).Enable();
    }
    scene.LookUpButton().SetEnabled(At(state_, 1, 1));
    // These two corrections turn positions into ones the lobby table lists: -1/1 becomes -1/60
    // unless LastMapCell is 49, and 10/60 becomes 10/1, which also skips the block below.
    if (At(state_, -1, 1) && state_.LastMapCell != 49) state_.Room = 60;
    if (At(state_, 10, 60)) state_.Room = 1;
    if (state_.MusicChoice > 0) form_["MusicLoopTimer"].Enable();
    // At 10/1 no saved game is loaded, the door pictures stay as they are and WindowReloading is
    // not cleared.
    if (!At(state_, 10, 1)) {
        if (state_.LoadOnStart == 1) LoadGame();
        state_.WindowReloading = 0;
        scene.CopyPicture(Element::FrontDoor, Element::FrontDoorClosedPicture);
        scene.CopyPicture(Element::BackDoor, Element::BackDoorClosedPicture);
        scene.CopyPicture(Element::LeftDoor, Element::LeftDoorClosedPicture);
        scene.CopyPicture(Element::RightDoor, Element::RightDoorClosedPicture);
        if (state_.MusicChoice == 1 || state_.MusicChoice == 2) PlayFolderSound();
        if (state_.ThunderOn == 1) form_["ThunderTimer"].Enable();
    }
    for (const LobbyRedraw& lobby : kElevatorLobbyRedraw) {
        if (!At(state_, lobby.at.floor, lobby.at.room)) continue;
        scene.LobbyClear();
        const RoomRow* row = FindRoomRow(lobby.row.floor, lobby.row.room);
        // When the row is missing or does not match, the lobby stays cleared, but the position is
        // still stored and SceneBusy still ends at 0, unlike in LoadRoom.
        if (row && RowMatches(*row, state_)) {
            // At 8/4 the lobby's sound waits until a game loaded there has been seen once.
            const bool lockedLobby = At(state_, 8, 4);
            // Only 8/4 can be silent. With SoundOn at 1 and JustLoaded at 1 the first activation
            // is silent and clears JustLoaded afterwards, so the next one plays the sound; with
            // any other SoundOn it stays silent.
            const bool silent = lockedLobby && !(state_.SoundOn == 1 && state_.JustLoaded == 0);
            PutRoomRow(*row, scene, state_, runtime_, {silent, false, false});
            if (lockedLobby && state_.JustLoaded == 1) state_.JustLoaded = 0;
        }
        state_.Floor = static_cast<Int>(lobby.row.floor);
        state_.Room = static_cast<Int>(lobby.row.room);
        state_.SceneBusy = 0;
        break;
    }
}

}  // namespace quorvane
