// What the real painter shows of a control's state and text: a disabled button looks disabled, a
// button shows every change of its look, and names read from a file are painted as they are,
// each on its one row.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <string>

#include "../game_fixture.h"
#include "frontend/hall_of_fame.h"
#include "platform/qt/qt_captions.h"
#include "platform/qt/qt_render.h"
#include "platform/qt/qt_widgets.h"

namespace quorvane {
namespace {

QImage Crop(const QImage& window, const platform::Control& control, qreal ratio) {
    const QRectF place = platform::PixelRect(control.Place());
    return window.copy(QRectF(place.topLeft() * ratio, place.size() * ratio).toAlignedRect());
}

using ControlLookTest = GameFixture;

// The darkest grey inside the button's frame: its caption's ink.
int DarkestInside(const QImage& button, qreal ratio) {
    const int margin = static_cast<int>(4 * ratio);
    int darkest = 255;
    for (int y = margin; y < button.height() - margin; ++y) {
        for (int x = margin; x < button.width() - margin; ++x) darkest = std::min(darkest, qGray(button.pixel(x, y)));
    }
    return darkest;
}

TEST_F(ControlLookTest, ADisabledButtonIsPaintedGreyedWhereTheSameButtonEnabledIsNot) {
    Start();
    platform::Control& up = Frame("UpButton");   // disabled at the entrance
    ASSERT_FALSE(up.Enabled());
    for (qreal ratio : {1.0, 2.0}) {
        const QImage disabled = Crop(platform::RenderForm(Game().GetForm(), ratio), up, ratio);
        runtime.Dispatch([&] { up.Enable(); });
        const QImage enabled = Crop(platform::RenderForm(Game().GetForm(), ratio), up, ratio);
        runtime.Dispatch([&] { up.Disable(); });
        EXPECT_NE(disabled, enabled) << "\"Up\" disabled and enabled at " << ratio << "x";
        // Enabled, the caption is black; disabled, the desktop's grey.
        EXPECT_LT(DarkestInside(enabled, ratio), 60) << ratio << "x";
        EXPECT_GT(DarkestInside(disabled, ratio), 120) << ratio << "x";
    }
}

// A button keeps the looks it was drawn with; every change of what it shows is drawn anew, and
// the look it had before comes back as it was.
TEST_F(ControlLookTest, AButtonShowsEveryChangeOfItsLookAndItsEarlierLookAgain) {
    Start();
    platform::Control& up = Frame("UpButton");
    runtime.Dispatch([&] { up.Enable(); });
    QWidget parent;
    QWidget* button = platform::CreateControlWidget(up, &parent);
    platform::SyncControlWidget(*button, up);
    const QImage first = button->grab().toImage();
    const platform::Color colour = up.BackColor();
    struct Change {
        const char* what;
        std::function<void()> make, undo;
    };
    const Change changes[] = {
        {"disabled", [&] { up.Disable(); }, [&] { up.Enable(); }},
        {"another caption", [&] { up.SetCaption("Down"); }, [&] { up.SetCaption("Up"); }},
        {"another colour", [&] { up.SetBackColor({255, 0, 0}); }, [&] { up.SetBackColor(colour); }},
    };
    for (const Change& change : changes) {
        runtime.Dispatch(change.make);
        platform::SyncControlWidget(*button, up);
        EXPECT_NE(button->grab().toImage(), first) << change.what;
        runtime.Dispatch(change.undo);
        platform::SyncControlWidget(*button, up);
        EXPECT_EQ(button->grab().toImage(), first) << change.what << ", then undone";
    }
}

TEST_F(ControlLookTest, HallOfFameNamesArePaintedAsTheyStandWithoutControlCharacters) {
    struct Case {
        std::string stored;   // the name's bytes in the file
        QString painted;      // what the row shows
    };
    const Case cases[] = {
        {"R&D", "R&D"},
        {"Fish && Chips", "Fish && Chips"},
        {"Tab\there\r\nand there", "Tabhereand there"},
        {std::string("Padded\0\0\0\0", 10), "Padded"},
        {"\x01\x1f\x7f", ""},
        {"Mallory Quincewood-Ashgrove", "Mallory Quincewood-Ashgrove"},   // one row, cut at its box
    };
    HallOfFameTable table;
    for (std::size_t rank = 0; rank < std::size(cases); ++rank) table[rank] = {cases[rank].stored, 100};
    ASSERT_TRUE(HallOfFameFile().Write(table));
    platform::Form& hall = program->HallOfFame().GetForm();
    runtime.Dispatch([&] {
        State().HallOfFameViewOnly = 1;
        program->ShowHallOfFame();
    });
    const QImage shown = platform::RenderForm(hall, 1);
    // The rows without names, and the expected text painted into them by hand.
    runtime.Dispatch([&] {
        for (std::size_t rank = 1; rank <= std::size(cases); ++rank) hall["NameLabel" + std::to_string(rank)].SetCaption("");
    });
    QImage expected = platform::RenderForm(hall, 1);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (std::size_t rank = 0; rank < std::size(cases); ++rank) {
        const platform::Control& name = hall["NameLabel" + std::to_string(rank + 1)];
        painter.setFont(platform::ToQFont(name.TextFont()));
        painter.setPen(Qt::white);
        painter.drawText(platform::LabelTextArea(name), Qt::AlignLeft | Qt::AlignTop, cases[rank].painted);
    }
    painter.end();
    for (std::size_t rank = 0; rank < std::size(cases); ++rank) {
        const platform::Control& name = hall["NameLabel" + std::to_string(rank + 1)];
        EXPECT_EQ(Crop(shown, name, 1), Crop(expected, name, 1)) << "rank " << rank + 1 << " shows \""
                                                                 << cases[rank].painted.toStdString() << "\"";
    }
}

}  // namespace
}  // namespace quorvane
