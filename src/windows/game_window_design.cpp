// The game window as designed: the frame's controls, timers and menus, then the scene elements.
#include "house/scene_elements.h"
#include "windows/game_window.h"

namespace quorvane {

namespace {
using platform::Font;
using platform::Rect;
namespace colors = platform::colors;

const Font kArrowFont{"DejaVu Sans", 12.0, true};

void WhiteOnBlack(platform::Control& label) {
    label.SetForeColor(colors::White);
    label.SetBackColor(colors::Black);
}
}  // namespace

void GameWindow::BuildDesign() {
    form_.SetCaption("The Quorvane");
    form_.SetClientSize(11850, 8610);
    form_.SetBackColor(colors::Black);
    form_.SetMaxButton(false);

    // Buttons (windowed: they draw above every picture).
    form_.AddButton("Command6", "QuitButton", {9960, 7380, 1335, 375}, "Quit");
    form_.AddButton("Command10", "SaveGameButton", {9960, 6930, 1335, 375}, "Save Game");
    form_.AddButton("Command5", "SeeMapButton", {9960, 6480, 1335, 375}, "See Map");
    form_.AddButton("Command11", "DistributorButton", {9960, 5160, 1230, 465}, "Kelvaro Software");
    form_.AddListBox("List1", "ItemsList", {9720, 2280, 1575, 2400}).SetBackColor(colors::Grey);
    struct Arrow {
        const char* control;
        const char* role;
        Rect place;
        const char* glyph;
    };
    constexpr Arrow kArrows[] = {
        {"Command1", "ForwardArrow", {6120, 6240, 405, 375}, "\u2191"},
        {"Command4", "LeftArrow", {5760, 6600, 405, 375}, "\u2190"},
        {"Command2", "ArrowPadCentre", {6120, 6600, 405, 375}, ""},
        {"Command3", "RightArrow", {6480, 6600, 405, 375}, "\u2192"},
        {"Command7", "BackArrow", {6120, 6960, 405, 375}, "\u2193"},
    };
    for (const Arrow& arrow : kArrows) {
        auto& button = form_.AddButton(arrow.control, arrow.role, arrow.place, arrow.glyph);
        button.SetFont(kArrowFont);
        button.Disable();
    }
    form_.AddButton("Command8", "UpButton", {7440, 6000, 690, 375}, "Up").Disable();
    form_.AddButton("Command9", "DownButton", {7440, 6480, 690, 375}, "Down").Disable();
    form_.AddButton("Command12", "LookUpButton", {7440, 6960, 1155, 360}, "Look Up").Disable();
    form_.AddButton("Command14", "CheatMapButton", {9960, 6030, 1335, 375}, "Cheat Map").Hide();
    form_.AddButton("Command13", "CheatButton", {1500, 1560, 855, 345}, "Cheat").Hide();

    AddSceneElements(form_);

    // The frame's own pictures and labels, outside the view.
    WhiteOnBlack(form_.AddLabel("Label10", "ItemsCaption", {9720, 1920, 1215, 255}, "Items:"));
    WhiteOnBlack(form_.AddLabel("Label3", "FloorCaption", {4080, 6600, 555, 195}, "Floor:"));
    WhiteOnBlack(form_.AddLabel("Label5", "FloorNumberLabel", {4680, 6600, 375, 255}));
    auto& roomCaption = form_.AddLabel("Label4", "RoomCaption", {4080, 6960, 615, 255}, "Room:");
    WhiteOnBlack(roomCaption);
    roomCaption.Hide();
    auto& roomNumber = form_.AddLabel("Label6", "RoomNumberLabel", {4650, 6960, 375, 255});
    WhiteOnBlack(roomNumber);
    roomNumber.Hide();
    form_.AddImage("Image73", "TitleLogo", {885, 6030, 2520, 1575}, "TitleLogo");
    form_.AddLabel("Picture1", "TimerHost", {480, -15, 735, 615}).SetBackColor(colors::Black);

    struct TimerDesign {
        const char* role;
        int interval;
        bool running;
    };
    constexpr TimerDesign kTimers[] = {
        {"ThunderTimer", 1000, true},       {"BookcaseSlideTimer", 100, false},
        {"PositionLabelTimer", 100, true},  {"BlackoutTimer", 2000, false},
        {"GameOverTimer", 4000, false},     {"BombCountdownTimer", 1000, false},
        {"FloorIndicatorTimer", 100, true}, {"RoomJumpWatchTimer", 10, false},
        {"DelayedSoundTimer", 8000, false}, {"MusicLoopTimer", 10000, true},
        {"SnakeEncounterTimer", 2000, false},
    };
    for (int i = 0; i < 11; ++i) {
        form_.AddTimer("Timer" + std::to_string(i + 1), kTimers[i].role, kTimers[i].interval, kTimers[i].running);
    }

    auto& file = form_.AddMenu("mnuFile", "&File");
    form_.AddMenu("mnuFileMenu", "&Main Menu", &file, "F2");
    form_.AddMenu("mnuFileLoad", "&Load Game", &file, "Ctrl+L");
    form_.AddMenu("mnuFileSave", "Sa&ve Game", &file, "Ctrl+S");
    form_.AddMenu("mnuFileExit", "E&xit", &file);
    auto& options = form_.AddMenu("mnuOptions", "&Options");
    form_.AddMenu("mnuOptionsMap", "See &Map", &options, "Ctrl+M");
    form_.AddMenu("mnuOptionsThunder", "&Thunder", &options, "Ctrl+T");
    auto& sound = form_.AddMenu("mnuOptionsSound", "&Sound", &options);
    form_.AddMenu("mnuSoundOn", "O&n", &sound);
    form_.AddMenu("mnuSoundOff", "O&ff", &sound);
    auto& music = form_.AddMenu("mnuOptionsMusic", "&Music", &options);
    form_.AddMenu("mnuMusicTocatta", "&Tocatta and Fugue in D Minor", &music);
    form_.AddMenu("mnuMusicGhost", "&Ghost Busters Theme", &music);
    form_.AddMenu("mnuMusicPerry", "&Perry Mason Theme", &music);
    form_.AddMenu("mnuMusicAxel", "&Axel F", &music);
    form_.AddMenu("mnuMusicOverdrive", "&Quorvane Theme Song", &music);
    form_.AddMenu("mnuMusicNone", "&None", &music);
    auto& help = form_.AddMenu("mnuHelp", "&Help");
    form_.AddMenu("mnuHelpPlay", "&How to Play", &help, "F1");
    form_.AddMenu("mnuAbout", "&About the Quorvane", &help);
}

}  // namespace quorvane
