#pragma once
// Which floor buttons each elevator lobby offers: the captions of the cab's four buttons, top to
// bottom, for the lobbies of one elevator.

#include <array>
#include <span>

#include "house/room_table.h"
#include "movement/transitions.h"

namespace quorvane {

struct ElevatorButtonRow {
    const char* elevator;
    FixedList<FloorRoom, 4> positions;
    std::array<const char*, 4> buttons;   // FloorButton1 .. FloorButton4; "-" hides the button
};

std::span<const ElevatorButtonRow> ElevatorButtonTable();

// The row of a lobby, or nullptr where the cab's buttons keep the captions they had.
const ElevatorButtonRow* FindElevatorButtons(int floor, int room);

}  // namespace quorvane
