#include "platform/qt/qt_widgets.h"

#include <QLineEdit>
#include <QFontMetrics>
#include <QListWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <optional>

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
        if (hint == SH_LineEdit_PasswordCharacter) return static_cast<unsigned char>(shown_);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    char shown_;
};

void SetColours(QWidget& widget, QPalette::ColorRole back, QPalette::ColorRole fore, const Control& control) {
    QPalette palette = widget.palette();
    const QColor backColour = ToQColor(control.BackColor());
    const QColor foreColour = ToQColor(control.ForeColor());
    if (palette.color(back) == backColour && palette.color(fore) == foreColour) return;
    palette.setColor(back, backColour);
    palette.setColor(fore, foreColour);
    widget.setPalette(palette);
}

// The stand-in faces run wider than the ones the buttons were laid out for; a caption that would
// not fit its button is set a little smaller rather than cut off.
QFont FittingFont(QFont font, const std::string& caption, int width) {
    QString text = QString::fromStdString(caption);
    text.remove(QLatin1Char('&'));
    const int room = width - 8;
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > room) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// A button keeps the font it fitted its caption with: measuring is the dearest part of bringing a
// button up to date, so it is done again only when the caption, the font or the width changes.
// Released, it is drawn raised by the paint that follows its click's handler, together with what
// the click changed: one paint and one flush to the screen, not two.
class FittedButton : public QPushButton {
public:
    explicit FittedButton(QWidget* parent) : QPushButton(parent) {
        // Before the click's handler runs, so a box it opens finds the button drawn as usual.
        connect(this, &QAbstractButton::released, this, [this] { DrawAgain(); });
    }

    QFont FontFor(const QFont& font, const std::string& caption, int width) {
        if (!fit_ || fit_->width != width || fit_->caption != caption || fit_->font != font) {
            fit_ = Fit{font, caption, width, FittingFont(font, caption, width)};
        }
        return fit_->fitted;
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt draws a released button at once, before its click; that redraw is left to the paint
        // after the handler.
        setUpdatesEnabled(false);
        const QPointer<FittedButton> alive(this);
        QPushButton::mouseReleaseEvent(event);
        if (alive) DrawAgain();
    }

private:
    // Updates on again; that asks for the whole button to be drawn.
    void DrawAgain() {
        if (!updatesEnabled()) setUpdatesEnabled(true);
    }

    struct Fit {
        QFont font;
        std::string caption;
        int width;
        QFont fitted;
    };
    std::optional<Fit> fit_;
};

void SyncButton(QPushButton& button, const Control& control) {
    button.setText(QString::fromStdString(control.Caption()));
    button.setDefault(control.IsDefault());
    SetColours(button, QPalette::Button, QPalette::ButtonText, control);
}

void SyncList(QListWidget& list, const Control& control) {
    const auto& items = control.Items();
    bool same = list.count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list.count(); ++i) {
        same = list.item(i)->text() == QString::fromStdString(items[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        list.clear();
        for (const std::string& item : items) list.addItem(QString::fromStdString(item));
    }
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
    if (box.text() != text) box.setText(text);
    const char shown = control.PasswordChar();
    if (shown == 0) {
        box.setEchoMode(QLineEdit::Normal);
    } else {
        auto* style = dynamic_cast<PasswordStyle*>(box.style());
        if (!style || style->Shown() != shown) {
            auto* password = new PasswordStyle(shown);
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
            auto* button = new FittedButton(parent);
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
    QFont font = ToQFont(control.TextFont());
    if (auto* button = dynamic_cast<FittedButton*>(&widget)) font = button->FontFor(font, control.Caption(), widget.width());
    if (widget.font() != font) widget.setFont(font);
    if (auto* button = dynamic_cast<QPushButton*>(&widget)) SyncButton(*button, control);
    if (auto* list = dynamic_cast<QListWidget*>(&widget)) SyncList(*list, control);
    if (auto* box = dynamic_cast<QLineEdit*>(&widget)) SyncTextBox(*box, control);
    widget.setVisible(control.Visible());
}

}  // namespace quorvane::platform
