// The elevator's doors closing as the player sees them: the whole loop of one tick on the real Qt
// backend, the cab window shown maximised on the offscreen screen of a pixel ratio and painted at
// every step. Its 593 waits of 3 ms add up to 1.779 s; the loop should take no longer than that.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <chrono>
#include <memory>
#include <string>

#include "bench_support.h"
#include "objects/elevator_window.h"
#include "platform/qt/qt_backend.h"
#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane::bench {
namespace {

constexpr double kIntendedSeconds = 593 * 0.003;
constexpr int kSteps = 593;

// The whole program on the Qt backend, its cab opened from the lobby 1/4 on one screen.
class ShownCab {
public:
    explicit ShownCab(QScreen& screen) : screen_(screen) {
        backend_.Attach(runtime_);
        program_ = std::make_unique<Program>(runtime_, SettingsFile(folder_.File("settings.dat")));
        runtime_.Dispatch([&] { program_->ReloadGameWindow(); });
        runtime_.Dispatch([&] {
            program_->State().Floor = 1;
            program_->State().Room = 4;
            program_->Game().LoadRoom();
        });
        runtime_.Click(program_->Game().GetScene()[Element::ElevatorDoors]);
        window_ = backend_.WindowOf(Cab().GetForm());
        // Maximised on the screen asked for, it takes that screen's pixel ratio.
        if (window_) window_->setGeometry(screen_.availableGeometry());
        Settle();
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
    }

    ElevatorWindow& Cab() { return program_->Elevator(); }
    platform::FormWindow* Window() const { return window_; }
    bool OnScreenAt(qreal ratio) const {
        return window_ && window_->windowHandle() && window_->windowHandle()->isExposed() &&
               qFuzzyCompare(window_->devicePixelRatioF(), ratio);
    }

    // The cab waits with its doors open, shown and painted; then a press starts the closing.
    void PressAfresh() {
        runtime_.Dispatch([&] {
            Cab().AbandonRide();
            program_->ShowElevator();
        });
        Settle();
        runtime_.Click(Cab().GetForm()["FloorButton1"]);
    }

    // The door-closing tick, as its timer runs it.
    void CloseDoors() {
        runtime_.Dispatch([&] { Cab().CloseDoorsTick(); });
    }

    bool Closed() { return Cab().GetForm()["LeftDoorLeaf"].Width() == 1201; }

private:
    QScreen& screen_;
    TempFolder folder_;
    platform::QtBackend backend_;
    platform::Runtime runtime_{backend_};
    std::unique_ptr<Program> program_;
    platform::FormWindow* window_ = nullptr;
};

void CloseDoors(benchmark::State& state, qreal ratio) {
    QScreen* screen = ScreenWithRatio(ratio);
    if (!screen) {
        state.SkipWithError("no offscreen screen at this pixel ratio");
        return;
    }
    ShownCab cab(*screen);
    if (!cab.OnScreenAt(ratio)) {
        state.SkipWithError("the cab is not shown at this pixel ratio");
        return;
    }
    const PaintCounter paints(*cab.Window()->Canvas());
    for (auto _ : state) {
        cab.PressAfresh();
        const int paintsBefore = paints.Count();
        const auto start = std::chrono::steady_clock::now();
        cab.CloseDoors();
        const auto end = std::chrono::steady_clock::now();
        const int painted = paints.Count() - paintsBefore;
        if (!cab.Closed() || painted < kSteps) {
            state.SkipWithError("the doors did not close, or not every step was painted");
            break;
        }
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        state.counters["vs_intended"] = seconds / kIntendedSeconds;
        state.counters["paints"] = painted;
    }
}

const bool kRegistered = [] {
    for (qreal ratio : {1.0, 2.0}) {
        const std::string name = "Elevator/close_doors_painted/" + std::to_string(static_cast<int>(ratio)) + "x";
        benchmark::RegisterBenchmark(name.c_str(), CloseDoors, ratio)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace quorvane::bench
