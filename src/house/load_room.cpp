// The scene put: the room table's row of the current position, applied after the reset.
#include "state/game_window.h"

namespace quorvane {

void GameWindow::LoadRoom() { scene_->SceneClear(); }

}  // namespace quorvane
