// The settings file and the Options menu's music, sound and thunder, on the headless record.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "state/record_file.h"

namespace quorvane {
namespace {

class AudioOptionsTest : public GameFixture {
protected:
    SettingsFile Settings() { return SettingsFile(folder_ + "/settings.dat"); }
    void Choose(const char* item) { runtime.ChooseMenu(Frame(item)); }
};

TEST_F(AudioOptionsTest, AFirstStartWithoutSettingsIsSilent) {
    Start();
    EXPECT_EQ(State().SoundOn, 0);
    EXPECT_EQ(State().MusicChoice, 0);
    EXPECT_EQ(State().ThunderOn, 0);
    EXPECT_TRUE(Frame("mnuSoundOff").Checked());
    EXPECT_TRUE(Frame("mnuMusicNone").Checked());
    EXPECT_FALSE(Frame("mnuOptionsThunder").Checked());
    EXPECT_FALSE(Frame("ThunderTimer").Enabled());
    EXPECT_TRUE(PathExists(folder_ + "/settings.dat")) << "the read leaves an empty file";
    EXPECT_EQ(std::filesystem::file_size(folder_ + "/settings.dat"), 0u);
}

TEST_F(AudioOptionsTest, EachOptionWritesOnlyItsOwnRecord) {
    Settings().Write(SettingsFile::kSound, 7);
    Settings().Write(SettingsFile::kMusic, 9);
    Settings().Write(SettingsFile::kThunder, 8);
    Start();
    EXPECT_FALSE(Frame("mnuSoundOn").Checked());
    EXPECT_FALSE(Frame("mnuSoundOff").Checked()) << "values out of range check nothing";
    Choose("mnuSoundOn");
    EXPECT_EQ(Settings().Read(SettingsFile::kSound), 1);
    EXPECT_EQ(Settings().Read(SettingsFile::kMusic), 9);
    EXPECT_EQ(Settings().Read(SettingsFile::kThunder), 8);
    Choose("mnuMusicAxel");
    EXPECT_EQ(Settings().Read(SettingsFile::kMusic), 4);
    EXPECT_EQ(Settings().Read(SettingsFile::kThunder), 8);
    Choose("mnuOptionsThunder");
    EXPECT_EQ(Settings().Read(SettingsFile::kThunder), 1);
    EXPECT_EQ(Settings().Read(SettingsFile::kSound), 1);
}

TEST_F(AudioOptionsTest, TuneItemsStopTheOthersInTheirOwnOrder) {
    Start();
    struct Case {
        const char* item;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {"mnuMusicTocatta", {"Stop Quor4.Mid", "Stop Quor5.Mid", "Stop Quor7.Mid", "Stop Quor8.Mid", "Play Quor.Mid"}},
        {"mnuMusicGhost", {"Stop Quor.Mid", "Stop Quor5.Mid", "Stop Quor7.Mid", "Stop Quor8.Mid", "Play Quor4.Mid"}},
        {"mnuMusicPerry", {"Stop Quor.Mid", "Stop Quor4.Mid", "Stop Quor7.Mid", "Stop Quor8.Mid", "Play Quor5.Mid"}},
        {"mnuMusicAxel", {"Stop Quor4.Mid", "Stop Quor5.Mid", "Stop Quor8.Mid", "Stop Quor.Mid", "Play Quor7.Mid"}},
        {"mnuMusicOverdrive", {"Stop Quor4.Mid", "Stop Quor5.Mid", "Stop Quor7.Mid", "Stop Quor.Mid", "Play Quor8.Mid"}},
        {"mnuMusicNone", {"Stop Quor.Mid", "Stop Quor4.Mid", "Stop Quor7.Mid", "Stop Quor8.Mid", "Stop Quor5.Mid"}},
    };
    for (const Case& c : cases) {
        backend.music.clear();
        Choose(c.item);
        EXPECT_EQ(backend.music, c.commands) << c.item;
        for (const char* other : {"mnuMusicTocatta", "mnuMusicGhost", "mnuMusicPerry", "mnuMusicAxel",
                                  "mnuMusicOverdrive", "mnuMusicNone"}) {
            EXPECT_EQ(Frame(other).Checked(), std::string(other) == c.item) << c.item << " / " << other;
        }
    }
    EXPECT_EQ(State().CurrentMusic, "None");
    backend.music.clear();
    backend.Wait(30000);
    EXPECT_TRUE(backend.music.empty()) << "no tune after None";
    EXPECT_FALSE(Frame("MusicLoopTimer").Enabled());
}

TEST_F(AudioOptionsTest, TheLoopPlaysTheTuneAgainEveryTenSeconds) {
    Start();
    Choose("mnuMusicGhost");
    backend.music.clear();
    backend.Wait(9999);
    EXPECT_TRUE(backend.music.empty());
    backend.Wait(1);
    EXPECT_EQ(backend.music, (std::vector<std::string>{"Play Quor4.Mid"}));
    runtime.ChangeStateByUser(Game().GetForm(), platform::WindowState::Minimised);
    backend.music.clear();
    backend.Wait(30000);
    EXPECT_TRUE(backend.music.empty()) << "minimised, the loop rests";
    runtime.ChangeStateByUser(Game().GetForm(), platform::WindowState::Normal);
    backend.Wait(10000);
    EXPECT_EQ(backend.music, (std::vector<std::string>{"Play Quor4.Mid"}));
}

TEST_F(AudioOptionsTest, ThunderRollsOnFivesWithSoundOnAndNeverAtTheLobbyOf3_9) {
    Settings().Write(SettingsFile::kThunder, 1);
    Start();
    Frame("ThunderTimer").Enable();
    // A roll of 5 is any draw in [4/14, 5/14).
    backend.QueueRandom(0.3);
    backend.Wait(1000);
    EXPECT_EQ(State().ThunderRoll, 5);
    EXPECT_TRUE(backend.sounds.empty()) << "sound is off";
    runtime.ChooseMenu(Frame("mnuSoundOn"));
    backend.QueueRandom(0.3);
    backend.Wait(1000);
    EXPECT_EQ(backend.sounds, (std::vector<std::string>{"Thunder.Wav"}));

    Goto(3, 9);
    GetScene()[Element::ElevatorDoors].Hide();
    backend.sounds.clear();
    for (int i = 0; i < 5; ++i) backend.QueueRandom(0.3);
    backend.Wait(5000);
    EXPECT_TRUE(backend.sounds.empty());
    EXPECT_TRUE(GetScene()[Element::ElevatorDoors].Visible()) << "the lobby is put again every second";
}

TEST_F(AudioOptionsTest, TheSettingsNeverShareTheHallOfFamesFile) {
    const std::string config = folder_ + "/config";
    std::filesystem::create_directories(config + "/quorvane");
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EQ(SettingsFile::DefaultPath(), config + "/quorvane/Quor.dat");
    std::filesystem::current_path(config + "/quorvane");
    EXPECT_EQ(SettingsFile::DefaultPath(), config + "/quorvane/settings.dat");
    std::filesystem::current_path(folder_);
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(AudioOptionsTest, AnUnreadableSettingsFileReadsAsNothingSet) {
    std::filesystem::create_directories(folder_ + "/settings.dat");
    Start();
    EXPECT_EQ(State().SoundOn, 0);
    runtime.ChooseMenu(Frame("mnuSoundOn"));
    EXPECT_EQ(State().SoundOn, 1) << "a failed write keeps the value for the run";
    EXPECT_TRUE(Frame("mnuSoundOn").Checked());
}

}  // namespace
}  // namespace quorvane
