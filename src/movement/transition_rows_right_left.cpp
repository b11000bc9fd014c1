#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "movement/transitions.h"

// Walking sideways: along the corridors of the main floors, across the centre
// tower, along the basement rows B1 and B2 and across the Wellman's level -50.

namespace quorvane {
namespace {

using namespace transition_rows;
using enum ArrivalDiff;

// A main floor's rooms from left to right. On floor 1 room 2 stands in room 1's
// place, since room 1 is the entrance outside the front door.
constexpr int kCorridor[] = {9, 8, 6, 3, 1, 4, 5, 7};
constexpr int kFirstMainFloor = 1;
constexpr int kLastMainFloor = 21;

// Every floor of the centre tower has room 3 on the left and room 1 on the right.
constexpr int kFirstTowerFloor = 22;
constexpr int kLastTowerFloor = 29;
constexpr int kTowerLeftRoom = 3;
constexpr int kTowerRightRoom = 1;

struct CorridorArrival {
    FloorRoom from;
    ArrivalDiffs differences;
};

struct SideWalk {
    int step;                                   // +1 rightwards along kCorridor, -1 leftwards
    std::span<const FloorRoom> left_out;        // corridor rooms whose door that way leads nowhere
    std::span<const CorridorArrival> arrivals;  // corridor rows whose arrival differs
    int tower_from_room;                        // the crossing of every tower floor
    int tower_to_room;
    std::span<const Transition> lower_rows;     // below ground, in the order they are tested
};

// Right: every main-floor room but the last leads to its right-hand neighbour, except
constexpr FloorRoom kNoRightRow[] = {
    { 2, 9}, { 9, 9},  // floors 2 and 9: not from room 9 (2/9 is the fall, 9/9's right door is disabled)
    { 3, 5},           // floor 3: not from room 5 (its right door is stuck)
    { 4, 3}, {21, 3},  // floors 4 and 21: not from room 3 (a wall on the right)
};

// Corridor rows whose arrival differs from the destination's room-table scene.
constexpr CorridorArrival kRightArrivals[] = {
    {{ 7, 9}, {BombToFront}},
    {{ 8, 1}, {NoLockedLobbySound}},
    {{11, 1}, {NoPianoTuneStop}},
};

constexpr Transition kRightLowerRows[] = {
    // B1
    Row ({-1,  2}, {-1,  1}),     // before the rule: arrives with -1/1's own scene
    Rule(-1, Below(21), -1),      // takes in -1/1 too, but -1/1 has a wall on its right
    Row ({-1, 21}, {-1, 20}),
    Row ({-1, 53}, {-1, 54}),
    Row ({-1, 60}, {-1, 61}),
    // B2
    Rule(-2, FromTo(1, 5), +1),
    Row ({-2,  6}, {-2,  7}),
    // the Wellman's level
    Row ({-50, 5}, {-50, 7}),
};

// Left: every main-floor room but the leftmost leads to its left-hand neighbour, except
constexpr FloorRoom kNoLeftRow[] = {
    { 3, 7}, {12, 7},  // floors 3 and 12: not from room 7 (3/7's door is stuck, 12/7's takes no clicks)
    { 4, 1}, {21, 1},  // floors 4 and 21: not from room 1 (a wall on the left)
};

// Corridor rows whose arrival differs from the destination's room-table scene.
constexpr CorridorArrival kLeftArrivals[] = {
    {{ 7, 6}, {BombToFront}},
    {{15, 8}, {RightDoorNotDisabled}},
};

constexpr Transition kLeftLowerRows[] = {
    // B1
    Rule(-1, Below(20), +1),
    Row ({-1, 20}, {-1, 21}),
    Row ({-1, 54}, {-1, 53}),
    Row ({-1, 61}, {-1, 60}, {HiddenRightDoorShown}),  // the way back through the hidden door
    // B2
    Rule(-2, FromTo(3, 7), -1),
    Row ({-2,  2}, {-2,  1}),
    // the Wellman's level; -50/4 behind him has no way back
    Row ({-50, 7}, {-50, 5}, {WellmanMusicSwitch}),
    Row ({-50, 5}, {-50, 4}),
};

constexpr SideWalk kRightWalk{+1, kNoRightRow, kRightArrivals, kTowerLeftRoom, kTowerRightRoom, kRightLowerRows};
constexpr SideWalk kLeftWalk{-1, kNoLeftRow, kLeftArrivals, kTowerRightRoom, kTowerLeftRoom, kLeftLowerRows};

constexpr int CorridorRoom(int floor, int place) {
    const int room = kCorridor[place];
    return floor == 1 && room == 1 ? 2 : room;
}

ArrivalDiffs CorridorDifferences(const SideWalk& walk, FloorRoom from) {
    for (const CorridorArrival& arrival : walk.arrivals) {
        if (arrival.from == from) return arrival.differences;
    }
    return {};
}

// The rows in the order they are tested: the main floors from floor 1 up, each
// corridor in walking order, then the tower floors, then the rows below ground.
std::vector<Transition> BuildRows(const SideWalk& walk) {
    constexpr int kPlaces = static_cast<int>(std::size(kCorridor));
    std::vector<Transition> rows;
    for (int floor = kFirstMainFloor; floor <= kLastMainFloor; ++floor) {
        for (int i = 0; i + 1 < kPlaces; ++i) {
            const int place = walk.step > 0 ? i : kPlaces - 1 - i;
            const FloorRoom from{floor, CorridorRoom(floor, place)};
            if (std::ranges::find(walk.left_out, from) != walk.left_out.end()) continue;
            rows.push_back(Row(from, {floor, CorridorRoom(floor, place + walk.step)},
                               CorridorDifferences(walk, from)));
        }
    }
    for (int floor = kFirstTowerFloor; floor <= kLastTowerFloor; ++floor) {
        rows.push_back(Row({floor, walk.tower_from_room}, {floor, walk.tower_to_room}));
    }
    rows.insert(rows.end(), walk.lower_rows.begin(), walk.lower_rows.end());
    return rows;
}

}  // namespace

std::span<const Transition> RightRows() {
    static const std::vector<Transition> rows = BuildRows(kRightWalk);
    return rows;
}

std::span<const Transition> LeftRows() {
    static const std::vector<Transition> rows = BuildRows(kLeftWalk);
    return rows;
}

}  // namespace quorvane
