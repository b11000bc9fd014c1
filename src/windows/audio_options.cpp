// The Options menu's music, sound and thunder items, and the two audio ticks.
#include "windows/game_window.h"
#include "state/music.h"
#include "windows/program.h"

namespace quorvane {

namespace {
struct MusicItem {
    const char* menu;
    const char* stops[4];
    const char* play;
};
// Choices 1 to 5: each stops the other four tunes in its own order before it plays.
constexpr MusicItem kMusicItems[] = {
    {"mnuMusicTocatta", {"Quor4.Mid", "Quor5.Mid", "Quor7.Mid", "Quor8.Mid"}, "Quor.Mid"},
    {"mnuMusicGhost", {"Quor.Mid", "Quor5.Mid", "Quor7.Mid", "Quor8.Mid"}, "Quor4.Mid"},
    {"mnuMusicPerry", {"Quor.Mid", "Quor4.Mid", "Quor7.Mid", "Quor8.Mid"}, "Quor5.Mid"},
    {"mnuMusicAxel", {"Quor4.Mid", "Quor5.Mid", "Quor8.Mid", "Quor.Mid"}, "Quor7.Mid"},
    {"mnuMusicOverdrive", {"Quor4.Mid", "Quor5.Mid", "Quor7.Mid", "Quor.Mid"}, "Quor8.Mid"},
};
constexpr const char* kNoneStops[] = {"Quor.Mid", "Quor4.Mid", "Quor7.Mid", "Quor8.Mid", "Quor5.Mid"};
}  // namespace

void GameWindow::SetMusicChecks(int choice) {
    for (int i = 0; i < 5; ++i) form_[kMusicItems[i].menu].SetChecked(choice == i + 1);
    form_["mnuMusicNone"].SetChecked(choice == 0);
}

void GameWindow::SelectMusic(int choice) {
    state_.MusicChoice = static_cast<Int>(choice);
    program_.Settings().Write(SettingsFile::kMusic, state_.MusicChoice);
    auto& loop = form_["MusicLoopTimer"];
    loop.Disable();
    if (choice == 0) {
        state_.CurrentMusic = "None";
        for (const char* tune : kNoneStops) SendMusic(state_, runtime_, "Stop ", tune);
        SetMusicChecks(0);
        return;
    }
    const MusicItem& item = kMusicItems[choice - 1];
    for (const char* tune : item.stops) SendMusic(state_, runtime_, "Stop ", tune);
    SendMusic(state_, runtime_, "Play ", item.play);
    state_.CurrentMusic = state_.MusicFile;
    loop.Enable();
    SetMusicChecks(choice);
}

void GameWindow::TurnSoundOn() {
    state_.SoundOn = 1;
    program_.Settings().Write(SettingsFile::kSound, state_.SoundOn);
    form_["mnuSoundOn"].SetChecked(true);
    form_["mnuSoundOff"].SetChecked(false);
}

void GameWindow::TurnSoundOff() {
    state_.SoundOn = 0;
    program_.Settings().Write(SettingsFile::kSound, state_.SoundOn);
    form_["mnuSoundOn"].SetChecked(false);
    form_["mnuSoundOff"].SetChecked(true);
}

void GameWindow::ToggleThunder() {
    auto& item = form_["mnuOptionsThunder"];
    state_.ThunderOn = item.Checked() ? 0 : 1;
    item.SetChecked(state_.ThunderOn == 1);
    program_.Settings().Write(SettingsFile::kThunder, state_.ThunderOn);
}

void GameWindow::ThunderTick() {
    if (state_.Floor == 3 && state_.Room == 9) {
        // The lobby of 3/9 is put again every second; no thunder rolls there.
        Scene& scene = *scene_;
        scene[Element::BackOpeningBackground].Show();
        scene.Button(MoveButton::Right).Enable();
        scene[Element::LeftWall].Show();
        scene[Element::RightDoor].Show();
        scene[Element::FloorIndicator].Show();
        scene[Element::ElevatorDoors].Show();
        state_.Floor = 3;
        state_.Room = 9;
        state_.SceneBusy = 0;
        return;
    }
    if (form_.State() == platform::WindowState::Minimised || state_.ThunderOn == 0) return;
    runtime_.Randomize(runtime_.SecondsSinceMidnight());
    state_.ThunderRoll = static_cast<Int>(static_cast<int>(runtime_.Rnd() * 14) + 1);
    if (state_.ThunderRoll == 5 && state_.SoundOn == 1) runtime_.PlaySound("Thunder.Wav");
}

void GameWindow::MusicLoopTick() {
    if (state_.CurrentMusic != "None") {
        if (!state_.CurrentMusic.empty()) runtime_.MciExecute("Play " + state_.CurrentMusic);
    } else {
        form_["MusicLoopTimer"].Disable();
    }
}

}  // namespace quorvane
