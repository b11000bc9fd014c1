// The opening from process start to the main menu, on virtual time: the notice, the curtain's
// four phases, the title splash and its zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frontend/intro_curtain.h"
#include "frontend/startup_notice.h"
#include "frontend/title_splash.h"
#include "game_fixture.h"
#include "windows/main_menu.h"

namespace quorvane {
namespace {

class StartupTest : public GameFixture {
protected:
    platform::Form& Notice() { return program->Notice().GetForm(); }
    platform::Form& Curtain() { return program->Curtain().GetForm(); }
    platform::Form& Splash() { return program->Splash().GetForm(); }
    platform::Form& Menu() { return program->Menu().GetForm(); }

    // Records the virtual time at the end of every tick of these timers.
    void WatchTicks(platform::Form& form, std::initializer_list<const char*> roles) {
        for (const char* role : roles) {
            platform::Control& timer = form[role];
            auto tick = timer.onTick;
            timer.onTick = [this, tick, role] {
                tick();
                tickTimes[role].push_back(runtime.NowMs());
            };
        }
    }

    void WaitForMainMenu() {
        while (!Menu().Shown() && runtime.NowMs() < 60000) backend.Wait(1);
        ASSERT_TRUE(Menu().Shown());
    }

    std::map<std::string, std::vector<long long>> tickTimes;
};

TEST_F(StartupTest, TheOpeningRunsItsTimersAndSleepsToTheMainMenu) {
    struct Case {
        int width, height;
        std::size_t slide, rise, zoom;
    };
    // The squeeze takes 123 ticks and the fade 25 on every screen.
    const Case cases[] = {{1024, 768, 116, 100, 131}, {800, 600, 91, 79, 125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        tickTimes.clear();
        backend.SetScreen(c.width, c.height);
        program = std::make_unique<Program>(runtime, SettingsFile(folder_ + "/settings.dat"));
        const long long start = runtime.NowMs();
        WatchTicks(Notice(), {"NoticeTimer"});
        WatchTicks(Curtain(), {"SlideCaptureTimer", "RiseMansionTimer", "SqueezeMansionTimer", "FadeCaptionTimer"});
        WatchTicks(Splash(), {"ZoomStartTimer", "ZoomTimer", "LeaveSplashTimer"});
        program->Start();
        EXPECT_EQ(runtime.Active(), &Notice());
        backend.Wait(1999);
        EXPECT_FALSE(Curtain().Loaded());
        backend.Wait(1);
        EXPECT_TRUE(Curtain().Shown());
        EXPECT_FALSE(Notice().Shown());
        WaitForMainMenu();

        EXPECT_EQ(tickTimes["NoticeTimer"], std::vector<long long>{start + 2000});
        EXPECT_EQ(tickTimes["SlideCaptureTimer"].size(), c.slide);
        EXPECT_EQ(tickTimes["RiseMansionTimer"].size(), c.rise);
        EXPECT_EQ(tickTimes["SqueezeMansionTimer"].size(), 123u);
        EXPECT_EQ(tickTimes["FadeCaptionTimer"].size(), 25u);
        EXPECT_EQ(Curtain()["CurtainMansion"].Width(), 45) << "squeezed below 51 twips, never below nothing";
        EXPECT_EQ(Curtain()["CurtainCaption"].ForeColor(), platform::Color::Rgb(5, 5, 5));
        // The fade's last tick shows the splash, whose own four seconds start at its load.
        const long long splashLoaded = tickTimes["FadeCaptionTimer"].back();
        EXPECT_EQ(tickTimes["ZoomStartTimer"], std::vector<long long>{splashLoaded + 4000});
        const auto& zoom = tickTimes["ZoomTimer"];
        ASSERT_EQ(zoom.size(), c.zoom);
        EXPECT_GE(zoom.back() - zoom[zoom.size() - 2], 2010) << "the full-width title stands two seconds";
        // The welcome lines show before the end tick's last 10-ms sleep and stand five seconds.
        EXPECT_EQ(tickTimes["LeaveSplashTimer"], std::vector<long long>{zoom.back() - 10 + 5000});
        EXPECT_TRUE(Splash()["WelcomeLabel"].Visible());
        EXPECT_FALSE(Splash()["TitlePicture"].Visible());
        EXPECT_GE(Splash()["TitlePicture"].Width(), c.width * 15);

        EXPECT_EQ(runtime.Active(), &Menu());
        EXPECT_TRUE(Splash().Loaded()) << "the splash stays loaded until the main menu closes";
        EXPECT_FALSE(Splash().Shown() || Curtain().Shown() || Notice().Shown());
        for (const char* timer : {"ZoomStartTimer", "ZoomTimer", "LeaveSplashTimer"}) {
            EXPECT_FALSE(Splash()[timer].Enabled()) << timer;
        }
        // Nothing ticks on afterwards.
        const auto before = tickTimes;
        backend.Wait(10000);
        EXPECT_EQ(tickTimes, before);
    }
}

TEST_F(StartupTest, TheCurtainLiftsTheScreenAsItWasWithTheNoticeOnIt) {
    program->Start();
    backend.Wait(2000);
    auto at = [&](const std::string& event) {
        return std::find(backend.events.begin(), backend.events.end(), event) - backend.events.begin();
    };
    EXPECT_LT(at("show Form12"), at("capture desktop"));
    EXPECT_LT(at("capture desktop"), at("show Form16"));
    EXPECT_LT(at("show Form16"), at("hide Form12"));
    EXPECT_EQ(Curtain()["ScrCap"].Picture(), "desktop");
    EXPECT_EQ(Curtain()["ScrCap"].Place(), (platform::Rect{0, 0, 1024 * 15, 768 * 15}));
    // No setting has been read: the thunder sounds with the sound off, found whatever its case.
    EXPECT_EQ(State().SoundOn, 0);
    EXPECT_EQ(backend.sounds, std::vector<std::string>{"Thunder.wav"});
    EXPECT_EQ(backend.beeps, 0);
}

TEST_F(StartupTest, TheOpeningIgnoresCloseRequestsAndTheMainMenusCloseEndsIt) {
    program->Start();
    for (long long at : {1000, 3000, 9000}) {
        backend.Wait(at - runtime.NowMs());
        platform::Form* shown = runtime.Active();
        ASSERT_NE(shown, nullptr);
        runtime.CloseByUser(*shown);
        EXPECT_TRUE(shown->Shown()) << shown->Name();
    }
    WaitForMainMenu();
    EXPECT_EQ(backend.music.front(), "Play Quor8.Mid");
    backend.music.clear();
    runtime.CloseByUser(Menu());
    EXPECT_TRUE(runtime.Ended());
    EXPECT_FALSE(Splash().Loaded());
    EXPECT_EQ(backend.music, std::vector<std::string>{"Stop Quor8.Mid"});
}

}  // namespace
}  // namespace quorvane
