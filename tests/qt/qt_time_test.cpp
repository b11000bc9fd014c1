// The runtime's time on the real backend: ticks leave the event loop its turn, so the window
// system shows a window between the ticks of a timer that is always behind.
#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <vector>

#include "platform/qt/qt_backend.h"

namespace quorvane::platform {
namespace {

// Counts the paints of a widget that the event loop makes, not those a handler makes itself
// before it sleeps.
class EventLoopPaints : public QObject {
public:
    explicit EventLoopPaints(QWidget& widget) { widget.installEventFilter(this); }
    int Count() const { return count_; }
    bool inHandler = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !inHandler) ++count_;
        return false;
    }

private:
    int count_ = 0;
};

TEST(QtTimeTest, ATimerAlwaysBehindLetsTheWindowPaintBetweenItsTicks) {
    QtBackend backend;
    Runtime runtime(backend);
    backend.Attach(runtime);
    Form form(runtime, "Form1", "Fading");
    form.SetClientSize(200 * 15, 100 * 15);
    Control& title = form.AddLabel("Label1", "Title", {0, 0, 3000, 600}, "Title");
    // As a fade is written: a 1-ms timer whose every tick holds the thread for 30 ms, so it is
    // due again as soon as it returns.
    Control& fade = form.AddTimer("Timer1", "Fade", 1, true);
    std::vector<int> paintsAtTick;
    EventLoopPaints* paints = nullptr;
    fade.onTick = [&] {
        paints->inHandler = true;
        paintsAtTick.push_back(paints->Count());
        runtime.Sleep(30);
        title.SetForeColor(Color::Rgb(static_cast<int>(paintsAtTick.size()) * 20, 0, 0));
        if (paintsAtTick.size() == 8) fade.Disable();
        paints->inHandler = false;
    };
    runtime.Dispatch([&] {
        form.Show();
        FormWindow* window = backend.WindowOf(form);
        ASSERT_NE(window, nullptr);
        paints = new EventLoopPaints(*window->Canvas());
        paints->setParent(window);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintsAtTick.size() == 8; }, 5000));
    // Shown as the first tick falls due: the window is exposed and painted by the event loop,
    // which must get its turn between the ticks, not only once they are all done.
    EXPECT_GT(paintsAtTick.back(), paintsAtTick.front()) << "the ticks ran back to back";
}

}  // namespace
}  // namespace quorvane::platform
