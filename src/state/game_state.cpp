#include "state/game_state.h"

namespace quorvane {

namespace {
void ClearKeysAndDoors(GameState& s) {
    // A lock solved or a map jump made in an abandoned game must not act in the next one.
    s.DigitLockSolved = 0;
    s.MapJumpMade = 0;
    s.LeftDoorOpen = s.RightDoorOpen = s.MiddleDoorOpen = 0;
    s.SceneBusy = 0;
    s.TrapSeconds = 0;
    for (const KeyItem& key : kKeyItems) s.*key.flag = 0;
    s.WellmanAsked = s.StuckAtWell = s.WellKeyIndex = 0;
}
}  // namespace

void ResetGameState(GameState& s) {
    s.PlayerName.clear();
    s.SaveFileName.clear();
    s.NoteText.clear();
    s.Floor = s.Room = 0;
    s.MoveCount = 0;
    s.FinaleCodeUsed = 0;
    s.ThunderRoll = s.GameSaved = s.AfterSaveAction = s.JustLoaded = s.WindowReloading = s.LoadOnStart = 0;
    ClearKeysAndDoors(s);
    s.SnakeHits = s.SnakeKilled = s.Score = s.HallOfFameViewOnly = 0;
}

void ResetPlayState(GameState& s) {
    s.ThunderRoll = s.AfterSaveAction = s.GameSaved = s.WindowReloading = 0;
    ClearKeysAndDoors(s);
    s.NoteText.clear();
}

}  // namespace quorvane
