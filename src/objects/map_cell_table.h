#pragma once
// MapCellTable: the room-jump map's 224 click cells, where each lies on the map picture and the
// room it jumps to. Cell 52 lies under cell 55 and has no room.

#include <array>
#include <optional>

#include "movement/transitions.h"
#include "platform/types.h"

namespace quorvane {

inline constexpr int kMapCellCount = 224;

struct MapCell {
    std::optional<FloorRoom> position;   // none: the cell never jumps
    platform::Rect place;                // twips of the map window, which is the picture's pixels x 15
};

// Indexed by cell number; a higher number lies in front.
const std::array<MapCell, kMapCellCount>& MapCellTable();

}  // namespace quorvane
