#include "movement/transitions.h"

// Through the holes: between B1 and the rooms above it, up and down the centre
// tower's zig-zag (room 3 climbs from the odd floors, room 1 from the even ones),
// onto the rooftop, into the treasure room below the attic, and the deadly holes.

namespace quorvane {
namespace {

using namespace transition_rows;
using enum ArrivalDiff;

constexpr Transition kUpRows[] = {
    //  row      from        to
    /*  1 */ Row({-1,  1}, { 1,  9}),
    /*  2 */ Row({-1, 50}, { 2, 12}, {HoleInFloor}),
    /*  3 */ Row({-1, 51}, { 5,  7}, {HoleInFloor, RightArrowLeftDisabled}),
    /*  4 */ Row({-1, 52}, { 3,  3}, {HoleInFloor}),  // hidden until 3/3's floor spot shows it
    /*  5 */ Row({21,  3}, {22,  3}),
    /*  6 */ Row({22,  1}, {23,  1}),
    /*  7 */ Row({23,  3}, {24,  3}),
    /*  8 */ Row({24,  1}, {25,  1}),
    /*  9 */ Row({25,  3}, {26,  3}),
    /* 10 */ Row({26,  1}, {27,  1}),
    /* 11 */ Row({27,  3}, {28,  3}),
    /* 12 */ Row({28,  1}, {29,  1}),
    /* 13 */ Row({29,  3}, {30,  3}),
    /* 14 */ Row({21,  8}, {22,  8}),  // the rooftop
};

// The deadly holes. At 1/10 an immortal player is spared the whole fall and the view
// stays cleared; at 24/7 and 4/13 only the sound and the Game Over.
constexpr ArrivalDiffs kFallFrom1_10{FallIntoDark, GameOverDelay, ImmortalStaysCleared};
constexpr ArrivalDiffs kFallFrom1_10WithSound{FallIntoDark, FallSound, GameOverDelay, ImmortalStaysCleared};
constexpr ArrivalDiffs kFall{FallIntoDark, GameOverDelay, ImmortalSurvivesFall};
constexpr ArrivalDiffs kFallWithSound{FallIntoDark, FallSound, GameOverDelay, ImmortalSurvivesFall};

constexpr Transition kDownRows[] = {
    //  row      from        to
    /*  1 */ Row({ 1,  9}, {-1,  1}),
    /*  2 */ Deadly({ 1, 10}, SoundOnTest::Is1, kFallFrom1_10WithSound),
    /*    */ Deadly({ 1, 10}, SoundOnTest::Is0, kFallFrom1_10),
    /*  3 */ Row({ 2, 12}, {-1, 50}),
    /*  4 */ Row({ 5,  7}, {-1, 51}),
    /*  5 */ Deadly({24,  7}, SoundOnTest::Is1, kFallWithSound),
    /*    */ Deadly({24,  7}, SoundOnTest::Is0, kFall),
    /*  6 */ Row({ 3,  3}, {-1, 52}),
    /*  7 */ Row({22,  3}, {21,  3}),
    /*  8 */ Row({24,  3}, {23,  3}),
    /*  9 */ Row({26,  3}, {25,  3}),
    /* 10 */ Row({28,  3}, {27,  3}),
    /* 11 */ Row({30,  3}, {29,  3}),  // reached only by the Down that follows the digit lock
    /* 12 */ Row({31,  3}, {30,  1}),  // the attic drops into the treasure room
    /* 13 */ Deadly({ 4, 13}, SoundOnTest::Is1, kFallWithSound),
    /*    */ Deadly({ 4, 13}, SoundOnTest::Is0, kFall),
    /* 14 */ Row({13,  6}, {12,  6}),  // one way: 12/6 has no Up
    /* 15 */ Row({23,  1}, {22,  1}),
    /* 16 */ Row({25,  1}, {24,  1}),
    /* 17 */ Row({27,  1}, {26,  1}),
    /* 18 */ Row({29,  1}, {28,  1}),
    /* 19 */ Row({22,  8}, {21,  8}),  // off the rooftop
};

}  // namespace

std::span<const Transition> UpRows() { return kUpRows; }
std::span<const Transition> DownRows() { return kDownRows; }

}  // namespace quorvane
