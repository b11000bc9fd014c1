#include "state/program.h"

#include "state/game_window.h"

namespace quorvane {

Program::Program(platform::Runtime& runtime, SettingsFile settings)
    : runtime_(runtime), settings_(std::move(settings)) {
    runtime_.SetAppTitle("Quorvane 3.0");
    gameWindow_ = std::make_unique<GameWindow>(*this);
}

Program::~Program() = default;

void Program::Start() {
    runtime_.Dispatch([this] { gameWindow_->GetForm().Show(); });
}

void Program::ShowMainMenu() {}
void Program::ShowHouseMap() {}
void Program::ShowAbout() {}
void Program::ShowHowToPlay() {}

}  // namespace quorvane
