#include "platform/qt/qt_widgets.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/qt/qt_captions.h"
#include "platform/qt/qt_render.h"

namespace quorvane::platform {

namespace {

// A text box shows its own password character in place of every character typed.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(char shown) : shown_(shown) {}
    char Shown() const { return shown_; }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Through unsigned char, since a plain char may be signed: the byte 0xB7 must give
        // character 183, not -73.
        if (hint == SH_LineEdit_PasswordCharacter) return static_cast<unsigned char>(shown_);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    char shown_;
};

// The text colour is the control's while it is enabled; disabled, the style greys it as the
// desktop does.
void SetColours(QWidget& widget, QPalette::ColorRole back, QPalette::ColorRole fore, const Control& control) {
    QPalette palette = widget.palette();
    const QColor backColour = ToQColor(control.BackColor());
    const QColor foreColour = ToQColor(control.ForeColor());
    if (palette.color(back) == backColour && palette.color(fore) == foreColour) return;
    palette.setColor(back, backColour);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, fore, foreColour);
    }
    widget.setPalette(palette);
}

// A button keeps its caption as laid out for its font and width: measuring is the dearest part of
// bringing a button up to date, so it is done again only when the caption, the font or the width
// changes. Released, it is drawn raised by the paint that follows its click's handler, together
// with what the click changed: one paint and one flush to the screen, not two.
class CaptionButton : public QPushButton {
public:
    explicit CaptionButton(QWidget* parent) : QPushButton(parent) {
        // Before the click's handler runs, so a box it opens finds the button drawn as usual.
        connect(this, &QAbstractButton::released, this, [this] { DrawAgain(); });
    }

    const QString& TextFor(const std::string& caption) {
        if (!layout_ || layout_->width != width() || layout_->caption != caption || layout_->font != font()) {
            layout_ = Layout{font(), caption, width(), ButtonText(QString::fromStdString(caption), font(), width())};
        }
        return layout_->text;
    }

protected:
    // The style draws a button in a tenth of a millisecond, and a click redraws a dozen of them
    // (pressed, released, the focus moving, the neighbours they overlap): each look is drawn once
    // and its pixels copied after.
    void paintEvent(QPaintEvent*) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        const qreal ratio = devicePixelRatioF();
        const Look look{option.state, option.features, option.text, size(), ratio, font(), palette().cacheKey(), {}};
        auto drawn = std::find(looks_.begin(), looks_.end(), look);
        if (drawn != looks_.end()) {
            // The latest shown last, so the one shown longest ago goes first.
            std::rotate(drawn, std::next(drawn), looks_.end());
            drawn = std::prev(looks_.end());
        } else {
            if (looks_.size() == kLooksKept) looks_.erase(looks_.begin());
            drawn = looks_.insert(looks_.end(), look);
            drawn->pixels = QPixmap((QSizeF(size()) * ratio).toSize());
            drawn->pixels.setDevicePixelRatio(ratio);
            drawn->pixels.fill(Qt::transparent);
            QPainter painter(&drawn->pixels);
            // As a painter on the button itself starts.
            painter.setPen(palette().color(foregroundRole()));
            painter.setBrush(palette().brush(backgroundRole()));
            painter.setFont(font());
            style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        }
        QPainter(this).drawPixmap(0, 0, drawn->pixels);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt draws a released button at once, before its click; that redraw is left to the paint
        // after the handler.
        setUpdatesEnabled(false);
        const QPointer<CaptionButton> alive(this);
        QPushButton::mouseReleaseEvent(event);
        if (alive) DrawAgain();
    }

private:
    // Updates on again; that asks for the whole button to be drawn.
    void DrawAgain() {
        if (!updatesEnabled()) setUpdatesEnabled(true);
    }

    // A look is the style's drawing of the button in one state; a click takes a button through
    // five (under the pointer, pressed, with the focus or without, the window active or not),
    // and it keeps the latest few.
    struct Look {
        QStyle::State state;
        QStyleOptionButton::ButtonFeatures features;
        QString text;
        QSize size;
        qreal ratio;
        QFont font;
        qint64 palette;
        QPixmap pixels;
        bool operator==(const Look& other) const {
            return state == other.state && features == other.features && text == other.text && size == other.size &&
                   ratio == other.ratio && font == other.font && palette == other.palette;
        }
    };
    static constexpr std::size_t kLooksKept = 6;
    std::vector<Look> looks_;

    struct Layout {
        QFont font;
        std::string caption;
        int width;
        QString text;
    };
    std::optional<Layout> layout_;
};

void SyncButton(CaptionButton& button, const Control& control) {
    const QString& text = button.TextFor(control.Caption());
    if (button.text() != text) button.setText(text);
    button.setDefault(control.IsDefault());
    SetColours(button, QPalette::Button, QPalette::ButtonText, control);
}

void SyncList(QListWidget& list, const Control& control) {
    const auto& items = control.Items();
    // The rows are compared first because a rebuild loses the selection and the scroll position.
    bool same = list.count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list.count(); ++i) {
        same = list.item(i)->text() == QString::fromStdString(items[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        list.clear();
        for (const std::string& item : items) list.addItem(QString::fromStdString(item));
    }
    // This has to follow the rebuild, which leaves nothing selected. For a negative index only the
    // selection is cleared; Qt's current row may remain, which SelectedRow ignores.
    if (SelectedRow(list) != control.ListIndex()) {
        if (control.ListIndex() < 0) {
            list.clearSelection();
        } else {
            list.setCurrentRow(control.ListIndex());
        }
    }
    SetColours(list, QPalette::Base, QPalette::Text, control);
}

void SyncTextBox(QLineEdit& box, const Control& control) {
    const QString text = QString::fromStdString(control.Text());
    // setText moves the cursor to the end, so text that already matches is left alone.
    if (box.text() != text) box.setText(text);
    const char shown = control.PasswordChar();
    if (shown == 0) {
        box.setEchoMode(QLineEdit::Normal);
    } else {
        // The cast gives null while the box still uses another style, so only a PasswordStyle made
        // here is ever deleted below.
        auto* style = dynamic_cast<PasswordStyle*>(box.style());
        if (!style || style->Shown() != shown) {
            auto* password = new PasswordStyle(shown);
            // setStyle does not take ownership, so the box becomes the parent. The replaced style
            // is deleted later, once the box no longer uses it.
            password->setParent(&box);
            box.setStyle(password);
            if (style) style->deleteLater();
        }
        box.setEchoMode(QLineEdit::Password);
    }
    SetColours(box, QPalette::Base, QPalette::Text, control);
}

}  // namespace

int SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

QWidget* CreateControlWidget(const Control& control, QWidget* parent) {
    switch (control.Kind()) {
        case ControlKind::Button: {
            auto* button = new CaptionButton(parent);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            return list;
        }
        case ControlKind::TextBox: return new QLineEdit(parent);
        default: return nullptr;
    }
}

void SyncControlWidget(QWidget& widget, const Control& control) {
    const QSignalBlocker quiet(&widget);
    widget.setGeometry(WidgetRect(control.Place()));
    widget.setEnabled(control.Enabled());
    const QFont font = ToQFont(control.TextFont());
    if (widget.font() != font) widget.setFont(font);
    if (auto* button = dynamic_cast<CaptionButton*>(&widget)) SyncButton(*button, control);
    if (auto* list = dynamic_cast<QListWidget*>(&widget)) SyncList(*list, control);
    if (auto* box = dynamic_cast<QLineEdit*>(&widget)) SyncTextBox(*box, control);
    widget.setVisible(control.Visible());
}

}  // namespace quorvane::platform
