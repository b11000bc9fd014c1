#include "frontend/border_painter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime.h"

namespace quorvane {

namespace {
constexpr platform::Color kGrey = platform::Color::Rgb(128, 128, 128);
constexpr platform::Color kWhite = platform::Color::Rgb(255, 255, 255);

// The nearest 16-bit whole number; a place beyond that range draws at its edge.
int Nearest16(double twips) {
    constexpr double low = std::numeric_limits<std::int16_t>::min();
    constexpr double high = std::numeric_limits<std::int16_t>::max();
    return static_cast<int>(std::lround(std::clamp(twips, low, high)));
}
}  // namespace

bool WantsSunkenBorder(const std::string& tag) {
    std::string upper = tag;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper.find("3D") != std::string::npos;
}

void DrawSunkenBorders(const platform::Form& form, platform::Canvas& canvas) {
    const int twipsPerPixel = form.Rt().Screen().twipsPerPixel;
    for (const auto& control : form.Controls()) {
        if (control->Kind() == platform::ControlKind::Menu || !WantsSunkenBorder(control->Tag())) continue;
        const int top = Nearest16(control->Top() - twipsPerPixel);
        const int left = Nearest16(control->Left() - twipsPerPixel);
        const int right = Nearest16(static_cast<double>(control->Left()) + control->Width());
        const int bottom = Nearest16(static_cast<double>(control->Top()) + control->Height());
        canvas.Line(left, top, right, top, kGrey, 1);
        canvas.Line(left, top, left, bottom, kGrey, 1);
        canvas.Line(left, bottom, right, bottom, kWhite, 1);
        canvas.Line(right, top, right, bottom, kWhite, 1);
    }
}

}  // namespace quorvane
