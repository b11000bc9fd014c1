#pragma once
// Plain values shared by the form runtime and its backends. Places are twips.

#include <cstdint>
#include <string>

namespace quorvane::platform {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool Contains(int x, int y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    static constexpr Color Rgb(int red, int green, int blue) {
        return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                static_cast<std::uint8_t>(blue)};
    }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color Black = Color::Rgb(0, 0, 0);
inline constexpr Color White = Color::Rgb(255, 255, 255);
inline constexpr Color Yellow = Color::Rgb(255, 255, 0);
inline constexpr Color Grey = Color::Rgb(192, 192, 192);
// The desktop's window and window-text colours, as boxed labels and list boxes use them.
inline constexpr Color Window = Color::Rgb(255, 255, 255);
inline constexpr Color WindowText = Color::Rgb(0, 0, 0);
inline constexpr Color ButtonFace = Color::Rgb(212, 208, 200);
}  // namespace colors

struct Font {
    std::string family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

enum class ControlKind { Image, Label, Shape, Button, ListBox, TextBox, Timer, Menu };
enum class Alignment { Left, Right, Centre };
enum class WindowState { Normal, Minimised, Maximised };
enum class BorderStyle { None, FixedSingle, FixedDialog, Sizable };

// Key codes as the game reads them (the desktop's virtual-key numbers).
namespace keys {
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int Numpad2 = 98, Numpad4 = 100, Numpad6 = 102, Numpad8 = 104;
inline constexpr int Return = 13, Escape = 27, F1 = 112, F2 = 113;
}  // namespace keys

}  // namespace quorvane::platform
