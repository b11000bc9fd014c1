// The windows the performance report clicks, on the real windowing system:
//   bench-window --game    the game's own window on the Qt backend, at 6/8 beside the kitchen
//                          6/6, as the move benchmark shows it; prints "window ID" and, for each
//                          way, "step DOOR_X DOOR_Y ARROW_X ARROW_Y" in device pixels of the window
//   bench-window --bookcase  the game window at 1/3, a sliding bookcase; prints "window ID" and
//                          "bookcase X Y"
//   bench-window --floor   the floor the game is measured against: an empty Qt Widgets window
//                          named "Floor" with one button; prints "window ID" and "button X Y"
// Both then run the event loop until they are ended.
#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>

#include "../bench_support.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_render.h"
#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane::bench {
namespace {

// A point of a widget in device pixels of its top-level window.
QPoint DevicePixels(const QWidget& widget, QPoint at) {
    const QPoint inWindow = widget.mapTo(widget.window(), at);
    return inWindow * widget.devicePixelRatioF();
}

int Floor() {
    QWidget window;
    window.setWindowTitle("Floor");
    window.resize(200, 100);
    auto* button = new QPushButton("OK", &window);
    button->setGeometry(8, 8, 80, 25);
    window.show();
    const QPoint centre = DevicePixels(*button, button->rect().center());
    std::printf("window %llu\nbutton %d %d\n", static_cast<unsigned long long>(window.winId()), centre.x(), centre.y());
    std::fflush(stdout);
    return QApplication::exec();
}

int Game(bool bookcase) {
    TempFolder folder;
    platform::QtBackend backend;
    platform::Runtime runtime(backend);
    backend.Attach(runtime);
    Program program(runtime, SettingsFile(folder.File("settings.dat")));
    runtime.Dispatch([&] { program.ReloadGameWindow(); });
    platform::FormWindow& window = *backend.WindowOf(program.Game().GetForm());
    const auto put = [&](int floor, int room) {
        runtime.Dispatch([&] {
            program.State().Floor = static_cast<Int>(floor);
            program.State().Room = static_cast<Int>(room);
            program.Game().LoadRoom();
        });
    };
    const auto step = [&](Element door, MoveButton arrow) {
        const QRect place = platform::WidgetRect(program.Game().GetScene()[door].Place());
        const QPoint doorAt = DevicePixels(*window.Canvas(), place.center());
        const QWidget& button = *window.WidgetOf(program.Game().GetScene().Button(arrow));
        const QPoint arrowAt = DevicePixels(button, button.rect().center());
        std::printf("step %d %d %d %d\n", doorAt.x(), doorAt.y(), arrowAt.x(), arrowAt.y());
    };
    if (bookcase) {
        put(1, 3);
        QApplication::processEvents();
        const QRect place = platform::WidgetRect(program.Game().GetScene()[Element::SlidingBookcase].Place());
        const QPoint at = DevicePixels(*window.Canvas(), place.center());
        std::printf("window %llu\nbookcase %d %d\n", static_cast<unsigned long long>(window.winId()), at.x(), at.y());
        std::fflush(stdout);
        return QApplication::exec();
    }
    // From 6/8 rightwards to the kitchen 6/6, and back leftwards.
    put(6, 8);
    QApplication::processEvents();
    std::printf("window %llu\n", static_cast<unsigned long long>(window.winId()));
    step(Element::RightDoor, MoveButton::Right);
    put(6, 6);
    step(Element::LeftDoor, MoveButton::Left);
    put(6, 8);
    std::fflush(stdout);
    return QApplication::exec();
}

}  // namespace
}  // namespace quorvane::bench

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0) return quorvane::bench::Floor();
    if (argc > 1 && std::strcmp(argv[1], "--game") == 0) return quorvane::bench::Game(false);
    if (argc > 1 && std::strcmp(argv[1], "--bookcase") == 0) return quorvane::bench::Game(true);
    std::fprintf(stderr, "bench-window --game | --bookcase | --floor\n");
    return 2;
}
