#include "windows/game_window.h"

#include <string>

#include "state/music.h"
#include "windows/program.h"

namespace quorvane {

namespace {
constexpr const char* kTitle = "The Quorvane";
constexpr const char* kSavePrompt = "Do you want to save your game?";
constexpr const char* kDistributorMessage =
    "The Quorvane is distributed by Kelvaro Software.\n\n"
    "Add-ons, new houses and updates for the game are found on the Kelvaro Software web pages.";
}  // namespace

GameWindow::GameWindow(Program& program)
    : program_(program), state_(program.State()), runtime_(program.Rt()), form_(runtime_, "Form5", "GameWindow") {
    BuildDesign();
    scene_ = std::make_unique<Scene>(form_, state_);
    moves_ = std::make_unique<Moves>(*scene_, state_, runtime_);
    doors_ = std::make_unique<Doors>(*scene_, state_, runtime_);
    passages_ = std::make_unique<Passages>(*scene_, state_, runtime_);
    hazards_ = std::make_unique<Hazards>(program_, *scene_);
    roomObjects_ = std::make_unique<RoomObjects>(program_, *scene_, *hazards_);
    cheats_ = std::make_unique<Cheats>(program_, *scene_);
    elevatorLobby_ = std::make_unique<ElevatorLobby>(program_, *scene_);
    BindSceneHandlers();

    form_.onLoad = [this] { InitGameWindow(); };
    form_.onResize = [this] { ResizeGameWindow(); };
    form_.onUnload = [this] { UnloadGameWindow(); };
    form_.onClose = [this] { CloseGameWindow(); };
    form_.onActivate = [this] { ActivateGameWindow(); };

    form_["QuitButton"].onClick = [this] { QuitToMainMenu(); };
    form_["SaveGameButton"].onClick = [this] { SaveGame(); };
    form_["SeeMapButton"].onClick = [this] { program_.ShowHouseMap(); };
    form_["DistributorButton"].onClick = [this] { ShowDistributorMessage(); };

    form_["mnuFileMenu"].onClick = [this] { ReturnToMainMenu(); };
    form_["mnuFileLoad"].onClick = [this] { LoadGame(); };
    form_["mnuFileSave"].onClick = [this] { SaveGame(); };
    form_["mnuFileExit"].onClick = [this] { ExitProgram(); };
    form_["mnuOptionsMap"].onClick = [this] { program_.ShowHouseMap(); };
    form_["mnuOptionsThunder"].onClick = [this] { ToggleThunder(); };
    form_["mnuSoundOn"].onClick = [this] { TurnSoundOn(); };
    form_["mnuSoundOff"].onClick = [this] { TurnSoundOff(); };
    form_["mnuMusicTocatta"].onClick = [this] { SelectMusic(1); };
    form_["mnuMusicGhost"].onClick = [this] { SelectMusic(2); };
    form_["mnuMusicPerry"].onClick = [this] { SelectMusic(3); };
    form_["mnuMusicAxel"].onClick = [this] { SelectMusic(4); };
    form_["mnuMusicOverdrive"].onClick = [this] { SelectMusic(5); };
    form_["mnuMusicNone"].onClick = [this] { SelectMusic(0); };
    form_["mnuHelpPlay"].onClick = [this] { ShowHowToPlay(); };
    form_["mnuAbout"].onClick = [this] { ShowAbout(); };

    form_["ThunderTimer"].onTick = [this] { ThunderTick(); };
    form_["PositionLabelTimer"].onTick = [this] { PositionLabelTick(); };
    form_["BlackoutTimer"].onTick = [this] { BlackoutEndTick(); };
    form_["FloorIndicatorTimer"].onTick = [this] { FloorIndicatorTick(); };
    form_["DelayedSoundTimer"].onTick = [this] { DelayedSoundTick(); };
    form_["MusicLoopTimer"].onTick = [this] { MusicLoopTick(); };
}

GameWindow::~GameWindow() = default;

void GameWindow::BindSceneHandlers() {
    Scene& scene = *scene_;
    scene.Button(MoveButton::Forward).onClick = [this] { moves_->MoveForward(); };
    scene.Button(MoveButton::Right).onClick = [this] { moves_->MoveRight(); };
    scene.Button(MoveButton::Left).onClick = [this] { moves_->MoveLeft(); };
    scene.Button(MoveButton::Back).onClick = [this] { moves_->MoveBack(); };
    scene.Button(MoveButton::Up).onClick = [this] { moves_->GoUp(); };
    scene.Button(MoveButton::Down).onClick = [this] { moves_->GoDown(); };
    scene.LookUpButton().onClick = [this] { moves_->ToggleLookUp(); };
    // The keypad moves answer on the four arrows, "See Map", "Quit" and the window itself only.
    auto numpad = [this](int keyCode, int shift) { moves_->NumpadMove(keyCode, shift); };
    for (const char* role : {"ForwardArrow", "RightArrow", "LeftArrow", "BackArrow", "SeeMapButton", "QuitButton"}) {
        form_[role].onKeyDown = numpad;
    }
    form_.onKeyDown = numpad;

    scene[Element::FrontDoor].onClick = [this] { doors_->ToggleFrontDoor(); };
    scene[Element::BackDoor].onClick = [this] { doors_->ToggleBackDoor(); };
    scene[Element::LeftDoor].onClick = [this] { doors_->ToggleLeftDoor(); };
    scene[Element::RightDoor].onClick = [this] { doors_->ToggleRightDoor(); };
    scene[Element::LeftDoorSpot].onClick = [this] { doors_->ToggleLeftDoorSpot(); };
    scene[Element::RightDoorSpot].onClick = [this] { doors_->ToggleRightDoorSpot(); };
    scene[Element::Stairway].onClick = [this] { passages_->UseStairway(); };
    scene[Element::LaundryChute].onClick = [this] { passages_->UseLaundryChute(); };
    scene[Element::SlidingBookcase].onClick = [this] { passages_->SlideBookcase(); };
    scene[Element::ElevatorDoors].onClick = [this] { elevatorLobby_->OpenElevator(); };
    scene.Timer(GameTimer::BookcaseSlideTimer).onTick = [this] { passages_->BookcaseSlideTick(); };

    scene[Element::Note].onClick = [this] { roomObjects_->ReadNote(); };
    scene[Element::RoomKey].onClick = [this] { roomObjects_->TakeKey(); };
    scene[Element::Doorbell].onClick = [this] { roomObjects_->RingDoorbell(); };
    scene[Element::PaintCan].onClick = [this] { roomObjects_->ClickPaintCan(); };
    scene[Element::FloorSpot].onClick = [this] { roomObjects_->ClickFloorSpot(); };
    scene[Element::Wellman].onClick = [this] { roomObjects_->TalkToWellman(); };
    scene[Element::PlayerPiano].onClick = [this] { roomObjects_->PlayPlayerPiano(); };
    scene[Element::IdCard].onClick = [this] { roomObjects_->ReadIdCard(); };
    scene[Element::AtticBackground].onClick = [this] { roomObjects_->OpenDigitLock(); };
    scene[Element::TreasureChest].onClick = [this] { roomObjects_->TakeTreasure(); };
    scene.Timer(GameTimer::GameOverTimer).onTick = [this] { hazards_->GameOverTick(); };
    scene.Timer(GameTimer::BombCountdownTimer).onTick = [this] { hazards_->BombCountdownTick(); };
    scene.Timer(GameTimer::SnakeEncounterTimer).onTick = [this] { hazards_->SnakeEncounterTick(); };

    form_["CheatButton"].onClick = [this] { cheats_->JumpToEndGame(); };
    form_["CheatMapButton"].onClick = [this] { cheats_->OpenRoomJumpMap(); };
    scene.Timer(GameTimer::RoomJumpWatchTimer).onTick = [this] { cheats_->RoomJumpWatchTick(); };
}

void GameWindow::InitGameWindow() {
    form_.CentreOnScreen();
    (*scene_)[Element::DarkRoomBackdrop].Move(1560, 720);
    (*scene_)[Element::LookUpView].Move(2560, 1570);
    ResetPlayState(state_);
    program_.Settings().CreateIfMissing();
    state_.SoundOn = program_.Settings().Read(SettingsFile::kSound);
    state_.MusicChoice = program_.Settings().Read(SettingsFile::kMusic);
    state_.ThunderOn = program_.Settings().Read(SettingsFile::kThunder);
    ApplySettings();
    form_["ItemsList"].ClearItems();
    state_.Floor = 1;
    state_.Room = 1;
    if (state_.LoadOnStart == 1) {
        LoadGameAtStart();
        state_.LoadOnStart = 0;
        return;
    }
    EntranceScene();
}

void GameWindow::ApplySettings() {
    if (state_.ThunderOn == 0) form_["ThunderTimer"].Disable();
    if (state_.ThunderOn == 1) form_["mnuOptionsThunder"].SetChecked(true);
    if (state_.SoundOn == 1) form_["mnuSoundOn"].SetChecked(true);
    if (state_.SoundOn == 0) form_["mnuSoundOff"].SetChecked(true);
    for (int choice = 5; choice >= 1; --choice) {
        if (state_.MusicChoice == choice) SelectMusic(choice);
    }
    if (state_.MusicChoice == 0) {
        form_["mnuMusicNone"].SetChecked(true);
        state_.CurrentMusic = "None";
    }
}

void GameWindow::EntranceScene() {
    Scene& scene = *scene_;
    scene.Button(MoveButton::Forward).Enable();
    state_.LeftDoorOpen = state_.RightDoorOpen = state_.MiddleDoorOpen = 0;
    scene[Element::HouseFrontBackground].Show();
    scene[Element::FrontDoor].Show();
    scene[Element::BackOpeningBackground].Hide();
    scene[Element::BackDoor].Hide();
    scene[Element::LeftDoor].Hide();
    scene[Element::RightDoor].Hide();
    scene[Element::Doorbell].Show();
    form_["LookUpButton"].Enable();
    for (MoveButton button : {MoveButton::Left, MoveButton::Right, MoveButton::Back, MoveButton::Up, MoveButton::Down}) {
        scene.Button(button).Disable();
    }
}

void GameWindow::ResizeGameWindow() {
    switch (form_.State()) {
        case platform::WindowState::Maximised: PlayFolderSound(); break;
        case platform::WindowState::Minimised: form_["MusicLoopTimer"].Disable(); break;
        case platform::WindowState::Normal: form_["MusicLoopTimer"].Enable(); break;
    }
}

void GameWindow::UnloadGameWindow() {
    program_.LeaveGame();
    if (state_.WindowReloading == 1) return;
    if (state_.SoundOn == 1 || state_.MusicChoice == 1) {
        form_["MusicLoopTimer"].Disable();
        StopFiveTunes(state_, runtime_);
    }
}

bool GameWindow::AskToSave(int afterSaveAction) {
    if (state_.GameSaved != 0) return true;
    switch (runtime_.MsgBox(kSavePrompt, 51, kTitle)) {
        case platform::Answer::Yes:
            state_.AfterSaveAction = static_cast<Int>(afterSaveAction);
            SaveGame();
            return false;
        case platform::Answer::No: return true;
        default: return false;
    }
}

void GameWindow::QuitToMainMenu() {
    if (!AskToSave(2)) return;
    form_.Hide();
    program_.ShowMainMenu();
}

void GameWindow::ReturnToMainMenu() {
    if (!AskToSave(1)) return;
    if (state_.SoundOn == 1 || state_.MusicChoice == 1) {
        form_["MusicLoopTimer"].Disable();
        form_["ThunderTimer"].Disable();
        StopFiveTunes(state_, runtime_);
    }
    program_.ShowMainMenu();
    form_.Hide();
}

// The close box leaves the game as "Quit" does, so the program never ends up with no window.
void GameWindow::CloseGameWindow() { QuitToMainMenu(); }

void GameWindow::ExitProgram() { runtime_.End(); }

void GameWindow::ShowDistributorMessage() {
    runtime_.MsgBox(kDistributorMessage, 64, "The Quorvane 3.0", "DEMO.HLP", 1000);
}

void GameWindow::ShowAbout() {
    form_["MusicLoopTimer"].Disable();
    StopFiveTunes(state_, runtime_);
    program_.ShowAbout();
}

void GameWindow::ShowHowToPlay() {
    form_["MusicLoopTimer"].Disable();
    StopFiveTunes(state_, runtime_);
    program_.ShowHowToPlay();
}

void GameWindow::PositionLabelTick() {
    form_["FloorNumberLabel"].SetCaption(std::to_string(state_.Floor));
    form_["RoomNumberLabel"].SetCaption(std::to_string(state_.Room));
}

void GameWindow::BlackoutEndTick() {
    (*scene_)[Element::BlackoutCover].Hide();
    form_["BlackoutTimer"].Disable();
    form_["PositionLabelTimer"].Enable();
}

void GameWindow::FloorIndicatorTick() { (*scene_)[Element::FloorIndicator].SetCaption(std::to_string(state_.Floor)); }

void GameWindow::DelayedSoundTick() {
    PlayFolderSound();
    form_["DelayedSoundTimer"].Disable();
}

// The name is the program's folder followed by SoundFile, which nothing assigns: no wave file
// has that name, so the desktop's default sound plays.
void GameWindow::PlayFolderSound() { runtime_.PlaySound(runtime_.ProgramFolder() + state_.SoundFile); }

}  // namespace quorvane
