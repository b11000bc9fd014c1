#pragma once
// How a label's or a button's caption is set in its box: the font, the lines and the area it may
// take. The painter, the button widgets and the check that every caption fits share it.

#include <QFont>
#include <QRectF>
#include <QString>

#include "platform/control.h"

namespace quorvane::platform {

// The area of a label's box that its text may take: inside the border, when it has one.
QRectF LabelTextArea(const Control& label);
// How a label lays its text out. Its caption is shown literally: an "&" is an ampersand.
int LabelTextFlags(const Control& label);

// A button's caption as the button shows it, in that font: on one line where it fits the
// button's width, else broken at blanks, as the desktop's buttons wrap a long caption.
QString ButtonText(const QString& caption, const QFont& font, int buttonWidth);

// Whether a label's or a button's caption shows whole in its box, drawn at that device pixel
// ratio (at 2x the font is set in twice the pixels, as the screen renders it).
bool CaptionFits(const Control& control, qreal devicePixelRatio);

}  // namespace quorvane::platform
