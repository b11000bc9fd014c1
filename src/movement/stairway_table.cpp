#include "movement/stairway_table.h"

namespace quorvane {
namespace {

using enum ArrivalDiff;

constexpr bool kBlackout = true;
constexpr bool kNoBlackout = false;

// A flight joins the same room of two neighbouring floors, except the two flights
// between B1 and B2 and the one-way stair up to the attic.
constexpr StairwayRow kStairwayRows[] = {
    //  row  from        to         black-out    differences
    /*  1 */ {{  1,  6}, {  2,  6}, kBlackout,   {}},
    /*  2 */ {{  2,  6}, {  1,  6}, kBlackout,   {}},
    /*  3 */ {{ -1, 50}, { -2,  1}, kBlackout,   {}},
    /*  4 */ {{ -2,  1}, { -1, 50}, kBlackout,   {}},
    /*  5 */ {{ -1, 51}, { -2,  7}, kBlackout,   {}},
    /*  6 */ {{ -2,  7}, { -1, 51}, kBlackout,   {}},
    /*  7 */ {{ 14,  7}, { 13,  7}, kBlackout,   {}},
    /*  8 */ {{ 13,  7}, { 14,  7}, kBlackout,   {}},
    /*  9 */ {{ 12,  7}, { 11,  7}, kBlackout,   {LeftDoorEnabled, NoPianoTuneStop}},
    /* 10 */ {{ 11,  7}, { 12,  7}, kBlackout,   {RightArrowLeftDisabled}},  // 12/7's left door stays disabled
    /* 11 */ {{ 10,  7}, {  9,  7}, kBlackout,   {LeftDoorEnabled, RightArrowEnabled}},
    /* 12 */ {{  9,  7}, { 10,  7}, kBlackout,   {LeftDoorEnabled, RightArrowEnabled}},
    /* 13 */ {{ 15,  7}, { 16,  7}, kNoBlackout, {}},
    /* 14 */ {{ 16,  7}, { 15,  7}, kNoBlackout, {}},
    /* 15 */ {{ 17,  7}, { 18,  7}, kNoBlackout, {}},
    /* 16 */ {{ 18,  7}, { 17,  7}, kNoBlackout, {}},
    /* 17 */ {{  5,  3}, {  4,  3}, kBlackout,   {}},
    /* 18 */ {{  4,  3}, {  5,  3}, kBlackout,   {}},
    /* 19 */ {{ 30,  3}, { 31,  3}, kNoBlackout, {}},  // the attic: no stairway there, left only by the digit lock
    /* 20 */ {{  6,  9}, {  7,  9}, kBlackout,   {}},
    /* 21 */ {{  7,  9}, {  6,  9}, kBlackout,   {}},
    /* 22 */ {{ 18,  9}, { 19,  9}, kNoBlackout, {}},
    /* 23 */ {{ 19,  9}, { 18,  9}, kNoBlackout, {}},
    /* 24 */ {{ 20,  9}, { 21,  9}, kNoBlackout, {}},
    /* 25 */ {{ 20,  5}, { 21,  5}, kNoBlackout, {}},
    /* 26 */ {{ 21,  9}, { 20,  9}, kNoBlackout, {}},
    /* 27 */ {{ 21,  5}, { 20,  5}, kNoBlackout, {}},
};

}  // namespace

std::span<const StairwayRow> StairwayRows() { return kStairwayRows; }

const StairwayRow* FindStairway(int floor, int room) {
    for (const StairwayRow& row : kStairwayRows) {
        if (row.from == FloorRoom{floor, room}) return &row;
    }
    return nullptr;
}

}  // namespace quorvane
