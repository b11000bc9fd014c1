// The elevator: its lobbies and buttons, the rides on virtual time, the deadly shafts, and what a
// ride leaves in the game window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game_fixture.h"
#include "house/room_table.h"
#include "objects/elevator_buttons.h"
#include "objects/elevator_window.h"
#include "scene_seen.h"
#include "windows/main_menu.h"

namespace quorvane {
namespace {

using platform::Answer;

// From the press until the window hides by itself: the doors close (5 ms, then 593 waits of 3 ms),
// 700 ms, a tick of 1100 ms per floor, 700 ms, the doors open (5 ms, 588 waits), 700 ms.
constexpr long long RideMs(int floors) { return 5 + 1779 + 700 + 1100LL * floors + 700 + 5 + 1764 + 700; }
// From the press until the tick that starts at a floor passed.
constexpr long long TickMs(int tick) { return 5 + 1779 + 700 + 1100LL * tick; }

class ElevatorTest : public GameFixture {
protected:
    ElevatorTest() {
        Start();
        State().PlayerName = "Rider";
    }
    platform::Form& Cab() { return program->Elevator().GetForm(); }
    platform::Control& Cab(const std::string& role) { return Cab()[role]; }
    platform::Control& Button(int button) { return Cab("FloorButton" + std::to_string(button)); }
    // The player is in the game window at that lobby and clicks its elevator doors.
    void OpenAt(int floor, int room) {
        runtime.ActivateByUser(Game().GetForm());
        Goto(floor, room);
        runtime.Click(GetScene()[Element::ElevatorDoors]);
    }
    // Presses a button and returns the time of the press.
    long long Press(int button) {
        runtime.Click(Button(button));
        return runtime.NowMs();
    }
    void WaitUntil(long long ms) { backend.Wait(ms - runtime.NowMs()); }
    bool AnyRideTimer() {
        for (const char* timer : {"DoorCloseTimer", "RidePhaseTimer", "RideTimer", "DoorOpenTimer"}) {
            if (Cab(timer).Enabled()) return true;
        }
        return false;
    }
    std::string Captions() {
        std::string seen;
        for (int b = 1; b <= 4; ++b) seen += (Button(b).Visible() ? Button(b).Caption() : "-") + (b < 4 ? " " : "");
        return seen;
    }
};

TEST(ElevatorButtonTableTest, ItsLobbiesAreTheRoomTablesElevatorDoorsBut8_4And17_9) {
    std::set<std::pair<int, int>> lobbies;
    std::size_t positions = 0;
    for (const ElevatorButtonRow& row : ElevatorButtonTable()) {
        for (const FloorRoom& at : row.positions) {
            lobbies.insert({at.floor, at.room});
            ++positions;
            EXPECT_EQ(FindElevatorButtons(at.floor, at.room), &row) << at.floor << "/" << at.room;
        }
    }
    EXPECT_EQ(ElevatorButtonTable().size(), 29u);
    EXPECT_EQ(positions, 45u);
    EXPECT_EQ(lobbies.size(), 45u) << "each lobby has one row";
    lobbies.insert({8, 4});
    lobbies.insert({17, 9});
    std::set<std::pair<int, int>> withDoors;
    for (auto rows : {LowerFloorRows(), UpperFloorRows()}) {
        for (const RoomRow& row : rows) {
            const bool doors = std::any_of(row.centre.begin(), row.centre.end(),
                                           [](Centre c) { return c == Centre::E || c == Centre::EFront; });
            if (doors) withDoors.insert({row.key.floor, row.key.firstRoom});
        }
    }
    EXPECT_EQ(lobbies, withDoors);
}

TEST_F(ElevatorTest, TheCabShowsItsLobbysButtonsAndTheFloor) {
    struct Case {
        int floor, room;
        const char* name;
        const char* captions;
    };
    const Case cases[] = {
        {1, 4, "Rider", "5 2 1 -"},           {-20, 61, "Rider", "-20 -20 -20 -20"},
        {1, 9, "Rider", "3 1 -22 -"},         {3, 9, "qrvimm4", "3 1 - -"},
        {1, 9, "QRVIMM4", "3 1 -22 -"},       {18, 8, "qrvimm4", "30 29 28 18"},
        // No row: every button shown, with the captions the cab had.
        {17, 9, "Rider", "30 29 28 18"},
    };
    for (const Case& c : cases) {
        State().PlayerName = c.name;
        OpenAt(c.floor, c.room);
        const std::string name = std::to_string(c.floor) + "/" + std::to_string(c.room) + " " + c.name;
        EXPECT_TRUE(Cab().Shown()) << name;
        EXPECT_EQ(runtime.Active(), &Cab()) << name;
        EXPECT_EQ(Captions(), c.captions) << name;
        EXPECT_EQ(Cab("ElevatorFloorDisplay").Caption(), std::to_string(c.floor)) << name;
        for (int b = 1; b <= 4; ++b) EXPECT_TRUE(Button(b).Enabled()) << name;
        runtime.Click(Cab("ExitElevatorButton"));
    }
    EXPECT_EQ(Cab().State(), platform::WindowState::Maximised);
    EXPECT_EQ(Cab("mnuOptionsElev").Caption(), "Ex&it Elevator ");
}

TEST_F(ElevatorTest, TheDoorsCloseAndOpenInOneTickEachAndEndAtTheirFixedPlaces) {
    OpenAt(1, 4);
    const long long pressed = Press(1);
    EXPECT_TRUE(Cab("ButtonLight1").Visible());
    EXPECT_FALSE(Button(2).Enabled());
    EXPECT_FALSE(Cab("ExitElevatorButton").Enabled());
    EXPECT_FALSE(Cab("mnuOptionsElev").Enabled());
    backend.Wait(5);
    EXPECT_EQ(runtime.NowMs() - pressed, 5 + 1779) << "593 waits of 3 ms in the one tick";
    EXPECT_EQ(Cab("LeftDoorLeaf").Place(), (platform::Rect{2925, 2235, 1201, 2610}));
    EXPECT_EQ(Cab("RightDoorLeaf").Place(), (platform::Rect{4159, 2235, 1231, 2610}));
    EXPECT_FALSE(Cab("DoorCloseTimer").Enabled());

    WaitUntil(pressed + RideMs(4) - 1764 - 700);
    const long long opening = runtime.NowMs();
    EXPECT_EQ(opening - pressed, RideMs(4) - 700) << "588 waits of 3 ms, and 5 steps without";
    EXPECT_EQ(Cab("LeftDoorLeaf").Place(), (platform::Rect{2925, 2235, 15, 2610}));
    EXPECT_EQ(Cab("RightDoorLeaf").Place(), (platform::Rect{5335, 2235, 55, 2610}));
}

TEST_F(ElevatorTest, RidesArriveWithTheirLobbiesDrawn) {
    struct Case {
        int floor, room, button;
        int toFloor, toRoom;   // after the game window's activation
        int floors;            // ticks of the ride
        bool redrawn;          // else the departure lobby stays on view
    };
    const Case cases[] = {
        {1, 4, 1, 5, 4, 4, false},       // room 4
        {1, 9, 1, 3, 9, 2, true},        // room 9, lower
        {9, 9, 1, 25, 9, 16, false},     // room 9, upper
        {-50, 7, 2, 7, 7, 56, false},    // the well, up past floor 0
        {7, 7, 3, -50, 7, 56, true},
        {-1, 54, 1, 6, 5, 6, true},      // drawn and stored as 6/5
        {10, 1, 3, -1, 60, 10, true},    // -1/1 becomes -1/60
        {-1, 60, 2, 10, 1, 10, true},    // 10/60 becomes 10/1
        {-1, 61, 3, -3, 61, 2, true},    // a step of the deep shaft
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.floor) + "/" + std::to_string(c.room) + " button " +
                                 std::to_string(c.button);
        OpenAt(c.floor, c.room);
        const std::string departure = SceneSeen(GetScene(), State());
        backend.sounds.clear();
        const long long pressed = Press(c.button);
        WaitUntil(pressed + RideMs(c.floors) - 1);
        EXPECT_TRUE(Cab().Shown()) << name;
        EXPECT_TRUE(Cab("ExitElevatorButton").Enabled()) << name << ": enabled from the arrival";
        backend.Wait(1);
        ASSERT_FALSE(Cab().Shown()) << name << ": hidden 700 ms after the doors opened";
        EXPECT_EQ(State().Floor, c.toFloor) << name;
        EXPECT_EQ(State().Room, c.toRoom) << name;
        EXPECT_EQ(backend.sounds, std::vector<std::string>{"Build2.Wav"}) << name << ", with sound off";
        EXPECT_EQ(runtime.Active(), &Game().GetForm()) << name;
        const std::string arrived = SceneSeen(GetScene(), State());
        Goto(c.toFloor, c.toRoom);
        EXPECT_EQ(arrived, c.redrawn ? SceneSeen(GetScene(), State()) : departure) << name;
    }
}

TEST_F(ElevatorTest, TheMinus22RideKillsAtMinus20AndEndsTheProgramAfterGameOver) {
    OpenAt(3, 9);
    std::vector<std::string> display;
    auto& ride = Cab("RideTimer");
    auto rideTick = ride.onTick;
    ride.onTick = [&] {
        rideTick();
        display.push_back(Cab("ElevatorFloorDisplay").Caption());
    };
    const long long pressed = Press(3);
    WaitUntil(pressed + TickMs(23) - 1);
    EXPECT_EQ(display.size(), 22u);
    EXPECT_EQ(display.front(), "2");
    EXPECT_EQ(display[2], "-1") << "no floor 0";
    EXPECT_EQ(display.back(), "-20");
    EXPECT_FALSE(Cab("CabBlackout").Visible());
    backend.sounds.clear();
    backend.Wait(1);
    EXPECT_TRUE(Cab("CabBlackout").Visible());
    EXPECT_EQ(Cab().StackingOrder().front(), &Cab("CabBlackout"));
    EXPECT_EQ(backend.sounds, std::vector<std::string>{"Quor7.Wav"});
    EXPECT_EQ(display.back(), "-21") << "the ride goes on";
    backend.Wait(99);
    EXPECT_TRUE(backend.boxes.empty());
    // The box stays open while the ride arrives at -22 and the window hides behind it.
    backend.QueueAnswer({Answer::OK, 10000});
    backend.events.clear();
    backend.Wait(1);
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text, "Game Over.");
    EXPECT_EQ(backend.boxes[0].code, 64);
    EXPECT_EQ(backend.boxes[0].title, "The Quorvane");
    EXPECT_EQ(backend.beeps, 1);
    EXPECT_TRUE(runtime.Ended());
    EXPECT_TRUE(backend.exited);
    EXPECT_EQ(State().Floor, -22);
    EXPECT_FALSE(Cab().Shown());
    for (const std::string& event : backend.events) EXPECT_EQ(event.rfind("unload", 0), std::string::npos) << event;
}

TEST_F(ElevatorTest, EveryUpwardRideFrom18_8DiesAt22EvenForTheImmortal) {
    State().PlayerName = "qrvimm4";
    OpenAt(18, 8);
    runtime.Click(Button(4));
    EXPECT_TRUE(Button(1).Enabled()) << "\"18\" is the floor the cab is at";
    EXPECT_FALSE(Cab("DoorCloseTimer").Enabled());
    const long long pressed = Press(3);
    WaitUntil(pressed + TickMs(5) - 1);
    EXPECT_EQ(Cab("ElevatorFloorDisplay").Caption(), "22");
    EXPECT_FALSE(Cab("CabBlackout").Visible());
    backend.Wait(1);
    EXPECT_TRUE(Cab("CabBlackout").Visible());
    EXPECT_EQ(Cab("ElevatorFloorDisplay").Caption(), "23");
    backend.QueueAnswer({Answer::OK});
    backend.Wait(100);
    EXPECT_EQ(backend.boxes.back().text, "Game Over.");
    EXPECT_TRUE(runtime.Ended());
}

TEST_F(ElevatorTest, TheDoorsRefuseAt8_4AndAtTheWellWhileThePlayerIsStuck) {
    struct Case {
        int floor, room;
        Int stuck;
        bool opens;
    };
    const Case cases[] = {{8, 4, 0, false}, {-50, 7, 1, false}, {-50, 7, 0, true}};
    State().ThunderOn = 1;
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.floor) + "/" + std::to_string(c.room);
        Goto(c.floor, c.room);
        State().StuckAtWell = c.stuck;
        State().GameSaved = 1;
        GetScene()[Element::LeftDoor].Disable();
        GetScene()[Element::RightDoor].Disable();
        Game()["ThunderTimer"].Enable();
        backend.boxes.clear();
        if (!c.opens) backend.QueueAnswer({Answer::OK});
        runtime.Click(GetScene()[Element::ElevatorDoors]);
        EXPECT_EQ(State().GameSaved, 0) << name;
        EXPECT_TRUE(GetScene()[Element::LeftDoor].Enabled()) << name;
        EXPECT_TRUE(GetScene()[Element::RightDoor].Enabled()) << name;
        EXPECT_EQ(Cab().Shown(), c.opens) << name;
        EXPECT_EQ(Game()["ThunderTimer"].Enabled(), !c.opens) << name;
        if (c.opens) {
            EXPECT_TRUE(backend.boxes.empty()) << name;
            // Leaving without a ride: the position stays and the game window takes the thunder up again.
            runtime.Click(Cab("ExitElevatorButton"));
            EXPECT_FALSE(Cab().Shown());
            EXPECT_EQ(State().Floor, -50);
            EXPECT_EQ(State().Room, 7);
            EXPECT_EQ(State().GameSaved, 0);
            EXPECT_TRUE(Game()["ThunderTimer"].Enabled());
        } else {
            ASSERT_EQ(backend.boxes.size(), 1u) << name;
            EXPECT_EQ(backend.boxes[0].text, "The elevator won't open!");
            EXPECT_EQ(backend.boxes[0].code, 48);
            EXPECT_EQ(backend.boxes[0].title, "The Quorvane");
        }
    }
}

TEST_F(ElevatorTest, ThePressOfTheCurrentFloorOrOfAButtonWithoutAFloorDoesNothing) {
    // 17/9 before any other lobby has given the cab its captions.
    OpenAt(17, 9);
    EXPECT_EQ(Captions(), "   ");
    for (int b = 1; b <= 4; ++b) runtime.Click(Button(b));
    OpenAt(6, 5);
    runtime.Click(Button(2));
    EXPECT_FALSE(AnyRideTimer());
    EXPECT_FALSE(Cab("ButtonLight2").Visible());
    EXPECT_TRUE(Button(2).Enabled());
    EXPECT_TRUE(Cab("ExitElevatorButton").Enabled());
    backend.Wait(20000);
    EXPECT_EQ(State().Floor, 6);
    EXPECT_TRUE(Cab().Shown());
}

TEST_F(ElevatorTest, ARideUnderWayKeepsItsCourseWhateverHappensBehindTheCab) {
    OpenAt(1, 4);
    const long long pressed = Press(1);
    WaitUntil(pressed + TickMs(2));
    // The player looks at the game window and comes back: the cab's buttons stay as the ride has them.
    runtime.ActivateByUser(Game().GetForm());
    runtime.ActivateByUser(Cab());
    EXPECT_EQ(runtime.Active(), &Cab());
    EXPECT_FALSE(Button(2).Enabled());
    EXPECT_TRUE(Cab("ButtonLight1").Visible());
    EXPECT_EQ(Cab("ElevatorFloorDisplay").Caption(), "3");
    // A second press and the close box do nothing, and a Floor changed meanwhile turns nothing.
    runtime.Dispatch([&] { program->Elevator().PressFloorButton(3); });
    runtime.CloseByUser(Cab());
    EXPECT_TRUE(Cab().Shown());
    State().Floor = 9;
    WaitUntil(pressed + RideMs(4));
    EXPECT_FALSE(Cab().Shown());
    EXPECT_EQ(State().Floor, 5);
    EXPECT_FALSE(AnyRideTimer());
    // The close box of a waiting cab leaves it as "Exit Elevator" does.
    runtime.Click(GetScene()[Element::ElevatorDoors]);
    runtime.CloseByUser(Cab());
    EXPECT_FALSE(Cab().Shown());
    EXPECT_EQ(runtime.Active(), &Game().GetForm());
}

TEST_F(ElevatorTest, ARideEndingAt17_9DrawsThatLobby) {
    Goto(17, 9);
    const std::string lobby = SceneSeen(GetScene(), State());
    OpenAt(22, 9);
    EXPECT_EQ(SceneSeen(GetScene(), State()).find("RightDoorSpot"), std::string::npos) << "22/9 has no way on";
    const long long pressed = Press(3);
    WaitUntil(pressed + RideMs(5));
    EXPECT_EQ(State().Floor, 17);
    EXPECT_EQ(SceneSeen(GetScene(), State()), lobby);
    EXPECT_TRUE(GetScene().Button(MoveButton::Right).Enabled());
    // Its cab keeps the captions of 22/9, all four buttons shown; a press rides to their floors.
    runtime.Click(GetScene()[Element::ElevatorDoors]);
    EXPECT_EQ(Captions(), "23 22 17 ");
    const long long again = Press(1);
    WaitUntil(again + RideMs(6));
    EXPECT_EQ(State().Floor, 23);
    EXPECT_EQ(State().Room, 9);
}

TEST_F(ElevatorTest, LeavingTheGameStopsTheRideAndTheNextGamesFirstPressRides) {
    OpenAt(1, 4);
    const long long pressed = Press(1);
    WaitUntil(pressed + TickMs(2));
    backend.QueueAnswer({Answer::No});
    runtime.Click(Game()["QuitButton"]);
    EXPECT_TRUE(program->Menu().GetForm().Shown());
    EXPECT_FALSE(Cab().Shown());
    EXPECT_FALSE(AnyRideTimer());
    EXPECT_TRUE(Cab("ExitElevatorButton").Enabled());
    EXPECT_TRUE(Cab("mnuOptionsElev").Enabled());
    EXPECT_EQ(Cab("RightDoorLeaf").Place(), (platform::Rect{5335, 2235, 55, 2610}));
    backend.Wait(20000);
    EXPECT_EQ(State().Floor, 1);

    runtime.Dispatch([&] {
        program->HideMenuAndPrompt();
        program->ReloadGameWindow();
    });
    OpenAt(2, 4);
    EXPECT_TRUE(Button(1).Enabled());
    EXPECT_FALSE(Cab("ButtonLight1").Visible());
    const long long next = Press(3);
    WaitUntil(next + RideMs(1));
    EXPECT_FALSE(Cab().Shown());
    EXPECT_EQ(State().Floor, 1);
}

}  // namespace
}  // namespace quorvane
