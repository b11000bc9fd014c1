// Saving and loading games.
#include "state/game_window.h"

namespace quorvane {

void GameWindow::SaveGame() {}
void GameWindow::LoadGame() {}
void GameWindow::LoadGameAtStart() {}

}  // namespace quorvane
