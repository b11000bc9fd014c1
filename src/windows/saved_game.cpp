// Saving and loading games from the game window.
#include "windows/game_window.h"
#include "windows/program.h"
#include "state/saved_game_file.h"

namespace quorvane {

namespace {
constexpr const char* kTitle = "The Quorvane";
}  // namespace

void GameWindow::SaveGame() {
    if (state_.SaveFileName.empty()) state_.SaveFileName = "*.qrv";
    const auto chosen = runtime_.FileDialog(
        {platform::FileDialogMode::Save, state_.SaveFileName, kSavedGameFilter, ".qrv", "Save Game"});
    if (!chosen) {
        state_.AfterSaveAction = 0;
        return;
    }
    state_.SaveFileName = *chosen;
    const std::string& path = *chosen;
    if (PathExists(path) && runtime_.MsgBox("Replace existing file?", 292, kTitle) != platform::Answer::Yes) {
        state_.AfterSaveAction = 0;
        return;
    }
    const bool written = SaveSavedGameFile(SavedGameOf(state_), path);
    if (!written) {
        runtime_.Beep();
        runtime_.MsgBox(kSaveErrorMessage, 48, kTitle);
        state_.AfterSaveAction = 0;
        return;
    }
    state_.GameSaved = 1;
    if (state_.AfterSaveAction == 1 || state_.AfterSaveAction == 2) {
        program_.ShowMainMenu();
        form_.Hide();
    }
    state_.AfterSaveAction = 0;
}

void GameWindow::LoadGame() {
    form_["LookUpButton"].Disable();
    std::string path;
    if (state_.LoadOnStart != 1) {
        const auto chosen =
            runtime_.FileDialog({platform::FileDialogMode::Open, lastLoadedFile_, kSavedGameFilter, ".qrv", "Load Game"});
        if (!chosen) return;
        lastLoadedFile_ = *chosen;
        state_.SaveFileName = *chosen;
        path = *chosen;
    } else {
        path = state_.SaveFileName;
        state_.JustLoaded = 1;
    }
    SavedGame game;
    const SaveReadResult result = LoadSavedGameFile(path, game);
    if (result != SaveReadResult::Loaded) {
        runtime_.Beep();
        runtime_.MsgBox(result == SaveReadResult::NotOurs ? kNotOursMessage : kLoadErrorMessage, 48, kTitle);
        // A game window that was starting with this file shows the entrance rather than nothing.
        if (state_.LoadOnStart == 1) EntranceScene();
        return;
    }
    ApplySavedGame(game, state_);
    auto& items = form_["ItemsList"];
    items.ClearItems();
    for (const KeyItem& key : kKeyItems) {
        if (state_.*key.flag != 0) items.AddItem(key.text);
    }
    (*scene_)[Element::LeftDoor].Enable();
    (*scene_)[Element::RightDoor].Enable();
    LoadRoom();
}

void GameWindow::LoadGameAtStart() { LoadGame(); }

}  // namespace quorvane
