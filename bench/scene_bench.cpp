// The scene put and its paint: LoadRoom over the whole room table on the model alone, and the
// game window's client area painted by the game's own painter at device pixel ratio 1 and 2.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt/qt_render.h"
#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane::bench {
namespace {

// The whole program on the headless backend, with the game window loaded and shown.
class HeadlessGame {
public:
    HeadlessGame() {
        backend_.Attach(runtime_);
        program_ = std::make_unique<Program>(runtime_, SettingsFile(folder_.File("settings.dat")));
        runtime_.Dispatch([this] { program_->ReloadGameWindow(); });
    }

    // The scene put of a position, inside a handler as the game runs it.
    void PutScene(FloorRoom at) {
        runtime_.Dispatch([&] {
            program_->State().Floor = static_cast<Int>(at.floor);
            program_->State().Room = static_cast<Int>(at.room);
            program_->Game().LoadRoom();
        });
    }

    // The backend records every sound and tune asked for; a long run must not grow the record.
    void ForgetRecords() {
        backend_.sounds.clear();
        backend_.music.clear();
        backend_.events.clear();
    }

    bool AskedForAnswers() const { return !backend_.failures.empty(); }
    const platform::Form& GameForm() const { return program_->Game().GetForm(); }

private:
    TempFolder folder_;
    platform::HeadlessBackend backend_;
    platform::Runtime runtime_{backend_};
    std::unique_ptr<Program> program_;
};

// The client area of the game window as its backing store holds it, painted by PaintForm.
class ClientCanvas {
public:
    ClientCanvas(const platform::Form& form, qreal ratio) : form_(form), size_(platform::ClientPixels(form)) {
        image_ = QImage(static_cast<int>(std::ceil(size_.width() * ratio)),
                        static_cast<int>(std::ceil(size_.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio);
    }

    void Paint() {
        QPainter painter(&image_);
        platform::PaintForm(painter, form_, size_);
    }

private:
    const platform::Form& form_;
    QSizeF size_;
    QImage image_;
};

void LoadRoomEveryRow(benchmark::State& state) {
    HeadlessGame game;
    const std::vector<FloorRoom> positions = EveryRowPosition();
    std::size_t next = 0;
    for (auto _ : state) {
        game.PutScene(positions[next]);
        if (++next == positions.size()) {
            next = 0;
            game.ForgetRecords();
        }
    }
    if (game.AskedForAnswers()) state.SkipWithError("a scene put opened a box");
    state.counters["rows"] = static_cast<double>(positions.size());
}

void PaintScene(benchmark::State& state, FloorRoom at, qreal ratio) {
    HeadlessGame game;
    game.PutScene(at);
    ClientCanvas canvas(game.GameForm(), ratio);
    // The first paint renders the scene's pictures at this size into the picture cache.
    canvas.Paint();
    for (auto _ : state) canvas.Paint();
}

void PutAndPaintScene(benchmark::State& state, FloorRoom at, qreal ratio) {
    HeadlessGame game;
    game.PutScene(at);
    ClientCanvas canvas(game.GameForm(), ratio);
    canvas.Paint();
    for (auto _ : state) {
        game.PutScene(at);
        canvas.Paint();
    }
}

// Every row in turn, each put followed by its paint; the time is the mean over the table.
void PutAndPaintEveryRow(benchmark::State& state, qreal ratio) {
    HeadlessGame game;
    const std::vector<FloorRoom> positions = EveryRowPosition();
    ClientCanvas canvas(game.GameForm(), ratio);
    for (FloorRoom at : positions) {
        game.PutScene(at);
        canvas.Paint();
    }
    game.ForgetRecords();
    std::size_t next = 0;
    for (auto _ : state) {
        game.PutScene(positions[next]);
        canvas.Paint();
        if (++next == positions.size()) {
            next = 0;
            game.ForgetRecords();
        }
    }
}

struct NamedScene {
    const char* name;
    FloorRoom at;
};

// The entrance hall (back door and chandelier) and a kitchen full of props.
constexpr NamedScene kScenes[] = {
    {"hall_1_2", {1, 2}},
    {"kitchen_6_6", {6, 6}},
};

constexpr qreal kRatios[] = {1.0, 2.0};

std::string RatioName(qreal ratio) { return std::to_string(static_cast<int>(ratio)) + "x"; }

benchmark::internal::Benchmark* Timed(benchmark::internal::Benchmark* bench) {
    return bench->UseRealTime()->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = [] {
    Timed(benchmark::RegisterBenchmark("LoadRoom/every_row", LoadRoomEveryRow));
    for (const NamedScene& scene : kScenes) {
        for (qreal ratio : kRatios) {
            const std::string name = std::string("Paint/") + scene.name + "/" + RatioName(ratio);
            Timed(benchmark::RegisterBenchmark(name.c_str(), PaintScene, scene.at, ratio));
        }
    }
    for (const NamedScene& scene : kScenes) {
        for (qreal ratio : kRatios) {
            const std::string name = std::string("ScenePutAndPaint/") + scene.name + "/" + RatioName(ratio);
            Timed(benchmark::RegisterBenchmark(name.c_str(), PutAndPaintScene, scene.at, ratio));
        }
    }
    for (qreal ratio : kRatios) {
        const std::string name = "ScenePutAndPaint/every_row/" + RatioName(ratio);
        Timed(benchmark::RegisterBenchmark(name.c_str(), PutAndPaintEveryRow, ratio));
    }
    return true;
}();

}  // namespace
}  // namespace quorvane::bench
