// The window icon the program sets is the desktop entry's, drawn by Qt's SVG icon engine.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace quorvane {
namespace {

TEST(WindowIconTest, TheIconIsBuiltInAndDrawsAtTheSizesADesktopAsksFor) {
    const QIcon icon(":/icons/quorvane.svg");
    for (int size : {16, 48, 256}) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.width(), size);
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 0) << size << ": nothing drawn";
    }
}

}  // namespace
}  // namespace quorvane
