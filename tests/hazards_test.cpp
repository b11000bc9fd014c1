// Up and Down, the room objects, death, the bomb countdown and the snake's announcement.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "scene_seen.h"
#include "house/room_table.h"
#include "movement/transitions.h"
#include "windows/main_menu.h"
#include "state/record_file.h"

namespace quorvane {
namespace {

using platform::Answer;

// Puts the player next to a danger, makes one move or click, and checks the scene, the game state
// and the sounds and boxes that the headless backend recorded. Click calls an element's handler
// directly inside a dispatch, while tests of the arrows use runtime.Click. Answers must be queued
// before the step that opens a box, and timers run as backend.Wait advances the time. The player's
// name decides mortality, so tests set it before the deadly step.
class HazardsTest : public GameFixture {
protected:
    HazardsTest() { Start(); }
    void Run(const std::function<void()>& action) { runtime.Dispatch(action); }
    void Click(Element element) { Run([&] { GetScene()[element].onClick(); }); }
    bool Shown(Element element) { return GetScene()[element].Visible(); }
};

TEST_F(HazardsTest, UpAndDownArriveAtTheRoomTablesSceneWithTheHoleWhereTheMoveLeavesIt) {
    for (Direction direction : {Direction::Up, Direction::Down}) {
        for (const Transition& row : TransitionRows(direction)) {
            if (row.differences.Has(ArrivalDiff::FallIntoDark)) continue;
            Goto(row.floor, row.first_room);
            State().PlayerName = "Climber";
            Run([&] { Game().GetMoves().Move(direction); });
            const std::string name = std::to_string(row.floor) + "/" + std::to_string(row.first_room);
            // A wrong position ends the test here, since comparing the scenes of two different
            // rooms would tell nothing.
            ASSERT_EQ(State().Floor, row.to.floor) << name;
            ASSERT_EQ(State().Room, row.to.room) << name;
            EXPECT_EQ(State().SceneBusy, 0) << name;
            // What the move left on the screen is saved now, because the Goto below puts the scene
            // anew.
            const int holeTop = GetScene()[Element::Hole].Top();
            const bool rooftop = Shown(Element::RooftopBackground), chest = Shown(Element::TreasureChest);
            const std::string seen = SceneSeen(GetScene(), State());
            if (row.differences.Has(ArrivalDiff::HoleInFloor)) {
                EXPECT_EQ(holeTop, 4795) << name;
            }

            // The same position put by the room table, with the hole where the move left it.
            Goto(row.to.floor, row.to.room);
            // The hole's height comes from the move and not from the room table, so it is copied
            // over. Otherwise the two scenes would differ by the hole alone.
            GetScene()[Element::Hole].SetTop(holeTop);
            EXPECT_EQ(Shown(Element::RooftopBackground), rooftop) << name;
            EXPECT_EQ(Shown(Element::TreasureChest), chest) << name;
            std::string expected = SceneSeen(GetScene(), State());
            if (row.differences.Has(ArrivalDiff::RightArrowLeftDisabled)) {
                // The listed difference is made on the expected side, and the scene must then be
                // read again because the first string was taken with the arrow as the table puts
                // it.
                GetScene().Button(MoveButton::Right).Disable();
                expected = SceneSeen(GetScene(), State());
            }
            EXPECT_EQ(seen, expected) << name;
        }
    }
    // Up row 3 leaves the right arrow of 5/7 disabled; Up row 4 leaves the hole of 3/3 hidden.
    Goto(-1, 51);
    Run([&] { Game().GetMoves().GoUp(); });
    EXPECT_FALSE(GetScene().Button(MoveButton::Right).Enabled());
    Goto(-1, 52);
    Run([&] { Game().GetMoves().GoUp(); });
    EXPECT_FALSE(Shown(Element::Hole));
    EXPECT_EQ(State().NoteText, "Warning! The floor isn't very stable!");
    // The hole hidden on arrival appears with this click, at the same height as after the other
    // climbs, and the way down leads back to room 52 where the climb began.
    Click(Element::FloorSpot);
    EXPECT_TRUE(Shown(Element::Hole));
    EXPECT_EQ(GetScene()[Element::Hole].Top(), 4795);
    Run([&] { Game().GetMoves().GoDown(); });
    EXPECT_EQ(State().Room, 52);
}

TEST_F(HazardsTest, DeadlyDescentsDependOnSoundAndImmortality) {
    struct Case {
        int floor, room;
        Int soundOn;
        bool immortal;
        bool curtain;
        bool gameOver;
        bool sound;
        Int busy;
    };
    // SoundOn has three outcomes for a mortal player: 1 kills with a sound, 0 kills in silence,
    // and 2 does not kill but leaves SceneBusy at 1. Code that took every nonzero value as "on"
    // would fail the rows with 2. Immortality acts by place: at 1/10 it ends like a sound setting
    // of 2, while at 24/7 the curtain still falls but neither the timer nor the sound starts.
    const Case cases[] = {
        {1, 10, 1, false, true, true, true, 0},    {1, 10, 0, false, true, true, false, 0},
        {1, 10, 2, false, false, false, false, 1}, {1, 10, 1, true, false, false, false, 1},
        {24, 7, 1, false, true, true, true, 0},    {24, 7, 1, true, true, false, false, 0},
        {4, 13, 0, false, true, true, false, 0},   {4, 13, 2, false, false, false, false, 1},
    };
    for (const Case& c : cases) {
        Goto(c.floor, c.room);
        // The curtain and the timer are reset by hand, so that a death in the case before cannot
        // pass for one in this case.
        GetScene()[Element::DeathCurtain].Hide();
        GetScene().Timer(GameTimer::GameOverTimer).Disable();
        State().SoundOn = c.soundOn;
        State().PlayerName = c.immortal ? "qrvimm4" : "Mortal";
        // Cleared after the arrival, so that just the sounds of the descent are counted.
        backend.sounds.clear();
        Run([&] { Game().GetMoves().GoDown(); });
        const std::string name = std::to_string(c.floor) + "/" + std::to_string(c.room) + " sound " +
                                 std::to_string(c.soundOn) + (c.immortal ? " immortal" : "");
        EXPECT_EQ(Shown(Element::DeathCurtain), c.curtain) << name;
        EXPECT_EQ(GetScene().Timer(GameTimer::GameOverTimer).Enabled(), c.gameOver) << name;
        EXPECT_EQ(!backend.sounds.empty(), c.sound) << name;
        EXPECT_EQ(State().SceneBusy, c.busy) << name;
        // The room number stays the same whether the player dies or not.
        EXPECT_EQ(State().Room, c.room) << name;
    }
}

// TrapSeconds belongs to the game and not to a room. Three seconds at 7/8 and two more at 1/7 add
// up to the fatal five, though neither stay alone is long enough.
TEST_F(HazardsTest, TheBombKillsAtTheFifthCountedSecondOfTheWholeGame) {
    State().SoundOn = 1;
    State().PlayerName = "Mortal";
    Goto(7, 8);
    backend.Wait(1000);
    EXPECT_TRUE(GetScene()[Element::LeftDoor].Enabled()) << "7/8 leaves its doors usable";
    backend.Wait(2000);
    EXPECT_EQ(State().TrapSeconds, 3);
    // Out through the left door: the countdown stops, and the next bomb room has two seconds left.
    Click(Element::LeftDoor);
    runtime.Click(GetScene().Button(MoveButton::Left));
    // Five seconds would be enough to explode if the timer still ran here, so an unchanged 3 shows
    // that it stopped.
    backend.Wait(5000);
    EXPECT_EQ(State().TrapSeconds, 3);
    Goto(1, 7);
    backend.Wait(1000);
    // At 1/7 the doors are shut off during the countdown, unlike those at 7/8.
    EXPECT_FALSE(GetScene()[Element::LeftDoor].Enabled());
    EXPECT_FALSE(Shown(Element::ExplosionBackground));
    // Emptied just before the fifth second, so that the explosion must be the one sound in the
    // list.
    backend.sounds.clear();
    backend.Wait(1000);
    EXPECT_EQ(State().TrapSeconds, 5);
    EXPECT_TRUE(Shown(Element::ExplosionBackground));
    EXPECT_EQ(backend.sounds, (std::vector<std::string>{"Quor5.Wav"}));
    // The box opens from a timer during the wait, so its answer has to be ready beforehand.
    backend.QueueAnswer({Answer::OK});
    backend.Wait(4000);
    EXPECT_EQ(backend.boxes.back().text, "Game Over.");
    EXPECT_FALSE(Game().GetForm().Shown());
    EXPECT_TRUE(program->Menu().GetForm().Shown());
}

// The walk left out of 7/8 stops the countdown, but the Back arrow out of 3/10 does not, so the
// bomb can go off in the room the player fled to.
TEST_F(HazardsTest, TheCountdownFollowsThePlayerOutByTheBackArrow) {
    State().PlayerName = "qrvimm4";
    Goto(3, 1);
    // Without the open middle door the step forward would be refused.
    State().MiddleDoorOpen = 1;
    runtime.Click(GetScene().Button(MoveButton::Forward));
    EXPECT_EQ(State().Room, 10);
    EXPECT_FALSE(GetScene().Timer(GameTimer::BombCountdownTimer).Enabled()) << "no fuse for the immortal";
    State().PlayerName = "Mortal";
    // The immortal player's arrival lit no fuse, so the timer is started by hand once the name is
    // mortal.
    GetScene().Timer(GameTimer::BombCountdownTimer).Enable();
    runtime.Click(GetScene().Button(MoveButton::Back));
    EXPECT_EQ(State().Room, 1);
    backend.Wait(5000);
    EXPECT_EQ(State().TrapSeconds, 5);
    EXPECT_TRUE(Shown(Element::ExplosionBackground));
    // The explosion also takes away the arrows, so the player cannot walk on while dying.
    EXPECT_FALSE(GetScene().Button(MoveButton::Left).Enabled());
}

TEST_F(HazardsTest, TheWellmanAsksOnceAndTradesTheRightLine) {
    struct Case {
        Answer answer;
        bool holdsWellKey;
        Int stuck;
        std::vector<std::string> items;
    };
    // Only "Yes" with the key held frees the player, and it swaps the Well Key for the Tower Key
    // at the end of the list. "No" strands the player even with the key, which then stays in the
    // list.
    const Case cases[] = {
        {Answer::Yes, true, 0, {"Laundry Key", "Door Key #1", "Tower Key"}},
        {Answer::Yes, false, 1, {"Laundry Key", "Door Key #1"}},
        {Answer::No, true, 1, {"Laundry Key", "Well Key", "Door Key #1"}},
    };
    // A flag of 2 from a damaged saved game counts as the key held.
    Goto(-50, 5);
    State().HasWellKey = 2;
    backend.QueueAnswer({Answer::Yes});
    Click(Element::Wellman);
    EXPECT_EQ(State().HasTowerKey, 1);
    EXPECT_EQ(State().StuckAtWell, 0);
    for (const Case& c : cases) {
        Goto(-50, 5);
        // WellmanAsked must be 0 again, or the click would open no box in the second and third
        // case.
        State().WellmanAsked = State().StuckAtWell = 0;
        State().HasWellKey = c.holdsWellKey ? 1 : 0;
        State().HasTowerKey = 0;
        auto& items = Frame("ItemsList");
        items.ClearItems();
        items.AddItem("Laundry Key");
        if (c.holdsWellKey) items.AddItem("Well Key");
        items.AddItem("Door Key #1");
        State().WellKeyIndex = 2;   // as a load that reordered the list leaves it: not the Well Key's line
        backend.boxes.clear();
        backend.QueueAnswer({c.answer});
        // The second box comes only when the player agrees without having the key, so only that
        // case needs a second answer.
        if (c.answer == Answer::Yes && !c.holdsWellKey) backend.QueueAnswer({Answer::OK});
        Click(Element::Wellman);
        EXPECT_EQ(State().WellmanAsked, 1);
        EXPECT_EQ(State().StuckAtWell, c.stuck);
        EXPECT_EQ(items.Items(), c.items);
        EXPECT_EQ(backend.boxes[0].title, "The Wellman says...");
        EXPECT_EQ(backend.boxes[0].code, 36);
        if (backend.boxes.size() == 2) {
            EXPECT_EQ(backend.boxes[1].text, "You don't have the well key! Sorry, you're stuck.");
            EXPECT_EQ(backend.boxes[1].title, "Quorvane 3.0");
        }
        // No answer is queued for this click, as the box count must stay what it was.
        Click(Element::Wellman);
        EXPECT_EQ(backend.boxes.size(), c.answer == Answer::Yes && !c.holdsWellKey ? 2u : 1u) << "he asks once";
    }
}

TEST_F(HazardsTest, FloorSpotsActByPosition) {
    struct Case {
        int floor, room;
        Element shown;
        bool staysClickable;
    };
    // The three spots that reveal a hole or a key vanish once clicked; the other three stay and
    // can be clicked again.
    const Case cases[] = {
        {3, 3, Element::Hole, false},      {13, 6, Element::Hole, false},   {5, 9, Element::RoomKey, false},
        {-1, 21, Element::Bomb, true},     {-1, 60, Element::RightDoor, true},
        {18, 6, Element::ExplosionBackground, true},
    };
    for (const Case& c : cases) {
        Goto(c.floor, c.room);
        State().PlayerName = "Mortal";
        Click(Element::FloorSpot);
        const std::string name = std::to_string(c.floor) + "/" + std::to_string(c.room);
        EXPECT_TRUE(Shown(c.shown)) << name;
        EXPECT_EQ(Shown(Element::FloorSpot), c.staysClickable) << name;
    }
    // The bomb under the floor of -1/21 lights its fuse and blocks the way right for a mortal
    // player. For the immortal one it does neither.
    Goto(-1, 21);
    State().PlayerName = "Mortal";
    Click(Element::FloorSpot);
    EXPECT_TRUE(GetScene().Timer(GameTimer::BombCountdownTimer).Enabled());
    EXPECT_FALSE(GetScene().Button(MoveButton::Right).Enabled());
    Goto(-1, 21);
    // The arrival was made as "Mortal" and the name changed after it, so it is the click that
    // looks at the name.
    State().PlayerName = "qrvimm4";
    Click(Element::FloorSpot);
    EXPECT_FALSE(GetScene().Timer(GameTimer::BombCountdownTimer).Enabled());
    EXPECT_TRUE(GetScene().Button(MoveButton::Right).Enabled());
}

TEST_F(HazardsTest, KeysAreTakenByPlaceAndTheFirstTwoOnlyOnce) {
    Goto(1, 11);
    State().GameSaved = 1;
    Click(Element::RoomKey);
    // A second click on the first key must not add a second "Laundry Key" line.
    Click(Element::RoomKey);
    EXPECT_EQ(Frame("ItemsList").Items(), (std::vector<std::string>{"Laundry Key"}));
    // Taking a key changes the game, so it no longer counts as saved.
    EXPECT_EQ(State().GameSaved, 0);
    Goto(5, 9);
    Click(Element::FloorSpot);
    Click(Element::RoomKey);
    // Coming back puts the key under the floor again, and unlike the first two keys it can be
    // taken twice: one Laundry Key line and two of this key make three.
    Goto(5, 9);
    Click(Element::FloorSpot);
    Click(Element::RoomKey);
    EXPECT_EQ(Frame("ItemsList").ListCount(), 3) << "a second Door Key #2 line";
    Goto(-1, 53);
    Click(Element::RoomKey);
    EXPECT_EQ(State().WellKeyIndex, 3);
}

TEST_F(HazardsTest, TheNoteOf21_1KillsAfterItsBoxUnlessThePlayerIsImmortal) {
    for (const char* name : {"Mortal", "qrvimm4"}) {
        Goto(21, 1);
        State().PlayerName = name;
        backend.QueueAnswer({Answer::OK});
        Click(Element::Note);
        EXPECT_EQ(backend.boxes.back().text, "BOOM!!!");
        EXPECT_EQ(backend.boxes.back().title, "The Note Says...");
        // Both players get to read the note; what differs is whether the explosion follows.
        EXPECT_EQ(Shown(Element::ExplosionBackground), std::string(name) == "Mortal") << name;
    }
}

TEST_F(HazardsTest, ThePianoPlaysWhateverTheSettingsAndTheDoorbellOnlyWithSoundOn) {
    Goto(11, 5);
    State().SoundOn = 0;
    State().MusicChoice = 0;
    backend.music.clear();
    Click(Element::PlayerPiano);
    EXPECT_EQ(backend.music.back(), "Play Quor6.Mid");
    // One click sends six music commands in all, with the play command last.
    EXPECT_EQ(backend.music.size(), 6u);
    // The piece plays once; a running loop timer would start it again.
    EXPECT_FALSE(GetScene().Timer(GameTimer::MusicLoopTimer).Enabled());
    Goto(1, 1);
    backend.sounds.clear();
    Click(Element::Doorbell);
    State().SoundOn = 1;
    Click(Element::Doorbell);
    // Two clicks leave one sound, because the first came while SoundOn was 0.
    EXPECT_EQ(backend.sounds, (std::vector<std::string>{"Quor8.Wav"}));
}

TEST_F(HazardsTest, TheTreasureWithoutItsKeyLosesWithoutAnEntry) {
    Goto(30, 1);
    backend.QueueAnswer({Answer::OK});
    Click(Element::TreasureChest);
    EXPECT_EQ(backend.boxes.back().text, "You don't have the key to the treasure! You lost.");
    EXPECT_FALSE(Game().GetForm().Shown());
    EXPECT_TRUE(program->Menu().GetForm().Shown());
    // The Hall of Fame creates this file even when it is just viewed, so its absence shows that
    // losing here skips that window altogether.
    EXPECT_FALSE(PathExists("Quor.dat"));
}

TEST_F(HazardsTest, TheSnakeIsAnnouncedOnceWhileItsBoxIsOpen) {
    Goto(9, 8);
    EXPECT_TRUE(GetScene().Timer(GameTimer::SnakeEncounterTimer).Enabled());
    // The answer is delayed, so time goes on while the box is open. A timer stopped only after the
    // box closed could fire again and announce the snake twice.
    backend.QueueAnswer({Answer::OK, 5000});
    backend.Wait(2000);
    EXPECT_EQ(backend.boxes.size(), 1u);
    EXPECT_FALSE(GetScene().Timer(GameTimer::SnakeEncounterTimer).Enabled());
}

}  // namespace
}  // namespace quorvane
