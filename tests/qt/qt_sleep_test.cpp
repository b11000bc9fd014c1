// A sleep inside a handler on the real backend: what changed is on screen before the thread
// waits, and only that is painted; a box keeps the player's eye while windows change behind it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <vector>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_pictures.h"

namespace quorvane::platform {
namespace {

// The regions of the paints a widget gets.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

class SleepTest : public ::testing::Test {
protected:
    SleepTest() { backend.Attach(runtime); }

    FormWindow& Open(Form& form) {
        runtime.Dispatch([&] { form.Show(); });
        FormWindow* window = backend.WindowOf(form);
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(20);
        return *window;
    }

    QtBackend backend;
    Runtime runtime{backend};
};

TEST_F(SleepTest, ASleepPaintsWhatTheHandlerChangedAndNoMore) {
    Form form(runtime, "Form7", "Cab");
    form.SetClientSize(400 * 15, 300 * 15);
    QPixmap wall(40, 30);
    wall.fill(Qt::darkRed);
    Control& leaf = form.AddShape("Shape1", "Leaf", {100 * 15, 50 * 15, 2 * 15, 150 * 15});
    leaf.SetFilled(true);
    form.AddImage("Image1", "Wall", {0, 0, 400 * 15, 300 * 15}, PictureCache::Shared().AddCapture(wall));
    Control& options = form.AddMenu("mnuOptions", "&Options");
    form.AddMenu("mnuOptionsElev", "Ex&it Elevator ", &options);
    FormWindow& window = Open(form);
    PaintRecorder paints(*window.Canvas());
    PaintRecorder menuPaints(*window.MenuBar());

    std::vector<QRegion> beforeTheWait;
    runtime.Dispatch([&] {
        leaf.SetPlace({100 * 15, 50 * 15, 4 * 15, 150 * 15});
        runtime.Sleep(0);
        beforeTheWait = paints.regions;
    });
    ASSERT_EQ(beforeTheWait.size(), 1u) << "painted before the sleep returned";
    const QRect painted = beforeTheWait[0].boundingRect();
    EXPECT_TRUE(painted.contains(QRect(100, 50, 4, 150)));
    EXPECT_LE(painted.width(), 10) << "the leaf's few pixels, not the window";
    EXPECT_LE(painted.height(), 160);
    EXPECT_TRUE(menuPaints.regions.empty()) << "the menu bar did not change";
}

TEST_F(SleepTest, AWindowActivatedBehindABoxComesForwardWhenTheBoxCloses) {
    Form game(runtime, "Form5", "Game");
    game.SetClientSize(200 * 15, 100 * 15);
    Form cab(runtime, "Form7", "Cab");
    cab.SetClientSize(200 * 15, 100 * 15);
    Control& timer = cab.AddTimer("Timer5", "RidePhaseTimer", 10, false);
    timer.onTick = [&] {
        timer.Disable();
        cab.Hide();
    };
    FormWindow& gameWindow = Open(game);
    Open(cab);
    bool boxShownAfterTheHide = false;
    bool gameActiveBehindTheBox = true;
    QTimer::singleShot(200, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        boxShownAfterTheHide = box && box->isVisible() && !cab.Shown();
        gameActiveBehindTheBox = gameWindow.isActiveWindow();
        if (box) box->accept();
    });
    runtime.Dispatch([&] {
        timer.Enable();
        runtime.MsgBox("Game Over.", 64, "The Quorvane");
    });
    EXPECT_TRUE(boxShownAfterTheHide);
    EXPECT_FALSE(gameActiveBehindTheBox);
    EXPECT_EQ(runtime.Active(), &game);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&gameWindow));
}

}  // namespace
}  // namespace quorvane::platform
