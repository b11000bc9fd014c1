#include "objects/hazards.h"

#include "state/music.h"
#include "windows/program.h"

namespace quorvane {

namespace {
constexpr const char* kSnakeAnnouncement =
    "You just stumbled upon Dr. Nora Quillmere. A giant snake is about to attack her, but she hasn't noticed it "
    "yet. It's up to you to save her! When you click OK, you will have to kill the snake yourself!";
}  // namespace

Hazards::Hazards(Program& program, Scene& scene)
    : program_(program), scene_(scene), state_(program.State()), runtime_(program.Rt()) {}

// Props and timers of the room are switched off before the explosion is raised, so a blackout or
// bookcase slide doesn't go on behind it.
void Hazards::KillPlayer() {
    if (IsImmortal(state_)) return;
    for (Element element : {Element::LeftDoor, Element::RightWall, Element::PlainRoomBackground, Element::Bomb}) {
        scene_[element].Hide();
    }
    for (GameTimer timer : {GameTimer::ThunderTimer, GameTimer::BookcaseSlideTimer, GameTimer::PositionLabelTimer,
                            GameTimer::BlackoutTimer}) {
        scene_.Timer(timer).Disable();
    }
    if (state_.SoundOn == 1) runtime_.PlaySound("Quor5.Wav");
    scene_[Element::ExplosionBackground].BringToFront();
    scene_[Element::ExplosionBackground].Show();
    scene_.Timer(GameTimer::GameOverTimer).Enable();
}

void Hazards::GameOverTick() {
    // Must precede the message box: timers tick while a box is open, and a second tick would
    // announce the end again.
    scene_.Timer(GameTimer::GameOverTimer).Disable();
    if (IsImmortal(state_)) return;
    runtime_.Beep();
    runtime_.MsgBox("Game Over.", 64, "The Quorvane");
    if (state_.SoundOn == 1 || state_.MusicChoice > 1) {
        scene_.Timer(GameTimer::MusicLoopTimer).Disable();
        for (const char* tune : {"Quor.Mid", "Quor4.Mid", "Quor5.Mid"}) SendMusic(state_, runtime_, "Stop ", tune);
    }
    program_.ShowMainMenu();
    // SnakeEncounterTick looks at whether this window is shown to learn that the game has ended.
    scene_.GetForm().Hide();
}

// Outside floor 7, room 8, every tick disables the side doors again. The tick that brings
// TrapSeconds to exactly 5 stops the countdown and shuts the ways out before the explosion.
void Hazards::BombCountdownTick() {
    CountUp(state_.TrapSeconds);
    if (!(state_.Floor == 7 && state_.Room == 8)) {
        scene_[Element::LeftDoor].Disable();
        scene_[Element::RightDoor].Disable();
    }
    if (state_.TrapSeconds == 5) {
        scene_.Timer(GameTimer::BombCountdownTimer).Disable();
        scene_.Button(MoveButton::Right).Disable();
        scene_.Button(MoveButton::Left).Disable();
        scene_[Element::LeftDoor].Disable();
        scene_[Element::RightDoor].Disable();
        KillPlayer();
    }
}

void Hazards::SnakeEncounterTick() {
    // One announcement at a time: ticks that fall due while it is open are let go.
    if (announcing_) return;
    // The timer stays enabled until the box is closed, so this flag alone holds back further
    // announcements.
    announcing_ = true;
    runtime_.MsgBox(kSnakeAnnouncement, 48, "The Quorvane");
    announcing_ = false;
    scene_.Timer(GameTimer::SnakeEncounterTimer).Disable();
    // A Game Over while the announcement was open has left the game: no fight over the main menu.
    if (scene_.GetForm().Shown()) program_.ShowSnakeFight();
}

}  // namespace quorvane
