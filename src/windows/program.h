#pragma once
// The program object: it owns the game state and every window, and is what the windows call on
// to reach one another.

#include <memory>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/settings_file.h"

namespace quorvane {

class GameWindow;
class MainMenu;
class NamePrompt;
class ArrivalScene;
class HallOfFameWindow;
class PasswordDoorDialog;
class SnakeFight;
class DigitLock;
class RoomJumpMap;
class HouseMapWindow;
class StartupNotice;
class IntroCurtain;
class TitleSplash;
class AboutBox;
class HowToPlayWindow;
class ElevatorWindow;

class Program {
public:
    explicit Program(platform::Runtime& runtime, SettingsFile settings = SettingsFile());
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    platform::Runtime& Rt() const { return runtime_; }
    GameState& State() { return state_; }
    const SettingsFile& Settings() const { return settings_; }
    GameWindow& Game() { return *gameWindow_; }
    MainMenu& Menu() { return *mainMenu_; }
    NamePrompt& Prompt() { return *namePrompt_; }
    ArrivalScene& Arrival() { return *arrivalScene_; }
    HallOfFameWindow& HallOfFame() { return *hallOfFame_; }
    PasswordDoorDialog& PasswordDoor() { return *passwordDoor_; }
    SnakeFight& Fight() { return *snakeFight_; }
    DigitLock& Lock() { return *digitLock_; }
    RoomJumpMap& RoomJump() { return *roomJumpMap_; }
    HouseMapWindow& HouseMap() { return *houseMap_; }
    StartupNotice& Notice() { return *startupNotice_; }
    IntroCurtain& Curtain() { return *introCurtain_; }
    TitleSplash& Splash() { return *titleSplash_; }
    AboutBox& About() { return *aboutBox_; }
    HowToPlayWindow& HowToPlay() { return *howToPlay_; }
    ElevatorWindow& Elevator() { return *elevator_; }

    // Process start: the start-up notice, the curtain and the title splash, then the main menu.
    void Start();
    // The process starts past its opening, at the main menu (tests that begin there).
    void StartAtMainMenu();

    // Windows that other windows open.
    // The game window is being left for the main menu: the left game's hazards end with it.
    void ShowMainMenu();
    // The game window is left or unloaded: its hazards stop, and the side windows opened in that
    // game hide with their timers stopped, so nothing of it reaches the next game.
    void LeaveGame();
    void ShowNamePrompt();
    void HideMenuAndPrompt();
    void ShowArrivalScene();
    // A new game: the game window unloads and loads again at the entrance.
    void ReloadGameWindow();
    void ShowHouseMap();
    // In view mode when HallOfFameViewOnly is 1, else recording the game just won.
    void ShowHallOfFame();
    void ShowElevator();
    void ShowPasswordDoor();
    void ShowDigitLock();
    void ShowSnakeFight();
    // Ends the program as closing the main menu does.
    void EndProgram();
    void ShowAbout();
    void ShowHowToPlay();

private:
    platform::Runtime& runtime_;
    GameState state_;
    SettingsFile settings_;
    std::unique_ptr<GameWindow> gameWindow_;
    std::unique_ptr<MainMenu> mainMenu_;
    std::unique_ptr<NamePrompt> namePrompt_;
    std::unique_ptr<ArrivalScene> arrivalScene_;
    std::unique_ptr<HallOfFameWindow> hallOfFame_;
    std::unique_ptr<PasswordDoorDialog> passwordDoor_;
    std::unique_ptr<SnakeFight> snakeFight_;
    std::unique_ptr<DigitLock> digitLock_;
    std::unique_ptr<RoomJumpMap> roomJumpMap_;
    std::unique_ptr<HouseMapWindow> houseMap_;
    std::unique_ptr<StartupNotice> startupNotice_;
    std::unique_ptr<IntroCurtain> introCurtain_;
    std::unique_ptr<TitleSplash> titleSplash_;
    std::unique_ptr<AboutBox> aboutBox_;
    std::unique_ptr<HowToPlayWindow> howToPlay_;
    std::unique_ptr<ElevatorWindow> elevator_;
};

}  // namespace quorvane
