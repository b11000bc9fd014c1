// The help windows and the opening through the real painter: the rules fit their box in the
// stand-in font, the About box's white lines stand on a dark background, and the curtain gets a
// picture of the screen's size wherever the platform keeps its screen to itself.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <filesystem>

#include "frontend/about_box.h"
#include "frontend/how_to_play.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_render.h"
#include "windows/program.h"

namespace quorvane {
namespace {

class HelpPaintTest : public ::testing::Test {
protected:
    HelpPaintTest() : program(runtime, SettingsFile(std::filesystem::temp_directory_path() / "help-paint-test.dat")) {
        backend.Attach(runtime);
    }
    platform::HeadlessBackend backend;
    platform::Runtime runtime{backend};
    Program program;
};

TEST_F(HelpPaintTest, TheRulesFitTheirBoxInTheStandInFont) {
    const platform::Control& rules = program.HowToPlay().GetForm()["RulesText"];
    // Inside the label's one-pixel border, wrapped and centred as the label draws its caption.
    const QRectF box = platform::PixelRect(rules.Place()).adjusted(1, 1, -1, -1);
    const QFontMetricsF metrics(platform::ToQFont(rules.TextFont()));
    const QRectF needed = metrics.boundingRect(box, Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap,
                                               QString::fromStdString(rules.Caption()));
    EXPECT_LE(needed.height(), box.height()) << "the text needs " << needed.height() << " px";
    EXPECT_LE(needed.width(), box.width());
}

TEST_F(HelpPaintTest, TheAboutBoxsWhiteLinesStandOnADarkBackground) {
    platform::Form& about = program.About().GetForm();
    runtime.Dispatch([&] {
        about.Load();
        about["VersionLabel"].Hide();
        about["SystemsLabel"].Hide();
    });
    const QImage image = platform::RenderForm(about, 1);
    for (const char* role : {"VersionLabel", "SystemsLabel"}) {
        const QRect place = platform::WidgetRect(about[role].Place());
        int brightest = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) brightest = std::max(brightest, qGray(image.pixel(x, y)));
        }
        EXPECT_LT(brightest, 80) << role;
    }
}

TEST(DesktopCaptureTest, WhereThePlatformShowsNothingTheCaptureIsBlackAtTheScreensSize) {
    platform::QtBackend backend;
    const std::string name = backend.CaptureDesktop();
    auto& pictures = platform::PictureCache::Shared();
    ASSERT_TRUE(pictures.Has(name));
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(pictures.OwnSize(name).toSize(), screen->size());
    // The offscreen platform, which these tests run on, grabs nothing of its screen.
    const QImage image = pictures.Pixmap(name, {}, 1).toImage();
    for (const QPoint at : {QPoint(0, 0), QPoint(image.width() / 2, image.height() / 2)}) {
        EXPECT_EQ(image.pixelColor(at), QColor(Qt::black));
    }
}

}  // namespace
}  // namespace quorvane
