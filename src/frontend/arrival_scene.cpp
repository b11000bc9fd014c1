#include "frontend/arrival_scene.h"

#include "state/music.h"
#include "windows/program.h"

namespace quorvane {

ArrivalScene::ArrivalScene(Program& program)
    : program_(program), state_(program.State()), runtime_(program.Rt()), form_(runtime_, "Form4", "ArrivalScene") {
    form_.SetBackColor(platform::colors::Black);
    form_.SetBorderStyle(platform::BorderStyle::None);
    form_.SetControlBox(false);
    form_.SetMinButton(false);
    form_.SetMaxButton(false);
    form_.SetShowInTaskbar(false);
    form_.SetWindowState(platform::WindowState::Maximised);
    form_.SetClientSize(11535, 8295);
    form_.AddTimer("Timer2", "LightningTimer", 500, false).onTick = [this] { LightningTick(); };
    form_.AddTimer("Timer1", "ArrivalSceneTimer", 6000, false).onTick = [this] { EnterHouse(); };
    form_.AddImage("Image2", "LightningBolt", {6720, 0, 2055, 2775}, "LightningBolt").Hide();
    form_.AddImage("Image1", "MansionNightPicture", {120, 120, 11295, 8055}, "MansionNightPicture");
    form_.onActivate = [this] { StartArrivalScene(); };
}

void ArrivalScene::StartArrivalScene() {
    form_["LightningTimer"].Enable();
    form_["ArrivalSceneTimer"].Enable();
    SendMusic(state_, runtime_, "Stop ", "Quor8.Mid");
    runtime_.PlaySound("Quor1.Wav");
}

// A strike lasts two ticks: the one that rolls it sets FlashOn, the next shows the bolt again and
// clears the flag, and the one after hides it and may roll anew.
void ArrivalScene::LightningTick() {
    auto& bolt = form_["LightningBolt"];
    bolt.Hide();
    if (FlashOn == 1) {
        bolt.Show();
        FlashOn = 0;
        return;
    }
    FlashOn = 0;
    // One chance in three: a Rnd of 0.5 gives 2 and strikes, 0.2 gives 1 and 0.7 gives 3.
    if (static_cast<int>(runtime_.Rnd() * 3) + 1 == 2) {
        bolt.Show();
        FlashOn = 1;
    }
}

// The state is zeroed before the reload, so the game window loads with the fresh values.
void ArrivalScene::EnterHouse() {
    form_["ArrivalSceneTimer"].Disable();
    form_["LightningTimer"].Disable();
    state_.WindowReloading = 1;
    state_.Score = state_.HallOfFameViewOnly = state_.Floor = state_.Room = 0;
    state_.SoundOn = state_.MusicChoice = state_.ThunderOn = 0;
    program_.ReloadGameWindow();
    form_.Hide();
}

}  // namespace quorvane
