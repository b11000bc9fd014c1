#include "windows/program.h"

#include "frontend/about_box.h"
#include "frontend/arrival_scene.h"
#include "frontend/hall_of_fame.h"
#include "frontend/house_map.h"
#include "frontend/how_to_play.h"
#include "frontend/intro_curtain.h"
#include "frontend/startup_notice.h"
#include "frontend/title_splash.h"
#include "objects/digit_lock.h"
#include "objects/elevator_window.h"
#include "objects/password_door_dialog.h"
#include "objects/room_jump_map.h"
#include "objects/snake_fight.h"
#include "state/music.h"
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
    passwordDoor_ = std::make_unique<PasswordDoorDialog>(*this);
    snakeFight_ = std::make_unique<SnakeFight>(*this);
    digitLock_ = std::make_unique<DigitLock>(*this);
    roomJumpMap_ = std::make_unique<RoomJumpMap>(*this);
    houseMap_ = std::make_unique<HouseMapWindow>(*this);
    startupNotice_ = std::make_unique<StartupNotice>(*this);
    introCurtain_ = std::make_unique<IntroCurtain>(*this);
    titleSplash_ = std::make_unique<TitleSplash>(*this);
    aboutBox_ = std::make_unique<AboutBox>(*this);
    howToPlay_ = std::make_unique<HowToPlayWindow>(*this);
    elevator_ = std::make_unique<ElevatorWindow>(*this);
}

Program::~Program() = default;

void Program::Start() {
    runtime_.Dispatch([this] { startupNotice_->GetForm().Show(); });
}

void Program::StartAtMainMenu() {
    runtime_.Dispatch([this] { mainMenu_->GetForm().Show(); });
}

void Program::ShowMainMenu() {
    if (gameWindow_->GetForm().Loaded()) LeaveGame();
    mainMenu_->GetForm().Show();
}

void Program::LeaveGame() {
    platform::Form& game = gameWindow_->GetForm();
    for (const char* timer : {"BombCountdownTimer", "SnakeEncounterTimer", "GameOverTimer"}) game[timer].Disable();
    for (platform::Form* side : {&passwordDoor_->GetForm(), &snakeFight_->GetForm(), &digitLock_->GetForm()}) {
        if (!side->Loaded()) continue;
        side->Hide();
        for (const auto& control : side->Controls()) {
            if (control->Kind() == platform::ControlKind::Timer) control->Disable();
        }
    }
    // A map left open must not let a later player, who typed no code, jump.
    roomJumpMap_->GetForm().Hide();
    game["RoomJumpWatchTimer"].Disable();
    houseMap_->HideIfOpenedFromGame();
    // The help windows go with the game they were opened in, and their tune with them.
    platform::Form& about = aboutBox_->GetForm();
    platform::Form& howToPlay = howToPlay_->GetForm();
    if (about.Shown() || howToPlay.Shown()) SendMusic(state_, runtime_, "Stop ", "Quor2.Mid");
    about.Hide();
    howToPlay.Hide();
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
void Program::ShowPasswordDoor() { passwordDoor_->GetForm().Show(); }
void Program::ShowDigitLock() { digitLock_->GetForm().Show(); }
void Program::ShowSnakeFight() { snakeFight_->GetForm().Show(); }
void Program::ShowElevator() { elevator_->GetForm().Show(); }
void Program::EndProgram() { mainMenu_->CloseMainMenu(); }
// Opened while the game window is shown, the map belongs to that game.
void Program::ShowHouseMap() { houseMap_->Open(gameWindow_->GetForm().Shown()); }
void Program::ShowAbout() { aboutBox_->GetForm().Show(); }
void Program::ShowHowToPlay() { howToPlay_->GetForm().Show(); }

}  // namespace quorvane
