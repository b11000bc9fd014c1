#include "state/program.h"

#include "state/code_page.h"
#include "state/game_window.h"
#include "state/saved_game_file.h"

namespace quorvane {

Program::Program(platform::Runtime& runtime, SettingsFile settings)
    : runtime_(runtime), settings_(std::move(settings)) {
    runtime_.SetAppTitle("Quorvane 3.0");
    gameWindow_ = std::make_unique<GameWindow>(*this);
}

// Defined here because unique_ptr needs the complete window types to delete them, and the header
// only declares them.
Program::~Program() = default;

void Program::Start() {
    runtime_.Dispatch([this] { gameWindow_->GetForm().Show(); });
}

void Program::LoadGameFromMenu() {
    // The reset comes first, so it has happened even when the load is cancelled or refused.
    ResetGameState(state_);
    const auto chosen =
        runtime_.FileDialog({platform::FileDialogMode::Open, "", kSavedGameFilter, ".qrv", "Load Game"});
    if (!chosen) return;
    state_.SaveFileName = Utf8ToCp1252(*chosen);
    const auto file = RecordFile::Read(*chosen);
    if (!file) {
        runtime_.Beep();
        runtime_.MsgBox(kLoadErrorMessage, 48, "The Quorvane");
        return;
    }
    if (file->ReadText(1) != std::optional<std::string>(kSaveSignature)) {
        runtime_.Beep();
        runtime_.MsgBox(kNotOursMessage, 48, "The Quorvane");
        return;
    }
    state_.LoadOnStart = 1;
    platform::Form& game = gameWindow_->GetForm();
    if (game.Loaded()) game.Unload();
    game.Show();
}

void Program::ShowMainMenu() {}
void Program::ShowHouseMap() {}
void Program::ShowAbout() {}
void Program::ShowHowToPlay() {}

}  // namespace quorvane
