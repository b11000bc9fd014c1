// The sunken frame a control asks for by its Tag, drawn on windows and controls made for the test.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/border_painter.h"
#include "frontend/how_to_play.h"
#include "game_fixture.h"
#include "windows/name_prompt.h"

namespace quorvane {
namespace {

struct Line {
    int x1, y1, x2, y2;
    platform::Color color;
    int width;
    bool operator==(const Line&) const = default;
};

class RecordingCanvas : public platform::Canvas {
public:
    void Line(int x1, int y1, int x2, int y2, platform::Color color, int widthPixels) override {
        lines.push_back({x1, y1, x2, y2, color, widthPixels});
    }
    std::vector<quorvane::Line> lines;
};

constexpr platform::Color kGrey = platform::Color::Rgb(128, 128, 128);
constexpr platform::Color kWhite = platform::Color::Rgb(255, 255, 255);

TEST(BorderPainterTest, ATagHolding3DInAnyCaseAsksForTheFrame) {
    struct Case {
        const char* tag;
        bool wanted;
    };
    const Case cases[] = {{"3D", true}, {"3d", true}, {"frame 3d here", true}, {"x3Dy", true},
                          {"Sunken", false}, {"Raised", false}, {"", false}, {"3 D", false}};
    for (const Case& c : cases) EXPECT_EQ(WantsSunkenBorder(c.tag), c.wanted) << '"' << c.tag << '"';
}

TEST(BorderPainterTest, EachAskingControlGetsFourLinesJustOutsideItInControlOrder) {
    platform::HeadlessBackend backend;
    platform::Runtime runtime(backend);
    platform::Form form(runtime, "Form1", "TestWindow");
    form.AddLabel("Label1", "Raised", {100, 100, 300, 200}).SetTag("Raised");
    form.AddLabel("Label2", "First", {150, 300, 600, 450}).SetTag("3d");
    form.AddButton("Command1", "Sunken", {0, 0, 90, 90}, "Sunken").SetTag("Sunken");
    form.AddMenu("mnuFile", "&File").SetTag("3D");
    form.AddTextBox("Text1", "Second", {30, 45, 60, 75}).SetTag("old 3D look");
    RecordingCanvas canvas;
    DrawSunkenBorders(form, canvas);
    const std::vector<Line> expected = {
        {135, 285, 750, 285, kGrey, 1},  {135, 285, 135, 750, kGrey, 1},
        {135, 750, 750, 750, kWhite, 1}, {750, 285, 750, 750, kWhite, 1},
        {15, 30, 90, 30, kGrey, 1},      {15, 30, 15, 120, kGrey, 1},
        {15, 120, 90, 120, kWhite, 1},   {90, 30, 90, 120, kWhite, 1},
    };
    EXPECT_EQ(canvas.lines, expected);
}

class PaintingWindowsTest : public GameFixture {};

// No control of the game asks for the frame, so the windows that paint it draw nothing.
TEST_F(PaintingWindowsTest, TheNamePromptAndHowToPlayPaintNoFrame) {
    for (platform::Form* form : {&program->Prompt().GetForm(), &program->HowToPlay().GetForm()}) {
        runtime.Dispatch([&] { form->Show(); });
        ASSERT_TRUE(form->onPaint) << form->Name();
        RecordingCanvas canvas;
        form->onPaint(canvas);
        EXPECT_TRUE(canvas.lines.empty()) << form->Name();
    }
}

}  // namespace
}  // namespace quorvane
