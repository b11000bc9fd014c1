#include "platform/qt/qt_form_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_render.h"
#include "platform/qt/qt_widgets.h"
#include "platform/runtime.h"

namespace quorvane::platform {

namespace {

// The client area: paints the lightweight layer and takes the clicks that land on it.
class FormCanvas : public QWidget {
public:
    FormCanvas(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // Only the controls inside the part being painted are drawn: a button's own redraw repaints
    // the canvas beneath it, not the whole scene.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        PaintForm(painter, form_, QSizeF(size()), QRectF(event->rect()));
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        pressed_ = form_.Rt().HitTest(form_, Twips(event->position().x()), Twips(event->position().y()));
        placesAtPress_.clear();
        for (const auto& control : form_.Controls()) placesAtPress_.push_back(control->Place());
    }

    // A click is a press and a release on the same control, or both on the background, as the
    // desktop counts one. Where a control moved between the two (the snake the player shoots at
    // steps on every tick), the press says what was clicked.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        const int x = Twips(event->position().x());
        const int y = Twips(event->position().y());
        const std::optional<Control*> pressed = std::exchange(pressed_, std::nullopt);
        const bool afterDoubleClick = std::exchange(afterDoubleClick_, false);
        if (afterDoubleClick || !pressed) return;
        Control* released = form_.Rt().HitTest(form_, x, y);
        if (released == *pressed) {
            form_.Rt().ClickAt(form_, x, y);
        } else if (Moved(*pressed) || Moved(released)) {
            if (*pressed) {
                form_.Rt().Click(**pressed);
            } else {
                form_.Rt().ClickBackground(form_);
            }
        }
    }

    // The second press of a double click is the double click, not another click.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        afterDoubleClick_ = true;
        if (Control* hit = form_.Rt().HitTest(form_, Twips(event->position().x()), Twips(event->position().y()))) {
            form_.Rt().DblClick(*hit);
        }
    }

private:
    static int Twips(qreal pixels) { return static_cast<int>(std::floor(pixels * kTwipsPerPixel)); }

    // Whether the control stands elsewhere than at the press; the background never moves.
    bool Moved(const Control* control) const {
        if (!control) return false;
        const auto& controls = form_.Controls();
        for (std::size_t i = 0; i < controls.size() && i < placesAtPress_.size(); ++i) {
            if (controls[i].get() == control) return controls[i]->Place() != placesAtPress_[i];
        }
        return false;
    }

    Form& form_;
    std::optional<Control*> pressed_;   // nullptr: the background
    std::vector<Rect> placesAtPress_;   // the controls' places at the press, in design order
    bool afterDoubleClick_ = false;
};

Qt::WindowFlags FlagsFor(const FormProps& props) {
    Qt::WindowFlags flags = props.showInTaskbar ? Qt::Window : Qt::Tool;
    // Without a caption and a control box the window has no title bar at all.
    const bool noTitleBar = props.borderStyle == BorderStyle::None || (props.caption.empty() && !props.controlBox);
    if (noTitleBar) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (props.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (props.minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (props.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

QSize TwipsToPixels(QSize twips) {
    return QSize(static_cast<int>(std::lround(twips.width() / kTwipsPerPixel)),
                 static_cast<int>(std::lround(twips.height() / kTwipsPerPixel)));
}

}  // namespace

FormWindow::FormWindow(Form& form)
    : form_(form), canvas_(new FormCanvas(form, this)), menuBar_(new QMenuBar(this)) {
    setFocusPolicy(Qt::NoFocus);
    // The client size is measured below a menu bar that lies inside the window.
    menuBar_->setNativeMenuBar(false);
    form_.view = this;
    settle_.setSingleShot(true);
    settle_.setInterval(5);
    connect(&settle_, &QTimer::timeout, this, [this] { SettleBuffer(); });
    canvas_->installEventFilter(this);
    BuildWidgets();
    BuildMenus(menuBar_, nullptr);
}

FormWindow::~FormWindow() = default;

void FormWindow::BuildWidgets() {
    Runtime& runtime = form_.Rt();
    for (const auto& owned : form_.Controls()) {
        Control* control = owned.get();
        QWidget* widget = CreateControlWidget(*control, canvas_);
        if (!widget) continue;
        widget->installEventFilter(this);
        if (auto* button = dynamic_cast<QPushButton*>(widget)) {
            connect(button, &QPushButton::clicked, this, [&runtime, control] { runtime.Click(*control); });
        }
        if (auto* list = dynamic_cast<QListWidget*>(widget)) {
            connect(list, &QListWidget::itemSelectionChanged, this, [&runtime, control, list] {
                const int row = SelectedRow(*list);
                runtime.Dispatch([control, row] { control->SetListIndex(row); });
            });
        }
        if (auto* box = dynamic_cast<QLineEdit*>(widget)) {
            connect(box, &QLineEdit::textEdited, this,
                    [&runtime, control](const QString& text) { runtime.TypeText(*control, text.toStdString()); });
        }
        widgets_.emplace_back(control, widget);
    }
    widgetRevisions_.assign(widgets_.size(), ~0ull);
}

void FormWindow::BuildMenus(QWidget* parent, const Control* parentItem) {
    Runtime& runtime = form_.Rt();
    for (Control* item : form_.Menus()) {
        if (item->ParentMenu() != parentItem) continue;
        bool hasChildren = false;
        for (Control* other : form_.Menus()) hasChildren = hasChildren || other->ParentMenu() == item;
        if (hasChildren) {
            auto* menu = new QMenu(parent);
            parent->addAction(menu->menuAction());
            // A menu title's click runs as its list opens.
            connect(menu, &QMenu::aboutToShow, this, [&runtime, item] {
                if (item->onClick) runtime.ChooseMenu(*item);
            });
            menus_.push_back({item, menu->menuAction(), true, ~0ull, {}});
            BuildMenus(menu, item);
            continue;
        }
        auto* action = new QAction(parent);
        if (item->Caption() == "-") action->setSeparator(true);
        parent->addAction(action);
        connect(action, &QAction::triggered, this, [&runtime, item, action] {
            runtime.ChooseMenu(*item);
            // Qt ticks a checkable item by itself; the handler alone decides.
            action->setCheckable(item->Checked());
            action->setChecked(item->Checked());
        });
        menus_.push_back({item, action, false, ~0ull, {}});
    }
}

QWidget* FormWindow::WidgetOf(const Control& control) const {
    for (const auto& [owner, widget] : widgets_) {
        if (owner == &control) return widget;
    }
    return nullptr;
}

QAction* FormWindow::ActionOf(const Control& item) const {
    for (const MenuEntry& entry : menus_) {
        if (entry.item == &item) return entry.action;
    }
    return nullptr;
}

Control* FormWindow::ControlOf(const QObject* widget) const {
    for (const auto& [control, owned] : widgets_) {
        if (owned == widget) return control;
    }
    return nullptr;
}

namespace {
bool SameDrawing(const ControlProps& a, const ControlProps& b) {
    return a.visible == b.visible && a.place == b.place && a.caption == b.caption && a.picture == b.picture &&
           a.stretch == b.stretch && a.foreColor == b.foreColor && a.backColor == b.backColor &&
           a.transparent == b.transparent && a.border == b.border && a.filled == b.filled &&
           a.borderWidth == b.borderWidth && a.borderColor == b.borderColor && a.alignment == b.alignment &&
           a.wordWrap == b.wordWrap && a.font == b.font;
}

bool SameFrame(const FormProps& a, const FormProps& b) {
    return a.backColor == b.backColor && a.picture == b.picture && a.clientWidth == b.clientWidth &&
           a.clientHeight == b.clientHeight;
}

// The part to paint as one rectangle unless that is more than three times as big: a painter
// clipped to a region of many rectangles draws several times slower than one clipped to a single
// rectangle (a move changes some twenty overlapping places in the view, and its bounds, twice
// their area, paint in a quarter of the time).
QRegion Simplified(const QRegion& changed) {
    const QRect bounds = changed.boundingRect();
    long long area = 0;
    for (const QRect& rect : changed) area += static_cast<long long>(rect.width()) * rect.height();
    const long long whole = static_cast<long long>(bounds.width()) * bounds.height();
    return whole <= area * 3 ? QRegion(bounds) : changed;
}

QRect Dirty(const Rect& place, int borderWidth) {
    const int margin = 1 + std::max(0, borderWidth);
    return PixelRect(place).toAlignedRect().adjusted(-margin, -margin, margin, margin);
}
}  // namespace

void FormWindow::Sync() {
    syncing_ = true;
    // A new load places the window where its design or its load handler says.
    if (form_.Loaded() && !wasLoaded_) placed_.reset();
    wasLoaded_ = form_.Loaded();
    SyncFrame();
    SyncMenus();
    // A widget is brought up to date only when its control changed: a sync after a move touches a
    // few controls of the many a window has.
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const auto& [control, widget] = widgets_[i];
        if (widgetRevisions_[i] == control->Revision()) continue;
        SyncControlWidget(*widget, *control);
        widgetRevisions_[i] = control->Revision();
    }
    SyncStacking();
    SyncPlaceAndState();
    LayOut();
    const QRegion changed = ChangedCanvas();
    if (!changed.isEmpty()) canvas_->update(Simplified(changed));
    needsRepaint_ = true;
    syncedRevision_ = form_.Revision();
    syncing_ = false;
    if (isVisible()) ApplyFocus();
}

QRegion FormWindow::ChangedCanvas() {
    const auto& controls = form_.Controls();
    const QRegion everything(canvas_->rect());
    // Whole repaints: the first, a changed frame or stacking, and windows that paint by hand.
    const bool first = paintedProps_.size() != controls.size();
    bool whole = first || !paintedForm_ || !SameFrame(*paintedForm_, form_.Props()) ||
                 paintedOrder_ != form_.StackingOrder() || static_cast<bool>(form_.onPaint);
    if (first) {
        paintedProps_.assign(controls.size(), ControlProps());
        paintedRevisions_.assign(controls.size(), ~0ull);
    }
    QRegion changed;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = *controls[i];
        if (paintedRevisions_[i] == control.Revision()) continue;
        paintedRevisions_[i] = control.Revision();
        const ControlKind kind = control.Kind();
        if (control.Windowed() || kind == ControlKind::Timer || kind == ControlKind::Menu) continue;
        ControlProps& before = paintedProps_[i];
        const ControlProps& now = control.Props();
        if (!whole && !SameDrawing(before, now)) {
            // A picture drawn at its own size may reach past its control's place.
            if (kind == ControlKind::Image && (!before.stretch || !now.stretch)) whole = true;
            if (before.visible) changed += Dirty(before.place, before.borderWidth);
            if (now.visible) changed += Dirty(now.place, now.borderWidth);
        }
        before = now;
    }
    if (!paintedForm_ || !SameFrame(*paintedForm_, form_.Props())) paintedForm_ = form_.Props();
    if (paintedOrder_ != form_.StackingOrder()) paintedOrder_ = form_.StackingOrder();
    return whole ? everything : changed;
}

void FormWindow::SyncFrame() {
    const FormProps& props = form_.Props();
    // The window system may add flags of its own, so only a change of the model's flags counts:
    // setting flags again re-creates the native window and takes the keyboard focus away.
    const Qt::WindowFlags flags = FlagsFor(props);
    if (!appliedFlags_ || *appliedFlags_ != flags) {
        appliedFlags_ = flags;
        if (windowFlags() != flags) setWindowFlags(flags);
    }
    setWindowTitle(QString::fromStdString(props.caption));
}

void FormWindow::SyncMenus() {
    bool anyShown = false;
    for (MenuEntry& entry : menus_) {
        const Control& item = *entry.item;
        if (!item.ParentMenu() && item.Visible()) anyShown = true;
        // Only an item that changed is put on its action again, and a shortcut parsed only when
        // it is another.
        if (entry.synced == item.Revision()) continue;
        entry.synced = item.Revision();
        entry.action->setVisible(item.Visible());
        if (entry.action->isSeparator()) continue;
        entry.action->setText(QString::fromStdString(item.Caption()));
        entry.action->setEnabled(item.Enabled());
        if (entry.submenu) continue;
        // Only a ticked item shows a check mark; an unticked one shows nothing.
        entry.action->setCheckable(item.Checked());
        entry.action->setChecked(item.Checked());
        if (entry.shortcut != item.Shortcut()) {
            entry.shortcut = item.Shortcut();
            entry.action->setShortcut(QKeySequence(QString::fromStdString(entry.shortcut), QKeySequence::PortableText));
        }
    }
    menuBar_->setVisible(anyShown);
}

void FormWindow::SyncStacking() {
    if (stacked_ == form_.StackingOrder()) return;
    stacked_ = form_.StackingOrder();
    for (auto it = stacked_.rbegin(); it != stacked_.rend(); ++it) {
        if (QWidget* widget = WidgetOf(**it)) widget->raise();
    }
}

int FormWindow::MenuBarHeight(int width) const {
    if (menuBar_->isHidden()) return 0;
    const int height = menuBar_->heightForWidth(width);
    return height > 0 ? height : menuBar_->sizeHint().height();
}

int FormWindow::FrameWidth() const {
    const FormProps& props = form_.Props();
    const bool noTitleBar = props.caption.empty() && !props.controlBox;
    return noTitleBar && props.borderStyle != BorderStyle::None && props.windowState == WindowState::Normal ? 1 : 0;
}

QSize FormWindow::OuterPixels(QSize clientTwips) const {
    const QSize pixels = TwipsToPixels(clientTwips);
    const int frame = 2 * FrameWidth();
    return QSize(pixels.width() + frame, pixels.height() + MenuBarHeight(pixels.width()) + frame);
}

void FormWindow::SyncPlaceAndState() {
    const FormProps& props = form_.Props();
    const Qt::WindowStates stateBits = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    Qt::WindowStates wanted = Qt::WindowNoState;
    if (props.windowState == WindowState::Minimised) wanted = Qt::WindowMinimized;
    if (props.windowState == WindowState::Maximised) wanted = Qt::WindowMaximized;
    const auto applyState = [&] {
        if ((windowState() & stateBits) != wanted) setWindowState((windowState() & ~stateBits) | wanted);
    };

    QSize client(props.clientWidth, props.clientHeight);
    // The model holds the maximised window's size until the game sizes the window itself.
    const bool followed = followedSize_.isValid() && client == followedSize_;
    switch (props.windowState) {
        case WindowState::Maximised:
            if (!followed) normalSize_ = client;
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // Without a window manager nothing maximises a window, so it takes the screen itself.
            if (!isMaximized() && screen()) setGeometry(screen()->availableGeometry());
            // Restored, the window goes back to its own place.
            placed_.reset();
            break;
        case WindowState::Minimised:
            applyState();
            break;
        case WindowState::Normal: {
            applyState();
            if (followed && normalSize_.isValid()) {
                client = normalSize_;
                form_.FollowViewSize(client.width(), client.height());
            }
            followedSize_ = QSize();
            normalSize_ = client;
            const QSize outer = OuterPixels(client);
            if (props.borderStyle == BorderStyle::Sizable) {
                setMinimumSize(0, 0);
                setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                resize(outer);
            } else {
                setFixedSize(outer);
            }
            const QPoint place(props.left, props.top);
            if (!placed_ || *placed_ != place) {
                placed_ = place;
                move(static_cast<int>(std::lround(place.x() / kTwipsPerPixel)),
                     static_cast<int>(std::lround(place.y() / kTwipsPerPixel)));
            }
            break;
        }
    }
    if (!form_.Loaded() || !form_.Shown()) {
        if (isVisible()) {
            hide();
            // A window that fills the screen keeps a buffer of the screen's size (33 MB at 4K) that
            // a hidden window has no use for: the native window goes with it, and the next showing
            // makes both again.
            if (props.windowState == WindowState::Maximised) destroy();
        }
        return;
    }
    applyState();
    if (!isVisible()) show();
}

void FormWindow::LayOut() {
    const int frame = FrameWidth();
    const int inside = std::max(0, width() - 2 * frame);
    const int bar = MenuBarHeight(inside);
    menuBar_->setGeometry(frame, frame, inside, bar);
    canvas_->setGeometry(frame, frame + bar, inside, std::max(0, height() - bar - 2 * frame));
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (FrameWidth() == 0) return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void FormWindow::PaintNow() {
    // Only what the syncs marked as changed (the canvas's changed parts, widgets that changed),
    // as the event loop would paint it next.
    if (needsRepaint_ && isVisible()) QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    needsRepaint_ = false;
}

void FormWindow::ApplyFocus() {
    Control* focus = form_.Focus();
    QWidget* widget = focus ? WidgetOf(*focus) : nullptr;
    if (widget) {
        if (widget->isVisible() && widget->isEnabled() && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
    } else if (!focus && focusWidget() && focusWidget() != this) {
        setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::Activate() {
    if (!isVisible() || isActiveWindow()) return;
    raise();
    activateWindow();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The game decides what the close box does.
    event->ignore();
    if (form_.Loaded()) form_.Rt().CloseByUser(form_);
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || syncing_ || !form_.Loaded() || !form_.Shown()) return;
    WindowState now = WindowState::Normal;
    if (isMinimized()) {
        now = WindowState::Minimised;
    } else if (isMaximized() || isFullScreen()) {
        now = WindowState::Maximised;
    }
    if (now == form_.State()) return;
    // Restored from maximised: the resize event sees the normal size already.
    if (now == WindowState::Normal && followedSize_.isValid() && normalSize_.isValid() &&
        QSize(form_.Width(), form_.Height()) == followedSize_) {
        form_.FollowViewSize(normalSize_.width(), normalSize_.height());
    }
    form_.Rt().ChangeStateByUser(form_, now);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
    if (!form_.Loaded() || isMinimized()) return;
    const FormProps& props = form_.Props();
    // A fixed window in the normal state keeps the model's size; a maximised one takes the screen's.
    const bool maximised = props.windowState == WindowState::Maximised;
    const bool sizable = props.windowState == WindowState::Normal && props.borderStyle == BorderStyle::Sizable;
    if (!maximised && !sizable) return;
    const QSize twips(static_cast<int>(std::lround(canvas_->width() * kTwipsPerPixel)),
                      static_cast<int>(std::lround(canvas_->height() * kTwipsPerPixel)));
    if (twips == QSize(form_.Width(), form_.Height())) return;
    (maximised ? followedSize_ : normalSize_) = twips;
    form_.FollowViewSize(twips.width(), twips.height());
    canvas_->update();
}

bool FormWindow::PressDefaultButton() {
    for (const auto& [control, widget] : widgets_) {
        if (control->Kind() == ControlKind::Button && control->IsDefault() && control->Visible() && control->Enabled()) {
            form_.Rt().Click(*control);
            return true;
        }
    }
    return false;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const int code = VirtualKeyCode(*event);
    if (code == 0 || !form_.Loaded()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    form_.Rt().KeyDown(form_, nullptr, code, ShiftState(event->modifiers()));
    if (code == keys::Return) PressDefaultButton();
}

void FormWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (form_.Loaded()) form_.SetFocus(nullptr);
}

// On X11 the window's buffer is memory shared with the server, and before painting over pixels
// it has sent, Qt waits for the server to answer a round trip (a tenth of a millisecond or more).
// A click's paint always paints over what its press painted, so it would wait every time. While
// the button is held, one pixel that a click leaves alone is painted twice: the second paint
// takes the wait, and afterwards only that pixel is with the server, so the click's paint goes
// out at once. Nothing changes on the screen.
void FormWindow::SettleBuffer() {
    if (!isVisible() || canvas_->width() <= 0 || canvas_->height() <= 0) return;
    const QRect corner(canvas_->width() - 1, canvas_->height() - 1, 1, 1);
    canvas_->repaint(corner);
    canvas_->repaint(corner);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) settle_.start();
    Control* control = ControlOf(watched);
    if (!control || !form_.Loaded()) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        form_.SetFocus(control);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab moves the focus, and a key with no code of its own only types.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    const int code = VirtualKeyCode(*key);
    if (code == 0) return false;
    Runtime& runtime = form_.Rt();
    runtime.KeyDown(form_, control, code, ShiftState(key->modifiers()));
    // The key went to the game; a button presses only as the desktop presses a focused one.
    if (control->Kind() == ControlKind::Button) {
        if (code == keys::Return || code == 32) runtime.Click(*control);
        event->accept();
        return true;
    }
    if (code == keys::Return && PressDefaultButton()) {
        event->accept();
        return true;
    }
    // A text box or a list box then takes the key as it would, if the handler left it there. The
    // key was delivered to this widget, so it types here even where no window manager has made
    // the window the active one.
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isVisible() && widget->isEnabled()) static_cast<QObject*>(widget)->event(event);
    // The key is done with here, even one the box ignores (Shift): it must not travel on to the
    // window, whose own key handling would take the focus from the box.
    event->accept();
    return true;
}

}  // namespace quorvane::platform
