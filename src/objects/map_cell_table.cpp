#include "objects/map_cell_table.h"

#include <cstddef>

namespace quorvane {

namespace {

using platform::Rect;

// ---- Which room each cell jumps to --------------------------------------------------------

// A room column, one cell a floor: cell first+j is floor floor+step*j.
struct ColumnRun {
    int first, last, room, floor, step;
};
constexpr ColumnRun kColumnRuns[] = {
    //  cells       room  floor step
    {  19,  22,       9,   25,  -1 },   // left tower
    {  24,  27,       7,   22,  +1 },   // right tower
    {  28,  48,       9,   21,  -1 },
    {  67,  87,       8,   21,  -1 },
    {  91, 111,       6,   21,  -1 },
    { 112, 132,       3,   21,  -1 },
};

// Whole floors from the top down: cell first+n*j+c is floor floor-j, room rooms[c] of n.
struct FloorRun {
    int first, last, floor;
    int rooms[4];
    int count;
};
constexpr FloorRun kFloorRuns[] = {
    //  cells       floor  rooms
    {   3,  18,      29,  {3, 1},        2 },   // centre tower
    { 133, 216,      21,  {1, 4, 5, 7},  4 },   // main building; on floor 1 room 2 stands for room 1
};

struct SingleCell {
    int cell;
    FloorRoom position;
};
constexpr SingleCell kSingleCells[] = {
    {   0, { 30,  3} },
    {   1, { 30,  1} },
    {   2, { 31,  3} },   // the attic
    {  23, { 22,  8} },   // the rooftop
    {  88, {-50,  4} },
    {  89, {-50,  5} },
    {  90, {-50,  7} },
};

// The deep shaft: room 61 of these floors, from cell 217 on.
constexpr int kShaftFirstCell = 217;
constexpr int kShaftFloors[] = {-3, -4, -5, -10, -12, -15, -20};

// ---- Where each cell lies --------------------------------------------------------------------

constexpr int kWidth = 555;
constexpr int kHeight = 195;

// Left of each room column of the main building and the towers.
constexpr int ColumnLeft(int room) {
    switch (room) {
        case 9: return 2490;
        case 8: return 3030;
        case 6: return 3570;
        case 3: return 4110;
        case 1: case 2: return 4650;   // room 2 of floor 1 stands in room 1's column
        case 4: return 5190;
        case 5: return 5730;
        case 7: return 6270;
        default: return -1;
    }
}

// Top of floors 1 to 30.
constexpr int kFloorTops[] = {
    //  1     2     3     4     5     6     7     8     9    10
    6510, 6300, 6120, 5910, 5730, 5520, 5340, 5130, 4950, 4740,
    // 11    12    13    14    15    16    17    18    19    20
    4560, 4350, 4170, 3960, 3780, 3570, 3390, 3180, 3000, 2790,
    // 21    22    23    24    25    26    27    28    29    30
    2610, 2400, 2220, 2010, 1830, 1620, 1440, 1230, 1050,  855,
};

// Cells placed off that grid (0: the grid's value).
struct OffGrid {
    int cell, left, top;
};
constexpr OffGrid kOffGrid[] = {
    //  cell  left   top
    {    0,  4095,    0 },   // 30/3
    {    1,     0,  840 },   // 30/1
    {    4,  4620,    0 },   // 29/1
    {    9,  4080,    0 },   // 26/3
    {   93,  3540,    0 },   // 19/6
    {  138,  5160,    0 },   // 20/4
    {  140,  6240,    0 },   // 20/7
    {  184,  6240,    0 },   // 9/7
    {  200,  6240,    0 },   // 5/7
    {  173,     0, 4530 },   // 11/1
    {  214,  5160,    0 },   // 1/4
    {  215,  5700,    0 },   // 1/5
};

constexpr Rect kAtticPlace = {4080, 570, 1095, 285};

// The two basement rows, cell by cell; they do not keep to the room columns.
struct BasementCell {
    int cell;
    std::optional<FloorRoom> position;
    int left, width;
};
constexpr int kRowB1Top = 6690;
constexpr BasementCell kRowB1[] = {
    //  cell  position     left  width
    {   51, {{-1, 21}},     0,   555 },
    {   50, {{-1, 10}},   540,  1965 },   // the long corridor
    {   49, {{-1,  1}},  2490,   555 },
    {   55, {{-1, 50}},  3030,   555 },
    {   52, std::nullopt, 3030,  555 },   // under cell 55: never reached
    {   56, {{-1, 52}},  4110,   555 },
    {   58, {{-1, 60}},  4650,   555 },
    {   65, {{-1, 61}},  5190,   255 },
    {   66, {{-1, 53}},  5430,   285 },
    {   64, {{-1, 54}},  5730,   555 },
    {   63, {{-1, 51}},  6270,   555 },
};
constexpr int kRowB2Top = 6900;
constexpr BasementCell kRowB2[] = {
    //  cell  position     left  width
    {   53, {{-2,  1}},  3030,   555 },
    {   54, {{-2,  2}},  3570,   555 },
    {   57, {{-2,  3}},  4110,   555 },
    {   59, {{-2,  4}},  4650,   555 },
    {   60, {{-2,  5}},  5190,   555 },
    {   61, {{-2,  6}},  5730,   555 },
    {   62, {{-2,  7}},  6270,   555 },
};

// The deep shaft, in the room 4 column, 135 high.
constexpr int kShaftHeight = 135;
constexpr int kShaftTops[] = {7080, 7170, 7290, 7410, 7500, 7620, 7710};

// The bottom level, in the room 4, 5 and 7 columns.
constexpr int kBottomTop = 8040;

// ---- The table --------------------------------------------------------------------------------

using Table = std::array<MapCell, kMapCellCount>;

constexpr void Put(Table& table, std::array<bool, kMapCellCount>& done, int cell, std::optional<FloorRoom> position,
                   Rect place) {
    if (cell < 0 || cell >= kMapCellCount || done[cell]) throw "a map cell is given twice";
    table[cell] = {position, place};
    done[cell] = true;
}

constexpr Rect GridPlace(FloorRoom at) {
    return {ColumnLeft(at.room), kFloorTops[at.floor - 1], kWidth, kHeight};
}

constexpr Table BuildTable() {
    Table table{};
    std::array<bool, kMapCellCount> done{};
    auto above = [&](int cell, FloorRoom at) { Put(table, done, cell, at, GridPlace(at)); };

    for (const ColumnRun& run : kColumnRuns) {
        for (int cell = run.first; cell <= run.last; ++cell) {
            above(cell, {run.floor + run.step * (cell - run.first), run.room});
        }
    }
    for (const FloorRun& run : kFloorRuns) {
        for (int cell = run.first; cell <= run.last; ++cell) {
            const int j = (cell - run.first) / run.count;
            const FloorRoom at{run.floor - j, run.rooms[(cell - run.first) % run.count]};
            above(cell, at.floor == 1 && at.room == 1 ? FloorRoom{1, 2} : at);
        }
    }
    for (const SingleCell& single : kSingleCells) {
        const FloorRoom at = single.position;
        if (at.floor == 31) {
            Put(table, done, single.cell, at, kAtticPlace);
        } else if (at.floor == -50) {
            Put(table, done, single.cell, at, {ColumnLeft(at.room), kBottomTop, kWidth, kHeight});
        } else {
            above(single.cell, at);
        }
    }
    for (std::size_t i = 0; i < std::size(kShaftFloors); ++i) {
        Put(table, done, kShaftFirstCell + static_cast<int>(i), FloorRoom{kShaftFloors[i], 61},
            {ColumnLeft(4), kShaftTops[i], kWidth, kShaftHeight});
    }
    for (const BasementCell& b : kRowB1) Put(table, done, b.cell, b.position, {b.left, kRowB1Top, b.width, kHeight});
    for (const BasementCell& b : kRowB2) Put(table, done, b.cell, b.position, {b.left, kRowB2Top, b.width, kHeight});

    for (const OffGrid& off : kOffGrid) {
        if (off.left) table[off.cell].place.left = off.left;
        if (off.top) table[off.cell].place.top = off.top;
    }
    for (bool placed : done) {
        if (!placed) throw "a map cell is missing";
    }
    return table;
}

constexpr Table kMapCellTable = BuildTable();

}  // namespace

const std::array<MapCell, kMapCellCount>& MapCellTable() { return kMapCellTable; }

}  // namespace quorvane
