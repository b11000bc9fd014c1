#pragma once
// Drawing a window's client area from its model: the background colour and picture, what the
// paint event draws, then images, labels and shapes back to front. Places are twips, drawn at
// 15 twips to one logical pixel; Qt scales logical pixels to the device.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "platform/form.h"

class QPainter;

namespace quorvane::platform {

inline constexpr qreal kTwipsPerPixel = 15;

// A place in twips as logical pixels: exact, and rounded for widgets.
QRectF PixelRect(const Rect& twips);
QRect WidgetRect(const Rect& twips);
// A window's client size in logical pixels.
QSizeF ClientPixels(const Form& form);

QColor ToQColor(Color color);
// The installed face that stands in for a face the windows name, at that size.
QString FontFamilyFor(const Font& font);
// Points at 20 twips each, 15 twips to the pixel.
QFont ToQFont(const Font& font);

// Paints the lightweight layer of a window on a painter set up in logical pixels; the client
// area is clientSize big (a maximised window is bigger than its design). With an area (logical
// pixels), only the controls that reach into it are drawn, for a painter already clipped to it
// (as a paint event's is).
void PaintForm(QPainter& painter, const Form& form, QSizeF clientSize, const QRectF& area = QRectF());

// The whole client area as the window shows it (buttons, lists and text boxes on top), at its
// model size, for that device pixel ratio. Needs a QApplication; no window is opened.
QImage RenderForm(const Form& form, qreal devicePixelRatio);

}  // namespace quorvane::platform
