#include "objects/snake_fight.h"

#include <string>

#include "state/music.h"
#include "windows/game_window.h"
#include "windows/program.h"

namespace quorvane {

namespace {
constexpr const char* kTitle = "The Quorvane";
constexpr const char* kHelpFile = "DEMO.HLP";
constexpr int kHelpContext = 1000;
constexpr const char* kWon = "You killed the giant snake! Nora Quillmere is now safe! Proceed to Section 3.";
constexpr const char* kDead = "You're dead! The End.";
constexpr const char* kNoAmmo = "You ran out of ammo! The End.";

constexpr int kShots = 25, kLives = 10, kHitsToWin = 5;
// The snake's first place: left 1 to 7215, top 1 to 4785.
constexpr int kLeftRange = 7215, kTopRange = 4785;

enum class Axis { Left, Top };
enum class While { Below, Above };

// One step of the snake each tick; where its row's condition does not hold it stays put, so its
// left stays within 1 to 7215 and its top within 1 to 4785.
struct SnakeStep {
    int step;
    Axis axis;
    While when;
    int limit;
    int move;
};
constexpr SnakeStep kSnakeSteps[] = {
    //  step  axis        moves while   limit   move
    {  1,  Axis::Left,  While::Below,  6915,  +300 },
    {  2,  Axis::Top,   While::Below,  4485,  +300 },
    {  3,  Axis::Left,  While::Above,   300,  -300 },
    {  4,  Axis::Top,   While::Above,   300,  -300 },
};

bool Holds(const SnakeStep& row, int place) { return row.when == While::Below ? place < row.limit : place > row.limit; }

int Draw(platform::Runtime& runtime, int n) { return static_cast<int>(runtime.Rnd() * n) + 1; }

void CountDown(Int& counter) {
    if (counter > INT16_MIN) --counter;
}
}  // namespace

SnakeFight::SnakeFight(Program& program)
    : program_(program), state_(program.State()), runtime_(program.Rt()), form_(runtime_, "Form13", "SnakeFight") {
    namespace colors = platform::colors;
    form_.SetClientSize(10215, 6300);
    // Over the whole screen, without a title bar or an edge.
    form_.SetBorderStyle(platform::BorderStyle::None);
    form_.SetControlBox(false);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.SetShowInTaskbar(false);
    form_.SetWindowState(platform::WindowState::Maximised);
    // Beyond the backdrop, on a screen larger than it, the cave goes on dark.
    form_.SetBackColor(colors::Black);
    form_.SetPicture("SnakeFightBackdrop");

    // The labels lie in front of the snake and take no clicks: a shot at one is no shot at all.
    auto& instructions = form_.AddLabel("Label1", "SnakeInstructions", {2400, 7035, 7530, 420},
                                        "Try to hit the snake by clicking on him.  Five hits kills him.");
    instructions.SetBorder(true);
    instructions.SetAlignment(platform::Alignment::Centre);
    instructions.SetBackColor(colors::ButtonFace);
    instructions.SetFont({"MS Sans Serif", 12, true});
    instructions.SetWordWrap(false);
    struct Tally {
        const char* name;
        const char* role;
        platform::Rect place;
        const char* caption;
        bool bold;
    };
    constexpr Tally kTallies[] = {
        //  control   role           left   top   width height  caption   bold
        { "Label2", "AmmoCaption", {  9960,  390,  780, 270 }, "Ammo:",  true  },
        { "Label4", "AmmoValue",   { 10695,  390,  720, 345 }, "",       false },
        { "Label3", "LifeCaption", {  9960,  720,  900, 495 }, "Life:",  true  },
        { "Label5", "LifeValue",   { 10485,  720,  765, 540 }, "",       true  },
        { "Label6", "HitsCaption", {  9975, 1095,  690, 330 }, "Hits:",  true  },
        { "Label7", "HitsValue",   { 10530, 1095,  690, 330 }, "",       false },
    };
    for (const Tally& tally : kTallies) {
        auto& label = form_.AddLabel(tally.name, tally.role, tally.place, tally.caption);
        label.SetForeColor(colors::White);
        label.SetTransparent(true);
        label.SetFont({"MS Sans Serif", 9.75, tally.bold});
    }
    form_.AddImage("Image1", "SnakeTarget", {15, -15, 660, 1005}, "SnakeTarget").onClick = [this] { HitSnake(); };
    form_.AddTimer("Timer1", "SnakeFightTimer", 1, false).onTick = [this] { SnakeFightTick(); };
    form_.onClick = [this] { MissSnake(); };
    form_.onActivate = [this] { StartSnakeFight(); };
}

// Every activation starts the fight anew, also a return to it from another window. The value
// labels keep the last fight's figures until the first tick.
void SnakeFight::StartSnakeFight() {
    state_.SnakeHits = 0;
    life_ = kLives;
    ammo_ = kShots;
    auto& snake = form_["SnakeTarget"];
    snake.SetLeft(Draw(runtime_, kLeftRange));
    snake.SetTop(Draw(runtime_, kTopRange));
    form_["SnakeFightTimer"].Enable();
}

void SnakeFight::MissSnake() { CountDown(ammo_); }

void SnakeFight::HitSnake() {
    CountUp(state_.SnakeHits);
    CountDown(ammo_);
    if (state_.SnakeHits != kHitsToWin) return;
    // The timer stops first, so a win on the last shot stands: no tick looks at the ammunition.
    form_["SnakeFightTimer"].Disable();
    state_.SnakeKilled = 1;
    runtime_.MsgBox(kWon, 64, kTitle, kHelpFile, kHelpContext);
    form_.Hide();
}

void SnakeFight::SnakeFightTick() {
    runtime_.Sleep(30);
    if (Draw(runtime_, 20) == 10) CountDown(life_);
    const int step = Draw(runtime_, 4);
    auto& snake = form_["SnakeTarget"];
    for (const SnakeStep& row : kSnakeSteps) {
        const int place = row.axis == Axis::Left ? snake.Left() : snake.Top();
        if (row.step != step || !Holds(row, place)) continue;
        if (row.axis == Axis::Left) {
            snake.SetLeft(place + row.move);
        } else {
            snake.SetTop(place + row.move);
        }
    }
    form_["AmmoValue"].SetCaption(std::to_string(ammo_));
    form_["LifeValue"].SetCaption(std::to_string(life_));
    form_["HitsValue"].SetCaption(std::to_string(state_.SnakeHits));
    if (life_ == 0) LoseFight(kDead);
    // Below 0 too: two quick clicks on the last shot must not leave a fight without an end. The
    // timer still running means no end has run in this tick.
    if (form_["SnakeFightTimer"].Enabled() && ammo_ <= 0) LoseFight(kNoAmmo);
}

void SnakeFight::LoseFight(const char* message) {
    form_["SnakeFightTimer"].Disable();
    runtime_.MsgBox(message, 64, kTitle, kHelpFile, kHelpContext);
    program_.Game().GetForm().Hide();
    StopFiveTunes(state_, runtime_);
    form_.Hide();
    program_.ShowMainMenu();
}

}  // namespace quorvane
