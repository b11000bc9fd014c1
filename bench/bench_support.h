#pragma once
// What the benchmarks share: a settings folder of their own, the offscreen screen of a device
// pixel ratio, a count of a window's paints, and the positions that have a row in the room table.

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "house/room_table.h"
#include "movement/transitions.h"

namespace quorvane::bench {

// A fresh folder for the settings file: a missing file reads sound off, no music, no thunder,
// so no benchmark plays audio.
class TempFolder {
public:
    TempFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("no temporary folder for the settings");
        path_ = name;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Counts the paints of a window's client area, so that a change is known to be painted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& canvas) { canvas.installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

private:
    int count_ = 0;
};

// The offscreen screen of that device pixel ratio (bench_main sets up one per ratio), or nullptr.
inline QScreen* ScreenWithRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (qFuzzyCompare(screen->devicePixelRatio(), ratio)) return screen;
    }
    return nullptr;
}

// One position per row of the room table, in the order the rows are written; a range row is
// represented by its first room that no single-position row takes.
inline std::vector<FloorRoom> EveryRowPosition() {
    std::vector<FloorRoom> positions;
    auto add = [&](const RoomRow& row) {
        for (int room = std::max(row.key.firstRoom, 1); room <= row.key.lastRoom; ++room) {
            if (FindRoomRow(row.key.floor, room) == &row) {
                positions.push_back({row.key.floor, room});
                return;
            }
        }
    };
    for (const RoomRow& row : LowerFloorRows()) add(row);
    for (const RoomRow& row : UpperFloorRows()) add(row);
    return positions;
}

}  // namespace quorvane::bench
