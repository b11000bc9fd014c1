#pragma once
// The whole program on the headless backend, with its settings in a folder of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        char folder[] = "/tmp/quorvane-test-XXXXXX";
        folder_ = ::mkdtemp(folder);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        backend.Attach(runtime);
        program = std::make_unique<Program>(runtime, SettingsFile(folder_ + "/settings.dat"));
    }
    ~GameFixture() override {
        program.reset();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    // The program starts past its opening, at the main menu; the tests of a game begin at its
    // entrance.
    void Start() {
        program->StartAtMainMenu();
        backend.Wait(3000);   // the main menu's title fade and background slide
        runtime.Dispatch([&] {
            program->HideMenuAndPrompt();
            program->ReloadGameWindow();
        });
    }
    GameState& State() { return program->State(); }
    GameWindow& Game() { return program->Game(); }
    Scene& GetScene() { return Game().GetScene(); }
    platform::Control& Frame(const char* role) { return Game()[role]; }
    void Goto(int floor, int room) {
        runtime.Dispatch([&] {
            State().Floor = static_cast<Int>(floor);
            State().Room = static_cast<Int>(room);
            Game().LoadRoom();
        });
    }

    platform::HeadlessBackend backend;
    platform::Runtime runtime{backend};
    std::unique_ptr<Program> program;
    std::string folder_;
    std::filesystem::path previous_;
};

}  // namespace quorvane
