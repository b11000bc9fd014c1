/*
 * Checks the movement tables against facts about the house written out by hand: row counts, single
 * moves, refused moves, round trips and whole walks. FindTransition and FindStairway return a
 * pointer to a table row, or null where there is none, and several tests compare that pointer with
 * a row's address to learn which row won. MovesOf puts every known floor and room to a table and
 * returns the moves as pairs, which the tests on ways back, destinations and notes go through. The
 * tests share only constants, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "movement/stairway_table.h"
#include "movement/transitions.h"

namespace quorvane {

// GoogleTest finds these overloads by argument-dependent lookup, so they have to stand in the
// namespace of the types they print and not in the unnamed one below. The value of the direction
// indexes kNames, so the names must keep the order of the enum.
void PrintTo(Direction direction, std::ostream* os) {
    constexpr const char* kNames[] = {"Forward", "Back", "Right", "Left", "Up", "Down"};
    *os << kNames[static_cast<int>(direction)];
}

void PrintTo(FloorRoom position, std::ostream* os) { *os << position.floor << '/' << position.room; }

// Prints numbers, not names, by asking Has() for each code from 0 to 31. A set holding codes 3 and
// 7 comes out as "codes { 3 7 }" and an empty one as "codes { }"; a code of 32 or more would not
// be shown.
void PrintTo(ArrivalDiffs differences, std::ostream* os) {
    *os << "codes {";
    for (unsigned code = 0; code < 32; ++code) {
        if (differences.Has(static_cast<ArrivalDiff>(code))) *os << ' ' << code;
    }
    *os << " }";
}

}  // namespace quorvane

namespace {

using namespace quorvane;
using enum ArrivalDiff;
using enum Direction;

// The floors a row may name. There is no floor 0, and below -5 the numbers have gaps, so a simple
// range test would let through floors that do not exist.
constexpr int kFloors[] = {-50, -20, -15, -12, -10, -5, -4, -3, -2, -1, 1,  2,  3,  4,  5,  6,
                           7,   8,   9,   10,  11,  12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                           23,  24,  25,  26,  27,  28, 29, 30, 31};
// The upper end of the search in MovesOf. A row for a higher room would be missed by the tests
// that rely on it, so this must grow with the house.
constexpr int kHighestRoom = 61;
constexpr Direction kDirections[] = {Forward, Back, Right, Left, Up, Down};

bool FloorExists(int floor) { return std::ranges::find(kFloors, floor) != std::end(kFloors); }

std::string Describe(Direction direction, FloorRoom from) {
    return testing::PrintToString(direction) + " from " + testing::PrintToString(from);
}

// Every position of the house a direction has a row for, with where the row leads.
std::vector<std::pair<FloorRoom, FloorRoom>> MovesOf(Direction direction, int sound_on) {
    // The destination is computed for each room because a range row has no single one: the same B1
    // row leads right from 21 to 20 and from 3 to 2. Positions without a row are left out.
    // sound_on decides which of the two rows of a deadly hole is found, so one call sees just one
    // of them.
    std::vector<std::pair<FloorRoom, FloorRoom>> moves;
    for (int floor : kFloors) {
        for (int room = 1; room <= kHighestRoom; ++room) {
            if (const Transition* row = FindTransition(direction, floor, room, sound_on)) {
                moves.push_back({{floor, room}, row->DestinationFrom(room)});
            }
        }
    }
    return moves;
}

TEST(TransitionTables, HoldTheRowsOfEachMove) {
    // A range rule is one row; a deadly hole is two tests, one per SoundOn value.
    const std::pair<Direction, std::size_t> kCounts[] = {
        {Forward, 6}, {Back, 6}, {Right, 158}, {Left, 159}, {Up, 14}, {Down, 22},
    };
    for (auto [direction, count] : kCounts) {
        EXPECT_EQ(TransitionRows(direction).size(), count) << testing::PrintToString(direction);
    }
    // The set folds rows that share a floor and a first room. The three deadly holes have two rows
    // each, so 22 rows make 22 - 3 = 19 positions; a further duplicate would lower the number.
    std::set<std::pair<int, int>> down_positions;
    for (const Transition& row : DownRows()) down_positions.insert({row.floor, row.first_room});
    EXPECT_EQ(down_positions.size(), 19u);
}

TEST(TransitionTables, EveryRowIsReachedSomewhere) {
    for (Direction direction : kDirections) {
        for (const Transition& row : TransitionRows(direction)) {
            // A row that asks for SoundOn 0 can only be found with 0. For the others 1 will do,
            // whether they ask for 1 or do not look at the sound at all.
            const int sound_on = row.sound == SoundOnTest::Is0 ? 0 : 1;
            bool reached = false;
            // A range may begin below room 1, where no player can stand, so the search starts at 1
            // at the earliest. One room that finds the row is enough.
            for (int room = std::max(row.first_room, 1); room <= row.last_room && !reached; ++room) {
                // Addresses are compared, not contents, because two rows could be equal and still
                // hide one another. This needs the loop to take each row by reference.
                reached = FindTransition(direction, row.floor, room, sound_on) == &row;
            }
            EXPECT_TRUE(reached) << Describe(direction, {row.floor, row.first_room})
                                 << " is hidden behind an earlier row";
        }
    }
}

// Right from B1 room 2 fits two rows, its own and the range rule, and the first match wins. The
// rule steps one room down, as from 3 to 2, so it would also lead from 2 to 1 and the destination
// could not show which row was used. That is why the test compares the places of the two rows in
// the table.
TEST(TransitionTables, B1RoomTwoIsTestedBeforeTheRangeRule) {
    const auto rows = RightRows();
    const Transition* room_two = FindTransition(Right, -1, 2, 1);
    const Transition* rule = FindTransition(Right, -1, 3, 1);
    ASSERT_NE(room_two, nullptr);
    ASSERT_NE(rule, nullptr);
    EXPECT_FALSE(room_two->IsRule());
    EXPECT_TRUE(rule->IsRule());
    EXPECT_TRUE(rule->Matches(-1, 2, 1));
    // Both pointers point into the array behind rows, so subtracting its start gives their
    // indexes.
    EXPECT_LT(room_two - rows.data(), rule - rows.data());
    EXPECT_EQ(room_two->DestinationFrom(2), (FloorRoom{-1, 1}));
}

// One expected move. The differences are compared as a whole set, so {} claims that the row has
// none, not that they are left unchecked.
struct RowCase {
    Direction direction;
    FloorRoom from;
    FloorRoom to;
    ArrivalDiffs differences;
};

TEST(TransitionTables, SpotChecks) {
    const RowCase kCases[] = {
        {Forward, {  1,  1}, {  1,  2}, {}},
        {Forward, {  3,  1}, {  3, 10}, {}},
        {Back,    {  1,  2}, {  1,  1}, {FrontDoorShownOpen, MiddleDoorOpenSet, LookUpEnabled}},
        {Back,    {  4, 13}, {  4,  9}, {}},
        {Right,   {  1,  3}, {  1,  2}, {}},
        {Right,   {  1,  2}, {  1,  4}, {}},
        {Right,   {  3,  9}, {  3,  8}, {}},
        {Right,   {  7,  9}, {  7,  8}, {BombToFront}},
        {Right,   {  8,  1}, {  8,  4}, {NoLockedLobbySound}},
        {Right,   { 11,  1}, { 11,  4}, {NoPianoTuneStop}},
        {Right,   { 11,  5}, { 11,  7}, {}},
        {Right,   { 25,  3}, { 25,  1}, {}},
        {Right,   { -1,  2}, { -1,  1}, {}},
        {Right,   { -1,  3}, { -1,  2}, {}},
        {Right,   { -1, 21}, { -1, 20}, {}},
        {Right,   { -1, 60}, { -1, 61}, {}},
        {Right,   { -2,  5}, { -2,  6}, {}},
        {Right,   { -2,  6}, { -2,  7}, {}},
        {Right,   {-50,  5}, {-50,  7}, {}},
        {Left,    {  1,  4}, {  1,  2}, {}},
        {Left,    {  2,  8}, {  2,  9}, {}},
        {Left,    {  7,  6}, {  7,  8}, {BombToFront}},
        {Left,    {  8,  5}, {  8,  4}, {}},
        {Left,    { 15,  8}, { 15,  9}, {RightDoorNotDisabled}},
        {Left,    {  9,  6}, {  9,  8}, {}},
        {Left,    { 22,  1}, { 22,  3}, {}},
        {Left,    { -1,  1}, { -1,  2}, {}},
        {Left,    { -1, 19}, { -1, 20}, {}},
        {Left,    { -1, 20}, { -1, 21}, {}},
        {Left,    { -1, 61}, { -1, 60}, {HiddenRightDoorShown}},
        {Left,    { -2,  3}, { -2,  2}, {}},
        {Left,    { -2,  2}, { -2,  1}, {}},
        {Left,    {-50,  7}, {-50,  5}, {WellmanMusicSwitch}},
        {Left,    {-50,  5}, {-50,  4}, {}},
        {Up,      { -1,  1}, {  1,  9}, {}},
        {Up,      { -1, 50}, {  2, 12}, {HoleInFloor}},
        {Up,      { -1, 51}, {  5,  7}, {HoleInFloor, RightArrowLeftDisabled}},
        {Up,      { -1, 52}, {  3,  3}, {HoleInFloor}},
        {Up,      { 21,  8}, { 22,  8}, {}},
        {Down,    {  3,  3}, { -1, 52}, {}},
        {Down,    { 31,  3}, { 30,  1}, {}},
        {Down,    { 13,  6}, { 12,  6}, {}},
        {Down,    { 22,  8}, { 21,  8}, {}},
    };
    for (const RowCase& c : kCases) {
        SCOPED_TRACE(Describe(c.direction, c.from));
        const Transition* row = FindTransition(c.direction, c.from.floor, c.from.room, 1);
        // Asserted because the row is used in the next lines. The first missing row therefore ends
        // the test, and the cases after it are not tried.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->DestinationFrom(c.from.room), c.to);
        EXPECT_EQ(row->differences, c.differences);
    }
}

// The refusals are as much a part of the table as the moves: a row added for one of these
// positions fails here even if its destination is sensible. Each entry stands for a kind of
// obstacle, such as a stuck door, a wall or the end of a floor.
TEST(TransitionTables, PositionsWithoutARowLeaveTheViewBlank) {
    const std::pair<Direction, FloorRoom> kCases[] = {
        {Forward, {  1,  5}},  // no way ahead from a corridor room
        {Back,    {  1,  1}},  // keypad 2 at the entrance
        {Back,    {  2,  5}},  // or in a corridor
        {Right,   {  3,  5}},  // stuck door: floor 3 ends at room 5
        {Right,   {  9,  9}},  // right door shown but disabled
        {Right,   {-50,  4}},  // right door always locked
        {Right,   {  7,  7}},  // the right end of a floor
        {Right,   {  2,  9}},  // the fall
        {Right,   {  4,  3}},  // a wall on the right
        {Right,   { 21,  3}},
        {Right,   { 30,  3}},
        {Right,   { -1, 54}},
        {Right,   { -2,  7}},
        {Right,   { -5, 61}},  // the deep shaft
        {Left,    { 12,  7}},  // left door shown but not clickable
        {Left,    {  3,  7}},  // stuck door
        {Left,    {  4,  1}},  // a wall on the left
        {Left,    { 21,  1}},
        {Left,    { 22,  7}},  // a clickable left door, but no row
        {Left,    { 23,  7}},
        {Left,    {  1,  9}},  // the left end of a floor
        {Left,    {  1, 10}},  // a back room
        {Left,    { -1, 21}},
        {Left,    { -1, 53}},
        {Left,    { -1, 60}},
        {Left,    { -2,  1}},
        {Left,    {-50,  4}},
        {Up,      { 12,  6}},  // the hole of 13/6 in the ceiling leads no way up
        {Up,      { 30,  3}},
        {Down,    { 12,  6}},
        {Down,    { 30,  1}},
    };
    for (auto [direction, at] : kCases) {
        EXPECT_EQ(FindTransition(direction, at.floor, at.room, 1), nullptr) << Describe(direction, at);
    }
}

// Each deadly hole has one row for SoundOn 1 and one for 0, which differ in FallSound alone, so
// any other value, such as 2 or -1, finds nothing. The destination is the hole's own position: the
// row does not move the player, and the fall shows only in the differences.
TEST(TransitionTables, DeadlyHolesMatchOnlyWithSoundOnOneOrZero) {
    struct Case {
        FloorRoom at;
        int sound_on;
        bool found;
        ArrivalDiffs differences;
    };
    const Case kCases[] = {
        {{ 1, 10}, 1, true,  {FallIntoDark, FallSound, GameOverDelay, ImmortalStaysCleared}},
        {{ 1, 10}, 0, true,  {FallIntoDark, GameOverDelay, ImmortalStaysCleared}},
        {{ 1, 10}, 2, false, {}},
        {{24,  7}, 1, true,  {FallIntoDark, FallSound, GameOverDelay, ImmortalSurvivesFall}},
        {{24,  7}, 0, true,  {FallIntoDark, GameOverDelay, ImmortalSurvivesFall}},
        {{24,  7}, 2, false, {}},
        {{ 4, 13}, 1, true,  {FallIntoDark, FallSound, GameOverDelay, ImmortalSurvivesFall}},
        {{ 4, 13}, 0, true,  {FallIntoDark, GameOverDelay, ImmortalSurvivesFall}},
        {{ 4, 13}, -1, false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.at) + " with SoundOn " + std::to_string(c.sound_on));
        const Transition* row = FindTransition(Down, c.at.floor, c.at.room, c.sound_on);
        // Checked before the null test below, so that a null row is skipped only in the cases that
        // expect one.
        ASSERT_EQ(row != nullptr, c.found);
        if (!row) continue;
        EXPECT_EQ(row->DestinationFrom(c.at.room), c.at);
        EXPECT_EQ(row->differences, c.differences);
    }
    // The live holes do not look at SoundOn.
    ASSERT_NE(FindTransition(Down, 1, 9, 2), nullptr);
    EXPECT_EQ(FindTransition(Down, 1, 9, 2)->DestinationFrom(9), (FloorRoom{-1, 1}));
}

TEST(TransitionTables, EveryMoveHasItsWayBackExceptTheOneWayPoints) {
    struct Case {
        Direction there;
        Direction back;
        std::vector<std::pair<FloorRoom, FloorRoom>> one_way;
    };
    const Case kCases[] = {
        {Right, Left, {
            {{12, 5}, {12, 7}},       // 12/7's left door cannot be clicked
        }},
        {Left, Right, {
            {{ 2, 8}, { 2, 9}},       // the fall
            {{ 9, 8}, { 9, 9}},       // past the snake into the lobby, whose right door is disabled
            {{-50, 5}, {-50, 4}},     // -50/4's right door is always locked
        }},
        {Up, Down, {}},
        {Down, Up, {
            {{ 1, 10}, { 1, 10}}, {{24, 7}, {24, 7}}, {{4, 13}, {4, 13}},  // the deadly holes
            {{31,  3}, {30,  1}},     // the attic drops into the treasure room
            {{13,  6}, {12,  6}},     // 12/6 shows the hole but has no Up
        }},
    };
    for (const Case& c : kCases) {
        for (const auto& [from, to] : MovesOf(c.there, 1)) {
            // The lookup starts from where the first move ended and goes the opposite way. For
            // Right from 1/2 to 1/4 it asks for Left from 1/4 and expects 1/2 again.
            const Transition* back = FindTransition(c.back, to.floor, to.room, 1);
            const bool returns = back != nullptr && back->DestinationFrom(to.room) == from;
            const bool one_way = std::ranges::find(c.one_way, std::pair{from, to}) != c.one_way.end();
            // The two flags must differ: a move returns or is listed as one-way, never both and
            // never neither. Left from 2/8 to 2/9 has no Right row back, so returns is false and
            // the list has to name it. A listed move that gains a way back fails too, which keeps
            // the list up to date.
            EXPECT_NE(returns, one_way) << Describe(c.there, from) << " to " << testing::PrintToString(to)
                                        << (one_way ? " has a way back" : " has no way back");
        }
    }
}

TEST(TransitionTables, EveryDestinationIsInTheHouse) {
    for (Direction direction : kDirections) {
        // The rows' own floors are checked separately because MovesOf asks only about floors in
        // kFloors. A row with a mistyped floor would not turn up among its moves at all.
        for (const Transition& row : TransitionRows(direction)) {
            EXPECT_TRUE(FloorExists(row.floor)) << Describe(direction, {row.floor, row.first_room});
        }
        // Both values are needed to reach both rows of each deadly hole.
        for (int sound_on : {1, 0}) {
            for (const auto& [from, to] : MovesOf(direction, sound_on)) {
                EXPECT_TRUE(FloorExists(to.floor)) << Describe(direction, from);
                // The B1 rule also takes in -1/1, but -1/1 has a wall on its right.
                if (direction == Right && from == FloorRoom{-1, 1}) continue;
                EXPECT_GE(to.room, 1) << Describe(direction, from);
            }
        }
    }
    for (const StairwayRow& row : StairwayRows()) {
        EXPECT_TRUE(FloorExists(row.from.floor) && FloorExists(row.to.floor))
            << "stairway from " << testing::PrintToString(row.from);
    }
    EXPECT_TRUE(FloorExists(kLaundryChute.to.floor));
}

// Room numbers do not follow the order in which rooms are passed: floor 1 runs 9, 8, 6, 3, 2, 4,
// 5, 7 from left to right. These walks chain the moves, each starting where the table put the last
// one, and so check that order. In the centre tower four moves climb two floors, which makes 16
// moves from 21/3 to 29/3 and one more to 30/3.
TEST(TransitionTables, WalksThroughTheHouse) {
    struct Step {
        Direction direction;
        FloorRoom to;
    };
    struct Walk {
        const char* name;
        FloorRoom start;
        std::vector<Step> steps;
    };
    // Builds a walk in one direction on one floor. The rooms are those arrived at, without the
    // start: along(Left, -50, {5, 4}) means a step to -50/5 and then one to -50/4.
    auto along = [](Direction direction, int floor, std::vector<int> rooms) {
        std::vector<Step> steps;
        for (int room : rooms) steps.push_back({direction, {floor, room}});
        return steps;
    };
    const Walk kWalks[] = {
        {"floor 1 rightwards", {1, 9}, along(Right, 1, {8, 6, 3, 2, 4, 5, 7})},
        {"floor 3 rightwards", {3, 9}, along(Right, 3, {8, 6, 3, 1, 4, 5})},
        {"floor 13 leftwards past the password notes", {13, 7}, along(Left, 13, {5, 4, 1, 3, 6, 8, 9})},
        {"floor 21 leftwards", {21, 7}, along(Left, 21, {5, 4, 1})},
        {"B1 leftwards", {-1, 1}, along(Left, -1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                                  17, 18, 19, 20, 21})},
        {"B1 rightwards", {-1, 21}, along(Right, -1, {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8,
                                                     7, 6, 5, 4, 3, 2, 1})},
        {"B2 rightwards", {-2, 1}, along(Right, -2, {2, 3, 4, 5, 6, 7})},
        {"B2 leftwards", {-2, 7}, along(Left, -2, {6, 5, 4, 3, 2, 1})},
        {"to the Wellman and past him", {-50, 7}, along(Left, -50, {5, 4})},
        {"up the centre tower", {21, 3}, {
            {Up, {22, 3}}, {Right, {22, 1}}, {Up, {23, 1}}, {Left, {23, 3}},
            {Up, {24, 3}}, {Right, {24, 1}}, {Up, {25, 1}}, {Left, {25, 3}},
            {Up, {26, 3}}, {Right, {26, 1}}, {Up, {27, 1}}, {Left, {27, 3}},
            {Up, {28, 3}}, {Right, {28, 1}}, {Up, {29, 1}}, {Left, {29, 3}},
            {Up, {30, 3}},
        }},
        {"down the centre tower", {30, 3}, {
            {Down, {29, 3}}, {Right, {29, 1}}, {Down, {28, 1}}, {Left, {28, 3}},
            {Down, {27, 3}}, {Right, {27, 1}}, {Down, {26, 1}}, {Left, {26, 3}},
            {Down, {25, 3}}, {Right, {25, 1}}, {Down, {24, 1}}, {Left, {24, 3}},
            {Down, {23, 3}}, {Right, {23, 1}}, {Down, {22, 1}}, {Left, {22, 3}},
            {Down, {21, 3}},
        }},
        {"through the bookcase of 1/3 and the hole of 1/9", {1, 3}, {
            {Forward, {1, 11}}, {Back, {1, 3}}, {Left, {1, 6}}, {Left, {1, 8}}, {Left, {1, 9}},
            {Down, {-1, 1}}, {Up, {1, 9}},
        }},
    };
    for (const Walk& walk : kWalks) {
        SCOPED_TRACE(walk.name);
        FloorRoom at = walk.start;
        for (const Step& step : walk.steps) {
            const Transition* row = FindTransition(step.direction, at.floor, at.room, 1);
            ASSERT_NE(row, nullptr) << Describe(step.direction, at);
            // The position follows the table, and the assertion then stops the test at the first
            // wrong room, since the steps after it would start from the wrong place.
            at = row->DestinationFrom(at.room);
            ASSERT_EQ(at, step.to);
        }
    }
}

TEST(TransitionTables, TheRightWalkReachesTwentyOfTheNotes) {
    const FloorRoom kNotes[] = {
        {-1, 21}, {1, 5},  {2, 5},  {3, 3},  {3, 4},  {3, 8},  {5, 5},  {5, 9},  {6, 7},  {6, 8},
        {8, 9},   {10, 9}, {11, 3}, {11, 9}, {13, 1}, {13, 3}, {13, 4}, {13, 5}, {13, 6}, {13, 8},
        {13, 9},  {14, 9}, {17, 4}, {18, 3}, {18, 5}, {18, 6}, {21, 1}, {21, 7},
    };
    const std::vector<FloorRoom> kReached = {
        {1, 5},   {2, 5},  {3, 3},  {3, 4},  {3, 8},  {5, 5},  {6, 7},  {6, 8},  {11, 3}, {13, 1},
        {13, 3},  {13, 4}, {13, 5}, {13, 6}, {13, 8}, {17, 4}, {18, 3}, {18, 5}, {18, 6}, {21, 7},
    };
    const auto moves = MovesOf(Right, 1);
    std::vector<FloorRoom> reached;
    for (FloorRoom note : kNotes) {
        // A note counts as reached when some Right move ends in its room. Eight of the 28 are not,
        // among them -1/21 and several rooms numbered 9, which lie at the left end of their
        // floors.
        if (std::ranges::any_of(moves, [note](const auto& move) { return move.second == note; })) {
            reached.push_back(note);
        }
    }
    // The vectors are compared element by element, and reached is filled in the order of kNotes,
    // so kReached has to list its rooms in that same order.
    EXPECT_EQ(reached, kReached);
}

TEST(StairwayTable, EveryStairwayRoomHasOneRow) {
    const auto rows = StairwayRows();
    EXPECT_EQ(rows.size(), 27u);
    for (const StairwayRow& row : rows) {
        // Looking up a row's own position must give that very row. If two rows shared a position,
        // one lookup could not return both and the test would fail.
        EXPECT_EQ(FindStairway(row.from.floor, row.from.room), &row) << testing::PrintToString(row.from);
    }
    EXPECT_EQ(std::ranges::count_if(rows, &StairwayRow::blackout), 16);
    EXPECT_EQ(FindStairway(31, 3), nullptr);  // the attic has no way down but the digit lock
    EXPECT_EQ(FindStairway(6, 4), nullptr);   // the laundry chute is no stairway
}

TEST(StairwayTable, FlightsJoinNeighbouringFloorsBothWays) {
    const std::pair<FloorRoom, FloorRoom> kBasementFlights[] = {
        {{-1, 50}, {-2, 1}}, {{-2, 1}, {-1, 50}}, {{-1, 51}, {-2, 7}}, {{-2, 7}, {-1, 51}},
    };
    const FloorRoom kAtticStair{30, 3};
    for (const StairwayRow& row : StairwayRows()) {
        SCOPED_TRACE(testing::PrintToString(row.from));
        // The stair from 30/3 up to the attic is the one flight without a row back, so it has to
        // leave the loop before the return is looked up.
        if (row.from == kAtticStair) {
            EXPECT_EQ(row.to, (FloorRoom{31, 3}));
            continue;
        }
        // An ordinary flight keeps the room number and changes the floor by one. The flights
        // between B1 and B2 change the room as well, as from -1/50 to -2/1, so they are listed in
        // full and excused from that rule, though not from having a way back.
        const bool basement = std::ranges::find(kBasementFlights, std::pair{row.from, row.to}) !=
                              std::end(kBasementFlights);
        if (!basement) {
            EXPECT_EQ(row.to.room, row.from.room);
            EXPECT_EQ(std::abs(row.to.floor - row.from.floor), 1);
        }
        const StairwayRow* back = FindStairway(row.to.floor, row.to.room);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->to, row.from);
    }
}

TEST(StairwayTable, ArrivalsDifferOnlyAroundTheStairsOfSectionTwo) {
    const std::pair<FloorRoom, ArrivalDiffs> kDiffering[] = {
        {{12, 7}, {LeftDoorEnabled, NoPianoTuneStop}},
        {{11, 7}, {RightArrowLeftDisabled}},
        {{10, 7}, {LeftDoorEnabled, RightArrowEnabled}},
        {{ 9, 7}, {LeftDoorEnabled, RightArrowEnabled}},
    };
    for (const StairwayRow& row : StairwayRows()) {
        // Starts empty, so each flight not named above must have no differences. The list goes by
        // the room a flight leaves, so the entry for 12/7 describes the arrival on floor 11.
        ArrivalDiffs expected;
        for (const auto& [from, differences] : kDiffering) {
            if (from == row.from) expected = differences;
        }
        EXPECT_EQ(row.differences, expected) << testing::PrintToString(row.from);
    }
}

TEST(StairwayTable, TwelveSevenIsLeftOnlyByTheStairway) {
    // Climbing from 11/7 leaves 12/7's left door as its row puts it, disabled, and no left
    // move leaves the room; only the descent enables that door again.
    const StairwayRow* climb = FindStairway(11, 7);
    ASSERT_NE(climb, nullptr);
    EXPECT_EQ(climb->to, (FloorRoom{12, 7}));
    EXPECT_FALSE(climb->differences.Has(LeftDoorEnabled));
    EXPECT_EQ(FindTransition(Left, 12, 7, 1), nullptr);
    EXPECT_TRUE(FindStairway(12, 7)->differences.Has(LeftDoorEnabled));
}

}  // namespace
