#include "platform/qt/qt_captions.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include "platform/qt/qt_render.h"

namespace quorvane::platform {

namespace {

// A button's text keeps clear of its frame by this much on each side (logical pixels).
constexpr qreal kButtonMarginX = 4;
constexpr qreal kButtonMarginY = 2;

QString Shown(const QString& caption) {
    QString text = caption;
    text.remove(QLatin1Char('&'));   // a button's mnemonic marker takes no room
    return text;
}

QFont Scaled(QFont font, qreal ratio) {
    if (ratio != 1) font.setPixelSize(std::max(1, qRound(font.pixelSize() * ratio)));
    return font;
}

// Whether the text, laid out in the area as the painter lays it out, shows whole: every line's
// glyphs between the area's sides (a blank bearing may reach past them, as it shows nothing) and
// all its lines within the area's height.
bool TextFits(const QFont& font, const QString& text, const QSizeF& area, int flags) {
    constexpr qreal kTolerance = 0.01;   // metrics are not exact to the last bit
    const QFontMetricsF metrics(font);
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    qreal height = 0;
    int lines = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            height += line.height();
            ++lines;
            const QString shown = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            if (shown.isEmpty()) continue;
            const qreal width = line.naturalTextWidth();
            qreal left = 0;
            if (flags & Qt::AlignHCenter) left = (area.width() - width) / 2;
            if (flags & Qt::AlignRight) left = area.width() - width;
            const QRectF ink = metrics.tightBoundingRect(shown);
            if (left + ink.left() < -kTolerance || left + ink.right() > area.width() + kTolerance) {
                layout.endLayout();
                return false;
            }
        }
        layout.endLayout();
    }
    height += metrics.leading() * std::max(0, lines - 1);
    return height <= area.height() + kTolerance;
}

bool LabelFits(const Control& label, qreal ratio) {
    const QSizeF area = LabelTextArea(label).size() * ratio;
    return TextFits(Scaled(ToQFont(label.TextFont()), ratio), QString::fromStdString(label.Caption()), area,
                    LabelTextFlags(label));
}

bool ButtonFits(const Control& button, qreal ratio) {
    const QRectF place = PixelRect(button.Place());
    const QFont font = ToQFont(button.TextFont());
    // The lines are broken at 1x, as the widget breaks them; at 2x the same lines must fit.
    const QString text = Shown(ButtonText(QString::fromStdString(button.Caption()), font, qRound(place.width())));
    const QSizeF area((place.width() - 2 * kButtonMarginX) * ratio, (place.height() - 2 * kButtonMarginY) * ratio);
    return TextFits(Scaled(font, ratio), text, area, Qt::AlignHCenter);
}

}  // namespace

QRectF LabelTextArea(const Control& label) {
    QRectF place = PixelRect(label.Place());
    if (label.Border()) place.adjust(1, 1, -1, -1);
    return place;
}

int LabelTextFlags(const Control& label) {
    int flags = Qt::AlignTop;
    switch (label.TextAlignment()) {
        case Alignment::Left: flags |= Qt::AlignLeft; break;
        case Alignment::Right: flags |= Qt::AlignRight; break;
        case Alignment::Centre: flags |= Qt::AlignHCenter; break;
    }
    if (label.WordWrap()) flags |= Qt::TextWordWrap;
    return flags;
}

QString ButtonText(const QString& caption, const QFont& font, int buttonWidth) {
    if (!caption.contains(QLatin1Char(' '))) return caption;
    const QFontMetricsF metrics(font);
    const qreal room = buttonWidth - 2 * kButtonMarginX;
    if (metrics.horizontalAdvance(Shown(caption)) <= room) return caption;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(Shown(longer)) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

bool CaptionFits(const Control& control, qreal devicePixelRatio) {
    if (control.Kind() == ControlKind::Button) return ButtonFits(control, devicePixelRatio);
    return LabelFits(control, devicePixelRatio);
}

}  // namespace quorvane::platform
