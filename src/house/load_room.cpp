// The scene put: the reset, then the room table's row of the current position.
#include "house/room_scene.h"
#include "windows/game_window.h"

namespace quorvane {

void GameWindow::LoadRoom() {
    scene_->SceneClear();
    const RoomRow* row = FindRoomRow(state_.Floor, state_.Room);
    if (!row || !RowMatches(*row, state_)) return;
    PutRoomRow(*row, *scene_, state_, runtime_);
    state_.SceneBusy = 0;
}

}  // namespace quorvane
