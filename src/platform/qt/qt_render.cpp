#include "platform/qt/qt_render.h"

#include <QPainter>
#include <QWidget>
#include <cmath>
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
    explicit PainterCanvas(QPainter& painter) : painter_(painter) {}
    void Line(int x1, int y1, int x2, int y2, Color color, int widthPixels) override {
        painter_.save();
        QPen pen(ToQColor(color), std::max(1, widthPixels));
        pen.setCapStyle(Qt::SquareCap);
        painter_.setPen(pen);
        painter_.drawLine(QPointF(x1 / kTwipsPerPixel + 0.5, y1 / kTwipsPerPixel + 0.5),
                          QPointF(x2 / kTwipsPerPixel + 0.5, y2 / kTwipsPerPixel + 0.5));
        painter_.restore();
    }

private:
    QPainter& painter_;
};

// A frame of that width inside the rectangle, as crisp strips.
void FrameInside(QPainter& painter, const QRectF& r, qreal width, const QColor& color) {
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

// Stretched into the rectangle, or at its own size from the rectangle's top-left corner; nothing
// when that lies outside the area being painted.
void DrawPicture(QPainter& painter, const std::string& name, const QRectF& place, bool stretch, const QRectF& area) {
    if (name.empty()) return;
    PictureCache& pictures = PictureCache::Shared();
    const QRectF target = stretch ? place : QRectF(place.topLeft(), pictures.OwnSize(name));
    if (target.isEmpty() || !target.intersects(area)) return;
    const qreal ratio = DevicePixelRatio(painter);
    if (pictures.DrawnFromDrawing(name, target.size(), ratio)) {
        pictures.DrawDrawing(painter, name, target);
        return;
    }
    const QPixmap pixmap = pictures.Pixmap(name, target.size(), ratio);
    if (pixmap.isNull()) return;
    // Pictures are rendered at the size they are drawn at; smoothing, which takes Qt off its fast
    // path for every picture, is for the few that are not (a captured desktop).
    painter.setRenderHint(QPainter::SmoothPixmapTransform, pixmap.size() != (target.size() * ratio).toSize());
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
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
    QFont qfont;
    const FontStandIn* standIn = StandInFor(font);
    qfont.setFamilies({FontFamilyFor(font), QString::fromLatin1(standIn ? standIn->missing : "DejaVu Serif")});
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 20 / kTwipsPerPixel))));
    qfont.setBold(font.bold && !(standIn && standIn->ownWeight));
    return qfont;
}

void PaintForm(QPainter& painter, const Form& form, QSizeF clientSize, const QRectF& area) {
    const QRectF client(QPointF(0, 0), clientSize);
    // A control drawn with antialiasing may touch the pixel beside its place.
    const QRectF reach = area.isNull() ? client.adjusted(-1, -1, 1, 1) : area.adjusted(-1, -1, 1, 1);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area.isNull() ? client : area, ToQColor(form.Props().backColor));
    DrawPicture(painter, form.Picture(), QRectF(0, 0, 0, 0), false, reach);
    if (form.onPaint) {
        PainterCanvas canvas(painter);
        form.onPaint(canvas);
    }
    const auto& order = form.StackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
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
    painter.restore();
}

QImage RenderForm(const Form& form, qreal devicePixelRatio) {
    const QSizeF size = ClientPixels(form);
    QImage image(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                 static_cast<int>(std::ceil(size.height() * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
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
        QWidget* widget = CreateControlWidget(**it, &client);
        SyncControlWidget(*widget, **it);
        widget->render(&painter, widget->pos(), QRegion(), QWidget::DrawChildren);
    }
    return image;
}

}  // namespace quorvane::platform
