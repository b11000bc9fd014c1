// The form runtime's rules of time, activation, clicks, loading and boxes, on virtual time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"

namespace quorvane::platform {
namespace {

// The backend is declared before the runtime because the runtime's initializer takes it by
// reference. Googletest builds a new fixture for each test, so neither queued answers nor virtual
// time carry over.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() { backend.Attach(runtime); }
    HeadlessBackend backend;
    Runtime runtime{backend};
};

// Each expected time is virtual milliseconds since the fixture was built, so the numbers are exact
// and don't depend on the speed of the machine.
TEST_F(RuntimeTest, TimerKeepsItsPhaseAndFiresOnceWhenBehind) {
    Form form(runtime, "Form1", "Window");
    std::vector<long long> ticks;
    Control& timer = form.AddTimer("Timer1", "Ticker", 100, true);
    timer.onTick = [&] { ticks.push_back(runtime.NowMs()); };
    runtime.Dispatch([&] { form.Show(); });

    backend.Wait(250);
    EXPECT_EQ(ticks, (std::vector<long long>{100, 200}));

    // Enabling a running timer keeps its phase.
    runtime.Dispatch([&] { timer.Enable(); });
    // Now 310. The tick at 300 shows that the second Enable changed nothing: a restart at 250
    // would have put the next tick at 350.
    backend.Wait(60);
    EXPECT_EQ(ticks.back(), 300);

    // Disabling and enabling again starts a new interval.
    backend.Wait(10);   // now 320
    runtime.Dispatch([&] { timer.Disable(); timer.Enable(); });
    // The interval restarted at 320, so the next tick is due at 420, exactly where this wait ends;
    // a tick due at the last moment of a wait still fires.
    backend.Wait(100);
    EXPECT_EQ(ticks.back(), 420);

    // A handler that holds the thread for 350 ms: the overdue timer fires once, then on its phase.
    Control& blocker = form.AddTimer("Timer2", "Blocker", 1000, false);
    blocker.onTick = [&] { runtime.Sleep(350); };
    ticks.clear();
    runtime.Dispatch([&] { blocker.Enable(); });   // due at 1420
    backend.Wait(1100);                            // now 1520
    // Both timers are due at 1420. The ticker records its tick, then the blocker sleeps until
    // 1770, past the end of the wait. The ticks due at 1520, 1620 and 1720 collapse into the
    // single one at 1770.
    EXPECT_EQ(ticks, (std::vector<long long>{520, 620, 720, 820, 920, 1020, 1120, 1220, 1320, 1420, 1770}));
}

TEST_F(RuntimeTest, ARoundOfTicksEndsWithWhatWasDueWhenItBegan) {
    Form form(runtime, "Form1", "Fight");
    int ticks = 0;
    // Due again before its own sleep is over: each round must still come to an end.
    form.AddTimer("Timer1", "Quick", 1, true).onTick = [&] {
        if (++ticks == 100) form["Quick"].Disable();
        runtime.Sleep(30);
    };
    runtime.Dispatch([&] { form.Show(); });
    backend.Sleep(1);
    runtime.FireDueTimers();
    EXPECT_EQ(ticks, 1);
    runtime.FireDueTimers();
    EXPECT_EQ(ticks, 2);
}

TEST_F(RuntimeTest, TimersTickWhileAModalBoxWaits) {
    Form form(runtime, "Form1", "Window");
    int ticks = 0;
    form.AddTimer("Timer1", "Ticker", 1000, true).onTick = [&] { ++ticks; };
    Control& button = form.AddButton("Command1", "Ask", {0, 0, 100, 100}, "Ask");
    Answer answer = Answer::Cancel;
    button.onClick = [&] { answer = runtime.MsgBox("Sure?", 36, "Title"); };
    runtime.Dispatch([&] { form.Show(); });

    // Queued before the click, because the box opens inside the click handler and the click
    // returns only once it is answered. The answer comes after 3500 ms, which leaves room for
    // ticks at 1000, 2000 and 3000.
    backend.QueueAnswer({Answer::Yes, 3500});
    runtime.Click(button);
    EXPECT_EQ(answer, Answer::Yes);
    EXPECT_EQ(ticks, 3);
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].title, "Title");
}

TEST_F(RuntimeTest, ActivationRunsAfterTheHandlerForTheWindowLeftActive) {
    Form game(runtime, "Form5", "Game");
    Form side(runtime, "Form7", "Side");
    Form other(runtime, "Form8", "Other");
    std::vector<std::string> order;
    // Starts at a value that flag never takes, so an activation that never ran can't pass for one
    // that read flag.
    int flagWhenActivated = -1;
    int flag = 0;
    game.onActivate = [&] { order.push_back("game"); flagWhenActivated = flag; };
    side.onActivate = [&] { order.push_back("side"); };
    other.onActivate = [&] { order.push_back("other"); };

    runtime.Dispatch([&] { game.Show(); });
    runtime.Dispatch([&] { side.Show(); });
    EXPECT_EQ(order, (std::vector<std::string>{"game", "side"}));

    // The side window sets its result and hides in one handler; the game window's activation,
    // which runs only afterwards, finds the result.
    Control& done = side.AddButton("Command1", "Done", {0, 0, 10, 10}, "Done");
    // Hiding before setting the flag is the point of this order: if Hide ran the game window's
    // activation at once, it would read 0 instead of 1.
    done.onClick = [&] {
        side.Hide();
        flag = 1;
    };
    runtime.Click(done);
    EXPECT_EQ(order.back(), "game");
    EXPECT_EQ(flagWhenActivated, 1);
    EXPECT_EQ(runtime.Active(), &game);

    // Two windows shown in one handler: the last one shown is active, and only it is activated.
    order.clear();
    runtime.Dispatch([&] {
        side.Show();
        other.Show();
    });
    EXPECT_EQ(order, (std::vector<std::string>{"other"}));

    // The player clicks a window behind: it is activated; clicking the active one does nothing.
    runtime.ActivateByUser(game);
    // The repeated call finds the window already active, so "game" appears only once in the list
    // below.
    runtime.ActivateByUser(game);
    EXPECT_EQ(order, (std::vector<std::string>{"other", "game"}));
}

TEST_F(RuntimeTest, ClicksGoToTheFrontmostVisibleControl) {
    Form form(runtime, "Form1", "Window");
    std::vector<std::string> clicks;
    // Controls added earlier lie in front of later ones. The three areas are nested, so (50, 50)
    // lies in all of them, (150, 150) in the back image and the frame, and (250, 250) in the frame
    // alone.
    Control& front = form.AddImage("Image1", "Front", {0, 0, 100, 100});
    Control& back = form.AddImage("Image2", "Back", {0, 0, 200, 200});
    Control& frame = form.AddShape("Shape1", "Frame", {0, 0, 300, 300});
    front.onClick = [&] { clicks.push_back("front"); };
    back.onClick = [&] { clicks.push_back("back"); };
    runtime.Dispatch([&] { form.Show(); });

    runtime.ClickAt(form, 50, 50);
    runtime.ClickAt(form, 150, 150);
    runtime.ClickAt(form, 250, 250);   // shapes never take the mouse
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));

    // A disabled control in front swallows the click; a hidden one lets it through.
    front.Disable();
    runtime.ClickAt(form, 50, 50);
    // The count stays at 2: the disabled image runs no handler of its own and doesn't pass the
    // click to the image behind it.
    EXPECT_EQ(clicks.size(), 2u);
    front.Hide();
    runtime.ClickAt(form, 50, 50);
    EXPECT_EQ(clicks.back(), "back");

    // Stacking changes move the order for good.
    front.Show();
    front.Enable();
    back.BringToFront();
    runtime.ClickAt(form, 50, 50);
    EXPECT_EQ(clicks.back(), "back");
    (void)frame;
}

TEST_F(RuntimeTest, AClickWhereNoControlTakesItGoesToTheWindowsBackground) {
    Form form(runtime, "Form1", "Window");
    std::vector<std::string> clicks;
    form.AddLabel("Label1", "Tally", {0, 0, 100, 100}, "Ammo:");
    form.AddImage("Image1", "Target", {0, 0, 200, 200}).onClick = [&] { clicks.push_back("target"); };
    form.onClick = [&] { clicks.push_back("background"); };
    runtime.Dispatch([&] { form.Show(); });

    runtime.ClickAt(form, 50, 50);     // a label without a handler swallows it
    runtime.ClickAt(form, 150, 150);
    runtime.ClickAt(form, 250, 250);
    EXPECT_EQ(clicks, (std::vector<std::string>{"target", "background"}));
}

TEST_F(RuntimeTest, ReloadingAWindowStartsAgainFromItsDesign) {
    Form form(runtime, "Form1", "Window");
    // Set before the first Show, so this caption belongs to the design that a reload brings back.
    form.SetCaption("Designed");
    Control& image = form.AddImage("Image1", "Picture", {10, 20, 30, 40}, "Door");
    Control& other = form.AddImage("Image2", "Other", {0, 0, 5, 5});
    int loads = 0, resizes = 0;
    form.onLoad = [&] { ++loads; };
    form.onResize = [&] { ++resizes; };
    runtime.Dispatch([&] { form.Show(); });
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(resizes, 1);

    // Changes one thing of each kind that the reload must undo: visibility, place, picture,
    // stacking order and caption. Hide and Show alone don't unload the window.
    runtime.Dispatch([&] {
        image.Hide();
        image.Move(99, 99);
        image.SetPicture("Other");
        other.BringToFront();
        form.SetCaption("Changed");
        form.Hide();
        form.Show();   // shown again unchanged: no resize
    });
    EXPECT_EQ(resizes, 1);

    // Unload drops the changed state, so this Show loads the window afresh and runs both the load
    // and the resize handler a second time.
    runtime.Dispatch([&] {
        form.Unload();
        form.Show();
    });
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(resizes, 2);
    EXPECT_TRUE(image.Visible());
    EXPECT_EQ(image.Place(), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(image.Picture(), "Door");
    // The first image was added first, so it is in front again although the other one was raised
    // above it.
    EXPECT_EQ(form.StackingOrder().front(), &image);
    EXPECT_EQ(form.Caption(), "Designed");
}

// A code is a sum of parts: 36 is 32 for the question icon plus 4 for Yes and No, 51 is 48 plus 3,
// and 292 adds 256 to 36 to make the second button the default.
TEST(BoxStyleTest, CodesMapToButtonsIconsAndDefault) {
    struct Case {
        int code;
        Buttons buttons;
        Icon icon;
        bool secondDefault;
    };
    const Case cases[] = {
        {0, Buttons::OK, Icon::None, false},           {36, Buttons::YesNo, Icon::Question, false},
        {48, Buttons::OK, Icon::Exclamation, false},   {51, Buttons::YesNoCancel, Icon::Exclamation, false},
        {64, Buttons::OK, Icon::Information, false},   {292, Buttons::YesNo, Icon::Question, true},
    };
    for (const Case& c : cases) {
        const BoxStyle style = BoxStyle::FromCode(c.code);
        EXPECT_EQ(style.buttons, c.buttons) << c.code;
        EXPECT_EQ(style.icon, c.icon) << c.code;
        EXPECT_EQ(style.secondButtonDefault, c.secondDefault) << c.code;
    }
}

// The extension is added only to a name that has none, so "mine" becomes "mine.qrv" while
// "mine.old" stays as typed. Queued replies are used in order, and an empty one stands for Cancel.
TEST_F(RuntimeTest, FileDialogAddsTheDefaultExtensionAndReportsCancel) {
    FileDialogRequest request{FileDialogMode::Save, "*.qrv", "Quorvane Files (*.qrv)|*.qrv|", ".qrv", "Save Game"};
    backend.QueueFile(std::string("games/mine"));
    backend.QueueFile(std::string("games/mine.old"));
    backend.QueueFile(std::nullopt);
    EXPECT_EQ(runtime.FileDialog(request), "games/mine.qrv");
    EXPECT_EQ(runtime.FileDialog(request), "games/mine.old");
    EXPECT_EQ(runtime.FileDialog(request), std::nullopt);
}

TEST_F(RuntimeTest, EndStopsTheRunningHandlersAndEveryLaterEvent) {
    Form form(runtime, "Form1", "Window");
    Control& quit = form.AddButton("Command1", "Quit", {0, 0, 10, 10}, "Quit");
    bool after = false;
    quit.onClick = [&] {
        runtime.End();
        // Not reached: End doesn't return to the handler that called it, though the Click in the
        // test body does return.
        after = true;
    };
    int ticks = 0;
    form.AddTimer("Timer1", "Ticker", 10, true).onTick = [&] { ++ticks; };
    runtime.Dispatch([&] { form.Show(); });
    runtime.Click(quit);
    // Long enough for ten ticks of the 10 ms timer, had the program still been running.
    backend.Wait(100);
    EXPECT_FALSE(after);
    EXPECT_TRUE(runtime.Ended());
    EXPECT_TRUE(backend.exited);
    EXPECT_EQ(ticks, 0);
}

TEST_F(RuntimeTest, AWindowWithoutACloseBoxIgnoresACloseRequest) {
    Form boxed(runtime, "Form1", "Boxed");
    Form bare(runtime, "Form2", "Bare");
    bare.SetControlBox(false);
    int closes = 0;
    bare.onClose = [&] { ++closes; };
    runtime.Dispatch([&] { boxed.Show(); bare.Show(); });

    runtime.CloseByUser(bare);
    EXPECT_TRUE(bare.Shown());
    EXPECT_EQ(closes, 0);
    runtime.CloseByUser(boxed);
    EXPECT_FALSE(boxed.Loaded());
}

TEST_F(RuntimeTest, RandomDrawsStayBelowOne) {
    backend.QueueRandom(0.999);
    EXPECT_LT(runtime.Rnd(), 1.0);
    runtime.Randomize(43200.5);
    for (int i = 0; i < 10000; ++i) {
        const double value = runtime.Rnd();
        // ASSERT stops at the first draw outside the range from 0 up to but not including 1,
        // instead of reporting up to 10000 failures.
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

// What a player hears: a sound whose name no media file answers is the desktop's beep.
TEST_F(RuntimeTest, ASoundIsRecordedOnlyWhenAMediaFileAnswersItsName) {
    namespace fs = std::filesystem;
    char folder[] = "/tmp/quorvane-sound-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    std::ofstream("Own.WAV") << "RIFF";
    fs::create_directory("Folder.wav");
    struct Case {
        const char* name;
        bool heard;
    };
    const Case cases[] = {
        {"Thunder.wav", true},   // the game's own, spelled in another case
        {"own.wav", true},       // the current folder's
        {"Quor9.Wav", false},    // no such file
        {"Folder.wav", false},   // a folder
        {"", false},
        {folder, false},         // a folder named by its path, as the program's folder is
    };
    for (const Case& c : cases) {
        backend.sounds.clear();
        backend.beeps = 0;
        runtime.PlaySound(c.name);
        EXPECT_EQ(backend.sounds, c.heard ? std::vector<std::string>{c.name} : std::vector<std::string>{}) << c.name;
        EXPECT_EQ(backend.beeps, c.heard ? 0 : 1) << c.name;
    }
    fs::current_path(previous);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace quorvane::platform
