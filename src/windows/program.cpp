#include "windows/program.h"

#include "frontend/arrival_scene.h"
#include "frontend/hall_of_fame.h"
#include "frontend/house_map.h"
#include "objects/room_jump_map.h"
#include "windows/game_window.h"
#include "windows/main_menu.h"
#include "windows/name_prompt.h"

namespace quorvane {

Program::Program(platform::Runtime& runtime, SettingsFile settings)
    : runtime_(runtime), settings_(std::move(settings)) {
    runtime_.SetAppTitle("Quorvane 3.0");
    gameWindow_ = std::make_unique<GameWindow>(*this);
    mainMenu_ = std::make_unique<MainMenu>(*this);
    namePrompt_ = std::make_unique<NamePrompt>(*this);
    arrivalScene_ = std::make_unique<ArrivalScene>(*this);
    hallOfFame_ = std::make_unique<HallOfFameWindow>(*this);
    roomJumpMap_ = std::make_unique<RoomJumpMap>(*this);
    houseMap_ = std::make_unique<HouseMapWindow>(*this);
}

Program::~Program() = default;

void Program::Start() {
    runtime_.Dispatch([this] { mainMenu_->GetForm().Show(); });
}

void Program::ShowMainMenu() {
    if (gameWindow_->GetForm().Loaded()) LeaveGame();
    mainMenu_->GetForm().Show();
}

void Program::LeaveGame() {
    platform::Form& game = gameWindow_->GetForm();
    for (const char* timer : {"BombCountdownTimer", "SnakeEncounterTimer", "GameOverTimer"}) game[timer].Disable();
    // A map left open must not let a later player, who typed no code, jump.
    roomJumpMap_->GetForm().Hide();
    game["RoomJumpWatchTimer"].Disable();
    houseMap_->HideIfOpenedFromGame();
}

void Program::ShowNamePrompt() { namePrompt_->GetForm().Show(); }

void Program::HideMenuAndPrompt() {
    mainMenu_->GetForm().Hide();
    namePrompt_->GetForm().Hide();
}

void Program::ShowArrivalScene() { arrivalScene_->GetForm().Show(); }

void Program::ReloadGameWindow() {
    platform::Form& game = gameWindow_->GetForm();
    game.Unload();
    game.Show();
}

void Program::ShowHallOfFame() { hallOfFame_->Open(); }
void Program::ShowPasswordDoor() {}
void Program::ShowDigitLock() {}
void Program::ShowSnakeFight() {}
void Program::EndProgram() { mainMenu_->CloseMainMenu(); }
// Opened while the game window is shown, the map belongs to that game.
void Program::ShowHouseMap() { houseMap_->Open(gameWindow_->GetForm().Shown()); }
void Program::ShowAbout() {}
void Program::ShowHowToPlay() {}

}  // namespace quorvane
