#pragma once
// The main menu, the hub between games: new game, load, the house map and the Hall of Fame.

#include <string>

#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class MainMenu {
public:
    explicit MainMenu(Program& program);

    platform::Form& GetForm() { return form_; }

    void ActivateMainMenu();
    void ResizeMainMenu();
    void CloseMainMenu();
    void FadeInTitle();
    void SlideUpBackground();
    void StartNewGame();
    // Load Game: the game window starts again with the file picked.
    void LoadGameFromMenu();
    void ShowHouseMap();
    void ShowHallOfFame();

private:
    void SendMenuMusic(const char* verb, const char* file);

    Program& program_;
    GameState& state_;
    platform::Runtime& runtime_;
    platform::Form form_;
    Int FadeLevel = 0;
    Text MenuMusicFile;
    // The load dialog opens where its last use picked a file, with that name, while the program runs.
    std::string lastLoadedFile_;
};

}  // namespace quorvane
