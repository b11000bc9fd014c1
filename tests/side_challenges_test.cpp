// The three side challenges: the password door of 12/5, the snake fight and the digit lock, and
// how leaving the game ends them.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"
#include "objects/digit_lock.h"
#include "objects/password_door_dialog.h"
#include "objects/snake_fight.h"
#include "windows/main_menu.h"

namespace quorvane {
namespace {

using platform::Answer;

// What the main menu's own activation sends when the game gives way to it.
const std::vector<std::string> kMenuStops = {"Stop Quor.Mid", "Stop Quor4.Mid", "Stop Quor5.Mid", "Stop Quor7.Mid"};

class SideChallengesTest : public GameFixture {
protected:
    SideChallengesTest() {
        Start();
        // The thunder draws from the random source too; the queued draws are the fight's alone.
        State().ThunderOn = 0;
        GetScene().Timer(GameTimer::ThunderTimer).Disable();
    }
    void Run(const std::function<void()>& action) { runtime.Dispatch(action); }
    platform::Form& Dialog() { return program->PasswordDoor().GetForm(); }
    platform::Form& FightForm() { return program->Fight().GetForm(); }
    platform::Form& LockForm() { return program->Lock().GetForm(); }
    platform::Form& Menu() { return program->Menu().GetForm(); }
    bool Shown(Element element) { return GetScene()[element].Visible(); }
    void Queue(std::initializer_list<double> draws) {
        for (double draw : draws) backend.QueueRandom(draw);
    }
    int Showings(const platform::Form& form) {
        return static_cast<int>(std::count(backend.events.begin(), backend.events.end(), "show " + form.Name()));
    }
};

// The password door

class PasswordDoorTest : public SideChallengesTest {
protected:
    void OpenDialog() {
        Goto(12, 5);
        runtime.Click(GetScene()[Element::FloorSpot]);
    }
    void Try(const std::string& text) {
        runtime.TypeText(Dialog()["PasswordBox"], text);
        runtime.Click(Dialog()["PasswordOkButton"]);
    }
};

TEST_F(PasswordDoorTest, ThePasswordIgnoresCaseButNotBlanksAndHoldsOnlyAt12_5) {
    struct Case {
        const char* text;
        int room;
        bool passes;
    };
    const Case cases[] = {
        {"K37RW2B", 5, true},  {"k37rw2b", 5, true},   {"K37rW2b", 5, true},  {" K37RW2B", 5, false},
        {"K37RW2B ", 5, false}, {"", 5, false},        {"K37RW2", 5, false},  {"K37RW2B", 4, false},
    };
    for (const Case& c : cases) {
        OpenDialog();
        // The player may walk away with the dialog open.
        if (c.room != 5) Goto(12, c.room);
        const bool wall = Shown(Element::RightWall), door = Shown(Element::RightDoor);
        const bool doorEnabled = GetScene()[Element::RightDoor].Enabled();
        backend.boxes.clear();
        if (!c.passes) backend.QueueAnswer({Answer::OK});
        Try(c.text);
        const std::string name = std::string("\"") + c.text + "\" at 12/" + std::to_string(c.room);
        EXPECT_EQ(Dialog().Shown(), !c.passes) << name;
        EXPECT_EQ(Dialog()["PasswordBox"].Text(), c.text) << name << ": the text stays";
        EXPECT_EQ(Shown(Element::RightWall), c.passes ? false : wall) << name;
        EXPECT_EQ(Shown(Element::RightDoor), c.passes ? true : door) << name;
        EXPECT_EQ(GetScene()[Element::RightDoor].Enabled(), doorEnabled) << name << ": as clickable as it was";
        if (c.passes) {
            EXPECT_TRUE(backend.boxes.empty()) << name;
            EXPECT_EQ(GetScene()[Element::RightDoor].Picture(), GetScene()[Element::RightDoorClosedPicture].Picture());
        } else {
            ASSERT_EQ(backend.boxes.size(), 1u) << name;
            EXPECT_EQ(backend.boxes[0].text, "Incorrect Password");
            EXPECT_EQ(backend.boxes[0].code, 48);
            EXPECT_EQ(backend.boxes[0].title, "The Quorvane");
        }
    }
}

TEST_F(PasswordDoorTest, EachShowingFocusesTheBoxAndTheCloseBoxGivesAFreshDialog) {
    OpenDialog();
    EXPECT_EQ(Dialog().Focus(), &Dialog()["PasswordBox"]);
    EXPECT_EQ(Dialog()["PasswordBox"].PasswordChar(), '*');
    EXPECT_FALSE(Dialog()["PasswordOkButton"].IsDefault()) << "Enter presses nothing";
    const int centredLeft = Dialog().Left();
    runtime.TypeText(Dialog()["PasswordBox"], "K37");
    Run([&] { Dialog().Move(0, 0); });
    // Back from the game window: the box has the focus again.
    Run([&] { Dialog().SetFocus(nullptr); });
    runtime.ActivateByUser(Game().GetForm());
    runtime.ActivateByUser(Dialog());
    EXPECT_EQ(Dialog().Focus(), &Dialog()["PasswordBox"]);

    runtime.CloseByUser(Dialog());
    EXPECT_FALSE(Dialog().Loaded());
    EXPECT_TRUE(Shown(Element::RightWall)) << "closing changes nothing in the game";
    runtime.Click(GetScene()[Element::FloorSpot]);
    EXPECT_TRUE(Dialog().Shown());
    EXPECT_EQ(Dialog()["PasswordBox"].Text(), "");
    EXPECT_EQ(Dialog().Left(), centredLeft);
}

TEST_F(PasswordDoorTest, TheWallIsBackAtTheNextVisit) {
    OpenDialog();
    Try("k37rw2b");
    EXPECT_TRUE(Shown(Element::RightDoor));
    Goto(12, 4);
    Goto(12, 5);
    EXPECT_TRUE(Shown(Element::RightWall));
    EXPECT_FALSE(Shown(Element::RightDoor));
    // The hidden dialog kept its text: the next showing passes at once.
    runtime.Click(GetScene()[Element::FloorSpot]);
    runtime.Click(Dialog()["PasswordOkButton"]);
    EXPECT_TRUE(Shown(Element::RightDoor));
}

// The snake fight

class SnakeFightTest : public SideChallengesTest {
protected:
    SnakeFightTest() {
        Goto(9, 8);
        GetScene().Timer(GameTimer::SnakeEncounterTimer).Disable();
    }
    SnakeFight& Fight() { return program->Fight(); }
    platform::Control& Snake() { return FightForm()["SnakeTarget"]; }
    // The snake's first place from two draws; the fight starts.
    void OpenFight(double left = 0.5, double top = 0.5) {
        Queue({left, top});
        Run([&] { program->ShowSnakeFight(); });
    }
    void Hit() { runtime.Click(Snake()); }
    void Miss(int times = 1) {
        for (int i = 0; i < times; ++i) runtime.ClickAt(FightForm(), 100, 6000);
    }
    // One tick with its two draws: the life drain (0.47 drains) and the step (0.0 is a step right).
    void Tick(double life = 0.0, double step = 0.0) {
        Queue({life, step});
        Run([&] { Fight().SnakeFightTick(); });
    }
    static constexpr double kDrain = 0.47;
};

TEST_F(SnakeFightTest, FiveHitsWinAlsoWithTheLastShot) {
    for (int misses : {0, 20}) {
        Goto(9, 8);
        GetScene().Timer(GameTimer::SnakeEncounterTimer).Disable();
        EXPECT_TRUE(Shown(Element::Snake));
        OpenFight();
        EXPECT_TRUE(FightForm().Shown());
        EXPECT_EQ(FightForm().State(), platform::WindowState::Maximised);
        EXPECT_TRUE(FightForm()["SnakeFightTimer"].Enabled());
        Miss(misses);
        backend.boxes.clear();
        backend.QueueAnswer({Answer::OK});
        for (int hit = 0; hit < 5; ++hit) Hit();
        EXPECT_EQ(Fight().Ammo(), 20 - misses);
        EXPECT_FALSE(FightForm()["SnakeFightTimer"].Enabled());
        EXPECT_FALSE(FightForm().Shown());
        ASSERT_EQ(backend.boxes.size(), 1u);
        const auto& box = backend.boxes[0];
        EXPECT_EQ(box.text, "You killed the giant snake! Nora Quillmere is now safe! Proceed to Section 3.");
        EXPECT_EQ(box.code, 64);
        EXPECT_EQ(box.title, "The Quorvane");
        EXPECT_EQ(box.helpFile, "DEMO.HLP");
        EXPECT_EQ(box.helpContext, 1000);
        // The game window's activation took the result.
        EXPECT_EQ(State().SnakeKilled, 0);
        EXPECT_FALSE(Shown(Element::Snake));
        EXPECT_TRUE(GetScene()[Element::LeftDoor].Enabled());
        EXPECT_TRUE(GetScene().Button(MoveButton::Left).Enabled());
        backend.Wait(1000);
        EXPECT_EQ(backend.boxes.size(), 1u) << "no end follows the win";
        EXPECT_TRUE(Game().GetForm().Shown());
    }
}

TEST_F(SnakeFightTest, LifeOrAmmunitionRunOutAtATickAndEndTheGameOnce) {
    struct Case {
        const char* name;
        int ticksDraining;   // ticks that drain one life before the clicks
        int misses;          // then the clicks, then one more tick
        bool lastDrains;
        const char* message;
        const char* ammoShown;
        const char* lifeShown;
    };
    const Case cases[] = {
        {"life", 9, 0, true, "You're dead! The End.", "25", "0"},
        {"ammunition", 0, 25, false, "You ran out of ammo! The End.", "0", "10"},
        // Two quick clicks on the last shot: the fight still ends.
        {"ammunition below 0", 0, 26, false, "You ran out of ammo! The End.", "-1", "10"},
        // Both at 0 in one tick: one end only.
        {"both", 9, 25, true, "You're dead! The End.", "0", "0"},
    };
    for (const Case& c : cases) {
        Goto(9, 8);
        GetScene().Timer(GameTimer::SnakeEncounterTimer).Disable();
        Run([&] { Game().GetForm().Show(); });
        OpenFight();
        for (int i = 0; i < c.ticksDraining; ++i) Tick(kDrain);
        Miss(c.misses);
        EXPECT_TRUE(FightForm().Shown()) << c.name << ": only a tick ends the fight";
        backend.boxes.clear();
        backend.music.clear();
        const int menuShowings = Showings(Menu());
        backend.QueueAnswer({Answer::OK});
        Tick(c.lastDrains ? kDrain : 0.0);
        EXPECT_EQ(FightForm()["AmmoValue"].Caption(), c.ammoShown) << c.name;
        EXPECT_EQ(FightForm()["LifeValue"].Caption(), c.lifeShown) << c.name;
        EXPECT_EQ(FightForm()["HitsValue"].Caption(), "0") << c.name;
        ASSERT_EQ(backend.boxes.size(), 1u) << c.name;
        EXPECT_EQ(backend.boxes[0].text, c.message) << c.name;
        EXPECT_EQ(backend.boxes[0].helpFile, "DEMO.HLP") << c.name;
        EXPECT_EQ(backend.boxes[0].helpContext, 1000) << c.name;
        std::vector<std::string> music = {"Stop Quor.Mid", "Stop Quor4.Mid", "Stop Quor5.Mid", "Stop Quor7.Mid",
                                          "Stop Quor8.Mid"};
        music.insert(music.end(), kMenuStops.begin(), kMenuStops.end());
        EXPECT_EQ(backend.music, music) << c.name;
        EXPECT_EQ(Showings(Menu()), menuShowings + 1) << c.name;
        EXPECT_FALSE(FightForm().Shown()) << c.name;
        EXPECT_FALSE(Game().GetForm().Shown()) << c.name;
        EXPECT_FALSE(FightForm()["SnakeFightTimer"].Enabled()) << c.name;
        EXPECT_EQ(State().SnakeKilled, 0) << c.name;
    }
}

TEST_F(SnakeFightTest, TheSnakeStartsAndStepsWithinItsBounds) {
    OpenFight(0.0, 0.0);
    EXPECT_EQ(Snake().Left(), 1);
    EXPECT_EQ(Snake().Top(), 1);
    runtime.ActivateByUser(Game().GetForm());
    OpenFight(0.99999, 0.99999);
    EXPECT_EQ(Snake().Left(), 7215);
    EXPECT_EQ(Snake().Top(), 4785);
    struct Case {
        int left, top;
        double step;   // 0.0 right, 0.25 down, 0.5 left, 0.75 up
        int toLeft, toTop;
    };
    const Case cases[] = {
        {6914, 100, 0.0, 7214, 100}, {6915, 100, 0.0, 6915, 100},    // right while left < 6915
        {100, 4484, 0.25, 100, 4784}, {100, 4485, 0.25, 100, 4485},  // down while top < 4485
        {301, 100, 0.5, 1, 100},      {300, 100, 0.5, 300, 100},     // left while left > 300
        {100, 301, 0.75, 100, 1},     {100, 300, 0.75, 100, 300},    // up while top > 300
    };
    for (const Case& c : cases) {
        Run([&] { Snake().Move(c.left, c.top); });
        Tick(0.0, c.step);
        EXPECT_EQ(Snake().Left(), c.toLeft) << c.left << "," << c.top << " step " << c.step;
        EXPECT_EQ(Snake().Top(), c.toTop) << c.left << "," << c.top << " step " << c.step;
    }
}

TEST_F(SnakeFightTest, OnlyTheBackdropAndTheSnakeTakeShotsAndAReturnRestartsTheFight) {
    OpenFight();
    Tick();
    EXPECT_EQ(FightForm()["AmmoValue"].Caption(), "25");
    for (const char* label : {"AmmoCaption", "LifeValue", "HitsValue", "SnakeInstructions"}) {
        const auto& place = FightForm()[label].Place();
        runtime.ClickAt(FightForm(), place.left + place.width / 2, place.top + place.height / 2);
        EXPECT_EQ(Fight().Ammo(), 25) << label << " is no shot";
    }
    runtime.DblClick(Snake());
    EXPECT_EQ(Fight().Ammo(), 25) << "a double click's second click is no shot";
    Miss();
    Hit();
    EXPECT_EQ(Fight().Ammo(), 23);
    EXPECT_EQ(State().SnakeHits, 1);
    Tick();
    // Away to the game window and back: a new fight, with the last figures shown until its tick.
    runtime.ActivateByUser(Game().GetForm());
    Queue({0.0, 0.0});
    runtime.ActivateByUser(FightForm());
    EXPECT_EQ(Fight().Ammo(), 25);
    EXPECT_EQ(Fight().Life(), 10);
    EXPECT_EQ(State().SnakeHits, 0);
    EXPECT_EQ(Snake().Left(), 1);
    EXPECT_EQ(FightForm()["AmmoValue"].Caption(), "23");
    EXPECT_EQ(FightForm()["HitsValue"].Caption(), "1");
    // The window manager's close request does nothing to a window without a close box.
    runtime.CloseByUser(FightForm());
    EXPECT_TRUE(FightForm().Shown());
}

TEST_F(SnakeFightTest, EachTickSleeps30Ms) {
    OpenFight();
    for (int i = 0; i < 40; ++i) Queue({0.0, 0.0});
    backend.Wait(300);
    // Each tick holds the thread for its sleep and the next falls due meanwhile: they follow one
    // another every 30 ms. Each one here steps 300 twips to the right.
    EXPECT_EQ((Snake().Left() - 3608) / 300, 11);
}

// The digit lock

class DigitLockTest : public SideChallengesTest {
protected:
    DigitLockTest() { Goto(31, 3); }
    DigitLock& Lock() { return program->Lock(); }
    platform::Control& Box(int box) { return LockForm()["DigitBox" + std::to_string(box)]; }
    void OpenLock() {
        backend.QueueAnswer({Answer::OK});
        runtime.Click(GetScene()[Element::AtticBackground]);
    }
    std::string Digits() {
        std::string digits;
        for (int box = 1; box <= 9; ++box) digits += Box(box).Caption();
        return digits;
    }
    // Waits until the spinning box shows its own number, then stops it.
    void StopOnItsNumber() {
        const int box = Lock().SpinningBox();
        for (int tick = 0; tick < 9 && Box(box).Caption() != std::to_string(box); ++tick) backend.Wait(100);
        runtime.Click(Box(box));
    }
};

TEST_F(DigitLockTest, NineStopsOnTheirNumbersSolveTheLockIn45SpinTicks) {
    backend.boxes.clear();
    OpenLock();
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].code, 64);
    EXPECT_EQ(backend.boxes[0].title, "The Quorvane");
    EXPECT_EQ(backend.boxes[0].helpFile, "");
    EXPECT_EQ(backend.boxes[0].helpContext, 1000);
    EXPECT_EQ(Digits(), "000000000");
    const long long start = runtime.NowMs();
    for (int box = 1; box <= 9; ++box) StopOnItsNumber();
    EXPECT_EQ(runtime.NowMs() - start, 4500);
    EXPECT_EQ(Digits(), "123456789");
    EXPECT_EQ(LockForm()["SecondsLeftLabel"].Caption(), "26");
    EXPECT_FALSE(LockForm().Shown());
    EXPECT_FALSE(LockForm()["SpinTimer"].Enabled());
    EXPECT_FALSE(LockForm()["LockCountdownTimer"].Enabled());
    EXPECT_EQ(backend.boxes.size(), 1u) << "the win shows no message";
    // The game window's activation, after the handler, took the lock's result and went down.
    EXPECT_EQ(State().DigitLockSolved, 0);
    EXPECT_EQ(State().Floor, 30);
    EXPECT_EQ(State().Room, 1);

    // The digits stay: box 9 still on "9" solves the lock again with one click.
    Goto(31, 3);
    OpenLock();
    EXPECT_EQ(Digits(), "123456789");
    EXPECT_EQ(LockForm()["SecondsLeftLabel"].Caption(), "26") << "until the first countdown tick";
    runtime.Click(Box(9));
    EXPECT_EQ(State().Floor, 30);
}

TEST_F(DigitLockTest, AStopNeedsTheBoxsOwnNumberAndAnEarlierBoxSendsTheSpinBack) {
    OpenLock();
    runtime.Click(Box(1));
    EXPECT_EQ(Lock().SpinningBox(), 1) << "a box on \"0\" ignores clicks";
    backend.Wait(200);
    EXPECT_EQ(Box(1).Caption(), "2");
    runtime.Click(Box(1));
    EXPECT_EQ(Lock().SpinningBox(), 1) << "not its number";
    backend.Wait(800);
    EXPECT_EQ(Box(1).Caption(), "1") << "after 9 comes 1";
    for (int box = 1; box <= 5; ++box) StopOnItsNumber();
    backend.Wait(200);
    EXPECT_EQ(Lock().SpinningBox(), 6);
    EXPECT_EQ(Box(6).Caption(), "2");
    runtime.Click(Box(3));
    EXPECT_EQ(Lock().SpinningBox(), 4);
    backend.Wait(100);
    EXPECT_EQ(Digits(), "123152000") << "box 4 spins again from 1; box 6 keeps its digit";

    // Back from the game window: the rules again and thirty seconds again; the digits stay.
    backend.Wait(3000);
    const std::string digits = Digits();
    backend.boxes.clear();
    runtime.ActivateByUser(Game().GetForm());
    backend.QueueAnswer({Answer::OK});
    runtime.ActivateByUser(LockForm());
    EXPECT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(Lock().SecondsLeft(), 30);
    EXPECT_EQ(Lock().SpinningBox(), 1);
    EXPECT_EQ(Digits(), digits);
    runtime.CloseByUser(LockForm());
    EXPECT_TRUE(LockForm().Shown()) << "no close box: the close request does nothing";
}

TEST_F(DigitLockTest, ThirtySecondsLoseTheGameOnce) {
    State().MusicChoice = 0;
    State().SoundOn = 0;
    OpenLock();
    backend.boxes.clear();
    backend.music.clear();
    backend.Wait(29999);
    EXPECT_EQ(LockForm()["SecondsLeftLabel"].Caption(), "1");
    EXPECT_TRUE(backend.boxes.empty());
    backend.QueueAnswer({Answer::OK});
    backend.Wait(1);
    EXPECT_EQ(LockForm()["SecondsLeftLabel"].Caption(), "0");
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text, "You Lost");
    EXPECT_EQ(backend.boxes[0].code, 64);
    EXPECT_EQ(backend.boxes[0].helpFile, "");
    EXPECT_EQ(backend.boxes[0].helpContext, 1000);
    EXPECT_FALSE(Game().GetForm().Shown());
    EXPECT_FALSE(LockForm().Shown());
    EXPECT_TRUE(Menu().Shown());
    EXPECT_EQ(backend.music, kMenuStops) << "the lock sends no music command of its own";
    EXPECT_EQ(State().DigitLockSolved, 0);
    backend.Wait(5000);
    EXPECT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(LockForm()["SecondsLeftLabel"].Caption(), "0");
}

// Leaving the game

TEST_F(SideChallengesTest, LeavingTheGameHidesTheSideWindowsAndStopsTheirTimers) {
    Goto(12, 5);
    runtime.Click(GetScene()[Element::FloorSpot]);
    Queue({0.5, 0.5});
    Run([&] { program->ShowSnakeFight(); });
    Goto(31, 3);
    backend.QueueAnswer({Answer::OK});
    runtime.Click(GetScene()[Element::AtticBackground]);
    ASSERT_TRUE(Dialog().Shown() && FightForm().Shown() && LockForm().Shown());

    // Quit, declining the save.
    backend.QueueAnswer({Answer::No});
    runtime.Click(Frame("QuitButton"));
    EXPECT_TRUE(Menu().Shown());
    for (platform::Form* side : {&Dialog(), &FightForm(), &LockForm()}) {
        EXPECT_FALSE(side->Shown()) << side->Role();
        for (const auto& control : side->Controls()) {
            if (control->Kind() == platform::ControlKind::Timer) {
                EXPECT_FALSE(control->Enabled()) << control->Role();
            }
        }
    }
    backend.boxes.clear();
    backend.Wait(40000);
    EXPECT_TRUE(backend.boxes.empty()) << "no lost lock or fight after Quit";
    EXPECT_EQ(State().DigitLockSolved, 0);
}

TEST_F(DigitLockTest, AGameLeftWhileTheRulesAreOpenLeavesTheLockStopped) {
    State().PlayerName = "Mortal";
    GetScene().Timer(GameTimer::GameOverTimer).Enable();
    // The rules stay open past the Game Over, four seconds on.
    backend.QueueAnswer({Answer::OK, 5000});
    backend.QueueAnswer({Answer::OK});
    runtime.Click(GetScene()[Element::AtticBackground]);
    EXPECT_EQ(backend.boxes.back().text, "Game Over.");
    EXPECT_TRUE(Menu().Shown());
    EXPECT_FALSE(LockForm().Shown());
    EXPECT_FALSE(LockForm()["SpinTimer"].Enabled());
    EXPECT_FALSE(LockForm()["LockCountdownTimer"].Enabled());
}

}  // namespace
}  // namespace quorvane
