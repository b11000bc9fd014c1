/*
 * Decodes the numeric style codes of message boxes and completes file names that lack an
 * extension.
 */
#include "platform/dialogs.h"

namespace quorvane::platform {

// Code 292 is 256 + 32 + 4, giving Yes/No, a question icon and the second button as default.
// Unlisted values fall back to OK and no icon.
BoxStyle BoxStyle::FromCode(int code) {
    BoxStyle style;
    switch (code & 0x0F) {
        case 3: style.buttons = Buttons::YesNoCancel; break;
        case 4: style.buttons = Buttons::YesNo; break;
        default: style.buttons = Buttons::OK; break;
    }
    switch (code & 0x70) {
        case 32: style.icon = Icon::Question; break;
        case 48: style.icon = Icon::Exclamation; break;
        case 64: style.icon = Icon::Information; break;
        default: style.icon = Icon::None; break;
    }
    style.secondButtonDefault = (code & 0x300) == 256;
    return style;
}

std::string WithDefaultExtension(const std::string& path, const std::string& defaultExt) {
    if (defaultExt.empty() || path.empty()) return path;
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // Only a dot after the last slash counts, so "a.b/game" still gets the extension.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return path;
    return path + (defaultExt.front() == '.' ? defaultExt : "." + defaultExt);
}

}  // namespace quorvane::platform
