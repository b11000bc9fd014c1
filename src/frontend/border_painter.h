#pragma once
// The sunken one-pixel frame a control asks for by its Tag: grey along the top and left, white
// along the bottom and right, just outside the control. Windows call it from their paint event.

#include <string>

#include "platform/form.h"

namespace quorvane {

// A Tag asks for the frame when it holds "3D" in any case; "Sunken" and "Raised" do not.
bool WantsSunkenBorder(const std::string& tag);

// Draws the frames of the window's controls, in control order, on the window's own surface.
void DrawSunkenBorders(const platform::Form& form, platform::Canvas& canvas);

}  // namespace quorvane
