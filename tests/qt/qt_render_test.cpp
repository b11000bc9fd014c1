// A window's client area drawn from its model: places in twips land on the right pixels at 1x
// and 2x, in stacking order, with pictures cached per size.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <cstdlib>
#include <set>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_render.h"

namespace quorvane::platform {
namespace {

// Forms are filled with controls, loaded, and drawn by RenderForm into an image whose single
// pixels are then compared with expected colours. Test pictures go into the shared PictureCache
// first, and controls refer to them by the name it returns. Positions in the checks are logical
// pixels, scaled by the ratio under test, so one table serves both 1x and 2x. The last tests look
// at the cache and the font mapping directly.
std::string Name(const QColor& colour) { return colour.name().toStdString(); }

std::string SolidPicture(QColor colour, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return PictureCache::Shared().AddCapture(pixmap);
}

struct PixelCase {
    const char* what;
    int x, y;   // logical pixels
    QColor expected;
};

// Each check reads the top left device pixel of a logical pixel: at 2x, logical 39 becomes device
// 78, the first of the pair 78 and 79. The label and ratio in the message tell which row failed.
void ExpectPixels(const QImage& image, qreal ratio, std::initializer_list<PixelCase> cases) {
    for (const PixelCase& c : cases) {
        const QColor got = image.pixelColor(static_cast<int>(c.x * ratio), static_cast<int>(c.y * ratio));
        EXPECT_EQ(Name(got), Name(c.expected)) << c.what << " at " << c.x << "," << c.y << " (" << ratio << "x)";
    }
}

// Member order matters: the runtime takes the backend and the form takes the runtime, so they are
// constructed in that order and destroyed in reverse.
class RenderTest : public ::testing::Test {
protected:
    QtBackend backend;
    Runtime runtime{backend};
    Form form{runtime, "Form1", "TestWindow"};
};

TEST_F(RenderTest, ImagesLandOnTheirPixelsAtOneAndTwoTimes) {
    // Fifteen twips make one logical pixel, so the factors of 15 let sizes be read as pixels: this
    // client area is 60 by 50.
    form.SetClientSize(60 * 15, 50 * 15);
    form.SetBackColor(colors::Black);
    const std::string red = SolidPicture(Qt::red, QSize(4, 4));
    const std::string blue = SolidPicture(Qt::blue, QSize(5, 5));
    // Stretched: 10,20 to 40,40. At own size: 5 x 5 pixels from 45,5, whatever the control's size.
    form.AddImage("Image1", "Stretched", {150, 300, 450, 300}, red, true);
    // 675 and 75 twips are pixel 45,5. The control is 20 pixels wide but its picture only 5, so
    // blue ends at 49,9 and the point 50,10, still inside the control, must show the form.
    form.AddImage("Image2", "OwnSize", {675, 75, 300, 300}, blue, false);
    form.AddImage("Image3", "NoPicture", {0, 0, 150, 150}, "", true);
    form.Load();
    for (qreal ratio : {1.0, 2.0}) {
        const QImage image = RenderForm(form, ratio);
        ASSERT_EQ(image.size(), QSize(60, 50) * ratio);
        ExpectPixels(image, ratio, {
            {"stretched, top left",     10, 20, Qt::red},
            {"stretched, bottom right", 39, 39, Qt::red},
            {"left of stretched",        9, 20, Qt::black},
            {"right of stretched",      40, 39, Qt::black},
            {"below stretched",         39, 40, Qt::black},
            {"own size, top left",      45,  5, Qt::blue},
            {"own size, last pixel",    49,  9, Qt::blue},
            {"past the own size",       50, 10, Qt::black},
            {"image with no picture",    2,  2, Qt::black},
        });
    }
}

TEST_F(RenderTest, StackingOrderHiddenControlsAndTheFormPicture) {
    form.SetClientSize(40 * 15, 20 * 15);
    form.SetBackColor(colors::White);
    // The form's picture is drawn at its own size from the top left corner, covering 30 by 15
    // pixels; beyond that the back colour shows.
    form.SetPicture(SolidPicture(Qt::gray, QSize(30, 15)));
    // The first image added lies in front. Front covers pixels 0 to 9 and Back 0 to 19, both from
    // one-pixel pictures, which shows that an image stretches when the last argument is left out.
    form.AddImage("Image1", "Front", {0, 0, 150, 150}, SolidPicture(Qt::red, {1, 1}));
    form.AddImage("Image2", "Back", {0, 0, 300, 300}, SolidPicture(Qt::blue, {1, 1}));
    form.AddImage("Image3", "Hidden", {300, 0, 150, 150}, SolidPicture(Qt::green, {1, 1}));
    form.AddImage("Image4", "Sent", {450, 0, 150, 150}, SolidPicture(Qt::green, {1, 1}));
    form.AddImage("Image5", "Brought", {450, 0, 150, 150}, SolidPicture(Qt::yellow, {1, 1}));
    form.Load();
    form["Hidden"].Hide();
    // Brought was added after Sent at the same place, so it would lie behind and the point 35,5
    // would be green without this call.
    form["Brought"].BringToFront();
    ExpectPixels(RenderForm(form, 1), 1, {
        {"front over back",              5,  5, Qt::red},
        {"back around front",           15, 15, Qt::blue},
        {"hidden draws nothing",        25,  5, Qt::gray},
        {"brought to front",            35,  5, Qt::yellow},
        {"back colour past the picture", 35, 17, Qt::white},
    });
    // The point 15,12 was covered by Back alone. It is chosen above row 15, where the form's
    // picture ends, so grey can come only from that picture.
    form["Back"].Hide();
    ExpectPixels(RenderForm(form, 1), 1, {{"form picture under a hidden image", 15, 12, Qt::gray}});
}

// Beneath an opaque picture that covers most of what is painted, only the strips around it are
// painted; what lies above it is painted whole, whether the whole window or a part is painted.
TEST_F(RenderTest, AnOpaquePictureHidesWhatIsBeneathItOnlyWhereItLies) {
    for (const qreal ratio : {1.0, 2.0}) {
        Form window{runtime, "Form1", "TestWindow"};
        window.SetClientSize(60 * 15, 40 * 15);
        window.SetBackColor(colors::White);
        QPixmap walls(QSize(40, 30) * ratio);
        walls.fill(Qt::red);
        walls.setDevicePixelRatio(ratio);
        Control& above = window.AddLabel("Label1", "Above", {300, 150, 150, 150});
        above.SetTransparent(false);
        above.SetBackColor({0, 0, 255});
        window.AddImage("Image1", "Walls", {150, 75, 600, 450}, PictureCache::Shared().AddCapture(walls));
        window.AddShape("Shape1", "Beneath", {0, 0, 600, 300}).SetFilled(true);
        window.Load();
        window["Beneath"].SetBackColor({0, 128, 0});
        const std::initializer_list<PixelCase> expected = {
            {"beneath, left of the picture",  5, 10, QColor(0, 128, 0)},
            {"beneath, above the picture",   30,  2, QColor(0, 128, 0)},
            {"back colour, right of it",     54, 36, Qt::white},
            {"back colour, below it",        30, 37, Qt::white},
            {"the picture over what is beneath", 15, 15, Qt::red},
            {"the picture",                  45, 30, Qt::red},
            {"above the picture",            25, 15, Qt::blue},
        };
        ExpectPixels(RenderForm(window, ratio), ratio, expected);
        QImage part(QSize(60, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
        part.setDevicePixelRatio(ratio);
        part.fill(Qt::black);
        {
            QPainter painter(&part);
            painter.setClipRect(QRect(2, 1, 55, 37));
            PaintForm(painter, window, QSizeF(60, 40), QRectF(2, 1, 55, 37));
        }
        ExpectPixels(part, ratio, expected);
        ExpectPixels(part, ratio, {{"outside the part", 1, 1, Qt::black}});
    }
}

TEST_F(RenderTest, LabelsAndShapesPaintTheirColoursBordersAndText) {
    form.SetClientSize(100 * 15, 40 * 15);
    form.SetBackColor(colors::Black);
    Control& label = form.AddLabel("Label1", "Boxed", {0, 0, 60 * 15, 20 * 15}, "WWWW");
    label.SetBackColor(Color::Rgb(0, 0, 255));
    label.SetForeColor(colors::White);
    label.SetBorder(true);
    label.SetFont({"MS Sans Serif", 12, true});
    // This label has no caption, so any colour other than the form's black would come from its
    // background.
    Control& clear = form.AddLabel("Label2", "Clear", {0, 25 * 15, 60 * 15, 15 * 15}, "");
    clear.SetTransparent(true);
    Control& shape = form.AddShape("Shape1", "Frame", {70 * 15, 0, 20 * 15, 20 * 15});
    shape.SetFilled(true);
    shape.SetBackColor(Color::Rgb(0, 255, 0));
    shape.SetBorderColor(Color::Rgb(255, 0, 0));
    // A width of 2 is drawn inward from the bounds: columns 70 and 71 are red, 72 is already fill,
    // and the right edge ends at 89, which is 70 + 20 - 1.
    shape.SetBorderWidth(2);
    form.Load();
    for (qreal ratio : {1.0, 2.0}) {
        const QImage image = RenderForm(form, ratio);
        ExpectPixels(image, ratio, {
            {"label border",           0,  0, Qt::black},
            {"label background",      58, 18, Qt::blue},
            {"transparent label",     30, 30, Qt::black},
            {"shape outline",         70,  0, Qt::red},
            {"shape outline, 2nd px", 71, 10, Qt::red},
            {"shape fill",            72, 10, Qt::green},
            {"shape outline, right",  89, 10, Qt::red},
        });
        // The caption: white pixels where the letters are, none outside the label.
        int white = 0;
        // These loops run over device pixels, not logical ones, so the whole label is scanned at
        // either ratio. Only pure white counts; blended edge pixels of the letters are left out.
        for (int y = 0; y < 20 * ratio; ++y) {
            for (int x = 0; x < 60 * ratio; ++x) white += image.pixelColor(x, y) == QColor(Qt::white);
        }
        // The threshold grows with the area: more than 20 white pixels at 1x, more than 80 at 2x.
        // It is a low bound because the exact count depends on the font.
        EXPECT_GT(white, 20 * ratio * ratio) << ratio << "x";
    }
}

// The button is added after the image, which among images would put it behind. It must still cover
// the left 20 pixels. Its own colour depends on the style, so the check is only that the pixel is
// not blue; the right half stays blue.
TEST_F(RenderTest, WindowedControlsDrawOverTheLightweightLayer) {
    form.SetClientSize(40 * 15, 20 * 15);
    form.AddImage("Image1", "Backdrop", {0, 0, 40 * 15, 20 * 15}, SolidPicture(Qt::blue, {1, 1}));
    form.AddButton("Command1", "Go", {0, 0, 20 * 15, 20 * 15}, "Go");
    form.Load();
    const QImage image = RenderForm(form, 1);
    EXPECT_NE(Name(image.pixelColor(10, 10)), Name(QColor(Qt::blue)));
    EXPECT_EQ(Name(image.pixelColor(30, 10)), Name(QColor(Qt::blue)));
}

TEST_F(RenderTest, ADesktopCaptureDrawsAsAPicture) {
    const std::string desktop = backend.CaptureDesktop();
    ASSERT_TRUE(PictureCache::Shared().Has(desktop));
    const QImage captured = PictureCache::Shared().Pixmap(desktop, {}, 1).toImage();
    form.SetClientSize(20 * 15, 20 * 15);
    form.SetBackColor(colors::White);
    form.AddImage("Image1", "Curtain", {0, 0, 150, 150}, desktop, false);
    form.Load();
    // At the capture's own ratio every pixel of it lands on one pixel of the window.
    const qreal ratio = captured.devicePixelRatio();
    const QImage drawn = RenderForm(form, ratio);
    // The points stay within the image control, which is 10 by 10 logical pixels. Scaling them
    // gives the same device pixel in both images: at ratio 2, 3,5 becomes 6,10.
    for (const QPoint at : {QPoint(0, 0), QPoint(3, 5), QPoint(9, 9)}) {
        const QPoint device = (QPointF(at) * ratio).toPoint();
        EXPECT_EQ(drawn.pixelColor(device).alpha(), 255);
        EXPECT_EQ(Name(drawn.pixelColor(device)), Name(captured.pixelColor(device)));
    }
}

TEST(PictureCacheTest, AnSvgIsRenderedOncePerSizeAndRatio) {
    PictureCache& cache = PictureCache::Shared();
    const QStringList pictures = QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")});
    ASSERT_FALSE(pictures.isEmpty());
    // Pictures are known by file name without the extension, so the four characters of ".svg" are
    // cut off.
    const std::string name = pictures.first().chopped(4).toStdString();
    ASSERT_TRUE(cache.Has(name));
    EXPECT_FALSE(cache.OwnSize(name).isEmpty());
    const QPixmap once = cache.Pixmap(name, QSizeF(30, 20), 2);
    EXPECT_EQ(once.size(), QSize(60, 40));
    EXPECT_EQ(once.devicePixelRatio(), 2);
    // Equal cache keys mean both pixmaps share the same data, so the second request was not
    // rendered again. The ratio is part of the lookup: 30 by 20 at 1x gives a different pixmap
    // from the 60 by 40 one at 2x.
    EXPECT_EQ(cache.Pixmap(name, QSizeF(30, 20), 2).cacheKey(), once.cacheKey());
    EXPECT_NE(cache.Pixmap(name, QSizeF(30, 20), 1).cacheKey(), once.cacheKey());
    EXPECT_FALSE(cache.Has("NoSuchPicture"));
    EXPECT_TRUE(cache.Pixmap("NoSuchPicture", QSizeF(30, 20), 1).isNull());
}

// A zoom or a squeeze asks for a new size at every step; only a few are rendered, the others
// are drawn scaled down from the nearest larger rendering.
TEST(PictureCacheTest, APictureDrawnAtEverNewSizesIsRenderedAtAFew) {
    PictureCache cache;
    std::set<qint64> renderings;
    for (int step = 0; step < 60; ++step) {
        const QSizeF size(20 + step * 5, 15 + step * 4);
        const QPixmap pixmap = cache.Pixmap("TitlePicture", size, 1);
        EXPECT_GE(pixmap.width(), size.width()) << step;
        EXPECT_GE(pixmap.height(), size.height()) << step;
        renderings.insert(pixmap.cacheKey());
    }
    EXPECT_LT(renderings.size(), static_cast<std::size_t>(PictureCache::kExactSizes + 10));
    EXPECT_EQ(cache.Pixmap("TitlePicture", QSizeF(20, 15), 1).size(), QSize(20, 15)) << "the first sizes are exact";
}

TEST(PictureCacheTest, AZoomKeepsOneRenderingNoWiderThanTheScreenUntilAWindowHides) {
    PictureCache cache;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QPixmap last;
    for (int step = 1; step <= 40; ++step) {
        const QSizeF size(screen.width() * step / 41.0, screen.height() * step / 41.0);
        last = cache.Pixmap("TitlePicture", size, 1);
        EXPECT_LE(last.width(), screen.width()) << "step " << step;
    }
    const QSizeF middle(screen.width() / 2.0, screen.height() / 2.0);
    EXPECT_EQ(cache.Pixmap("TitlePicture", middle, 1).cacheKey(), last.cacheKey()) << "the largest covers the rest";
    cache.ForgetAnimated();
    EXPECT_NE(cache.Pixmap("TitlePicture", middle, 1).cacheKey(), last.cacheKey()) << "rendered again once forgotten";
}

// Past the screen's size a zoom would render anew at every step, larger than any window shows:
// it is drawn from the drawing itself, where it stands, as a rendering of that size would show it.
TEST_F(RenderTest, AZoomPastTheScreenIsDrawnFromTheDrawingAtItsPlace) {
    PictureCache& cache = PictureCache::Shared();
    cache.ForgetAnimated();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    for (int step = 1; step <= PictureCache::kExactSizes; ++step) {
        EXPECT_FALSE(cache.DrawnFromDrawing("TitlePicture", QSizeF(10 * step, 8 * step), 1));
        cache.Pixmap("TitlePicture", QSizeF(10 * step, 8 * step), 1);
    }
    const QSizeF beyond(screen.width() * 1.5, screen.height() * 1.5);
    EXPECT_FALSE(cache.DrawnFromDrawing("TitlePicture", QSizeF(screen), 1));
    EXPECT_TRUE(cache.DrawnFromDrawing("TitlePicture", beyond, 1));

    // The window shows the picture's middle part, from a place above and left of its corner.
    const QPointF corner(-beyond.width() / 3, -beyond.height() / 3);
    form.SetClientSize(200 * 15, 150 * 15);
    form.SetBackColor(colors::Black);
    form.AddImage("Image1", "Title", {static_cast<int>(corner.x() * 15), static_cast<int>(corner.y() * 15),
                                      static_cast<int>(beyond.width() * 15), static_cast<int>(beyond.height() * 15)},
                  "TitlePicture");
    form.Load();
    const QImage drawn = RenderForm(form, 1);
    QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(PictureResource("TitlePicture")).render(&painter, QRectF(PixelRect(form["Title"].Place())));
    }
    int far = 0;
    for (int y = 0; y < drawn.height(); y += 3) {
        for (int x = 0; x < drawn.width(); x += 3) {
            const QColor a = drawn.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 6) ++far;
        }
    }
    EXPECT_EQ(far, 0);
    cache.ForgetAnimated();
    EXPECT_FALSE(cache.DrawnFromDrawing("TitlePicture", beyond, 1)) << "forgotten, it begins with exact sizes again";
}

TEST(FontTest, FacesAndSizesStandInForTheDesignFonts) {
    const QFont sans = ToQFont({"MS Sans Serif", 8.25, false});
    EXPECT_EQ(sans.families().front(), "Liberation Sans");
    EXPECT_EQ(sans.pixelSize(), 11);
    const QFont display = ToQFont({"Victorian", 24, true});
    EXPECT_EQ(display.families().front(), FontFamilyFor({"Victorian", 24, true}));
    EXPECT_TRUE(display.families().contains("DejaVu Serif")) << "the fallback where the display face is missing";
    EXPECT_EQ(display.pixelSize(), 32);
    EXPECT_TRUE(display.bold());
}

}  // namespace
}  // namespace quorvane::platform
