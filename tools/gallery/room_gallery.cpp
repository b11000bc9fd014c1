// Renders the view of every room of the house through the game's own painter, as a player sees
// it, to OUTDIR/1x and OUTDIR/2x, with one contact sheet per pixel ratio, and each window whole
// to OUTDIR/windows-1x and OUTDIR/windows-2x.
//   room-gallery OUTDIR
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frontend/hall_of_fame.h"
#include "frontend/arrival_scene.h"
#include "house/room_table.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt/qt_render.h"
#include "windows/game_window.h"
#include "windows/main_menu.h"
#include "windows/name_prompt.h"
#include "windows/program.h"

namespace {

using namespace quorvane;

// One picture to take. The name becomes both the file name and the caption on the contact sheet,
// so it must be unique; extra may be null.
struct Shot {
    std::string name;
    int floor;
    int room;
    std::function<void(GameWindow&)> extra;   // run after the scene is put
};

// Floors below ground get a B in place of the minus sign: -1 and 21 give "floorB1-room21", 3 and 5
// give "floor3-room5".
std::string PositionName(int floor, int room) {
    const std::string f = floor < 0 ? "B" + std::to_string(-floor) : std::to_string(floor);
    return "floor" + f + "-room" + std::to_string(room);
}

std::vector<Shot> Shots() {
    std::vector<Shot> shots;
    auto add = [&](const RoomRow& row) {
        // A range row is shown at its first real room.
        const int room = row.key.range ? std::max(row.key.firstRoom, 2) : row.key.firstRoom;
        // If another row answers for that room, it supplies the shot itself, and a second one
        // would overwrite the same file. The addresses can be compared because add takes the row
        // by reference.
        if (row.key.range && FindRoomRow(row.key.floor, room) != &row) return;
        shots.push_back({PositionName(row.key.floor, room), row.key.floor, room, nullptr});
    };
    for (const RoomRow& row : LowerFloorRows()) add(row);
    for (const RoomRow& row : UpperFloorRows()) add(row);
    auto open = [](Element layer, Element store) {
        // Captures by value, because layer and store are gone by the time the shot is taken.
        return [=](GameWindow& game) { game.GetScene().CopyPicture(layer, store); };
    };
    shots.push_back({"open-front-door", 1, 1, open(Element::FrontDoor, Element::FrontDoorOpenPicture)});
    shots.push_back({"open-back-door", 1, 2, open(Element::BackDoor, Element::BackDoorOpenPicture)});
    shots.push_back({"open-left-door", 1, 4, open(Element::LeftDoor, Element::LeftDoorOpenPicture)});
    shots.push_back({"open-right-door", 1, 4, open(Element::RightDoor, Element::RightDoorOpenPicture)});
    shots.push_back({"open-bookcase", 1, 3, [](GameWindow& game) {
                         game.GetScene()[Element::BookcaseOpening].Show();
                         game.GetScene()[Element::SlidingBookcase].SetLeft(6610);
                     }});
    shots.push_back({"look-up-view", 1, 1, [](GameWindow& game) { game.GetMoves().ToggleLookUp(); }});
    return shots;
}

struct WindowShot {
    std::string name;
    // Brings the window to the moment shown and gives its form.
    std::function<platform::Form&(Program&, platform::HeadlessBackend&)> show;
};

std::vector<WindowShot> WindowShots() {
    auto menuAt = [](int top) {
        return [top](Program& program, platform::HeadlessBackend& backend) -> platform::Form& {
            backend.Wait(10000);   // the title's fade and the background's slide are over
            platform::Form& menu = program.Menu().GetForm();
            program.Rt().Dispatch([&] { menu["MenuBackground"].SetTop(top); });
            return menu;
        };
    };
    return {
        {"main-menu", menuAt(0)},
        {"main-menu-sliding-2400", menuAt(2400)},
        {"main-menu-sliding-1200", menuAt(1200)},
        {"name-prompt", [](Program& program, platform::HeadlessBackend&) -> platform::Form& {
             program.Rt().Dispatch([&] { program.ShowNamePrompt(); });
             return program.Prompt().GetForm();
         }},
        {"arrival-scene", [](Program& program, platform::HeadlessBackend&) -> platform::Form& {
             program.Rt().Dispatch([&] { program.Arrival().GetForm().Load(); });
             return program.Arrival().GetForm();
         }},
        {"arrival-scene-lightning", [](Program& program, platform::HeadlessBackend&) -> platform::Form& {
             program.Rt().Dispatch([&] {
                 program.Arrival().GetForm().Load();
                 program.Arrival().GetForm()["LightningBolt"].Show();
             });
             return program.Arrival().GetForm();
         }},
        {"hall-of-fame", [](Program& program, platform::HeadlessBackend&) -> platform::Form& {
             HallOfFameTable table;
             const char* names[] = {"Ada", "R&D", "Cheater", "qrvimm4", "Mallory Quincewood"};
             for (int rank = 0; rank < 5; ++rank) table[rank] = {names[rank], static_cast<Int>(9950 - 37 * rank)};
             HallOfFameFile().Write(table);
             program.Rt().Dispatch([&] {
                 program.State().HallOfFameViewOnly = 1;
                 program.ShowHallOfFame();
             });
             return program.HallOfFame().GetForm();
         }},
        {"game-window-entrance", [](Program& program, platform::HeadlessBackend&) -> platform::Form& {
             program.Rt().Dispatch([&] {
                 program.HideMenuAndPrompt();
                 program.ReloadGameWindow();
             });
             program.Rt().Dispatch([&] { program.Game().FloorIndicatorTick(); });
             return program.Game().GetForm();
         }},
    };
}

// Cuts the view out of the rendered window. At 15 twips to a pixel, ratio 1 gives a frame at
// 175,103 of 419 x 267 pixels, and ratio 2 one at 350,206 of 838 x 534. The ratio must be the one
// the window was rendered with.
QImage ViewOf(const QImage& window, qreal ratio) {
    // The view and its white frame: 2625,1545 6285 x 4005 twips.
    const QRect frame(qRound(2625 / 15.0 * ratio), qRound(1545 / 15.0 * ratio), qRound(6285 / 15.0 * ratio),
                      qRound(4005 / 15.0 * ratio));
    QImage view = window.copy(frame);
    // From here on the image counts in plain pixels. With a ratio of 2 left on it, the contact
    // sheet would draw it at half its size in a cell measured by its full width.
    view.setDevicePixelRatio(1);
    return view;
}

// Needs at least one view, as the first one sets the size of all cells. The rows are rounded up:
// 17 views in 8 columns give (17 + 7) / 8 = 3.
QImage ContactSheet(const std::vector<std::pair<std::string, QImage>>& views) {
    const int columns = 8;
    const int cellW = views.front().second.width() + 8;
    const int cellH = views.front().second.height() + 22;
    const int rows = (static_cast<int>(views.size()) + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(24, 24, 28));
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(std::max(10, cellH / 20));
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < views.size(); ++i) {
        const int x = static_cast<int>(i % columns) * cellW + 4;
        const int y = static_cast<int>(i / columns) * cellH + 4;
        painter.drawImage(x, y, views[i].second);
        painter.drawText(QRect(x, y + views[i].second.height(), cellW - 8, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(views[i].first));
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: room-gallery OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    int written = 0;
    for (qreal ratio : {1.0, 2.0}) {
        const QString folder = out + QString("/%1x").arg(static_cast<int>(ratio));
        QDir().mkpath(folder);
        std::vector<std::pair<std::string, QImage>> views;
        for (const Shot& shot : Shots()) {
            platform::HeadlessBackend backend;
            platform::Runtime runtime(backend);
            backend.Attach(runtime);
            Program program(runtime, SettingsFile(QDir::tempPath().toStdString() + "/room-gallery-settings.dat"));
            program.StartAtMainMenu();
            GameWindow& game = program.Game();
            runtime.Dispatch([&] {
                program.HideMenuAndPrompt();
                program.ReloadGameWindow();
            });
            runtime.Dispatch([&] {
                program.State().Floor = static_cast<Int>(shot.floor);
                program.State().Room = static_cast<Int>(shot.room);
                game.LoadRoom();
                if (shot.extra) shot.extra(game);
            });
            // The status ticks put the floor into the indicator within a tenth of a second.
            runtime.Dispatch([&] { game.FloorIndicatorTick(); });
            const QImage view = ViewOf(platform::RenderForm(game.GetForm(), ratio), ratio);
            view.save(folder + "/" + QString::fromStdString(shot.name) + ".png");
            views.emplace_back(shot.name, view);
            ++written;
        }
        ContactSheet(views).save(out + QString("/contact-sheet-%1x.png").arg(static_cast<int>(ratio)));
    }
    // The Hall of Fame reads and writes "Quor.dat" of the current folder: a folder of its own.
    const QString oldFolder = QDir::currentPath();
    const QString scratch = QDir::tempPath() + "/room-gallery-windows";
    QDir(scratch).removeRecursively();
    QDir().mkpath(scratch);
    QDir::setCurrent(scratch);
    for (qreal ratio : {1.0, 2.0}) {
        const QString folder = out + QString("/windows-%1x").arg(static_cast<int>(ratio));
        QDir().mkpath(folder);
        for (const WindowShot& shot : WindowShots()) {
            platform::HeadlessBackend backend;
            backend.SetScreen(1024, 768);
            platform::Runtime runtime(backend);
            backend.Attach(runtime);
            Program program(runtime, SettingsFile((scratch + "/settings.dat").toStdString()));
            program.Start();
            const platform::Form& form = shot.show(program, backend);
            platform::RenderForm(form, ratio).save(folder + "/" + QString::fromStdString(shot.name) + ".png");
            ++written;
        }
    }
    QDir::setCurrent(oldFolder);
    std::printf("%d pictures and 2 contact sheets written to %s\n", written, argv[1]);
    return 0;
}
