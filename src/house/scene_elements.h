#pragma once
// The picture layers of the game window's view: every scene is made of these elements, which lie
// at fixed places and are only shown, hidden, enabled and given pictures by the scenes.

#include <array>
#include <string_view>

#include "platform/form.h"

namespace quorvane {

// The view: every full-view element has exactly this place.
inline constexpr platform::Rect kView{2640, 1560, 6255, 3975};

enum class ElementKind { Image, Background, ClickArea, BlackLabel, BoxedLabel, Frame, Store };

struct ElementDesign {
    const char* control;
    const char* role;
    ElementKind kind;
    platform::Rect place;
    bool ownSize = false;   // drawn at the picture's own size
};

// Front to back, as the design stacks them; the ten picture stores follow.
extern const std::array<ElementDesign, 77> kSceneElements;
inline constexpr int kStoreCount = 10;

// Adds every element to the window, in design order and with its design visibility.
void AddSceneElements(platform::Form& form);

}  // namespace quorvane
