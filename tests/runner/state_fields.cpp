/*
 * Turns a field name given as text into a pointer to that GameState member. The table holds
 * pointers to members, not to data, so the one table serves whichever GameState object the caller
 * applies the result to, and the variant's alternative tells whether the field is an Int or a
 * Text. A field without a row here can't be reached by name.
 */
#include "runner/state_fields.h"

#include <map>

namespace quorvane::scenarios {

// Names must match exactly, including case: "Score" is found, "score" gives null, so callers check
// the result before using it.
const FieldRef* FindStateField(const std::string& name) {
    // Built on the first call and kept until the program ends. The function returns a pointer into
    // this map, which would dangle if the map were an ordinary local.
    static const std::map<std::string, FieldRef> kFields = {
        {"FinaleCodeUsed", &GameState::FinaleCodeUsed},
        {"MoveCount", &GameState::MoveCount},
        {"DigitLockSolved", &GameState::DigitLockSolved},
        {"ThunderRoll", &GameState::ThunderRoll},
        {"GameSaved", &GameState::GameSaved},
        {"AfterSaveAction", &GameState::AfterSaveAction},
        {"JustLoaded", &GameState::JustLoaded},
        {"WindowReloading", &GameState::WindowReloading},
        {"LeftDoorOpen", &GameState::LeftDoorOpen},
        {"RightDoorOpen", &GameState::RightDoorOpen},
        {"MiddleDoorOpen", &GameState::MiddleDoorOpen},
        {"SceneBusy", &GameState::SceneBusy},
        {"TrapSeconds", &GameState::TrapSeconds},
        {"NoteText", &GameState::NoteText},
        {"HasLaundryKey", &GameState::HasLaundryKey},
        {"HasDoorKey1", &GameState::HasDoorKey1},
        {"HasSecretKey", &GameState::HasSecretKey},
        {"HasDoorKey2", &GameState::HasDoorKey2},
        {"HasWellKey", &GameState::HasWellKey},
        {"HasTowerKey", &GameState::HasTowerKey},
        {"HasClosetKey", &GameState::HasClosetKey},
        {"HasDoorKey3", &GameState::HasDoorKey3},
        {"HasTreasureKey", &GameState::HasTreasureKey},
        {"WellmanAsked", &GameState::WellmanAsked},
        {"StuckAtWell", &GameState::StuckAtWell},
        {"WellKeyIndex", &GameState::WellKeyIndex},
        {"SnakeHits", &GameState::SnakeHits},
        {"SnakeKilled", &GameState::SnakeKilled},
        {"MusicFile", &GameState::MusicFile},
        {"CurrentMusic", &GameState::CurrentMusic},
        {"SoundFile", &GameState::SoundFile},
        {"Score", &GameState::Score},
        {"PlayerName", &GameState::PlayerName},
        {"HallOfFameViewOnly", &GameState::HallOfFameViewOnly},
        {"Floor", &GameState::Floor},
        {"Room", &GameState::Room},
        {"SoundOn", &GameState::SoundOn},
        {"MusicChoice", &GameState::MusicChoice},
        {"ThunderOn", &GameState::ThunderOn},
        {"LoadOnStart", &GameState::LoadOnStart},
        {"SaveFileName", &GameState::SaveFileName},
        {"MapJumpMade", &GameState::MapJumpMade},
        {"MapRedrawPending", &GameState::MapRedrawPending},
        {"LastMapCell", &GameState::LastMapCell},
    };
    const auto it = kFields.find(name);
    return it == kFields.end() ? nullptr : &it->second;
}

}  // namespace quorvane::scenarios
