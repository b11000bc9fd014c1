// A move as the player feels it: from the click on an arrow until the game window shows the new
// scene, on the real Qt backend with the window shown on the offscreen platform, at device pixel
// ratio 1 and 2.
#include <benchmark/benchmark.h>

// The mouse goes in where the window system's own mouse events go in, not straight to a widget.
#define QTEST_QPA_MOUSE_HANDLING
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <memory>
#include <string>

#include "bench_support.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_render.h"
#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane::bench {
namespace {

// The whole program on the Qt backend, its game window shown on one screen.
class ShownGame {
public:
    explicit ShownGame(QScreen& screen) {
        backend_.Attach(runtime_);
        program_ = std::make_unique<Program>(runtime_, SettingsFile(folder_.File("settings.dat")));
        platform::Form& form = program_->Game().GetForm();
        runtime_.Dispatch([&] { program_->ReloadGameWindow(); });
        // The window opens centred on the first screen; moved by the same offset onto the screen
        // asked for, it takes that screen's pixel ratio.
        const QPoint corner = screen.geometry().topLeft();
        runtime_.Dispatch([&] {
            form.Move(form.Left() + static_cast<int>(corner.x() * platform::kTwipsPerPixel),
                      form.Top() + static_cast<int>(corner.y() * platform::kTwipsPerPixel));
        });
        window_ = backend_.WindowOf(form);
        Settle();
    }

    // What the event loop has pending runs: posted paints, expose events, due ticks.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    platform::FormWindow* Window() const { return window_; }
    bool Exposed() const { return window_ && window_->windowHandle() && window_->windowHandle()->isExposed(); }
    GameState& State() { return program_->State(); }
    Scene& GetScene() { return program_->Game().GetScene(); }
    platform::Runtime& Rt() { return runtime_; }

    void PutScene(FloorRoom at) {
        runtime_.Dispatch([&] {
            State().Floor = static_cast<Int>(at.floor);
            State().Room = static_cast<Int>(at.room);
            program_->Game().LoadRoom();
        });
        Settle();
    }

private:
    TempFolder folder_;
    platform::QtBackend backend_;
    platform::Runtime runtime_{backend_};
    std::unique_ptr<Program> program_;
    platform::FormWindow* window_ = nullptr;
};

// One way along a corridor: the door the player opens, the arrow clicked, where it leads.
struct Step {
    Element door;
    MoveButton arrow;
    FloorRoom arrival;
};

// 6/8 and the kitchen 6/6 are neighbours on floor 6 with plain doors between them.
constexpr FloorRoom kStart = {6, 8};
constexpr Step kRightwards = {Element::RightDoor, MoveButton::Right, {6, 6}};
constexpr Step kLeftwards = {Element::LeftDoor, MoveButton::Left, {6, 8}};

// How the click comes and how the new scene reaches the screen: a click through the runtime and
// the whole window repainted at once; the same click and the paint the event loop does next, of
// what the move marked as changed; or the player's press and release of the arrow button,
// delivered by the toolkit as the window system's mouse events are, each followed by the event
// loop's own paint (the pushed button, then the new scene).
enum class Painting { WholeWindow, ChangedParts, PressAndRelease };

// A move of the pointer onto the centre of a widget, or a press or a release of the left button
// there, as the window system sends them.
void Mouse(QWidget& widget, QEvent::Type type) {
    QWindow* window = widget.window()->windowHandle();
    const QPoint at = window->mapFromGlobal(widget.mapToGlobal(widget.rect().center()));
    switch (type) {
        case QEvent::MouseButtonPress: QTest::mousePress(window, Qt::LeftButton, {}, at); break;
        case QEvent::MouseButtonRelease: QTest::mouseRelease(window, Qt::LeftButton, {}, at); break;
        default: QTest::mouseMove(window, at); break;
    }
}

// Not inlined, so that callgrind can count the timed part alone (--toggle-collect=*ClickAndPaint*).
[[gnu::noinline]] void ClickAndPaint(ShownGame& game, platform::Control& arrow, Painting painting) {
    platform::FormWindow& window = *game.Window();
    switch (painting) {
        case Painting::WholeWindow:
            game.Rt().Click(arrow);
            window.repaint();
            break;
        case Painting::ChangedParts:
            game.Rt().Click(arrow);
            QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
            break;
        case Painting::PressAndRelease: {
            // Each QTest call lets the event loop run afterwards, which paints what changed.
            QWidget& button = *window.WidgetOf(arrow);
            Mouse(button, QEvent::MouseButtonPress);
            Mouse(button, QEvent::MouseButtonRelease);
            break;
        }
    }
}

// The door opens and is painted open before the click; then the timed part: the click (the move
// and the window's sync) and the paint.
bool Walk(ShownGame& game, const Step& step, Painting painting, const PaintCounter& paints, double* seconds) {
    game.Rt().Click(game.GetScene()[step.door]);
    // The pointer comes to rest on the arrow before the click, as the player's does.
    platform::Control& arrow = game.GetScene().Button(step.arrow);
    if (painting == Painting::PressAndRelease) Mouse(*game.Window()->WidgetOf(arrow), QEvent::MouseMove);
    ShownGame::Settle();
    const int paintsBefore = paints.Count();
    const auto start = std::chrono::steady_clock::now();
    ClickAndPaint(game, arrow, painting);
    const auto end = std::chrono::steady_clock::now();
    if (seconds) *seconds = std::chrono::duration<double>(end - start).count();
    return paints.Count() > paintsBefore && game.State().Floor == step.arrival.floor &&
           game.State().Room == step.arrival.room;
}

void MoveAndPaint(benchmark::State& state, qreal ratio, Painting painting) {
    QScreen* screen = ScreenWithRatio(ratio);
    if (!screen) {
        state.SkipWithError("no offscreen screen at this pixel ratio");
        return;
    }
    ShownGame game(*screen);
    if (!game.Exposed() || !qFuzzyCompare(game.Window()->devicePixelRatioF(), ratio)) {
        state.SkipWithError("the game window is not shown at this pixel ratio");
        return;
    }
    const PaintCounter paints(*game.Window()->Canvas());
    game.PutScene(kStart);
    // Both scenes once, so that the picture cache holds their pictures at this ratio.
    if (!Walk(game, kRightwards, painting, paints, nullptr) || !Walk(game, kLeftwards, painting, paints, nullptr)) {
        state.SkipWithError("the move did not arrive or was not painted");
        return;
    }
    bool rightwards = true;
    for (auto _ : state) {
        double seconds = 0;
        if (!Walk(game, rightwards ? kRightwards : kLeftwards, painting, paints, &seconds)) {
            state.SkipWithError("the move did not arrive or was not painted");
            break;
        }
        state.SetIterationTime(seconds);
        rightwards = !rightwards;
    }
}

struct NamedPainting {
    const char* name;
    Painting painting;
};

constexpr NamedPainting kPaintings[] = {
    {"click_to_painted_window", Painting::WholeWindow},
    {"click_to_painted_changes", Painting::ChangedParts},
    {"press_release_to_painted_scene", Painting::PressAndRelease},
};

const bool kRegistered = [] {
    for (const NamedPainting& named : kPaintings) {
        for (qreal ratio : {1.0, 2.0}) {
            const std::string name =
                std::string("Move/") + named.name + "/" + std::to_string(static_cast<int>(ratio)) + "x";
            benchmark::RegisterBenchmark(name.c_str(), MoveAndPaint, ratio, named.painting)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace quorvane::bench
