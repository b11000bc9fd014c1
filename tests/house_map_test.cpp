// The house map: where the position marker goes, when it moves, and who opens and hides the map.
#include <gtest/gtest.h>

#include "frontend/house_map.h"
#include "game_fixture.h"
#include "windows/main_menu.h"

namespace quorvane {
namespace {

class HouseMapTest : public GameFixture {
protected:
    platform::Form& Map() { return program->HouseMap().GetForm(); }
    platform::Control& Marker() { return Map()["PositionMarker"]; }
    platform::Form& Menu() { return program->Menu().GetForm(); }
    void OpenFromGame() { runtime.Click(Frame("SeeMapButton")); }
    void Close() { runtime.Click(Map()["HouseMapOkButton"]); }
};

TEST_F(HouseMapTest, TheMarkerSitsWhereTheTablePutsItOrNowhere) {
    Start();
    struct Case {
        int floor, room;
        bool shown;
        int left, top;
        const char* what;
    };
    const Case cases[] = {
        {1, 1, false, 0, 0, "outside the front door"},
        {1, 2, true, 4695, 6465, "the entrance hall"},
        {31, 3, true, 4550, 630, "the attic"},
        {30, 1, true, 4845, 810, "the treasure room"},
        {22, 8, true, 3225, 2335, "the rooftop"},
        {21, 9, true, 2670, 2550, "the left end of floor 21"},
        {12, 7, true, 6465, 4305, "the right end of floor 12"},
        {-2, 3, false, 0, 0, "a basement"},
        {-50, 5, false, 0, 0, "the bottom level"},
        {2, 12, false, 0, 0, "a back room"},
        {0, 0, false, 0, 0, "no position yet"},
        // Only a damaged saved game holds these.
        {32, 1, false, 0, 0, "above the attic"},
        {5, 0, false, 0, 0, "room 0"},
        {5, -4, false, 0, 0, "a negative room"},
        {5, 2, false, 0, 0, "room 2 above floor 1"},
        {31, 0, true, 4550, 630, "floor 31, whatever the room"},
    };
    for (const Case& c : cases) {
        State().Floor = static_cast<Int>(c.floor);
        State().Room = static_cast<Int>(c.room);
        OpenFromGame();
        EXPECT_EQ(Marker().Visible(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_EQ(Marker().Left(), c.left) << c.what;
            EXPECT_EQ(Marker().Top(), c.top) << c.what;
        }
        Close();
        EXPECT_FALSE(Map().Shown()) << c.what;
    }
}

TEST_F(HouseMapTest, TheMarkerMovesOnlyWhenTheMapIsActivated) {
    Start();
    Goto(2, 5);
    OpenFromGame();
    EXPECT_EQ(Marker().Left(), 5925);
    EXPECT_EQ(Marker().Top(), 6270);
    Goto(2, 4);   // the player moves in the game window while the map stays open
    runtime.ActivateByUser(Game().GetForm());
    EXPECT_EQ(Marker().Left(), 5925);
    runtime.ActivateByUser(Map());
    EXPECT_EQ(Marker().Left(), 5385);
    runtime.CloseByUser(Map());
    EXPECT_FALSE(Map().Shown());
    EXPECT_EQ(runtime.Active(), &Game().GetForm());
}

TEST_F(HouseMapTest, TheMainMenuShowsNoMarkerBeforeAGameAndTheLastPositionAfterOne) {
    program->Start();
    backend.Wait(3000);
    runtime.Click(Menu()["HouseMapButton"]);
    EXPECT_TRUE(Map().Shown());
    EXPECT_FALSE(Marker().Visible());
    Close();

    runtime.Dispatch([&] {
        program->HideMenuAndPrompt();
        program->ReloadGameWindow();
    });
    Goto(9, 3);
    OpenFromGame();
    State().GameSaved = 1;
    runtime.Click(Frame("QuitButton"));
    EXPECT_FALSE(Map().Shown()) << "a map opened in the game hides with it";
    runtime.Click(Menu()["HouseMapButton"]);
    EXPECT_TRUE(Marker().Visible());
    EXPECT_EQ(Marker().Left(), 4305);
    EXPECT_EQ(Marker().Top(), 4905);

    // Opened from the main menu, it stays open when the game that follows is left.
    runtime.Dispatch([&] {
        program->HideMenuAndPrompt();
        program->ReloadGameWindow();
    });
    runtime.Click(Frame("QuitButton"));
    EXPECT_TRUE(Map().Shown());
}

}  // namespace
}  // namespace quorvane
