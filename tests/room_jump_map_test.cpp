// The room-jump map's cells, the jump with its two redraws, "Close Map", and the "Cheat" jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game_fixture.h"
#include "house/room_table.h"
#include "objects/map_cell_table.h"
#include "objects/room_jump_map.h"
#include "windows/name_prompt.h"

namespace quorvane {
namespace {

using platform::Rect;

bool Overlap(const Rect& a, const Rect& b, int& width, int& height) {
    width = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    height = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return width > 0 && height > 0;
}

TEST(MapCellTableTest, CellsLeadWhereTheirRulesSay) {
    struct Case {
        int cell, floor, room;
    };
    const Case cases[] = {
        {0, 30, 3},    {1, 30, 1},    {2, 31, 3},    {3, 29, 3},    {4, 29, 1},    {17, 22, 3},  {18, 22, 1},
        {19, 25, 9},   {22, 22, 9},   {23, 22, 8},   {24, 22, 7},   {27, 25, 7},   {28, 21, 9},  {48, 1, 9},
        {49, -1, 1},   {50, -1, 10},  {51, -1, 21},  {53, -2, 1},   {55, -1, 50},  {58, -1, 60}, {62, -2, 7},
        {63, -1, 51},  {65, -1, 61},  {66, -1, 53},  {67, 21, 8},   {87, 1, 8},    {88, -50, 4}, {90, -50, 7},
        {91, 21, 6},   {111, 1, 6},   {112, 21, 3},  {132, 1, 3},   {133, 21, 1},  {136, 21, 7}, {137, 20, 1},
        {212, 2, 7},   {213, 1, 2},   {216, 1, 7},   {217, -3, 61}, {220, -10, 61}, {223, -20, 61},
    };
    const auto& table = MapCellTable();
    for (const Case& c : cases) {
        ASSERT_TRUE(table[c.cell].position) << "cell " << c.cell;
        EXPECT_EQ(*table[c.cell].position, (FloorRoom{c.floor, c.room})) << "cell " << c.cell;
    }
    EXPECT_FALSE(table[52].position);

    struct Place {
        int cell;
        Rect place;
    };
    const Place places[] = {
        {0, {4095, 855, 555, 195}},   {1, {4650, 840, 555, 195}},    {2, {4080, 570, 1095, 285}},
        {50, {540, 6690, 1965, 195}}, {51, {0, 6690, 555, 195}},     {65, {5190, 6690, 255, 195}},
        {93, {3540, 3000, 555, 195}}, {173, {4650, 4530, 555, 195}}, {213, {4650, 6510, 555, 195}},
        {62, {6270, 6900, 555, 195}}, {223, {5190, 7710, 555, 135}}, {89, {5730, 8040, 555, 195}},
    };
    for (const Place& p : places) EXPECT_EQ(table[p.cell].place, p.place) << "cell " << p.cell;
}

TEST(MapCellTableTest, CellsFitThePictureAndOnlyCell52IsCovered) {
    const auto& table = MapCellTable();
    const Rect kButton{7785, 6960, 1215, 495};
    const Rect kLabel{6240, 240, 2775, 975};
    for (int i = 0; i < kMapCellCount; ++i) {
        const Rect& a = table[i].place;
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.left + a.width <= 9600 && a.top + a.height <= 8250) << i;
        EXPECT_TRUE(a.left % 15 == 0 && a.top % 15 == 0 && a.width % 15 == 0 && a.height % 15 == 0) << i;
        int w = 0, h = 0;
        EXPECT_FALSE(Overlap(a, kButton, w, h) || Overlap(a, kLabel, w, h)) << "cell " << i << " under a control";
        if (table[i].position) {
            const FloorRoom at = *table[i].position;
            EXPECT_NE(FindRoomRow(at.floor, at.room), nullptr) << "cell " << i << " leads nowhere";
        }
        for (int j = i + 1; j < kMapCellCount; ++j) {
            if (!Overlap(a, table[j].place, w, h)) continue;
            if (i == 52 && j == 55) {
                EXPECT_EQ(table[j].place, a) << "cell 52 lies exactly under cell 55";
                continue;
            }
            // Neighbours share an edge of one or three pixels, never a room.
            EXPECT_TRUE(std::min(w, h) == 15 || std::min(w, h) == 45) << "cells " << i << " and " << j;
        }
    }
}

class HiddenModeTest : public GameFixture {
protected:
    // The player returns to the game window from another window: its activation runs.
    void ComeBack() {
        runtime.Dispatch([&] { program->Prompt().GetForm().Show(); });
        runtime.Dispatch([&] { program->Prompt().GetForm().Hide(); });
    }
};

class RoomJumpMapTest : public HiddenModeTest {
protected:
    RoomJumpMapTest() {
        Start();
        State().PlayerName = "qrvroamplan";
        ComeBack();
        OpenMap();
    }
    platform::Form& Map() { return program->RoomJump().GetForm(); }
    platform::Control& Watcher() { return GetScene().Timer(GameTimer::RoomJumpWatchTimer); }
    void OpenMap() { runtime.Click(Frame("CheatMapButton")); }
    void ClickAt(int x, int y) { runtime.ClickAt(Map(), x, y); }
    void ClickCell(int cell) {
        const Rect& r = MapCellTable()[cell].place;
        ClickAt(r.left + r.width / 2, r.top + r.height / 2);
    }
    int Sounds(const char* name) { return static_cast<int>(std::count(backend.sounds.begin(), backend.sounds.end(), name)); }
};

TEST_F(RoomJumpMapTest, AClickJumpsToTheRoomOfTheCellInFrontWithoutAMove) {
    struct Case {
        int x, y;   // twips of the map
        int floor, room, cell;
        const char* what;
    };
    const Case cases[] = {
        {100, 6780, -1, 21, 51, "the left end of the B1 row"},
        {1200, 6780, -1, 10, 50, "the long B1 bar"},
        {2400, 6780, -1, 10, 50, "the long B1 bar near the house"},
        {3300, 6780, -1, 50, 55, "the B1 cell in the room 8 column, over cell 52"},
        {4620, 710, 31, 3, 2, "the attic"},
        {3300, 2500, 22, 8, 23, "the rooftop box"},
        {3036, 2700, 21, 8, 67, "the edge shared by 21/9 and 21/8"},
        {2700, 6306, 2, 9, 47, "the edge shared by 3/9 and 2/9"},
        {5460, 7100, -3, 61, 217, "the top of the deep shaft"},
        {5460, 7800, -20, 61, 223, "the foot of the deep shaft"},
        {6000, 8100, -50, 5, 89, "the bottom level"},
        {4900, 6600, 1, 2, 213, "the entrance hall"},
    };
    for (const Case& c : cases) {
        Goto(5, 4);
        State().MoveCount = 40;
        State().GameSaved = 1;
        OpenMap();
        ClickAt(c.x, c.y);
        EXPECT_FALSE(Map().Shown()) << c.what;
        EXPECT_EQ(State().LastMapCell, c.cell) << c.what;
        EXPECT_EQ(State().Floor, c.floor) << c.what;
        EXPECT_EQ(State().Room, c.room) << c.what;
        EXPECT_EQ(State().MoveCount, 40) << c.what;
        EXPECT_EQ(State().GameSaved, 1) << c.what;
        EXPECT_EQ(State().MapJumpMade, 0) << c.what << ": the activation has put the scene";
        backend.Wait(20);
    }
}

TEST_F(RoomJumpMapTest, AJumpIsPutByTheActivationAndOnceMoreByTheWatcher) {
    State().SoundOn = 1;
    backend.sounds.clear();
    ClickCell(186);   // 8/4, whose arrival plays its sound
    // The activation's scene put, then the lobby's own redraw: the arrival's sound twice.
    EXPECT_EQ(backend.events.back(), "activate Form5");
    EXPECT_EQ(Sounds("Quor10.Wav"), 2);
    EXPECT_TRUE(GetScene()[Element::ElevatorDoors].Visible());
    EXPECT_EQ(State().MapRedrawPending, 1);
    EXPECT_TRUE(Watcher().Enabled());

    backend.Wait(10);
    EXPECT_EQ(Sounds("Quor10.Wav"), 3);
    EXPECT_EQ(State().MapRedrawPending, 0);
    EXPECT_FALSE(Watcher().Enabled());
    EXPECT_TRUE(GetScene()[Element::ElevatorDoors].Visible());
    backend.Wait(100);
    EXPECT_EQ(Sounds("Quor10.Wav"), 3);

    // A jump to the basement lobby's own cell keeps room 1; the elevator's -1/1 becomes -1/60.
    OpenMap();
    ClickCell(49);
    EXPECT_EQ(State().Room, 1);
}

TEST_F(RoomJumpMapTest, ClosingTheMapWithoutAClickRedrawsNothingAndTheWatcherWaits) {
    Goto(5, 4);
    for (bool closeBox : {false, true}) {
        if (closeBox) {
            OpenMap();
            runtime.CloseByUser(Map());
        } else {
            runtime.Click(Map()["CloseMapButton"]);
        }
        EXPECT_FALSE(Map().Shown());
        EXPECT_TRUE(Map().Loaded());
        GetScene()[Element::PaintCan].Show();   // anything a redraw would hide
        backend.Wait(100);
        EXPECT_TRUE(GetScene()[Element::PaintCan].Visible()) << (closeBox ? "close box" : "Close Map");
        EXPECT_TRUE(Watcher().Enabled());
        EXPECT_EQ(State().Floor, 5);
        EXPECT_EQ(State().Room, 4);
    }
    // "Cheat Map" on an open map only brings it to the front.
    OpenMap();
    runtime.ActivateByUser(Game().GetForm());
    OpenMap();
    EXPECT_EQ(runtime.Active(), &Map());
    EXPECT_EQ(std::count(backend.events.begin(), backend.events.end(), "load Form15"), 1);
}

TEST_F(RoomJumpMapTest, LeavingTheGameHidesTheMapAndStopsItsWatcher) {
    State().GameSaved = 1;
    runtime.Click(Frame("QuitButton"));
    EXPECT_FALSE(Map().Shown());
    EXPECT_FALSE(Watcher().Enabled());
    // A later game by another name has no map to jump with.
    State().PlayerName = "Anna";
    runtime.Dispatch([&] {
        program->HideMenuAndPrompt();
        program->ReloadGameWindow();
    });
    EXPECT_FALSE(Frame("CheatMapButton").Visible());
    EXPECT_FALSE(Map().Shown());
}

class CheatTest : public HiddenModeTest {
protected:
    CheatTest() {
        Start();
        State().FinaleCodeUsed = 1;
        State().PlayerName = "Cheater!";
        ComeBack();
    }
    // What the view shows and what it lets the player do.
    std::vector<bool> SceneSeen() {
        std::vector<bool> seen;
        for (std::size_t i = 0; i < kSceneElements.size(); ++i) {
            const auto& element = GetScene()[static_cast<Element>(i)];
            seen.push_back(element.Visible());
            seen.push_back(element.Enabled());
        }
        for (const char* button : {"ForwardArrow", "RightArrow", "LeftArrow", "BackArrow", "UpButton", "DownButton"}) {
            seen.push_back(Frame(button).Enabled());
        }
        return seen;
    }
};

TEST_F(CheatTest, CheatPutsThePlainRoomOfFloor21Room6AsACountedMove) {
    Goto(21, 6);
    const std::vector<bool> room21 = SceneSeen();
    struct Case {
        int floor, room;
        const char* what;
    };
    const Case cases[] = {{31, 3, "the attic"}, {22, 8, "the rooftop"}, {30, 1, "the treasure room"},
                          {1, 7, "a bomb room"}};
    for (const Case& c : cases) {
        Goto(c.floor, c.room);
        GetScene()[Element::LeftDoor].Disable();
        State().MoveCount = 7;
        State().GameSaved = 1;
        State().RightDoorOpen = 1;
        runtime.Click(Frame("CheatButton"));
        EXPECT_EQ(State().Floor, 21) << c.what;
        EXPECT_EQ(State().Room, 6) << c.what;
        EXPECT_EQ(State().MoveCount, 8) << c.what;
        EXPECT_EQ(State().GameSaved, 0) << c.what;
        EXPECT_EQ(State().RightDoorOpen, 0) << c.what;
        EXPECT_EQ(State().SceneBusy, 0) << c.what;
        EXPECT_FALSE(GetScene().Timer(GameTimer::BombCountdownTimer).Enabled()) << c.what;
        EXPECT_FALSE(Frame("LookUpButton").Enabled()) << c.what;
        EXPECT_EQ(SceneSeen(), room21) << c.what << ": the scene is 21/6's, nothing left over";
    }
    EXPECT_TRUE(Frame("CheatButton").Visible());
}

}  // namespace
}  // namespace quorvane
