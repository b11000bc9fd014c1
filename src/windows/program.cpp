#include "windows/program.h"

#include "frontend/arrival_scene.h"
#include "frontend/hall_of_fame.h"
#include "objects/elevator_window.h"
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
    elevator_ = std::make_unique<ElevatorWindow>(*this);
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
    elevator_->AbandonRide();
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
void Program::ShowElevator() { elevator_->GetForm().Show(); }
void Program::ShowPasswordDoor() {}
void Program::ShowDigitLock() {}
void Program::ShowSnakeFight() {}
void Program::EndProgram() { mainMenu_->CloseMainMenu(); }
void Program::ShowHouseMap() {}
void Program::ShowAbout() {}
void Program::ShowHowToPlay() {}

}  // namespace quorvane
