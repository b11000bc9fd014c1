#include "windows/main_menu.h"

#include "frontend/title_splash.h"
#include "windows/game_window.h"
#include "windows/name_prompt.h"
#include "windows/program.h"
#include "state/saved_game_file.h"

namespace quorvane {

MainMenu::MainMenu(Program& program)
    : program_(program), state_(program.State()), runtime_(program.Rt()), form_(runtime_, "Form2", "MainMenu") {
    namespace colors = platform::colors;
    form_.SetCaption("The Quorvane");
    form_.SetClientSize(6795, 3585);
    form_.SetBackColor(colors::Grey);
    form_.SetMaxButton(false);
    form_.AddTimer("Timer2", "BackgroundSlideTimer", 1, false).onTick = [this] { SlideUpBackground(); };
    form_.AddTimer("Timer1", "TitleFadeTimer", 1, true).onTick = [this] { FadeInTitle(); };
    form_.AddButton("Command4", "HallOfFameButton", {4920, 3000, 1695, 375}, "Hall of Fame").onClick = [this] {
        ShowHallOfFame();
    };
    form_.AddButton("Command3", "HouseMapButton", {3240, 3000, 1575, 375}, "See House Map").onClick = [this] {
        ShowHouseMap();
    };
    form_.AddButton("Command2", "LoadGameButton", {1665, 3000, 1335, 375}, "Load Game").onClick = [this] {
        LoadGameFromMenu();
    };
    form_.AddButton("Command1", "NewGameButton", {120, 3000, 1335, 375}, "New Game").onClick = [this] {
        StartNewGame();
    };
    auto& version = form_.AddLabel("Label2", "VersionLabel", {2760, 2400, 1215, 255}, "Version 3.0.1");
    version.SetForeColor(colors::White);
    version.SetAlignment(platform::Alignment::Centre);
    version.SetTransparent(true);
    auto& title = form_.AddLabel("Label1", "MenuTitle", {360, -15, 6015, 2175}, "The Quorvane");
    title.SetAlignment(platform::Alignment::Centre);
    title.SetTransparent(true);
    title.SetForeColor(colors::Black);
    title.SetFont({"Victorian", 49.5, true});
    form_.AddImage("Image1", "MenuBackground", {0, 3600, 6855, 4815}, "MenuBackground");

    form_.onLoad = [this] {
        FadeLevel = 0;
        MenuMusicFile.clear();
        form_.CentreOnScreen();
    };
    form_.onActivate = [this] { ActivateMainMenu(); };
    form_.onResize = [this] { ResizeMainMenu(); };
    form_.onUnload = [this] { CloseMainMenu(); };
}

void MainMenu::SendMenuMusic(const char* verb, const char* file) {
    MenuMusicFile = file;
    runtime_.MciExecute(std::string(verb) + MenuMusicFile);
}

void MainMenu::ActivateMainMenu() {
    FadeLevel = 1;
    for (const char* tune : {"Quor.Mid", "Quor4.Mid", "Quor5.Mid", "Quor7.Mid"}) SendMenuMusic("Stop ", tune);
}

void MainMenu::ResizeMainMenu() {
    if (form_.State() == platform::WindowState::Normal) SendMenuMusic("Play ", "Quor8.Mid");
    if (form_.State() == platform::WindowState::Minimised) SendMenuMusic("Stop ", "Quor8.Mid");
}

void MainMenu::CloseMainMenu() {
    SendMenuMusic("Stop ", "Quor8.Mid");
    program_.Splash().GetForm().Unload();
    runtime_.End();
}

void MainMenu::FadeInTitle() {
    FadeLevel = static_cast<Int>(FadeLevel + 10);
    runtime_.Sleep(30);
    const int grey = std::min<int>(FadeLevel, 255);
    form_["MenuTitle"].SetForeColor(platform::Color::Rgb(grey, grey, grey));
    if (FadeLevel > 245) {
        form_["TitleFadeTimer"].Disable();
        form_["BackgroundSlideTimer"].Enable();
    }
}

void MainMenu::SlideUpBackground() {
    auto& background = form_["MenuBackground"];
    background.SetTop(background.Top() - 100);
    runtime_.Sleep(30);
    if (background.Top() < 101) {
        background.SetTop(0);
        form_["BackgroundSlideTimer"].Disable();
    }
}

void MainMenu::StartNewGame() {
    ResetGameState(state_);
    program_.ShowNamePrompt();
}

void MainMenu::LoadGameFromMenu() {
    // The reset comes first, so it has happened even when the load is cancelled or refused.
    ResetGameState(state_);
    const auto chosen =
        runtime_.FileDialog({platform::FileDialogMode::Open, lastLoadedFile_, kSavedGameFilter, ".qrv", "Load Game"});
    if (!chosen) return;
    lastLoadedFile_ = *chosen;
    state_.SaveFileName = *chosen;
    const SaveReadResult result = CheckSavedGameFile(*chosen);
    if (result != SaveReadResult::Loaded) {
        runtime_.Beep();
        runtime_.MsgBox(result == SaveReadResult::NotOurs ? kNotOursMessage : kLoadErrorMessage, 48, "The Quorvane");
        return;
    }
    state_.LoadOnStart = 1;
    platform::Form& game = program_.Game().GetForm();
    if (game.Loaded()) game.Unload();
    game.Show();
    form_.Hide();
    // The prompt of a new game begun before cannot start one over the loaded game.
    program_.Prompt().GetForm().Hide();
}

void MainMenu::ShowHouseMap() { program_.ShowHouseMap(); }

void MainMenu::ShowHallOfFame() {
    state_.HallOfFameViewOnly = 1;
    program_.ShowHallOfFame();
}

}  // namespace quorvane
