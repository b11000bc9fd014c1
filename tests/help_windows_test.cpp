// The About box with its tip of the day, How to Play, and what both do to the game's sound.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/about_box.h"
#include "frontend/arrival_scene.h"
#include "frontend/how_to_play.h"
#include "frontend/tips_of_the_day.h"
#include "game_fixture.h"

namespace quorvane {
namespace {

using Music = std::vector<std::string>;

class HelpWindowsTest : public GameFixture {
protected:
    // The game at its entrance with that music chosen, its records cleared.
    void StartWithMusic(int choice) {
        SettingsFile(folder_ + "/settings.dat").Write(SettingsFile::kMusic, static_cast<std::int16_t>(choice));
        Start();
        backend.music.clear();
    }
    platform::Form& About() { return program->About().GetForm(); }
    platform::Form& HowToPlay() { return program->HowToPlay().GetForm(); }
    platform::Form& GameForm() { return Game().GetForm(); }
    bool GameTimersResting() { return !Frame("ThunderTimer").Enabled() && !Frame("MusicLoopTimer").Enabled(); }
};

TEST_F(HelpWindowsTest, TheTipOfTheDayIsDrawnFromOneToThirtyFour) {
    Start();
    runtime.ChooseMenu(Frame("mnuAbout"));
    struct Case {
        double draw;
        int tip;
    };
    const Case cases[] = {{0.0, 1}, {0.5, 18}, {std::nextafter(1.0, 0.0), 34}};
    for (const Case& c : cases) {
        backend.QueueRandom(c.draw);
        backend.QueueAnswer({platform::Answer::OK});
        runtime.Click(About()["TipButton"]);
        ASSERT_FALSE(backend.boxes.empty());
        EXPECT_EQ(backend.boxes.back().text, TipOfTheDay(c.tip)) << c.draw;
        EXPECT_EQ(backend.boxes.back().code, 64);
        EXPECT_EQ(backend.boxes.back().title, "Did you know...");
    }
    EXPECT_EQ(TipOfTheDay(1), "Some holes in the floors are deadly, some are not.");
    EXPECT_EQ(TipOfTheDay(33), "Remember - Don't try games like this at home!");
}

TEST_F(HelpWindowsTest, TheGameWindowsAboutStopsTheGamesTuneBeforeTheHelpTunePlays) {
    StartWithMusic(2);
    runtime.ChooseMenu(Frame("mnuAbout"));
    EXPECT_EQ(backend.music, (Music{"Stop Quor.Mid", "Stop Quor4.Mid", "Stop Quor5.Mid", "Stop Quor7.Mid",
                                    "Stop Quor8.Mid", "Play Quor2.Mid"}));
    EXPECT_EQ(runtime.Active(), &About());
    EXPECT_TRUE(GameTimersResting());

    // Back in the game window the loop comes back; clicking the box again pauses it again.
    runtime.ActivateByUser(GameForm());
    EXPECT_TRUE(Frame("MusicLoopTimer").Enabled());
    backend.music.clear();
    runtime.ActivateByUser(About());
    EXPECT_EQ(backend.music, Music{"Play Quor2.Mid"});
    EXPECT_TRUE(GameTimersResting());
}

TEST_F(HelpWindowsTest, AboutToHowToPlayKeepsTheHelpTuneAndPlayTheGameStopsIt) {
    StartWithMusic(4);
    runtime.ChooseMenu(Frame("mnuAbout"));
    backend.music.clear();
    runtime.Click(About()["HowToPlayButton"]);
    EXPECT_TRUE(HowToPlay().Shown());
    EXPECT_FALSE(About().Shown());
    EXPECT_EQ(runtime.Active(), &HowToPlay());
    EXPECT_EQ(backend.music, Music{"Play Quor2.Mid"}) << "no stop between the two windows";
    EXPECT_TRUE(GameTimersResting());

    backend.music.clear();
    runtime.Click(HowToPlay()["PlayButton"]);
    EXPECT_FALSE(HowToPlay().Shown());
    EXPECT_EQ(backend.music, Music{"Stop Quor2.Mid"});
    EXPECT_EQ(runtime.Active(), &GameForm());
    // Thunder off in the settings, and still its timer runs again: its tick asks ThunderOn.
    EXPECT_EQ(State().ThunderOn, 0);
    EXPECT_TRUE(Frame("ThunderTimer").Enabled());
    EXPECT_TRUE(Frame("MusicLoopTimer").Enabled()) << "the game window's activation";
}

TEST_F(HelpWindowsTest, WithoutMusicTheHelpIsSilentAndClosingOnlyStopsTheHelpTune) {
    StartWithMusic(0);
    runtime.ChooseMenu(Frame("mnuHelpPlay"));
    EXPECT_EQ(backend.music, (Music{"Stop Quor.Mid", "Stop Quor4.Mid", "Stop Quor5.Mid", "Stop Quor7.Mid",
                                    "Stop Quor8.Mid"}));
    backend.music.clear();
    // How to Play's close box hides it; it stays loaded where it was.
    runtime.CloseByUser(HowToPlay());
    EXPECT_FALSE(HowToPlay().Shown());
    EXPECT_TRUE(HowToPlay().Loaded());
    EXPECT_EQ(backend.music, Music{"Stop Quor2.Mid"});
}

TEST_F(HelpWindowsTest, AboutsCloseBoxUnloadsItSoItOpensCentredAgain) {
    StartWithMusic(1);
    runtime.ChooseMenu(Frame("mnuAbout"));
    const int left = About().Left();
    const int top = About().Top();
    runtime.Dispatch([&] { About().Move(0, 0); });
    backend.music.clear();
    runtime.CloseByUser(About());
    EXPECT_FALSE(About().Loaded());
    EXPECT_EQ(backend.music, Music{"Stop Quor2.Mid"});
    EXPECT_TRUE(Frame("ThunderTimer").Enabled());
    runtime.ChooseMenu(Frame("mnuAbout"));
    EXPECT_EQ(About().Left(), left);
    EXPECT_EQ(About().Top(), top);
    EXPECT_EQ(left, (1024 * 15 - 7590) / 2);
}

TEST_F(HelpWindowsTest, HowToPlayShowsTheArrivalScenesMansionAndTheRules) {
    Start();
    runtime.ChooseMenu(Frame("mnuHelpPlay"));
    const platform::Form& arrival = program->Arrival().GetForm();
    EXPECT_TRUE(arrival.Loaded());
    EXPECT_FALSE(arrival.Shown());
    EXPECT_EQ(HowToPlay()["MansionPicture"].Picture(), "MansionNightPicture");
    const std::string& rules = HowToPlay()["RulesText"].Caption();
    EXPECT_EQ(rules.rfind("We hope you really enjoy this incredible adventure game!  ", 0), 0u);
    EXPECT_NE(rules.find("from 1996 to 2000, with a large update on 3/27/03"), std::string::npos);
    EXPECT_NE(rules.find("the Quorvane is packed full of fun, puzzles, deadly objects, and many more things.  "),
              std::string::npos);
    EXPECT_NE(rules.find("to shreads, some holes"), std::string::npos);
}

TEST_F(HelpWindowsTest, LeavingTheGameTakesTheHelpWindowsAndTheirTuneWithIt) {
    StartWithMusic(3);
    runtime.ChooseMenu(Frame("mnuAbout"));
    runtime.Click(About()["HowToPlayButton"]);
    backend.music.clear();
    State().GameSaved = 1;
    runtime.Click(Frame("QuitButton"));
    EXPECT_FALSE(HowToPlay().Shown());
    EXPECT_FALSE(About().Shown());
    ASSERT_FALSE(backend.music.empty());
    EXPECT_EQ(backend.music.front(), "Stop Quor2.Mid");
}

}  // namespace
}  // namespace quorvane
