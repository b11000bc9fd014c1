#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

// TransitionTable: one table per move. A row's key is a position or a rule over
// a range of rooms of one floor; the first row whose key matches is the only one
// that acts. Its arrival is the destination's room-table scene, applied as that
// row stands, except for the differences the row lists.

namespace quorvane {

enum class Direction { Forward, Back, Right, Left, Up, Down };

struct FloorRoom {
    int floor;
    int room;
    friend constexpr bool operator==(FloorRoom, FloorRoom) = default;
};

// How an arrival differs from the destination's room-table scene. "Immortal" is the
// player whose PlayerName is "qrvimm4", compared case-sensitively.
enum class ArrivalDiff {
    FrontDoorShownOpen,      // FrontDoor carries the picture of FrontDoorOpenPicture, not the closed one
    MiddleDoorOpenSet,       // MiddleDoorOpen := 1 once the position is stored: forward passes without a click
    LookUpEnabled,           // LookUpButton enabled as well
    BombToFront,             // Bomb, once shown, brought to the front of every layer; no reset undoes it
    NoLockedLobbySound,      // "Quor10.Wav" (LockedLobbySound) not played and DelayedSoundTimer not started
    NoPianoTuneStop,         // none of the row's piano-tune effects: no MusicFile := "Quor6.Mid", no "Stop " for it, MusicLoopTimer not started
    WellmanMusicSwitch,      // while MusicChoice > 0, whatever SoundOn, before the row starts DelayedSoundTimer: stop MusicLoopTimer; "Stop " for "Quor.Mid", "Quor4.Mid", "Quor5.Mid", "Quor7.Mid", "Quor8.Mid" in this order, then "Play " for "Quor3.Mid", each name stored in MusicFile first; start MusicLoopTimer again; CurrentMusic kept
    HiddenRightDoorShown,    // RightDoor (enabled or not as it was) in place of RightWall, no FloorSpot, RightArrow enabled
    RightDoorNotDisabled,    // RightDoor shown but left taking clicks or not as it was (D, not the row's Dx)
    HoleInFloor,             // Hole's Top := 4795; it is shown only where the row shows the hole, else it stays hidden there
    RightArrowLeftDisabled,  // RightArrow stays disabled although the row enables it
    RightArrowEnabled,       // RightArrow enabled as well
    LeftDoorEnabled,         // LeftDoor takes clicks again, whatever an earlier scene left it
    KeyShownWhateverFlag,    // RoomKey shown without the row's key-flag test
    FallIntoDark,            // no room scene: stop ThunderTimer, BookcaseSlideTimer, PositionLabelTimer, BlackoutTimer, BombCountdownTimer; show DeathCurtain; store the unchanged position; SceneBusy := 0
    FallSound,               // then play "Quor6.Wav" (FallSound)
    GameOverDelay,           // then start GameOverTimer
    ImmortalStaysCleared,    // an immortal player gets none of this row: cleared view, no exit, SceneBusy stays 1, position not stored
    ImmortalSurvivesFall,    // an immortal player gets no FallSound and no GameOverDelay and stays behind the curtain
};

// A row's arrival differences: a small set of codes, each applied as its line says.
class ArrivalDiffs {
public:
    constexpr ArrivalDiffs() = default;
    constexpr ArrivalDiffs(std::initializer_list<ArrivalDiff> codes) {
        for (ArrivalDiff code : codes) bits_ |= Bit(code);
    }
    constexpr bool Has(ArrivalDiff code) const { return (bits_ & Bit(code)) != 0; }
    friend constexpr bool operator==(ArrivalDiffs, ArrivalDiffs) = default;

private:
    static constexpr std::uint32_t Bit(ArrivalDiff code) {
        return std::uint32_t{1} << static_cast<unsigned>(code);
    }
    std::uint32_t bits_ = 0;
};

// The deadly descents are tested once for SoundOn = 1 and once for SoundOn = 0,
// so with any other value they match no row.
enum class SoundOnTest { Any, Is1, Is0 };

struct Transition {
    int floor;                 // key: Floor ...
    int first_room;            // ... and Room from first_room to last_room (one room, or a rule's range)
    int last_room;
    SoundOnTest sound;         // key: SoundOn
    FloorRoom to;              // destination; for a rule only to.floor counts
    int room_step;             // a rule leads to Room + room_step; 0 for a fixed destination
    ArrivalDiffs differences;

    constexpr bool IsRule() const { return room_step != 0; }

    constexpr bool Matches(int at_floor, int at_room, int sound_on) const {
        return at_floor == floor && at_room >= first_room && at_room <= last_room &&
               (sound == SoundOnTest::Any || (sound == SoundOnTest::Is1 && sound_on == 1) ||
                (sound == SoundOnTest::Is0 && sound_on == 0));
    }

    constexpr FloorRoom DestinationFrom(int at_room) const {
        return IsRule() ? FloorRoom{to.floor, at_room + room_step} : to;
    }
};

// The words the row tables are written in.
namespace transition_rows {

struct RoomSpan {
    int first;
    int last;
};

// Every room number below `below` (rooms are 16-bit).
constexpr RoomSpan Below(int below) {
    return {std::numeric_limits<std::int16_t>::min(), below - 1};
}

constexpr RoomSpan FromTo(int first, int last) { return {first, last}; }

constexpr Transition Row(FloorRoom from, FloorRoom to, ArrivalDiffs differences = {}) {
    return {from.floor, from.room, from.room, SoundOnTest::Any, to, 0, differences};
}

// Rooms of one floor leading to Room + room_step on the same floor.
constexpr Transition Rule(int floor, RoomSpan rooms, int room_step, ArrivalDiffs differences = {}) {
    return {floor, rooms.first, rooms.last, SoundOnTest::Any, {floor, 0}, room_step, differences};
}

// A deadly descent: the player does not move.
constexpr Transition Deadly(FloorRoom at, SoundOnTest sound, ArrivalDiffs differences) {
    return {at.floor, at.room, at.room, sound, at, 0, differences};
}

}  // namespace transition_rows

// What sets the six moves apart besides their tables.
enum class DoorGuard { None, MiddleDoorOpen, RightDoorOpen, LeftDoorOpen };

struct MoveTraits {
    DoorGuard guard;               // the door flag the move needs; while it is 0 the move only counts
    bool stops_bomb_countdown;     // its preparation stops BombCountdownTimer
    bool disables_look_up;         // its reset also disables LookUpButton
    bool hides_rooftop_and_attic;  // its reset also hides RooftopBackground and AtticBackground
};

constexpr MoveTraits TraitsOf(Direction direction) {
    switch (direction) {
        //                                guard                    stops bomb  look-up  rooftop
        case Direction::Forward: return {DoorGuard::MiddleDoorOpen, false,      true,    false};
        case Direction::Right:   return {DoorGuard::RightDoorOpen,  true,       false,   false};
        case Direction::Left:    return {DoorGuard::LeftDoorOpen,   true,       false,   false};
        case Direction::Back:    return {DoorGuard::None,           false,      false,   false};
        case Direction::Up:      return {DoorGuard::None,           false,      false,   false};
        case Direction::Down:    return {DoorGuard::None,           false,      false,   true};
    }
    return {DoorGuard::None, false, false, false};
}

// Each direction's rows in the order they are tested (one source file per pair of moves).
std::span<const Transition> ForwardRows();
std::span<const Transition> BackRows();
std::span<const Transition> RightRows();
std::span<const Transition> LeftRows();
std::span<const Transition> UpRows();
std::span<const Transition> DownRows();

inline std::span<const Transition> TransitionRows(Direction direction) {
    switch (direction) {
        case Direction::Forward: return ForwardRows();
        case Direction::Back:    return BackRows();
        case Direction::Right:   return RightRows();
        case Direction::Left:    return LeftRows();
        case Direction::Up:      return UpRows();
        case Direction::Down:    return DownRows();
    }
    return {};
}

// The first row of the direction whose key holds the position (and SoundOn), or
// nullptr: then the move leaves the view blank.
inline const Transition* FindTransition(Direction direction, int floor, int room, int sound_on) {
    for (const Transition& row : TransitionRows(direction)) {
        if (row.Matches(floor, room, sound_on)) return &row;
    }
    return nullptr;
}

}  // namespace quorvane
