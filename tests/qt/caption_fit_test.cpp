// Every fixed-size caption of every window and room shows whole in its box, measured with the
// installed faces at 1x and 2x, and every message box is as wide as its title needs.
//
// A new window adds a row to kWindows (how to bring it to each state worth measuring) and its
// message boxes' titles to kMessageBoxTitles.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <functional>

#include "../game_fixture.h"
#include "frontend/about_box.h"
#include "frontend/hall_of_fame.h"
#include "frontend/house_map.h"
#include "frontend/how_to_play.h"
#include "frontend/intro_curtain.h"
#include "frontend/startup_notice.h"
#include "frontend/title_splash.h"
#include "house/room_table.h"
#include "movement/moves.h"
#include "objects/digit_lock.h"
#include "objects/elevator_buttons.h"
#include "objects/elevator_window.h"
#include "objects/password_door_dialog.h"
#include "objects/room_jump_map.h"
#include "objects/snake_fight.h"
#include "platform/qt/qt_captions.h"
#include "platform/qt/qt_dialogs.h"
#include "windows/main_menu.h"
#include "windows/name_prompt.h"

namespace quorvane {
namespace {

// What a row works with: the whole program on the headless backend, and the measuring.
struct Stage {
    Program& program;
    platform::Runtime& runtime;
    platform::HeadlessBackend& backend;
    int measured = 0;

    void Run(const std::function<void()>& handler) { runtime.Dispatch(handler); }
    // Lets virtual time pass until the condition holds, as the opening's timers and sleeps run.
    void WaitFor(const std::function<bool()>& condition, const std::string& what) {
        const long long deadline = runtime.NowMs() + 60000;
        while (!condition() && runtime.NowMs() < deadline) backend.Wait(1);
        EXPECT_TRUE(condition()) << what;
    }
    // Every shown label and button of the form that has a caption.
    void Check(const platform::Form& form, const std::string& where) {
        for (const auto& control : form.Controls()) {
            const auto kind = control->Kind();
            if (kind != platform::ControlKind::Label && kind != platform::ControlKind::Button) continue;
            if (!control->Visible() || control->Caption().empty()) continue;
            ++measured;
            for (qreal ratio : {1.0, 2.0}) {
                EXPECT_TRUE(platform::CaptionFits(*control, ratio))
                    << where << ": " << control->Role() << " \"" << control->Caption() << "\" at " << ratio << "x";
            }
        }
    }
};

struct WindowCase {
    const char* name;
    // Brings the window to each state whose captions are measured and checks them there.
    void (*check)(Stage& stage);
};

const WindowCase kWindows[] = {
    // The opening, from process start to the main menu.
    {"start-up notice", [](Stage& s) {
         s.program.Start();
         s.Check(s.program.Notice().GetForm(), "start-up notice");
     }},
    {"intro curtain", [](Stage& s) {
         platform::Form& curtain = s.program.Curtain().GetForm();
         s.WaitFor([&] { return curtain.Shown() && curtain["CurtainCaption"].Visible(); },
                   "the curtain's caption shows");
         s.Check(curtain, "intro curtain, its caption over the squeezing mansion");
     }},
    {"title splash", [](Stage& s) {
         platform::Form& splash = s.program.Splash().GetForm();
         s.WaitFor([&] { return splash.Shown() && splash["WelcomeLabel"].Visible(); }, "the splash's welcome shows");
         s.Check(splash, "title splash after its zoom");
         s.WaitFor([&] { return s.program.Menu().GetForm().Shown(); }, "the opening ends at the main menu");
     }},
    {"main menu", [](Stage& s) {
         s.program.StartAtMainMenu();   // as a start past the opening shows it
         s.backend.Wait(3000);   // the title's fade and the background's slide
         s.Check(s.program.Menu().GetForm(), "main menu");
     }},
    {"name prompt", [](Stage& s) {
         s.Run([&] { s.program.ShowNamePrompt(); });
         s.Check(s.program.Prompt().GetForm(), "name prompt");
     }},
    {"hall of fame", [](Stage& s) {
         platform::Form& hall = s.program.HallOfFame().GetForm();
         s.Run([&] {
             s.program.State().HallOfFameViewOnly = 1;
             s.program.ShowHallOfFame();
             for (int rank = 1; rank <= 10; ++rank) hall["ScoreLabel" + std::to_string(rank)].SetCaption("10000");
         });
         s.Check(hall, "hall of fame, view mode, the highest scores");
         s.Run([&] { s.program.ShowHallOfFame(); });
         s.Check(hall, "hall of fame, record mode");
     }},
    {"game window", [](Stage& s) {
         GameWindow& game = s.program.Game();
         s.Run([&] {
             s.program.HideMenuAndPrompt();
             s.program.ReloadGameWindow();
         });
         s.Run([&] {
             game.PositionLabelTick();
             game["CheatMapButton"].Show();
             game["CheatButton"].Show();
         });
         s.Check(game.GetForm(), "game window at the entrance, cheat buttons shown");
         s.Run([&] { game.GetMoves().ToggleLookUp(); });
         s.Check(game.GetForm(), "game window looking up");
         for (auto rows : {LowerFloorRows(), UpperFloorRows()}) {
             for (const RoomRow& row : rows) {
                 const int room = row.key.range ? std::max(row.key.firstRoom, 2) : row.key.firstRoom;
                 s.Run([&] {
                     s.program.State().Floor = static_cast<Int>(row.key.floor);
                     s.program.State().Room = static_cast<Int>(room);
                     game.LoadRoom();
                     game.FloorIndicatorTick();
                 });
                 s.Check(game.GetForm(), "room " + std::to_string(row.key.floor) + "/" + std::to_string(room));
             }
         }
         // The floor indicator and the floor label show every floor, whatever room shows them.
         for (int floor = -50; floor <= 31; ++floor) {
             s.Run([&] {
                 s.program.State().Floor = static_cast<Int>(floor);
                 game.FloorIndicatorTick();
                 game.PositionLabelTick();
                 game.GetScene()[Element::FloorIndicator].Show();
             });
             s.Check(game.GetForm(), "floor " + std::to_string(floor));
         }
     }},
    {"elevator", [](Stage& s) {
         platform::Form& cab = s.program.Elevator().GetForm();
         for (const ElevatorButtonRow& row : ElevatorButtonTable()) {
             for (const FloorRoom& lobby : row.positions) {
                 s.Run([&] {
                     s.program.State().Floor = static_cast<Int>(lobby.floor);
                     s.program.State().Room = static_cast<Int>(lobby.room);
                     s.program.ShowElevator();
                     s.program.Elevator().ActivateElevator();   // the cab shown already takes the lobby's buttons
                 });
                 s.Check(cab, "elevator at " + std::to_string(lobby.floor) + "/" + std::to_string(lobby.room));
             }
         }
         // A ride counts the display through the floors it passes.
         for (int floor = -50; floor <= 31; ++floor) {
             if (floor == 0) continue;
             s.Run([&] { cab["ElevatorFloorDisplay"].SetCaption(std::to_string(floor)); });
             s.Check(cab, "elevator display at " + std::to_string(floor));
         }
         s.Run([&] { s.program.LeaveGame(); });
     }},
    {"password door", [](Stage& s) {
         s.Run([&] { s.program.ShowPasswordDoor(); });
         s.Check(s.program.PasswordDoor().GetForm(), "password door");
     }},
    {"snake fight", [](Stage& s) {
         platform::Form& fight = s.program.Fight().GetForm();
         s.Run([&] { s.program.ShowSnakeFight(); });
         // The widest figures each tally shows: the full ammunition and life, the last hit, and
         // the ammunition of two quick clicks on the last shot.
         for (const char* ammo : {"25", "-1"}) {
             s.Run([&] {
                 fight["AmmoValue"].SetCaption(ammo);
                 fight["LifeValue"].SetCaption("10");
                 fight["HitsValue"].SetCaption("5");
             });
             s.Check(fight, std::string("snake fight, ammunition ") + ammo);
         }
         s.Run([&] { s.program.LeaveGame(); });
     }},
    {"digit lock", [](Stage& s) {
         platform::Form& lock = s.program.Lock().GetForm();
         s.backend.QueueAnswer({platform::Answer::OK});   // the rules
         s.Run([&] { s.program.ShowDigitLock(); });
         for (int digit = 0; digit <= 9; ++digit) {
             s.Run([&] {
                 for (int box = 1; box <= 9; ++box) {
                     lock["DigitBox" + std::to_string(box)].SetCaption(std::to_string(digit));
                 }
                 lock["SecondsLeftLabel"].SetCaption(std::to_string(digit == 0 ? 30 : digit));
             });
             s.Check(lock, "digit lock, every box at " + std::to_string(digit));
         }
         s.Run([&] { s.program.LeaveGame(); });
     }},
    {"room-jump map", [](Stage& s) {
         s.Run([&] { s.program.RoomJump().GetForm().Show(); });
         s.Check(s.program.RoomJump().GetForm(), "room-jump map");
         s.Run([&] { s.program.RoomJump().GetForm().Hide(); });
     }},
    {"house map", [](Stage& s) {
         s.Run([&] { s.program.ShowHouseMap(); });
         s.Check(s.program.HouseMap().GetForm(), "house map");
     }},
    {"about", [](Stage& s) {
         s.Run([&] { s.program.ShowAbout(); });
         s.Check(s.program.About().GetForm(), "about box");
     }},
    {"how to play", [](Stage& s) {
         s.Run([&] { s.program.ShowHowToPlay(); });
         s.Check(s.program.HowToPlay().GetForm(), "how to play");
         s.Run([&] { s.program.LeaveGame(); });
     }},
};

// Every title a message box of the game carries ("Quorvane 3.0" is the one a box without a
// title of its own shows).
const char* const kMessageBoxTitles[] = {
    "The Quorvane", "The Quorvane 3.0", "The Note Says...", "The Wellman says...", "Quorvane 3.0", "Did you know...",
};

using CaptionFitTest = GameFixture;

TEST_F(CaptionFitTest, EveryFixedSizeCaptionFitsItsBoxAtOneAndTwoTimes) {
    Stage stage{*program, runtime, backend};
    for (const WindowCase& window : kWindows) {
        const int before = stage.measured;
        window.check(stage);
        EXPECT_GT(stage.measured, before) << window.name << " showed no caption to measure";
    }
}

TEST_F(CaptionFitTest, AMessageBoxIsAsWideAsItsTitleNeeds) {
    for (const char* title : kMessageBoxTitles) {
        // The shortest text a box of the game shows.
        const auto box = platform::BuildMessageBox({"Game Over.", 64, title, "", 0});
        box->show();
        EXPECT_GE(box->width(), platform::TitleBarWidth(QString::fromUtf8(title))) << title;
        box->hide();
    }
}

}  // namespace
}  // namespace quorvane
