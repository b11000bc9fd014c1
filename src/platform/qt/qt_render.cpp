#include "platform/qt/qt_render.h"

#include <QPainter>
#include <QWidget>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/qt/qt_captions.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_widgets.h"

namespace quorvane::platform {

namespace {

struct FontStandIn {
    const char* family;
    double points;   // 0: every size not named before it
    bool bold;
    const char* installed;
    const char* missing;   // the face where the installed one is missing
    bool ownWeight = false;   // a bold font drawn at the face's own weight, not emboldened
};

// The faces the windows were drawn with, and the installed faces that take their place. DejaVu
// Sans runs wider than the face it stands for: the sizes whose boxes are too narrow for it take
// a narrower face (fonts-dejavu-extra, fonts-liberation). The windows' own small text takes
// Liberation Sans, which keeps the widths it was laid out for and whose letters start at their
// origin (DejaVu Sans Condensed's "T" reaches before it, out of a label aligned to its left
// edge). Hamlet has one weight: emboldened, its letters reach past their advance, too far for
// the elevator's title box, which shows it at its own weight, as the main menu's larger title is
// drawn anyway.
constexpr FontStandIn kFontStandIns[] = {
    //  family          points  bold   installed                 where it is missing
    {"MS Sans Serif",   13.5,   true,  "Liberation Sans Narrow", "DejaVu Sans Condensed"},   // the floor indicator
    {"MS Sans Serif",   12,     true,  "DejaVu Sans Condensed",  "DejaVu Sans"},   // signs, Hall of Fame rows, instructions
    {"MS Sans Serif",   8.25,   false, "Liberation Sans",        "DejaVu Sans Condensed"},   // the windows' own text
    {"MS Sans Serif",   0,      false, "DejaVu Sans",            "DejaVu Sans"},
    {"Victorian",       34.5,   true,  "Hamlet",                 "DejaVu Serif",  true},   // the elevator's title
    {"Victorian",       0,      false, "Hamlet",                 "DejaVu Serif"},   // Hamlet: fonts-gotico-antiqua
};

const FontStandIn* StandInFor(const Font& font) {
    for (const FontStandIn& standIn : kFontStandIns) {
        if (font.family != standIn.family) continue;
        if (standIn.points == 0 || (standIn.points == font.points && standIn.bold == font.bold)) return &standIn;
    }
    return nullptr;
}

// What a window's paint event draws with.
class PainterCanvas : public Canvas {
public:
    // Only a reference is kept, so the painter must outlive the canvas; PaintForm makes one just
    // for the onPaint call.
    explicit PainterCanvas(QPainter& painter) : painter_(painter) {}
    void Line(int x1, int y1, int x2, int y2, Color color, int widthPixels) override {
        painter_.save();
        QPen pen(ToQColor(color), std::max(1, widthPixels));
        // A square cap extends the line by half its width at both ends, so the end points
        // themselves are covered.
        pen.setCapStyle(Qt::SquareCap);
        painter_.setPen(pen);
        // The half pixel moves coordinates to pixel centres: 150 twips become 10.5, the middle of
        // pixel 10. The division is in floating point, so places between pixels keep their
        // fraction.
        painter_.drawLine(QPointF(x1 / kTwipsPerPixel + 0.5, y1 / kTwipsPerPixel + 0.5),
                          QPointF(x2 / kTwipsPerPixel + 0.5, y2 / kTwipsPerPixel + 0.5));
        painter_.restore();
    }

private:
    QPainter& painter_;
};

// A frame of that width inside the rectangle, as crisp strips.
void FrameInside(QPainter& painter, const QRectF& r, qreal width, const QColor& color) {
    // Limited to half the shorter side, so opposite strips meet but do not overlap: a width of 3
    // in a 10 by 4 rectangle becomes 2, and the side strips, which run between the top and bottom
    // ones, shrink to no height.
    width = std::min({width, r.width() / 2, r.height() / 2});
    if (width <= 0) return;
    painter.fillRect(QRectF(r.left(), r.top(), r.width(), width), color);
    painter.fillRect(QRectF(r.left(), r.bottom() - width, r.width(), width), color);
    painter.fillRect(QRectF(r.left(), r.top() + width, width, r.height() - 2 * width), color);
    painter.fillRect(QRectF(r.right() - width, r.top() + width, width, r.height() - 2 * width), color);
}

qreal DevicePixelRatio(const QPainter& painter) {
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

// A picture as it lands on the window: stretched into the rectangle, or at its own size from the
// rectangle's top-left corner.
struct PlacedPicture {
    QPixmap pixmap;
    QRectF target;
    bool exact = false;   // pixel for pixel
};

// Pictures are rendered at the size they are drawn at, whole pixels that cover the place; drawn
// pixel for pixel from the pixel the place starts in, they are copied, not scaled (a place of a
// fractional width would otherwise scale every picture by a fraction of a pixel).
PlacedPicture PlacePicture(const QPixmap& pixmap, const QRectF& target, qreal ratio) {
    const QSize exact(static_cast<int>(std::ceil(target.width() * ratio - 1e-6)),
                      static_cast<int>(std::ceil(target.height() * ratio - 1e-6)));
    if (pixmap.size() != exact) return {pixmap, target, false};
    const QPointF corner(std::round(target.left() * ratio) / ratio, std::round(target.top() * ratio) / ratio);
    return {pixmap, QRectF(corner, QSizeF(exact) / ratio), true};
}

QRectF PictureTarget(const std::string& name, const QRectF& place, bool stretch) {
    return stretch ? place : QRectF(place.topLeft(), PictureCache::Shared().OwnSize(name));
}

// Nothing when it lies outside the area being painted.
void DrawPicture(QPainter& painter, const std::string& name, const QRectF& place, bool stretch, const QRectF& area) {
    if (name.empty()) return;
    PictureCache& pictures = PictureCache::Shared();
    const QRectF target = PictureTarget(name, place, stretch);
    if (target.isEmpty() || !target.intersects(area)) return;
    const qreal ratio = DevicePixelRatio(painter);
    if (pictures.DrawnFromDrawing(name, target.size(), ratio)) {
        pictures.DrawDrawing(painter, name, target);
        return;
    }
    const QPixmap pixmap = pictures.Pixmap(name, target.size(), ratio);
    if (pixmap.isNull()) return;
    const PlacedPicture placed = PlacePicture(pixmap, target, ratio);
    // The few drawn at another size than their own (a captured desktop, a step of a zoom) are
    // smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !placed.exact);
    painter.drawPixmap(placed.target, placed.pixmap, QRectF(placed.pixmap.rect()));
}

// Where an opaque picture covers at least half of the area, the whole pixels of the area it
// covers; empty otherwise.
QRect OpaqueCover(const QPainter& painter, const Control& control, const QRect& area) {
    if (control.Kind() != ControlKind::Image || control.Windowed() || !control.Visible() || control.Picture().empty()) {
        return {};
    }
    const auto enough = [&](const QRect& part) {
        return 2LL * part.width() * part.height() >= 1LL * area.width() * area.height();
    };
    const QRectF target = PictureTarget(control.Picture(), PixelRect(control.Place()), control.Stretch());
    if (target.isEmpty() || !enough(target.toAlignedRect() & area)) return {};
    const qreal ratio = DevicePixelRatio(painter);
    PictureCache& pictures = PictureCache::Shared();
    if (pictures.DrawnFromDrawing(control.Picture(), target.size(), ratio)) return {};
    const PlacedPicture placed = PlacePicture(pictures.Pixmap(control.Picture(), target.size(), ratio), target, ratio);
    if (!placed.exact || placed.pixmap.hasAlphaChannel()) return {};
    const QRectF& r = placed.target;
    const QPoint topLeft(static_cast<int>(std::ceil(r.left())), static_cast<int>(std::ceil(r.top())));
    const QPoint end(static_cast<int>(std::floor(r.right())), static_cast<int>(std::floor(r.bottom())));
    const QRect inside = QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())) & area;
    return enough(inside) ? inside : QRect();
}

void DrawLabel(QPainter& painter, const Control& label) {
    const QRectF place = PixelRect(label.Place());
    if (!label.Transparent()) painter.fillRect(place, ToQColor(label.BackColor()));
    if (label.Border()) FrameInside(painter, place, 1, Qt::black);
    if (label.Caption().empty()) return;
    painter.setFont(ToQFont(label.TextFont()));
    painter.setPen(ToQColor(label.ForeColor()));
    painter.drawText(LabelTextArea(label), LabelTextFlags(label), QString::fromStdString(label.Caption()));
}

void DrawShape(QPainter& painter, const Control& shape) {
    const QRectF place = PixelRect(shape.Place());
    if (shape.Filled()) painter.fillRect(place, ToQColor(shape.BackColor()));
    if (shape.Border()) FrameInside(painter, place, shape.BorderWidth(), ToQColor(shape.BorderColor()));
}

}  // namespace

QRectF PixelRect(const Rect& twips) {
    return QRectF(twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel, twips.width / kTwipsPerPixel,
                  twips.height / kTwipsPerPixel);
}

// Position and size are rounded separately, so a control's size does not depend on where it
// stands: 111 twips are 7.4 pixels and give a width of 7 at any left edge.
QRect WidgetRect(const Rect& twips) {
    const QRectF exact = PixelRect(twips);
    return QRect(qRound(exact.left()), qRound(exact.top()), qRound(exact.width()), qRound(exact.height()));
}

QSizeF ClientPixels(const Form& form) {
    return QSizeF(form.Width() / kTwipsPerPixel, form.Height() / kTwipsPerPixel);
}

QColor ToQColor(Color color) { return QColor(color.r, color.g, color.b); }

QString FontFamilyFor(const Font& font) {
    const FontStandIn* standIn = StandInFor(font);
    return standIn ? QString::fromLatin1(standIn->installed) : QString::fromStdString(font.family);
}

QFont ToQFont(const Font& font) {
    // A window shows a handful of fonts, and a QFont is dear to make (each label painted, each
    // button brought up to date asks for one): each is made once and kept for the program's life,
    // never destroyed after the application's font caches.
    static auto& made = *new std::vector<std::pair<Font, QFont>>;
    for (const auto& [design, qfont] : made) {
        if (design == font) return qfont;
    }
    QFont qfont;
    const FontStandIn* standIn = StandInFor(font);
    qfont.setFamilies({FontFamilyFor(font), QString::fromLatin1(standIn ? standIn->missing : "DejaVu Serif")});
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 20 / kTwipsPerPixel))));
    qfont.setBold(font.bold && !(standIn && standIn->ownWeight));
    made.emplace_back(font, qfont);
    return qfont;
}

namespace {
using Stacking = std::vector<Control*>::const_reverse_iterator;

// The controls from `from` up to `to`, bottom first.
void DrawControls(QPainter& painter, Stacking from, Stacking to, const QRectF& area) {
    // A control drawn with antialiasing may touch the pixel beside its place.
    const QRectF reach = area.adjusted(-1, -1, 1, 1);
    for (auto it = from; it != to; ++it) {
        const Control& control = **it;
        if (control.Windowed() || !control.Visible()) continue;
        const QRectF place = PixelRect(control.Place());
        switch (control.Kind()) {
            case ControlKind::Image: DrawPicture(painter, control.Picture(), place, control.Stretch(), reach); break;
            case ControlKind::Label:
                if (place.intersects(reach)) DrawLabel(painter, control);
                break;
            case ControlKind::Shape:
                if (place.intersects(reach)) DrawShape(painter, control);
                break;
            default: break;
        }
    }
}

// The back colour, the window's picture, what its paint handler draws, then the controls from
// the bottom up to `top`.
void PaintBeneath(QPainter& painter, const Form& form, Stacking top, const QRectF& area) {
    painter.fillRect(area, ToQColor(form.Props().backColor));
    DrawPicture(painter, form.Picture(), QRectF(0, 0, 0, 0), false, area.adjusted(-1, -1, 1, 1));
    if (form.onPaint) {
        PainterCanvas canvas(painter);
        form.onPaint(canvas);
    }
    DrawControls(painter, form.StackingOrder().rbegin(), top, area);
}
}  // namespace

void PaintForm(QPainter& painter, const Form& form, QSizeF clientSize, const QRectF& area) {
    const QRectF painted = area.isNull() ? QRectF(QPointF(0, 0), clientSize) : area;
    const QRect pixels = painted.toAlignedRect();
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    const auto& order = form.StackingOrder();
    // What lies beneath the topmost opaque picture that covers most of the area (a room's walls
    // under a move's repaint) is painted only where it shows, around that picture: at twice the
    // pixels a layer of the view costs a tenth of a millisecond. A window that paints by hand is
    // painted whole, as its handler draws under the controls.
    Stacking cover = order.rend();
    QRect covered;
    if (!form.onPaint) {
        for (auto it = order.begin(); it != order.end() && cover == order.rend(); ++it) {
            covered = OpaqueCover(painter, **it, pixels);
            if (!covered.isEmpty()) cover = std::make_reverse_iterator(std::next(it));
        }
    }
    if (cover == order.rend()) {
        PaintBeneath(painter, form, order.rend(), painted);
    } else {
        for (const QRect& strip : QRegion(pixels) - QRegion(covered)) {
            painter.save();
            painter.setClipRect(strip, Qt::IntersectClip);
            PaintBeneath(painter, form, cover, QRectF(strip));
            painter.restore();
        }
        DrawControls(painter, cover, order.rend(), painted);
    }
    painter.restore();
}

QImage RenderForm(const Form& form, qreal devicePixelRatio) {
    const QSizeF size = ClientPixels(form);
    // Rounded up so that a partly covered last column or row still has its pixels: 100.3 logical
    // pixels at ratio 1.5 are 150.45 and take 151.
    QImage image(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                 static_cast<int>(std::ceil(size.height() * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter begins, so the painter works in logical pixels, as PaintForm expects.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintForm(painter, form, size);

    // The windowed controls, made for the picture only, in a parent that is never shown.
    QWidget client;
    client.resize(size.toSize());
    const auto& order = form.StackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!(*it)->Windowed() || !(*it)->Visible()) continue;
        // The parent owns the widget and deletes it when this function ends. The dereference below
        // relies on Windowed() holding only for kinds that CreateControlWidget can make, as it
        // returns null for others.
        QWidget* widget = CreateControlWidget(**it, &client);
        SyncControlWidget(*widget, **it);
        // The flags leave out DrawWindowBackground, so the form already painted shows through
        // wherever a widget does not fill its own area.
        widget->render(&painter, widget->pos(), QRegion(), QWidget::DrawChildren);
    }
    return image;
}

}  // namespace quorvane::platform
