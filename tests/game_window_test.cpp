// The game state's resets, the scene put's reset and the game window's frame.
#include <gtest/gtest.h>

#include <set>

#include "game_fixture.h"
#include "runner/state_fields.h"

namespace quorvane {
namespace {

const char* const kAllFields[] = {
    "FinaleCodeUsed", "MoveCount", "DigitLockSolved", "ThunderRoll", "GameSaved", "AfterSaveAction",
    "JustLoaded", "WindowReloading", "LeftDoorOpen", "RightDoorOpen", "MiddleDoorOpen", "SceneBusy",
    "TrapSeconds", "NoteText", "HasLaundryKey", "HasDoorKey1", "HasSecretKey", "HasDoorKey2", "HasWellKey",
    "HasTowerKey", "HasClosetKey", "HasDoorKey3", "HasTreasureKey", "WellmanAsked", "StuckAtWell",
    "WellKeyIndex", "SnakeHits", "SnakeKilled", "MusicFile", "CurrentMusic", "SoundFile", "Score",
    "PlayerName", "HallOfFameViewOnly", "Floor", "Room", "SoundOn", "MusicChoice", "ThunderOn",
    "LoadOnStart", "SaveFileName", "MapJumpMade", "MapRedrawPending", "LastMapCell",
};

const std::set<std::string> kKeysDoorsAndWellman = {
    "DigitLockSolved", "MapJumpMade", "LeftDoorOpen", "RightDoorOpen", "MiddleDoorOpen", "SceneBusy", "TrapSeconds", "HasLaundryKey",
    "HasDoorKey1", "HasSecretKey", "HasDoorKey2", "HasWellKey", "HasTowerKey", "HasClosetKey",
    "HasDoorKey3", "HasTreasureKey", "WellmanAsked", "StuckAtWell", "WellKeyIndex",
};

std::set<std::string> With(std::set<std::string> set, std::initializer_list<const char*> more) {
    set.insert(more.begin(), more.end());
    return set;
}

// Every field set to a value no reset leaves, then the reset: exactly the listed fields change.
void ExpectResetClears(void (*reset)(GameState&), const std::set<std::string>& cleared) {
    GameState state;
    for (const char* name : kAllFields) {
        const auto* field = scenarios::FindStateField(name);
        ASSERT_NE(field, nullptr) << name;
        if (auto i = std::get_if<Int GameState::*>(field)) state.*(*i) = 7;
        else state.*(std::get<Text GameState::*>(*field)) = "x";
    }
    reset(state);
    for (const char* name : kAllFields) {
        const auto* field = scenarios::FindStateField(name);
        const bool isClear = std::holds_alternative<Int GameState::*>(*field)
                                 ? state.*(std::get<Int GameState::*>(*field)) == 0
                                 : (state.*(std::get<Text GameState::*>(*field))).empty();
        EXPECT_EQ(isClear, cleared.count(name) == 1) << name;
    }
}

TEST(GameStateTest, ResetsTouchExactlyTheirFields) {
    ExpectResetClears(ResetGameState,
                      With(kKeysDoorsAndWellman,
                           {"PlayerName", "SaveFileName", "NoteText", "Floor", "Room", "MoveCount", "FinaleCodeUsed",
                            "ThunderRoll", "GameSaved", "AfterSaveAction", "JustLoaded", "WindowReloading",
                            "LoadOnStart", "SnakeHits", "SnakeKilled", "Score", "HallOfFameViewOnly"}));
    ExpectResetClears(ResetPlayState, With(kKeysDoorsAndWellman, {"ThunderRoll", "AfterSaveAction", "GameSaved",
                                                                  "WindowReloading", "NoteText"}));
}

TEST(GameStateTest, CountersStopAtTheTopOfTheirRange) {
    Int count = 32766;
    CountUp(count);
    CountUp(count);
    EXPECT_EQ(count, 32767);
}

using GameWindowTest = GameFixture;

TEST_F(GameWindowTest, SceneClearResetsTheSceneAndKeepsWhatItLeavesAlone) {
    Start();
    Scene& scene = GetScene();
    runtime.Dispatch([&] {
        for (std::size_t i = 0; i < kSceneElements.size(); ++i) scene[static_cast<Element>(i)].Show();
        for (int b = 0; b < 6; ++b) scene.Button(static_cast<MoveButton>(b)).Enable();
        State().LeftDoorOpen = State().RightDoorOpen = State().MiddleDoorOpen = 1;
        scene[Element::LeftDoor].SetPicture("LeftDoorOpenPicture");
        scene[Element::LeftDoor].Disable();
        scene[Element::Note].Move(5300, 4850);
        scene[Element::SlidingBookcase].SetLeft(6000);
        scene[Element::SlidingBookcase].Disable();
        scene[Element::Hole].SetTop(1570);
        scene[Element::RoomKey].BringToFront();
        scene.Timer(GameTimer::BombCountdownTimer).Enable();
        scene.Timer(GameTimer::BookcaseSlideTimer).Enable();
        scene[Element::PlaceSign].SetCaption("Right Tower");
        scene.SceneClear();
    });

    const std::set<Element> kept = {Element::DarkRoomBackdrop, Element::BlackoutCover, Element::DeathCurtain,
                                    Element::ViewFrame};
    for (std::size_t i = 0; i + kStoreCount < kSceneElements.size(); ++i) {
        const auto element = static_cast<Element>(i);
        EXPECT_EQ(scene[element].Visible(), kept.count(element) == 1) << kSceneElements[i].role;
    }
    for (int b = 0; b < 6; ++b) EXPECT_FALSE(scene.Button(static_cast<MoveButton>(b)).Enabled());
    EXPECT_EQ(State().LeftDoorOpen + State().RightDoorOpen + State().MiddleDoorOpen, 0);
    EXPECT_EQ(scene[Element::LeftDoor].Picture(), "LeftDoorClosedPicture");
    EXPECT_EQ(scene[Element::FrontDoor].Picture(), "FrontDoorClosedPicture");
    EXPECT_EQ(scene[Element::Note].Left(), 4915);
    EXPECT_EQ(scene[Element::Note].Top(), 4195);
    EXPECT_EQ(scene[Element::SlidingBookcase].Left(), 4810);
    EXPECT_TRUE(scene[Element::SlidingBookcase].Enabled());
    EXPECT_FALSE(scene.Timer(GameTimer::BombCountdownTimer).Enabled());
    EXPECT_FALSE(scene.Timer(GameTimer::BookcaseSlideTimer).Enabled());
    // Left alone: a disabled side door, the hole's height, stacking changes, the sign's caption.
    EXPECT_FALSE(scene[Element::LeftDoor].Enabled());
    EXPECT_EQ(scene[Element::Hole].Top(), 1570);
    EXPECT_EQ(GetScene().GetForm().StackingOrder().front(), &scene[Element::RoomKey]);
    EXPECT_EQ(scene[Element::PlaceSign].Caption(), "Right Tower");
}

TEST_F(GameWindowTest, CopyingAStoreLeavesTheStoreAsItWas) {
    Start();
    Scene& scene = GetScene();
    scene.CopyPicture(Element::RightDoor, Element::RightDoorOpenPicture);
    EXPECT_EQ(scene[Element::RightDoor].Picture(), "RightDoorOpenPicture");
    EXPECT_EQ(scene[Element::RightDoorOpenPicture].Picture(), "RightDoorOpenPicture");
    EXPECT_FALSE(scene[Element::RightDoorOpenPicture].Visible());
}

TEST_F(GameWindowTest, StatusLabelsFollowTheFloorWithinATenthOfASecond) {
    Start();
    State().Floor = -1;
    backend.Wait(100);
    EXPECT_EQ(Frame("FloorNumberLabel").Caption(), "-1");
    EXPECT_EQ(GetScene()[Element::FloorIndicator].Caption(), "-1");
}

TEST_F(GameWindowTest, DelayedSoundPlaysOnceEightSecondsLater) {
    Start();
    runtime.Dispatch([&] { GetScene().Timer(GameTimer::DelayedSoundTimer).Enable(); });
    backend.Wait(7999);
    EXPECT_EQ(backend.beeps, 0);
    backend.Wait(1);
    // The sound is named by the program's folder, which no wave file answers: the desktop beeps.
    EXPECT_TRUE(backend.sounds.empty());
    EXPECT_EQ(backend.beeps, 1);
    backend.Wait(30000);
    EXPECT_EQ(backend.beeps, 1);
}

TEST_F(GameWindowTest, SavePromptAppearsOnlyForAnUnsavedGame) {
    Start();
    // Cancel keeps the game as it was.
    backend.QueueAnswer({platform::Answer::Cancel});
    runtime.Click(Frame("QuitButton"));
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text, "Do you want to save your game?");
    EXPECT_EQ(backend.boxes[0].code, 51);
    EXPECT_TRUE(Game().GetForm().Shown());

    // Saved: straight to the main menu, no box.
    State().GameSaved = 1;
    runtime.Click(Frame("QuitButton"));
    EXPECT_EQ(backend.boxes.size(), 1u);
    EXPECT_FALSE(Game().GetForm().Shown());
}

TEST_F(GameWindowTest, ExitEndsTheProgramWithoutAPrompt) {
    Start();
    runtime.ChooseMenu(Frame("mnuFileExit"));
    EXPECT_TRUE(runtime.Ended());
    EXPECT_TRUE(backend.boxes.empty());
}

TEST_F(GameWindowTest, CloseBoxAsksAsQuitDoesAndKeepsTheWindow) {
    Start();
    backend.QueueAnswer({platform::Answer::Cancel});
    runtime.CloseByUser(Game().GetForm());
    EXPECT_EQ(backend.boxes.size(), 1u);
    EXPECT_TRUE(Game().GetForm().Loaded());
    EXPECT_TRUE(Game().GetForm().Shown());
}

}  // namespace
}  // namespace quorvane
