// Walking the house: the move protocol, the arrivals against the room table, the keypad, the
// doors and their lock rules, the stairways and the bookcase.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "game_fixture.h"
#include "scene_seen.h"
#include "house/room_table.h"
#include "movement/stairway_table.h"
#include "movement/transitions.h"

namespace quorvane {
namespace {

using platform::Answer;

// Walks the house by arrows, keypad, stairs and doors and compares where the player lands with the
// room and transition tables. Most tests set a position, act through the runtime, and then read
// the position, the door flags, the move counter and the recorded boxes and sounds. Prepare puts
// the player in a room with all three doors open, so that closed doors do not refuse a move. Goto
// alone leaves the doors to the test. SceneBusy should be back at 0 after a move that found its
// destination.
class MovesTest : public GameFixture {
protected:
    MovesTest() { Start(); }

    void Prepare(int floor, int room) {
        Goto(floor, room);
        State().LeftDoorOpen = State().RightDoorOpen = State().MiddleDoorOpen = 1;
        State().PlayerName = "Walker";
    }
    void Run(const std::function<void()>& action) { runtime.Dispatch(action); }
};

// One step to try, collected before any walking starts, so that the tables are searched first and
// the scene changes afterwards.
struct Walked {
    Direction direction;
    FloorRoom from;
    FloorRoom to;
};

// Every arrow move of the house that lists no difference puts exactly the destination's scene.
TEST_F(MovesTest, EveryArrivalPutsTheDestinationsRoomTableScene) {
    std::vector<Walked> walks;
    for (Direction direction : {Direction::Forward, Direction::Back, Direction::Right, Direction::Left}) {
        for (const Transition& row : TransitionRows(direction)) {
            // Rows that list a difference do not end in the plain scene of the room table, so the
            // equality below would not hold for them.
            if (!(row.differences == ArrivalDiffs{})) continue;
            // A row can cover a wide range of rooms, so it is cut to -1 to 70 to keep the loop
            // short.
            for (int room = std::max(row.first_room, -1); room <= std::min(row.last_room, 70); ++room) {
                // Two kinds of rooms are passed over: those the room table does not have, and
                // those for which the search picks another row. In the second case this row's
                // destination would be the wrong one to expect.
                if (!FindRoomRow(row.floor, room) || FindTransition(direction, row.floor, room, 1) != &row) continue;
                walks.push_back({direction, {row.floor, room}, row.DestinationFrom(room)});
            }
        }
    }
    // If the filters above let nothing through, the loop below would pass without checking
    // anything.
    ASSERT_GT(walks.size(), 300u);
    for (const Walked& walk : walks) {
        // The destination is put directly first and its scene kept as the model. Both sides use
        // Prepare, so door flags and name are the same and cannot cause a difference.
        Prepare(walk.to.floor, walk.to.room);
        const std::string expected = SceneSeen(GetScene(), State());
        Prepare(walk.from.floor, walk.from.room);
        backend.music.clear();
        Run([&] { Game().GetMoves().Move(walk.direction); });
        const std::string name = std::to_string(static_cast<int>(walk.direction)) + " from " +
                                 std::to_string(walk.from.floor) + "/" + std::to_string(walk.from.room);
        ASSERT_EQ(State().Floor, walk.to.floor) << name;
        ASSERT_EQ(State().Room, walk.to.room) << name;
        EXPECT_EQ(State().SceneBusy, 0) << name;
        EXPECT_EQ(SceneSeen(GetScene(), State()), expected) << name;
    }
}

TEST_F(MovesTest, StairsAndTheChuteArriveAtTheirRowsAndCountNoMove) {
    for (const StairwayRow& row : StairwayRows()) {
        Prepare(row.from.floor, row.from.room);
        // Any count other than 0 will do: it shows both an added move and a reset.
        State().MoveCount = 7;
        Run([&] { GetScene()[Element::Stairway].onClick(); });
        const std::string name = std::to_string(row.from.floor) + "/" + std::to_string(row.from.room);
        EXPECT_EQ(State().Floor, row.to.floor) << name;
        EXPECT_EQ(State().Room, row.to.room) << name;
        EXPECT_EQ(State().MoveCount, 7) << name;
        EXPECT_EQ(State().LeftDoorOpen, 1) << name << ": door flags survive the stairs";
        // Only rows marked for a blackout cover the view on arrival, and two seconds later no
        // cover may be left.
        EXPECT_EQ(GetScene()[Element::BlackoutCover].Visible(), row.blackout) << name;
        backend.Wait(2000);
        EXPECT_FALSE(GetScene()[Element::BlackoutCover].Visible()) << name;
    }

    Prepare(6, 4);
    State().HasLaundryKey = 0;
    // The locked chute opens a message box, which needs its answer before the click.
    backend.QueueAnswer({Answer::OK});
    Run([&] { GetScene()[Element::LaundryChute].onClick(); });
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text, "The laundry chute is locked!");
    EXPECT_EQ(State().Room, 4);
    State().HasLaundryKey = 1;
    // The key is already held, yet it must still be seen lying on the landing.
    State().HasWellKey = 1;
    Run([&] { GetScene()[Element::LaundryChute].onClick(); });
    EXPECT_EQ(State().Floor, -1);
    EXPECT_EQ(State().Room, 53);
    EXPECT_TRUE(GetScene()[Element::RoomKey].Visible()) << "the Well Key lies there whatever the flag";
    Run([&] { GetScene()[Element::LaundryChute].onClick(); });
    EXPECT_EQ(State().Room, 53) << "the landing's chute does nothing";
}

// With the right door closed the move is refused: the counter goes up, but the saved mark and the
// scene stay as they were.
TEST_F(MovesTest, ARefusedMoveOnlyCounts) {
    Goto(1, 2);
    State().GameSaved = 1;
    runtime.Click(GetScene().Button(MoveButton::Right));
    EXPECT_EQ(State().MoveCount, 1);
    EXPECT_EQ(State().GameSaved, 1);
    EXPECT_EQ(State().SceneBusy, 0);
    EXPECT_TRUE(GetScene()[Element::Chandelier].Visible());
}

// No destination lies behind the entrance. Unlike a refused move, this one has already cleared the
// view when it finds that out, so SceneBusy stays 1, the picture is gone and all six arrows are
// off, while the room is still 1.
TEST_F(MovesTest, KeypadTwoAtTheEntranceBlanksTheView) {
    runtime.KeyDown(Game().GetForm(), nullptr, platform::keys::Numpad2);
    EXPECT_EQ(State().MoveCount, 1);
    EXPECT_EQ(State().SceneBusy, 1);
    EXPECT_EQ(State().Room, 1);
    EXPECT_FALSE(GetScene()[Element::HouseFrontBackground].Visible());
    for (int b = 0; b < 6; ++b) EXPECT_FALSE(GetScene().Button(static_cast<MoveButton>(b)).Enabled());
    EXPECT_TRUE(Frame("LookUpButton").Enabled());
}

TEST_F(MovesTest, KeypadEightEntersFromTheLookUpViewAndKeepsItsCaption) {
    runtime.Click(GetScene()[Element::FrontDoor]);
    runtime.Click(Frame("LookUpButton"));
    // The arrow is off while looking up, but the keypad does not go by the arrow and still moves
    // the player.
    EXPECT_FALSE(GetScene().Button(MoveButton::Forward).Enabled());
    runtime.KeyDown(Game().GetForm(), &Frame("QuitButton"), platform::keys::Numpad8);
    EXPECT_EQ(State().Room, 2);
    EXPECT_FALSE(GetScene()[Element::LookUpView].Visible());
    EXPECT_FALSE(Frame("LookUpButton").Enabled());
    EXPECT_EQ(Frame("LookUpButton").Caption(), "Look Down");
}

TEST_F(MovesTest, KeypadMovesAnswerOnlyOnTheirBindings) {
    struct Case {
        const char* focus;   // nullptr: the window itself
        bool moves;
    };
    const Case cases[] = {
        {nullptr, true},        {"ForwardArrow", true}, {"RightArrow", true},     {"LeftArrow", true},
        {"BackArrow", true},    {"SeeMapButton", true}, {"QuitButton", true},     {"UpButton", false},
        {"DownButton", false},  {"SaveGameButton", false}, {"LookUpButton", false}, {"ItemsList", false},
    };
    for (const Case& c : cases) {
        // The counter runs on through all cases, so each one compares with the value just before
        // its key. Even a move that leads nowhere is counted, so the counter tells whether the key
        // was heard.
        const Int before = State().MoveCount;
        platform::Control* focus = c.focus ? &Frame(c.focus) : nullptr;
        // Controls that are disabled in this scene still take the focus for the test's sake.
        if (focus) focus->Enable();
        runtime.KeyDown(Game().GetForm(), focus, platform::keys::Numpad6);
        EXPECT_EQ(State().MoveCount - before, c.moves ? 1 : 0) << (c.focus ? c.focus : "window");
    }
    const Int before = State().MoveCount;
    // The codes 37 to 40 are the ordinary arrow keys, which must not move the player as the keypad
    // does.
    for (int arrowKey = 37; arrowKey <= 40; ++arrowKey) runtime.KeyDown(Game().GetForm(), nullptr, arrowKey);
    EXPECT_EQ(State().MoveCount, before);
}

TEST_F(MovesTest, LockRulesRefuseByPositionAndState) {
    struct Case {
        int floor, room;
        bool left;
        // A pointer to a member lets each row name the flag that it sets.
        Int GameState::*flag;   // the state that decides, set to `value` first
        Int value;
        const char* message;    // nullptr: the door opens
    };
    // The rows come in pairs where a flag decides: the same door refuses with one value and opens
    // with the other. The two stuck doors on floor 3 and the right door of -50/4 refuse although
    // Door Key #1 is held.
    const Case cases[] = {
        {8, 4, true, &GameState::HasDoorKey2, 0, "The door is locked!"},
        {8, 4, true, &GameState::HasDoorKey2, 1, nullptr},
        {8, 4, false, &GameState::HasDoorKey2, 0, "The door is locked!"},
        {8, 5, false, &GameState::HasDoorKey2, 1, nullptr},
        {-50, 5, true, &GameState::WellmanAsked, 0, "The door is locked!"},
        {-50, 5, false, &GameState::WellmanAsked, 1, nullptr},
        {-50, 7, true, &GameState::StuckAtWell, 1, "The door is locked!"},
        {-50, 7, true, &GameState::StuckAtWell, 0, nullptr},
        {4, 4, true, &GameState::HasDoorKey1, 0, "The door is locked!"},
        {4, 4, true, &GameState::HasDoorKey1, 1, nullptr},
        {3, 7, true, &GameState::HasDoorKey1, 1, "The door is stuck!"},
        {3, 5, false, &GameState::HasDoorKey1, 1, "The door is stuck!"},
        {-50, 4, false, &GameState::HasDoorKey1, 1, "The door is locked!"},
        {7, 5, false, &GameState::HasWellKey, 0, "The door is locked!"},
        {7, 5, false, &GameState::HasWellKey, 1, nullptr},
    };
    for (const Case& c : cases) {
        Goto(c.floor, c.room);
        // These two values keep the Wellman's rules out of the way. They must come before the
        // row's own flag, or they would overwrite it in the rows that test WellmanAsked and
        // StuckAtWell.
        State().WellmanAsked = 1;
        State().StuckAtWell = 0;
        State().*c.flag = c.value;
        backend.boxes.clear();
        // An answer is queued only where a box is expected.
        if (c.message) backend.QueueAnswer({Answer::OK});
        Element door = c.left ? Element::LeftDoor : Element::RightDoor;
        Run([&] { GetScene()[door].onClick(); });
        const Int flag = c.left ? State().LeftDoorOpen : State().RightDoorOpen;
        const std::string name = std::to_string(c.floor) + "/" + std::to_string(c.room) + (c.left ? " left" : " right");
        if (c.message) {
            ASSERT_EQ(backend.boxes.size(), 1u) << name;
            EXPECT_EQ(backend.boxes[0].text, c.message) << name;
            EXPECT_EQ(backend.boxes[0].code, 48) << name;
            // A refused door must also stay closed in the state, since moves go by that flag.
            EXPECT_EQ(flag, 0) << name;
        } else {
            EXPECT_TRUE(backend.boxes.empty()) << name;
            EXPECT_EQ(flag, 1) << name;
        }
    }
}

TEST_F(MovesTest, DoorSoundsPlayUnlessSoundIsOff) {
    // A setting of 2 sounds just like 1 here; only 0 is silent. The first click opens the door and
    // the second closes it, which gives the two sounds in that order.
    for (Int soundOn : {0, 1, 2}) {
        Goto(1, 2);
        State().SoundOn = soundOn;
        backend.sounds.clear();
        Run([&] { GetScene()[Element::RightDoor].onClick(); });
        EXPECT_EQ(GetScene()[Element::RightDoor].Picture(), "RightDoorOpenPicture");
        Run([&] { GetScene()[Element::RightDoor].onClick(); });
        EXPECT_EQ(GetScene()[Element::RightDoor].Picture(), "RightDoorClosedPicture");
        const std::vector<std::string> expected =
            soundOn == 0 ? std::vector<std::string>{} : std::vector<std::string>{"Quor2.Wav", "Quor3.Wav"};
        EXPECT_EQ(backend.sounds, expected) << soundOn;
    }
    // A door the scene disabled takes no click at all.
    Goto(1, 7);
    State().PlayerName = "Walker";
    // A click by position goes through the window's own search for a control, so the disabled door
    // is really put to the test; calling its handler would skip that.
    runtime.ClickAt(Game().GetForm(), 2800, 3000);
    EXPECT_EQ(State().LeftDoorOpen, 0);
    // While a move found no row, the side doors are deaf but the door spots are not.
    State().SceneBusy = 1;
    Run([&] { GetScene()[Element::RightDoor].onClick(); });
    Run([&] { GetScene()[Element::RightDoorSpot].onClick(); });
    // Each heard click flips the door. Had both been heard, it would be closed again, so 1 means
    // that the spot alone answered.
    EXPECT_EQ(State().RightDoorOpen, 1);
}

TEST_F(MovesTest, BookcaseSlidesOnTheTimerAndAMoveStopsIt) {
    Goto(1, 3);
    State().SoundOn = 1;
    runtime.Click(GetScene()[Element::SlidingBookcase]);
    EXPECT_EQ(backend.sounds, (std::vector<std::string>{"Quor4.Wav"}));
    backend.Wait(1700);
    // The bookcase takes no clicks while it slides, so a second click cannot turn it round
    // halfway.
    EXPECT_FALSE(GetScene()[Element::SlidingBookcase].Enabled());
    backend.Wait(100);
    // The slide covers 6610 - 4810 = 1800 twips in 1800 milliseconds, and the way back takes as
    // long.
    EXPECT_EQ(GetScene()[Element::SlidingBookcase].Left(), 6610);
    EXPECT_TRUE(GetScene()[Element::SlidingBookcase].Enabled());
    EXPECT_EQ(State().MiddleDoorOpen, 1);

    runtime.Click(GetScene()[Element::SlidingBookcase]);
    backend.Wait(1800);
    EXPECT_EQ(GetScene()[Element::SlidingBookcase].Left(), 4810);
    EXPECT_TRUE(GetScene()[Element::BookcaseOpening].Visible());
    // Sliding back to 4810 uncovers the opening but closes the way: the flag is 1 with the
    // bookcase at 6610 and 0 here.
    EXPECT_EQ(State().MiddleDoorOpen, 0);

    runtime.Click(GetScene()[Element::SlidingBookcase]);
    backend.Wait(500);
    // The left door is opened through the state, so that the move is not refused and really leaves
    // in mid-slide.
    State().LeftDoorOpen = 1;
    runtime.Click(GetScene().Button(MoveButton::Left));
    // Longer than a whole slide, so a timer that was still running would have moved the bookcase
    // on.
    backend.Wait(2000);
    EXPECT_EQ(GetScene()[Element::SlidingBookcase].Left(), 4810);
    EXPECT_FALSE(GetScene().Timer(GameTimer::BookcaseSlideTimer).Enabled());
}

TEST_F(MovesTest, OneWayPointsStayOneWay) {
    // Climbing from 11/7 leaves the left door of 12/7 shown but deaf.
    Prepare(11, 7);
    Run([&] { GetScene()[Element::Stairway].onClick(); });
    EXPECT_EQ(State().Floor, 12);
    EXPECT_TRUE(GetScene()[Element::LeftDoor].Visible());
    EXPECT_FALSE(GetScene()[Element::LeftDoor].Enabled());
    // The right door of -50/4 is always locked, so the Wellman's passage runs one way only.
    Goto(-50, 4);
    backend.QueueAnswer({Answer::OK});
    Run([&] { GetScene()[Element::RightDoor].onClick(); });
    EXPECT_EQ(State().RightDoorOpen, 0);
    // The lobby 9/9 is left by the elevator only: its doors take no click.
    Goto(9, 9);
    // Either a hidden or a disabled door will do, as neither takes a click.
    EXPECT_FALSE(GetScene()[Element::LeftDoor].Visible() && GetScene()[Element::LeftDoor].Enabled());
}

}  // namespace
}  // namespace quorvane
