#pragma once
// The room-jump map: the house in cross-section with an invisible click cell over every room.
// A click puts the player in that room; the game window draws it when the map has hidden.

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class RoomJumpMap {
public:
    explicit RoomJumpMap(Program& program);

    platform::Form& GetForm() { return form_; }
    void JumpToMapCell(int index);   // a cell
    void CloseRoomJumpMap();         // "Close Map" and the close box

private:
    GameState& state_;
    platform::Form form_;
};

}  // namespace quorvane
