#pragma once
// The game window: the frame (status labels, buttons, menus, the four status ticks, leaving the
// game), the audio options, and the scene in its view.

#include <memory>

#include "house/scene.h"
#include "movement/moves.h"
#include "objects/cheats.h"
#include "objects/doors.h"
#include "objects/elevator_lobby.h"
#include "objects/hazards.h"
#include "objects/room_objects.h"
#include "objects/passages.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "state/game_state.h"

namespace quorvane {

class Program;

class GameWindow {
public:
    explicit GameWindow(Program& program);
    ~GameWindow();

    platform::Form& GetForm() { return form_; }
    platform::Control& operator[](const char* role) const { return form_[role]; }
    Scene& GetScene() { return *scene_; }
    Moves& GetMoves() { return *moves_; }

    // The frame.
    void InitGameWindow();
    void ResizeGameWindow();
    void UnloadGameWindow();
    void QuitToMainMenu();
    void ReturnToMainMenu();
    void ExitProgram();
    void ShowDistributorMessage();
    // The Help menu: the game's tune and music loop stop before the help window shows.
    void ShowAbout();
    void ShowHowToPlay();
    void CloseGameWindow();
    void PositionLabelTick();
    void BlackoutEndTick();
    void FloorIndicatorTick();
    void DelayedSoundTick();
    void EntranceScene();
    // The places that play the sound named by the program's folder and SoundFile.
    void PlayFolderSound();

    // The audio options of the Options menu.
    void SelectMusic(int choice);
    void TurnSoundOn();
    void TurnSoundOff();
    void ToggleThunder();
    void ThunderTick();
    void MusicLoopTick();

    // Saved games.
    void SaveGame();
    void LoadGame();
    void LoadGameAtStart();

    // The scene put for the current position.
    void LoadRoom();
    // Every time the window becomes the active one.
    void ActivateGameWindow();

private:
    void BuildDesign();
    void BindSceneHandlers();
    void ApplySettings();
    void SetMusicChecks(int choice);
    bool AskToSave(int afterSaveAction);

    Program& program_;
    GameState& state_;
    platform::Runtime& runtime_;
    platform::Form form_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Moves> moves_;
    std::unique_ptr<Doors> doors_;
    std::unique_ptr<Passages> passages_;
    std::unique_ptr<Hazards> hazards_;
    std::unique_ptr<RoomObjects> roomObjects_;
    std::unique_ptr<Cheats> cheats_;
    // The load dialog opens where its last use picked a file, with that name, while the program runs.
    std::string lastLoadedFile_;
    std::unique_ptr<ElevatorLobby> elevatorLobby_;
};

}  // namespace quorvane
