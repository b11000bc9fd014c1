#pragma once

#include <span>

#include "movement/transitions.h"

// StairwayTable: the flights behind the Stairway of 27 rooms, and the laundry
// chute's drop. The arrival is the destination's room-table scene except for the
// differences a row lists; the stairway carries the picture of the way back
// (down after a climb, up after a descent), as the destination's row has it.

namespace quorvane {

struct StairwayRow {
    FloorRoom from;
    FloorRoom to;
    bool blackout;  // BlackoutCover hides the view for 2 s and the position labels wait
    ArrivalDiffs differences;
};

// The rows in the order they are tested; every room that shows a stairway has one.
std::span<const StairwayRow> StairwayRows();

// The first row from the position, or nullptr.
const StairwayRow* FindStairway(int floor, int room);

// The chute acts only at 6/4 and needs the Laundry Key; its landing shows the Well Key.
inline constexpr StairwayRow kLaundryChute{
    {6, 4}, {-1, 53}, true, {ArrivalDiff::KeyShownWhateverFlag}};

}  // namespace quorvane
