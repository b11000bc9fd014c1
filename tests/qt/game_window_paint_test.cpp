// The game's own windows through the real painter: the entrance where the player expects it, and
// every picture that any room or window names exists.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "house/room_table.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_render.h"
#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane {
namespace {

class GameWindowPaintTest : public ::testing::Test {
protected:
    GameWindowPaintTest() : program(runtime, SettingsFile(std::filesystem::temp_directory_path() / "paint-test.dat")) {
        backend.Attach(runtime);
        program.StartAtMainMenu();
        runtime.Dispatch([&] {
            program.HideMenuAndPrompt();
            program.ReloadGameWindow();
        });
    }
    void Goto(int floor, int room) {
        runtime.Dispatch([&] {
            program.State().Floor = static_cast<Int>(floor);
            program.State().Room = static_cast<Int>(room);
            program.Game().LoadRoom();
        });
    }

    // The order of these members matters: the runtime is built on the backend and the program on
    // the runtime, and they are destroyed in reverse.
    platform::HeadlessBackend backend;
    platform::Runtime runtime{backend};
    Program program;
};

TEST_F(GameWindowPaintTest, TheEntranceShowsTheFrontDoorInsideTheViewsWhiteFrame) {
    for (qreal ratio : {1.0, 2.0}) {
        const QImage window = platform::RenderForm(program.Game().GetForm(), ratio);
        auto at = [&](int twipsX, int twipsY) {
            // A pixel is 15 twips at ratio 1, so 3000 twips is pixel 200, and at ratio 2 it is
            // pixel 400.
            return window.pixelColor(static_cast<int>(twipsX / 15.0 * ratio), static_cast<int>(twipsY / 15.0 * ratio));
        };
        EXPECT_EQ(at(2625, 3000), QColor(Qt::white)) << "the frame's left edge, " << ratio << "x";
        EXPECT_EQ(at(5000, 1545), QColor(Qt::white)) << "the frame's top edge, " << ratio << "x";
        EXPECT_EQ(at(1000, 3000), QColor(Qt::black)) << "the black window outside the view, " << ratio << "x";

        // The middle of the door: 5235 + 547 = 5782 and 2550 + 907 = 3457 twips, or pixel 385, 230
        // at ratio 1.
        const QColor door = at(5235 + 1095 / 2, 2550 + 1815 / 2);
        runtime.Dispatch([&] { program.Game().GetScene()[Element::FrontDoor].Hide(); });
        const QImage without = platform::RenderForm(program.Game().GetForm(), ratio);
        const QColor behind = without.pixelColor(static_cast<int>((5235 + 1095 / 2) / 15.0 * ratio),
                                                 static_cast<int>((2550 + 1815 / 2) / 15.0 * ratio));
        EXPECT_NE(door, behind) << "the front door is drawn in the doorway, " << ratio << "x";
        // Shown again for the next ratio, where both pictures would otherwise lack the door and
        // look the same.
        runtime.Dispatch([&] { program.Game().GetScene()[Element::FrontDoor].Show(); });
    }
}

TEST_F(GameWindowPaintTest, EveryPictureThatARoomOrAWindowNamesExists) {
    auto& cache = platform::PictureCache::Shared();
    auto expectPicturesOf = [&](const platform::Form& form, const std::string& where) {
        if (!form.Picture().empty()) {
            EXPECT_TRUE(cache.Has(form.Picture())) << where << ": " << form.Picture();
        }
        for (const auto& control : form.Controls()) {
            if (control->Kind() != platform::ControlKind::Image || control->Picture().empty()) continue;
            // In a room only visible controls count. The design check also looks at hidden ones,
            // since they may be shown later.
            if (!control->Visible() && where.rfind("design", 0) != 0) continue;
            EXPECT_TRUE(cache.Has(control->Picture())) << where << ": " << control->Role() << " " << control->Picture();
        }
    };
    // Done before the first Goto, while the windows are still as the program's start left them.
    for (platform::Form* form : runtime.Forms()) expectPicturesOf(*form, "design of " + form->Name());
    for (auto rows : {LowerFloorRows(), UpperFloorRows()}) {
        for (const RoomRow& row : rows) {
            // One room stands for a whole range, and never one below 2: a range from -1 is tried
            // with room 2, one from 5 with room 5.
            const int room = row.key.range ? std::max(row.key.firstRoom, 2) : row.key.firstRoom;
            Goto(row.key.floor, room);
            expectPicturesOf(program.Game().GetForm(), std::to_string(row.key.floor) + "/" + std::to_string(room));
            EXPECT_FALSE(platform::RenderForm(program.Game().GetForm(), 1).isNull());
        }
    }
}

}  // namespace
}  // namespace quorvane
