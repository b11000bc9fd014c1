// The two map pictures against the game's places: every room of the cross-section lies under the
// click cell that leads to it, and every window of the front view under the marker of its room.
#include <gtest/gtest.h>

#include <QRegion>
#include <QString>
#include <QSvgRenderer>
#include <filesystem>
#include <string>

#include "frontend/house_map.h"
#include "house/room_table.h"
#include "objects/map_cell_table.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt/qt_render.h"
#include "windows/program.h"

namespace quorvane {
namespace {

QString Id(const char* kind, int floor, int room) {
    return QString("%1_%2_%3").arg(kind).arg(floor).arg(room);
}

QRect Pixels(const platform::Rect& twips) { return platform::PixelRect(twips).toAlignedRect(); }

int Area(const QRegion& region) {
    int area = 0;
    for (const QRect& r : region) area += r.width() * r.height();
    return area;
}

TEST(MapPicturesTest, EveryRoomOfTheCrossSectionLiesUnderItsCell) {
    QSvgRenderer picture(QString(":/pictures/RoomJumpMapPicture.svg"));
    ASSERT_TRUE(picture.isValid());
    EXPECT_EQ(picture.defaultSize(), QSize(640, 550));
    const auto& table = MapCellTable();
    for (int i = 0; i < kMapCellCount; ++i) {
        if (!table[i].position) continue;
        const FloorRoom at = *table[i].position;
        const QString id = Id("room", at.floor, at.room);
        ASSERT_TRUE(picture.elementExists(id)) << "cell " << i << ": " << id.toStdString();
        // The part of the cell that takes the clicks: what the cells in front leave of it.
        QRegion clickable(Pixels(table[i].place));
        for (int j = i + 1; j < kMapCellCount; ++j) clickable -= Pixels(table[j].place);
        const QRegion room(picture.boundsOnElement(id).toAlignedRect());
        EXPECT_TRUE((room - clickable).isEmpty()) << id.toStdString() << " reaches out of cell " << i;
        EXPECT_GE(Area(room & clickable) * 10, Area(clickable) * 6) << id.toStdString() << " fills cell " << i;
    }
}

TEST(MapPicturesTest, EveryMarkerOfTheFrontViewSitsOnItsRoomsWindow) {
    QSvgRenderer picture(QString(":/pictures/HouseMapPicture.svg"));
    ASSERT_TRUE(picture.isValid());
    EXPECT_EQ(picture.defaultSize(), QSize(640, 480));
    platform::HeadlessBackend backend;
    platform::Runtime runtime(backend);
    backend.Attach(runtime);
    Program program(runtime, SettingsFile(std::filesystem::temp_directory_path() / "map-pictures-test.dat"));
    HouseMapWindow& map = program.HouseMap();
    runtime.Dispatch([&] { map.GetForm().Show(); });
    const platform::Control& picturePlace = map.GetForm()["HouseMapPicture"];
    int markers = 0;
    for (auto rows : {LowerFloorRows(), UpperFloorRows()}) {
        for (const RoomRow& row : rows) {
            if (row.key.range) continue;
            runtime.Dispatch([&] {
                program.State().Floor = static_cast<Int>(row.key.floor);
                program.State().Room = static_cast<Int>(row.key.firstRoom);
                map.PlaceMapMarker();
            });
            const platform::Control& marker = map.GetForm()["PositionMarker"];
            if (!marker.Visible()) continue;
            ++markers;
            const QString id = Id("window", row.key.floor, row.key.firstRoom);
            ASSERT_TRUE(picture.elementExists(id)) << id.toStdString();
            platform::Rect inPicture = marker.Place();
            inPicture.left -= picturePlace.Left();
            inPicture.top -= picturePlace.Top();
            const QRectF window = picture.boundsOnElement(id);
            EXPECT_TRUE(window.contains(platform::PixelRect(inPicture))) << id.toStdString();
        }
    }
    EXPECT_GE(markers, 190);   // every single-position row above ground but the entrance and the back rooms
}

}  // namespace
}  // namespace quorvane
