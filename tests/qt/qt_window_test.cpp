// The real windows on the offscreen platform: they open as their model says, and what the
// player does with mouse, keys and menus reaches the runtime and the game's handlers.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_pictures.h"

namespace quorvane::platform {
namespace {

// Forms are opened as real Qt windows, driven with simulated mouse and key input, and checked on
// both sides: the model and the widgets. The fixture attaches the runtime to the backend before
// any form exists, and Open shows a form through Dispatch and waits until its window is exposed.
// Handlers append to a shared list, so a test can compare what happened and in which order. Model
// changes after opening also go through Dispatch, and the widgets are expected to follow by the
// time it returns. The last test checks the key code mapping without a window.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() { backend.Attach(runtime); }

    // Shows the form as the game would: inside a handler.
    FormWindow& Open(Form& form) {
        runtime.Dispatch([&] { form.Show(); });
        FormWindow* window = backend.WindowOf(form);
        // The fatal ASSERT macros work only in functions that return void, so this one, which
        // returns a reference, uses EXPECT.
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    // The backend is declared first because the runtime is built on it, and so it is also
    // destroyed last of the two. Forms are locals of each test and go before both.
    QtBackend backend;
    Runtime runtime{backend};
    std::vector<std::string> heard;
};

std::string Name(const QColor& colour) { return colour.name().toStdString(); }

// Turns a place in twips into canvas pixels by whole-number division: 1800, 300 gives 120, 20.
QPoint Pixels(int xTwips, int yTwips) { return QPoint(xTwips / 15, yTwips / 15); }

TEST_F(WindowTest, AFormOpensAtItsPlaceAndSizeWithItsFrame) {
    Form form(runtime, "Form1", "Plain");
    form.SetCaption("The Quorvane");
    form.SetClientSize(300 * 15, 200 * 15);
    form.Move(30 * 15, 40 * 15);
    form.SetMaxButton(false);
    form.SetBackColor(colors::Black);
    QPixmap red(1, 1);
    red.fill(Qt::red);
    form.AddImage("Image1", "Marker", {150, 300, 150, 150}, PictureCache::Shared().AddCapture(red));
    Form bare(runtime, "Form2", "Bare");
    bare.SetClientSize(100 * 15, 50 * 15);
    bare.SetControlBox(false);
    bare.SetShowInTaskbar(false);

    FormWindow& window = Open(form);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(form.view, &window);
    EXPECT_EQ(window.windowTitle(), "The Quorvane");
    EXPECT_EQ(window.Canvas()->size(), QSize(300, 200));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "a fixed border does not resize";
    EXPECT_EQ(window.pos(), QPoint(30, 40));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QImage painted = window.Canvas()->grab().toImage();
    const auto at = [&](int x, int y) { return Name(painted.pixelColor((QPointF(x, y) * painted.devicePixelRatio()).toPoint())); };
    EXPECT_EQ(at(15, 25), Name(Qt::red)) << "the image control at 10,20";
    EXPECT_EQ(at(9, 25), Name(Qt::black));

    FormWindow& frameless = Open(bare);
    EXPECT_TRUE(frameless.windowFlags().testFlag(Qt::FramelessWindowHint)) << "no caption, no control box";
    EXPECT_EQ(frameless.windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "not in the task bar";
    // Without a title bar, its single border is its own: one pixel round the client area.
    EXPECT_EQ(frameless.Canvas()->geometry(), QRect(1, 1, 100, 50));
    EXPECT_EQ(frameless.size(), QSize(102, 52));
    EXPECT_EQ(Name(frameless.grab().toImage().pixelColor(0, 20)), Name(QColor(64, 64, 64)));

    runtime.Dispatch([&] { bare.Hide(); });
    EXPECT_FALSE(frameless.isVisible());
}

// Only what changed is painted again, and only the controls inside the part being painted are
// drawn: whatever happens, the screen must still show what a whole repaint would.
TEST_F(WindowTest, PaintingOnlyWhatChangedLeavesTheScreenAsAWholeRepaintWould) {
    const auto solid = [](Qt::GlobalColor colour) {
        QPixmap pixmap(4, 4);
        pixmap.fill(colour);
        return PictureCache::Shared().AddCapture(pixmap);
    };
    Form form(runtime, "Form1", "Scene");
    form.SetClientSize(200 * 15, 100 * 15);
    form.SetBackColor(colors::Black);
    Control& button = form.AddButton("Command1", "Go", {1500, 900, 1200, 375}, "Go");
    Control& marker = form.AddImage("Image1", "Marker", {150, 150, 300, 300}, solid(Qt::red));
    Control& caption = form.AddLabel("Label1", "Caption", {1500, 150, 1500, 300}, "One");
    // Reaches under the button from outside it.
    form.AddImage("Image2", "Wall", {0, 600, 2100, 900}, solid(Qt::blue));
    FormWindow& window = Open(form);
    const auto screenShows = [&] {
        const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return onScreen == whole;
    };
    ASSERT_TRUE(QTest::qWaitFor(screenShows));

    runtime.Dispatch([&] {
        marker.Move(900, 150);
        caption.SetCaption("Two");
    });
    EXPECT_TRUE(QTest::qWaitFor(screenShows)) << "a moved image and a new caption";
    QTest::mouseClick(window.WidgetOf(button), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor(screenShows)) << "a button's own redraw over the wall";
    runtime.Dispatch([&] { button.Disable(); });
    EXPECT_TRUE(QTest::qWaitFor(screenShows)) << "a button changed by the game";
}

TEST_F(WindowTest, AMaximisedWindowFillsTheScreenAndTheModelFollows) {
    Form form(runtime, "Form1", "Curtain");
    form.SetBorderStyle(BorderStyle::None);
    form.SetClientSize(200 * 15, 100 * 15);
    form.SetWindowState(WindowState::Maximised);
    int resizes = 0;
    form.onResize = [&] { ++resizes; };
    FormWindow& window = Open(form);
    const QSize screen = window.screen()->availableGeometry().size();
    // The size arrives through window events, so the test waits for it before reading the model.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Canvas()->size() == screen; }));
    EXPECT_EQ(form.Width(), screen.width() * 15);
    EXPECT_EQ(form.Height(), screen.height() * 15);
    // The design size was 200 by 100 pixels, and the model now has the screen's size, yet the
    // handler has run only once since opening.
    EXPECT_EQ(resizes, 1) << "following the window's size runs no resize event";

    // The player restores it: the state change enters the runtime and the design size returns.
    window.setWindowState(Qt::WindowNoState);
    // The state and the design width are read without waiting, so the model must change within the
    // call above. Only the canvas size may arrive later.
    EXPECT_EQ(form.State(), WindowState::Normal);
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(form.Width(), 200 * 15);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Canvas()->size() == QSize(200, 100); }));
}

TEST_F(WindowTest, AHiddenFullScreenWindowGivesBackItsBufferAndComesBackWhole) {
    Form form(runtime, "Form1", "Arrival");
    form.SetClientSize(200 * 15, 100 * 15);
    form.SetBorderStyle(BorderStyle::None);
    form.SetWindowState(WindowState::Maximised);
    QPixmap red(1, 1);
    red.fill(Qt::red);
    form.AddImage("Image1", "Picture", {150, 150, 300, 300}, PictureCache::Shared().AddCapture(red));
    FormWindow& window = Open(form);
    EXPECT_NE(window.backingStore(), nullptr);

    runtime.Dispatch([&] { form.Hide(); });
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.backingStore(), nullptr) << "a hidden window that fills the screen keeps no buffer";

    runtime.Dispatch([&] { form.Show(); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize screen = window.screen()->availableGeometry().size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Canvas()->size() == screen; }));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
        return onScreen.pixelColor(Pixels(300, 300)) == QColor(Qt::red);
    })) << "shown again, it paints its picture";
}

// A capture (the desktop the curtain lifts) is held packed while no shown window draws it, and
// drawn again as taken.
TEST_F(WindowTest, ACaptureNoShownWindowDrawsIsPackedAndComesBackAsTaken) {
    QImage pattern(64, 48, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pattern.height(); ++y) {
        for (int x = 0; x < pattern.width(); ++x) pattern.setPixelColor(x, y, QColor(x * 4, y * 5, (x * y) % 256));
    }
    PictureCache& pictures = PictureCache::Shared();
    const std::string lifted = pictures.AddCapture(QPixmap::fromImage(pattern));
    const std::string kept = pictures.AddCapture(QPixmap::fromImage(pattern));
    Form curtain(runtime, "Form1", "Curtain");
    curtain.SetClientSize(100 * 15, 60 * 15);
    curtain.AddImage("Image1", "Capture", {0, 0, 0, 0}, lifted, false);
    Form other(runtime, "Form2", "Other");
    other.SetClientSize(100 * 15, 60 * 15);
    other.Move(0, 80 * 15);
    other.AddImage("Image1", "Capture", {0, 0, 0, 0}, kept, false);
    Open(other);
    FormWindow& window = Open(curtain);

    runtime.Dispatch([&] { curtain.Hide(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.Packed(lifted); })) << "no shown window draws it";
    EXPECT_FALSE(pictures.Packed(kept)) << "a shown window still draws it";
    EXPECT_EQ(pictures.OwnSize(lifted), QSizeF(64, 48));

    runtime.Dispatch([&] { curtain.Show(); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return onScreen.copy(0, 0, 64, 48) == pattern.convertToFormat(QImage::Format_RGB32);
    })) << "shown again, it draws every pixel as taken";
    EXPECT_FALSE(pictures.Packed(lifted));
}

TEST_F(WindowTest, ARealClickRoutesThroughTheStackingOrder) {
    Form form(runtime, "Form1", "Scene");
    form.SetClientSize(200 * 15, 100 * 15);
    // In pixels, HiddenFront covers 0 to 59 across, DisabledFront 100 to 159, and Back 0 to 199
    // behind them both, all 60 high. The shape lies below them, from row 80.
    Control& hiddenFront = form.AddImage("Image1", "HiddenFront", {0, 0, 900, 900});
    Control& disabledFront = form.AddImage("Image2", "DisabledFront", {1500, 0, 900, 900});
    Control& back = form.AddImage("Image3", "Back", {0, 0, 3000, 900});
    form.AddShape("Shape1", "Outline", {0, 1200, 900, 300});
    hiddenFront.onClick = [&] { heard.push_back("hidden"); };
    disabledFront.onClick = [&] { heard.push_back("disabled"); };
    back.onClick = [&] { heard.push_back("back"); };
    hiddenFront.Hide();
    disabledFront.Disable();
    FormWindow& window = Open(form);

    QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, Pixels(300, 300));    // the hidden one lets it through
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, Pixels(1800, 300));   // the disabled one takes it, and nothing
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, Pixels(2700, 300));   // only the back one there
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, Pixels(300, 1300));   // shapes take no clicks
    QTest::mouseClick(window.Canvas(), Qt::RightButton, {}, Pixels(2700, 300));  // a right click is no click
    // Only the first and third clicks are heard. The second shows the difference between hiding
    // and disabling: a disabled control still blocks the one behind it.
    EXPECT_EQ(heard, (std::vector<std::string>{"back", "back"}));
}

TEST_F(WindowTest, WhereATargetMovesBetweenPressAndReleaseThePressSaysWhatWasClicked) {
    Form form(runtime, "Form1", "Fight");
    form.SetClientSize(200 * 15, 100 * 15);
    Control& target = form.AddImage("Image1", "Target", {0, 0, 900, 900});
    Control& still = form.AddImage("Image2", "Still", {1800, 0, 900, 900});
    target.onClick = [&] { heard.push_back("hit"); };
    still.onClick = [&] { heard.push_back("still"); };
    form.onClick = [&] { heard.push_back("miss"); };
    FormWindow& window = Open(form);
    QWidget* canvas = window.Canvas();

    // Pressed on the target, which steps away before the release: a hit.
    QTest::mousePress(canvas, Qt::LeftButton, {}, Pixels(300, 300));
    runtime.Dispatch([&] { target.Move(900, 0); });
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, Pixels(300, 300));
    // Pressed beside it, and it steps under the pointer: a miss.
    QTest::mousePress(canvas, Qt::LeftButton, {}, Pixels(300, 300));
    runtime.Dispatch([&] { target.Move(0, 0); });
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, Pixels(300, 300));
    // Nothing moved: pressed on one, released on another, no click at all.
    QTest::mousePress(canvas, Qt::LeftButton, {}, Pixels(300, 300));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, Pixels(2100, 300));
    EXPECT_EQ(heard, (std::vector<std::string>{"hit", "miss"}));
}

TEST_F(WindowTest, TheBackgroundTakesClicksAndADoubleClicksSecondClickIsNone) {
    Form form(runtime, "Form1", "Fight");
    form.SetClientSize(200 * 15, 100 * 15);
    form.AddLabel("Label1", "Tally", {1500, 0, 900, 900}, "Ammo:");
    Control& target = form.AddImage("Image1", "Target", {0, 0, 900, 900});
    target.onClick = [&] { heard.push_back("hit"); };
    form.onClick = [&] { heard.push_back("miss"); };
    FormWindow& window = Open(form);
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    const auto at = [&](int x, int y) { return window.Canvas()->mapTo(&window, Pixels(x, y)); };

    QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, Pixels(2700, 1200));
    QTest::mouseClick(window.Canvas(), Qt::LeftButton, {}, Pixels(1800, 300));   // the label: nothing
    // Through the window system, as the player's mouse comes: press, release, press, double click.
    QTest::mouseDClick(handle, Qt::LeftButton, {}, at(2700, 1200));
    QTest::mouseDClick(handle, Qt::LeftButton, {}, at(300, 300));
    EXPECT_EQ(heard, (std::vector<std::string>{"miss", "miss", "hit"}));
}

TEST_F(WindowTest, APasswordBoxShowsItsOwnCharacter) {
    Form form(runtime, "Form11", "Dialog");
    form.SetClientSize(200 * 15, 100 * 15);
    Control& password = form.AddTextBox("Text1", "PasswordBox", {0, 0, 1500, 375});
    password.SetPasswordChar('*');
    FormWindow& window = Open(form);
    auto* box = dynamic_cast<QLineEdit*>(window.WidgetOf(password));
    ASSERT_TRUE(box);
    runtime.Dispatch([&] { password.SetFocus(); });
    QTest::keyClicks(box, "k37");
    EXPECT_EQ(password.Text(), "k37");
    EXPECT_EQ(box->displayText(), "***");
}

TEST_F(WindowTest, ButtonsTakeClicksAndTheirKeysGoToTheGameFirst) {
    Form form(runtime, "Form1", "Game");
    form.SetClientSize(200 * 15, 100 * 15);
    Control& quit = form.AddButton("Command6", "QuitButton", {0, 0, 1200, 375}, "&Quit");
    quit.onClick = [&] { heard.push_back("click"); };
    quit.onKeyDown = [&](int code, int shift) { heard.push_back("key " + std::to_string(code) + " " + std::to_string(shift)); };
    FormWindow& window = Open(form);
    auto* button = dynamic_cast<QPushButton*>(window.WidgetOf(quit));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "&Quit");
    // 1200 by 375 twips, divided by 15, is 80 by 25 pixels.
    EXPECT_EQ(button->geometry(), QRect(0, 0, 80, 25));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(form.Focus(), &quit) << "the click took the focus there";
    QTest::keyClick(button, Qt::Key_8, Qt::KeypadModifier);
    QTest::keyClick(button, Qt::Key_Space);
    // A simulated key click is a press and a release. Space is therefore heard as key 32 on the
    // press and as a click on the release, after the game has seen the key. Keypad 8 arrives as
    // 104, not 56, which is the code of the 8 in the top row.
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "key 104 0", "key 32 0", "click"}))
        << "a keypad move reaches the game and presses nothing; Space presses once";

    heard.clear();
    // Disabling the model must reach the Qt button, which then drops the mouse click before any
    // handler runs.
    runtime.Dispatch([&] { quit.Disable(); });
    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(heard.empty());
}

TEST_F(WindowTest, TextAndListBoxesTakeTheirKeysAfterTheGameHasSeenThem) {
    Form form(runtime, "Form1", "Prompt");
    form.SetClientSize(200 * 15, 150 * 15);
    Control& name = form.AddTextBox("Text1", "NameBox", {0, 0, 1500, 375});
    Control& items = form.AddListBox("List1", "Items", {0, 600, 1500, 1200});
    items.AddItem("Laundry Key");
    items.AddItem("Door Key #1");
    std::vector<int> codes;
    name.onKeyDown = [&](int code, int) { codes.push_back(code); };
    FormWindow& window = Open(form);
    auto* box = dynamic_cast<QLineEdit*>(window.WidgetOf(name));
    auto* list = dynamic_cast<QListWidget*>(window.WidgetOf(items));
    ASSERT_TRUE(box && list);

    runtime.Dispatch([&] { name.SetFocus(); });
    EXPECT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "Abe");
    EXPECT_EQ(name.Text(), "Abe");
    // Codes name keys, not characters: the small b and e give 66 and 69, the codes of their
    // capitals. The handler sees each key and the text still arrives in the box, so listening does
    // not use the key up.
    EXPECT_EQ(codes, (std::vector<int>{65, 66, 69}));

    // A list draws its rows on its viewport, so the click is sent there, at the centre of the
    // first row, rather than to the list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(items.ListIndex(), 0);
    // The arrow key is handled by the Qt list, and the new row must find its way back to the
    // model's index.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(items.ListIndex(), 1);
    runtime.Dispatch([&] { items.RemoveItem(0); });
    EXPECT_EQ(list->count(), 1);
}

// Qt offers a key event that a widget ignores to its parent. If Shift travelled on to the window
// and moved the focus, the letters typed next would miss the box.
TEST_F(WindowTest, AKeyTheTextBoxIgnoresLeavesTheFocusInTheBox) {
    Form form(runtime, "Form3", "NamePrompt");
    form.SetClientSize(200 * 15, 100 * 15);
    Control& name = form.AddTextBox("Text1", "NameBox", {0, 0, 1500, 375});
    FormWindow& window = Open(form);
    auto* box = dynamic_cast<QLineEdit*>(window.WidgetOf(name));
    ASSERT_TRUE(box);
    runtime.Dispatch([&] { name.SetFocus(); });
    // Shift comes before a capital; the box ignores it, and it must not reach the window.
    QTest::keyClick(box, Qt::Key_Shift);
    EXPECT_EQ(form.Focus(), &name);
    EXPECT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "Ann");
    EXPECT_EQ(name.Text(), "Ann");
}

TEST_F(WindowTest, MenusShowTheModelAndAChosenItemEntersTheRuntime) {
    Form form(runtime, "Form1", "Game");
    form.SetClientSize(200 * 15, 100 * 15);
    Control& file = form.AddMenu("mnuFile", "&File");
    Control& save = form.AddMenu("mnuFileSave", "&Save Game", &file, "Ctrl+S");
    Control& options = form.AddMenu("mnuOptions", "&Options");
    Control& thunder = form.AddMenu("mnuOptionsThunder", "&Thunder", &options, "F2");
    save.onClick = [&] { heard.push_back("save"); };
    // The handler changes the check mark in the model itself; choosing the item is not expected to
    // do so for it.
    thunder.onClick = [&] { thunder.SetChecked(!thunder.Checked()); };
    FormWindow& window = Open(form);
    ASSERT_TRUE(window.MenuBar()->isVisible());
    // The client height excludes the menu bar, so the window has to be taller than 100 pixels to
    // hold both.
    EXPECT_EQ(window.Canvas()->height(), 100) << "the client area lies below the menu bar";

    QAction* saveAction = window.ActionOf(save);
    QAction* thunderAction = window.ActionOf(thunder);
    ASSERT_TRUE(saveAction && thunderAction);
    EXPECT_EQ(saveAction->text(), "&Save Game");
    EXPECT_EQ(saveAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_FALSE(thunderAction->isChecked());

    saveAction->trigger();
    EXPECT_EQ(heard, std::vector<std::string>{"save"});
    QTest::keyClick(&window, Qt::Key_F2);
    EXPECT_TRUE(thunder.Checked()) << "the shortcut chose the item";
    // One choice must leave model and action both checked. If the mark were flipped twice on
    // either side, the two would disagree.
    EXPECT_TRUE(thunderAction->isChecked());
    runtime.Dispatch([&] { save.Disable(); });
    EXPECT_FALSE(saveAction->isEnabled());
}

TEST_F(WindowTest, KeysOnTheWindowAndTheCloseBoxGoToTheGame) {
    Form form(runtime, "Form1", "Game");
    form.SetClientSize(200 * 15, 100 * 15);
    form.onKeyDown = [&](int code, int shift) { heard.push_back("key " + std::to_string(code) + " " + std::to_string(shift)); };
    form.onClose = [&] { heard.push_back("close"); };
    FormWindow& window = Open(form);
    // Given a Shift modifier, QTest presses the Shift key first, so two key-downs are expected: 16
    // for Shift, then 100 for keypad 4, both with shift state 1.
    QTest::keyClick(&window, Qt::Key_4, Qt::KeypadModifier | Qt::ShiftModifier);
    // The close handler only records the call and does not hide the form, so the window must still
    // be there afterwards.
    window.close();
    EXPECT_EQ(heard, (std::vector<std::string>{"key 16 1", "key 100 1", "close"})) << "Shift has a key-down of its own";
    EXPECT_TRUE(window.isVisible()) << "the game decides what closing does";
}

TEST_F(WindowTest, AClickOnAnotherShownWindowActivatesItBeforeTheClick) {
    Form game(runtime, "Form1", "Game");
    game.SetClientSize(200 * 15, 100 * 15);
    Control& view = game.AddImage("Image1", "View", {0, 0, 3000, 1500});
    Form side(runtime, "Form2", "Side");
    side.SetClientSize(100 * 15, 100 * 15);
    // The second window starts at pixel 300, to the right of the first one's 200 pixel client
    // area. Opened last, it is the active one when the click comes.
    side.Move(300 * 15, 0);
    game.onActivate = [&] { heard.push_back("activate game"); };
    side.onActivate = [&] { heard.push_back("activate side"); };
    view.onClick = [&] { heard.push_back("click game"); };
    FormWindow& gameWindow = Open(game);
    Open(side);
    ASSERT_EQ(runtime.Active(), &side);
    // Opening both forms has already run activation handlers; clearing leaves only what the click
    // causes.
    heard.clear();

    QTest::mouseClick(gameWindow.Canvas(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(runtime.Active(), &game);
    EXPECT_EQ(heard, (std::vector<std::string>{"activate game", "click game"}));
}

TEST(KeyCodeTest, KeysGiveTheDesktopsVirtualKeyCodes) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // Keypad digits are 96 plus the digit, top row digits their character codes, and letters their
    // capitals. Arrows give the same code with or without the keypad modifier, and both Enter keys
    // give 13. Function keys count up from 112, so F12 is 112 + 11 = 123. An exclamation mark is
    // reported as the 1 key, 49, and a key without a code gives 0.
    const Case cases[] = {
        {Qt::Key_8,     Qt::KeypadModifier, 104},  {Qt::Key_2, Qt::KeypadModifier, 98},
        {Qt::Key_0,     Qt::KeypadModifier, 96},   {Qt::Key_8, Qt::NoModifier, 56},
        {Qt::Key_Up,    Qt::KeypadModifier, 38},   {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Down,  Qt::NoModifier, 40},       {Qt::Key_Right, Qt::KeypadModifier, 39},
        {Qt::Key_A,     Qt::ShiftModifier, 65},    {Qt::Key_Z, Qt::NoModifier, 90},
        {Qt::Key_F1,    Qt::NoModifier, 112},      {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Return, Qt::NoModifier, 13},      {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},      {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Clear, Qt::KeypadModifier, 12},   {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Eacute, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyCode(c.key, c.modifiers), c.code) << "Qt key 0x" << std::hex << c.key;
    }
    // Shift counts 1, Control 2 and Alt 4, so Shift with Alt is 5. The keypad modifier adds
    // nothing, which leaves Control at 2.
    EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ShiftState(Qt::ControlModifier | Qt::KeypadModifier), 2);
}

}  // namespace
}  // namespace quorvane::platform
