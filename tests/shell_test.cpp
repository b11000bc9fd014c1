// The main menu, the name prompt, the arrival scene and the game window's activation.
#include <gtest/gtest.h>

#include "frontend/arrival_scene.h"
#include "game_fixture.h"
#include "windows/main_menu.h"
#include "windows/name_prompt.h"

namespace quorvane {
namespace {

using platform::Answer;

class ShellTest : public GameFixture {
protected:
    platform::Form& Menu() { return program->Menu().GetForm(); }
    platform::Form& Prompt() { return program->Prompt().GetForm(); }
    platform::Form& GameForm() { return Game().GetForm(); }

    // Takes the player's own route from the menu into the game. The menu must be on view when it
    // is called. The last wait covers the arrival scene, which the arrival test below finds closed
    // after 3 * 500 + 4500 = 6000.
    void NewGame(const std::string& name) {
        runtime.Click(Menu()["NewGameButton"]);
        runtime.TypeText(Prompt()["NameBox"], name);
        runtime.Click(Prompt()["OkButton"]);
        backend.Wait(6000);
    }
};

TEST_F(ShellTest, TheMenuTitleFadesInAndTheBackgroundRisesToTheTop) {
    program->StartAtMainMenu();
    EXPECT_EQ(backend.music, (std::vector<std::string>{"Play Quor8.Mid", "Stop Quor.Mid", "Stop Quor4.Mid",
                                                      "Stop Quor5.Mid", "Stop Quor7.Mid"}));
    std::vector<int> greys;
    auto& title = Menu()["MenuTitle"];
    auto& background = Menu()["MenuBackground"];
    auto& fade = Menu()["TitleFadeTimer"];
    auto fadeTick = fade.onTick;
    fade.onTick = [&] {
        fadeTick();
        greys.push_back(title.ForeColor().r);
    };
    while (fade.Enabled()) backend.Wait(1);
    ASSERT_EQ(greys.size(), 25u);
    EXPECT_EQ(greys.front(), 11);
    EXPECT_EQ(greys[1], 21);
    EXPECT_EQ(greys.back(), 251);
    EXPECT_EQ(background.Top(), 3600);
    std::vector<int> tops;
    auto& slide = Menu()["BackgroundSlideTimer"];
    auto slideTick = slide.onTick;
    slide.onTick = [&] {
        slideTick();
        tops.push_back(background.Top());
    };
    while (slide.Enabled()) backend.Wait(1);
    ASSERT_EQ(tops.size(), 35u);
    EXPECT_EQ(tops[0], 3500);
    EXPECT_EQ(tops[33], 200);
    EXPECT_EQ(tops.back(), 0);
}

TEST_F(ShellTest, AnActivationDuringTheFadeStartsItAgainAndReturningKeepsTheColour) {
    program->StartAtMainMenu();
    backend.Wait(200);
    const int midway = Menu()["MenuTitle"].ForeColor().r;
    EXPECT_GT(midway, 11);
    runtime.Dispatch([&] { Prompt().Show(); });
    runtime.ActivateByUser(Menu());
    auto& fade = Menu()["TitleFadeTimer"];
    auto fadeTick = fade.onTick;
    int firstAfter = -1;
    fade.onTick = [&] {
        fadeTick();
        if (firstAfter < 0) firstAfter = Menu()["MenuTitle"].ForeColor().r;
    };
    backend.Wait(1);
    EXPECT_EQ(firstAfter, 11);

    backend.Wait(5000);
    NewGame("Ann");
    backend.music.clear();
    State().GameSaved = 1;
    runtime.Click(Frame("QuitButton"));
    EXPECT_EQ(backend.music, (std::vector<std::string>{"Stop Quor.Mid", "Stop Quor4.Mid", "Stop Quor5.Mid",
                                                      "Stop Quor7.Mid"}));
    backend.Wait(2000);
    EXPECT_EQ(Menu()["MenuTitle"].ForeColor().r, 251);
    EXPECT_FALSE(Menu()["TitleFadeTimer"].Enabled());
}

TEST_F(ShellTest, TheNamePromptRefusesAnEmptyNameAndKnowsTheEndGameCode) {
    program->StartAtMainMenu();
    backend.Wait(3000);
    runtime.Click(Menu()["NewGameButton"]);
    EXPECT_EQ(runtime.Active(), &Prompt());
    EXPECT_EQ(Prompt().Focus(), &Prompt()["NameBox"]);
    backend.QueueAnswer({Answer::OK});
    runtime.Click(Prompt()["OkButton"]);
    EXPECT_EQ(backend.beeps, 1);
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text, "Please enter your name.");
    EXPECT_TRUE(Prompt().Shown());

    struct Case {
        const char* typed;
        const char* name;
        Int finale;
    };
    const Case cases[] = {
        {"qrvfinale1", "Cheater!", 1},
        {"Qrvfinale1", "Qrvfinale1", 0},
        {"  spaced  ", "  spaced  ", 0},
    };
    for (const Case& c : cases) {
        runtime.Dispatch([&] { program->ShowMainMenu(); });
        runtime.Click(Menu()["NewGameButton"]);
        EXPECT_EQ(State().FinaleCodeUsed, 0);
        runtime.TypeText(Prompt()["NameBox"], c.typed);
        runtime.Click(Prompt()["OkButton"]);
        EXPECT_EQ(State().PlayerName, c.name) << c.typed;
        EXPECT_EQ(State().FinaleCodeUsed, c.finale) << c.typed;
        EXPECT_FALSE(Menu().Shown());
        EXPECT_FALSE(Prompt().Shown());
        EXPECT_EQ(Prompt()["NameBox"].Text(), c.typed) << "the box keeps the last name";
        backend.Wait(6000);
    }
}

TEST_F(ShellTest, ANewGameArrivesAtTheEntranceWithTheSettingsReadAgain) {
    SettingsFile settings(folder_ + "/settings.dat");
    settings.Write(SettingsFile::kSound, 1);
    settings.Write(SettingsFile::kThunder, 1);
    program->StartAtMainMenu();
    backend.Wait(3000);
    for (double value : {0.5, 0.0, 0.1, 0.9}) backend.QueueRandom(value);   // rolls 2, 1, 1, 3
    runtime.Click(Menu()["NewGameButton"]);
    runtime.TypeText(Prompt()["NameBox"], "Ann");
    backend.sounds.clear();
    runtime.Click(Prompt()["OkButton"]);
    EXPECT_EQ(backend.sounds, (std::vector<std::string>{"Quor1.Wav"}));
    auto& bolt = program->Arrival().GetForm()["LightningBolt"];
    backend.Wait(500);
    EXPECT_TRUE(bolt.Visible());
    backend.Wait(500);
    EXPECT_TRUE(bolt.Visible()) << "a flash lasts two ticks";
    backend.Wait(500);
    EXPECT_FALSE(bolt.Visible());
    backend.Wait(4500);
    EXPECT_FALSE(program->Arrival().GetForm().Shown());
    EXPECT_TRUE(GameForm().Shown());
    EXPECT_EQ(runtime.Active(), &GameForm());
    EXPECT_EQ(State().WindowReloading, 0);
    EXPECT_EQ(State().SoundOn, 1);
    EXPECT_EQ(State().ThunderOn, 1);
    EXPECT_TRUE(Frame("mnuOptionsThunder").Checked());
    EXPECT_EQ(State().PlayerName, "Ann");
    EXPECT_TRUE(GetScene()[Element::HouseFrontBackground].Visible());
    EXPECT_TRUE(Frame("LookUpButton").Enabled());
}

// These tests set the state by hand and then call Return(), whose activation makes the game window
// act on it. Flags such as SnakeKilled and DigitLockSolved are used up by that and read 0
// afterwards. The constructor starts a game, so the window is already open in each test.
class ActivationTest : public ShellTest {
protected:
    ActivationTest() { Start(); }
    // The player comes back to the game window from another window of the program.
    void Return() {
        // Two dispatches, so that the prompt is up before it goes again and the game window gets a
        // new activation.
        runtime.Dispatch([&] { Prompt().Show(); });
        runtime.Dispatch([&] { Prompt().Hide(); });
    }
};

// The activations of the start came before the name was set, so two returns give 2 * 9 = 18
// entries. Index 9 is the first of the second batch, which shows that keys already in the list are
// added again.
TEST_F(ActivationTest, TheAllKeysNameAddsTheNineKeysAtEveryActivation) {
    State().PlayerName = "qrvlock";
    Return();
    Return();
    EXPECT_EQ(Frame("ItemsList").ListCount(), 18);
    EXPECT_EQ(Frame("ItemsList").Items()[9], "Laundry Key");
    EXPECT_EQ(State().HasTreasureKey, 1);
}

TEST_F(ActivationTest, HiddenModesShowTheirCheatButtons) {
    State().PlayerName = "qrvroamplan";
    State().FinaleCodeUsed = 1;
    Return();
    EXPECT_TRUE(Frame("CheatMapButton").Visible());
    EXPECT_TRUE(Frame("CheatButton").Visible());
}

TEST_F(ActivationTest, TheSnakeFightsWinClearsTheSnakeAndOpensTheWayLeft) {
    Goto(9, 8);
    State().SnakeKilled = 1;
    Return();
    EXPECT_EQ(State().SnakeKilled, 0);
    EXPECT_FALSE(GetScene()[Element::Snake].Visible());
    EXPECT_TRUE(GetScene()[Element::LeftDoor].Enabled());
    EXPECT_TRUE(GetScene().Button(MoveButton::Left).Enabled());
}

TEST_F(ActivationTest, ASolvedDigitLockDropsThePlayerIntoTheTreasureRoom) {
    Goto(31, 3);
    const Int moves = State().MoveCount;
    State().DigitLockSolved = 1;
    Return();
    EXPECT_EQ(State().DigitLockSolved, 0);
    EXPECT_EQ(State().MoveCount, moves + 1);
    EXPECT_EQ(State().Floor, 30);
    EXPECT_EQ(State().Room, 1);
    EXPECT_TRUE(GetScene()[Element::TreasureChest].Visible());
    EXPECT_FALSE(GetScene()[Element::AtticBackground].Visible());
}

TEST_F(ActivationTest, TheBasementLobbyIsRemappedUnlessTheMapJumpedThere) {
    Goto(-1, 1);
    State().LastMapCell = 0;
    Return();
    EXPECT_EQ(State().Room, 60);
    EXPECT_TRUE(GetScene()[Element::ElevatorDoors].Visible());

    Goto(-1, 1);
    State().LastMapCell = 49;
    Return();
    EXPECT_EQ(State().Room, 1);
}

TEST_F(ActivationTest, ElevatorLobbiesAreRedrawnFromTheirRows) {
    struct Case {
        int floor, room;   // where the cab left the player
        int storedFloor, storedRoom;
        Element shown;
    };
    const Case cases[] = {
        {3, 9, 3, 9, Element::ElevatorDoors},    {10, 60, 10, 1, Element::ElevatorDoors},
        {1, 9, 1, 9, Element::Hole},             {6, 1, 6, 1, Element::ElevatorDoors},
        {7, 1, 7, 1, Element::ElevatorDoors},    {-1, 60, -1, 60, Element::FloorSpot},
        {-3, 61, -3, 61, Element::ElevatorDoors}, {6, 5, 6, 5, Element::ElevatorDoors},
        {6, 54, 6, 5, Element::ElevatorDoors},   {-50, 7, -50, 7, Element::ElevatorDoors},
        {8, 7, 8, 7, Element::PlaceSign},        {24, 7, 24, 7, Element::Hole},
        {25, 7, 25, 7, Element::ElevatorDoors},  {17, 9, 17, 9, Element::RightDoorSpot},
    };
    for (const Case& c : cases) {
        Goto(1, 2);   // the departure lobby's scene stays on view until the redraw
        State().Floor = static_cast<Int>(c.floor);
        State().Room = static_cast<Int>(c.room);
        State().SceneBusy = 1;
        Return();
        const std::string name = std::to_string(c.floor) + "/" + std::to_string(c.room);
        EXPECT_EQ(State().Floor, c.storedFloor) << name;
        EXPECT_EQ(State().Room, c.storedRoom) << name;
        EXPECT_EQ(State().SceneBusy, 0) << name;
        EXPECT_TRUE(GetScene()[c.shown].Visible()) << name;
        EXPECT_FALSE(GetScene()[Element::Chandelier].Visible()) << name;
    }
    EXPECT_EQ(GetScene()[Element::Hole].Top(), 4795);
}

TEST_F(ActivationTest, TheLockedLobbyIsSilentOnceAfterAGameLoadedThere) {
    State().SoundOn = 1;
    Goto(8, 4);
    backend.sounds.clear();
    State().JustLoaded = 1;
    Return();
    EXPECT_TRUE(backend.sounds.empty());
    // The first return uses the flag up and stays silent, yet still arms the delayed sound timer.
    // The second finds the flag at 0 and plays the sound.
    EXPECT_EQ(State().JustLoaded, 0);
    EXPECT_TRUE(GetScene().Timer(GameTimer::DelayedSoundTimer).Enabled());
    Return();
    EXPECT_EQ(backend.sounds, (std::vector<std::string>{"Quor10.Wav"}));
}

TEST_F(ActivationTest, DoorsAreDrawnClosedAgainWhileTheirFlagsStay) {
    Goto(1, 2);
    runtime.Click(GetScene()[Element::RightDoor]);
    EXPECT_EQ(GetScene()[Element::RightDoor].Picture(), "RightDoorOpenPicture");
    Return();
    // The activation resets the picture only. RightDoorOpen stays 1, so the Right button still
    // leads from 1/2 to room 4.
    EXPECT_EQ(GetScene()[Element::RightDoor].Picture(), "RightDoorClosedPicture");
    EXPECT_EQ(State().RightDoorOpen, 1);
    runtime.Click(GetScene().Button(MoveButton::Right));
    EXPECT_EQ(State().Room, 4);
}

TEST_F(ActivationTest, LeavingTheGameEndsItsHazards) {
    Goto(1, 7);
    State().PlayerName = "Mortal";
    // The room is entered a second time so that the arrival happens under the new name, since the
    // first one came before it was set.
    Goto(1, 7);
    EXPECT_TRUE(GetScene().Timer(GameTimer::BombCountdownTimer).Enabled());
    State().GameSaved = 1;
    runtime.Click(Frame("QuitButton"));
    EXPECT_TRUE(Menu().Shown());
    EXPECT_FALSE(GetScene().Timer(GameTimer::BombCountdownTimer).Enabled());
    EXPECT_FALSE(GetScene().Timer(GameTimer::GameOverTimer).Enabled());
}

TEST_F(ShellTest, ASuccessfulLoadFromTheMenuHidesAWaitingNamePrompt) {
    Start();
    Goto(2, 5);
    backend.QueueFile(std::string("game.qrv"));
    runtime.Click(Frame("SaveGameButton"));
    State().GameSaved = 1;
    runtime.Click(Frame("QuitButton"));
    runtime.Click(Menu()["NewGameButton"]);
    EXPECT_TRUE(Prompt().Shown());
    backend.QueueFile(std::string("game.qrv"));
    runtime.Click(Menu()["LoadGameButton"]);
    EXPECT_FALSE(Prompt().Shown());
    EXPECT_FALSE(Menu().Shown());
    EXPECT_EQ(runtime.Active(), &GameForm());
    // Room 5 and the disabled look-up button belong to the saved position 2/5. A new game would
    // stand at the entrance, where that button is enabled.
    EXPECT_EQ(State().Room, 5);
    EXPECT_FALSE(Frame("LookUpButton").Enabled());
}

}  // namespace
}  // namespace quorvane
