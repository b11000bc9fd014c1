// Renders the two maps of the house through the game's own painter with what the player cannot
// see drawn over them, to check the pictures against the game's places by eye:
//   room-jump-map.png  the room-jump map with every click cell outlined (higher cells drawn last)
//   house-map.png      the house map with every place of the position marker filled in
//   house-map-1-2.png  the house map as the player sees it in the entrance hall
//   map-overlay OUTDIR [SCALE]
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "frontend/house_map.h"
#include "house/room_table.h"
#include "objects/map_cell_table.h"
#include "objects/room_jump_map.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt/qt_render.h"
#include "windows/program.h"

namespace {

using namespace quorvane;

void Outline(QPainter& painter, const platform::Rect& place, const QColor& colour) {
    QPen pen(colour);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF r = platform::PixelRect(place);
    painter.drawRect(r.adjusted(0.25, 0.25, -0.25, -0.25));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: map-overlay OUTDIR [SCALE]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const qreal scale = argc == 3 ? QString(argv[2]).toDouble() : 3.0;
    QDir().mkpath(out);

    platform::HeadlessBackend backend;
    platform::Runtime runtime(backend);
    backend.Attach(runtime);
    Program program(runtime, SettingsFile(QDir::tempPath().toStdString() + "/map-overlay-settings.dat"));

    platform::Form& jumpMap = program.RoomJump().GetForm();
    runtime.Dispatch([&] { jumpMap.Show(); });
    QImage cells = platform::RenderForm(jumpMap, scale);
    {
        QPainter painter(&cells);
        const auto& table = MapCellTable();
        for (int i = 0; i < kMapCellCount; ++i) {
            Outline(painter, table[i].place, table[i].position ? QColor(255, 40, 40) : QColor(40, 255, 255));
        }
    }
    cells.save(out + "/room-jump-map.png");

    platform::Form& houseMap = program.HouseMap().GetForm();
    runtime.Dispatch([&] { houseMap.Show(); });
    QImage markers = platform::RenderForm(houseMap, scale);
    {
        QPainter painter(&markers);
        for (auto rows : {LowerFloorRows(), UpperFloorRows()}) {
            for (const RoomRow& row : rows) {
                if (row.key.range) continue;
                runtime.Dispatch([&] {
                    program.State().Floor = static_cast<Int>(row.key.floor);
                    program.State().Room = static_cast<Int>(row.key.firstRoom);
                    program.HouseMap().PlaceMapMarker();
                });
                const platform::Control& marker = houseMap["PositionMarker"];
                if (!marker.Visible()) continue;
                painter.fillRect(platform::PixelRect(marker.Place()), QColor(255, 40, 40, 150));
                Outline(painter, marker.Place(), QColor(255, 255, 255));
            }
        }
    }
    markers.save(out + "/house-map.png");

    runtime.Dispatch([&] {
        program.State().Floor = 1;
        program.State().Room = 2;
        program.HouseMap().PlaceMapMarker();
    });
    platform::RenderForm(houseMap, scale).save(out + "/house-map-1-2.png");
    std::printf("3 pictures written to %s\n", argv[1]);
    return 0;
}
