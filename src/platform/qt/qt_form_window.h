#pragma once
// One top-level window per form: the menu bar, below it the canvas that paints the lightweight
// controls, and the real widgets of the windowed controls on the canvas. The window shows the
// model and turns what the player does into the runtime's input calls.

#include <QAction>
#include <QRegion>
#include <QMenuBar>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"

namespace quorvane::platform {

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    Form& ModelForm() const { return form_; }

    // Puts the whole model on the window: frame, title, menus, widgets, place, size, state and
    // whether it shows; the canvas paints again.
    void Sync();
    unsigned long long SyncedRevision() const { return syncedRevision_; }
    // Paints at once what the syncs since the last paint changed (the thread is about to sleep).
    void PaintNow();
    // The keyboard focus where the model has it.
    void ApplyFocus();
    // Raises the window and asks the window system to make it the active one.
    void Activate();

    QWidget* Canvas() const { return canvas_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    QWidget* WidgetOf(const Control& control) const;
    QAction* ActionOf(const Control& item) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct MenuEntry {
        Control* item;
        QAction* action;
        bool submenu;
        unsigned long long synced = ~0ull;   // the item's revision last put on the action
        std::string shortcut;                // the shortcut last put on it
    };

    void BuildWidgets();
    void BuildMenus(QWidget* parent, const Control* parentItem);
    void SyncFrame();
    // The part of the canvas whose drawing changed since the last sync.
    QRegion ChangedCanvas();
    void SyncMenus();
    void SyncStacking();
    void SyncPlaceAndState();
    void LayOut();
    int MenuBarHeight(int width) const;
    // A window without a title bar draws its own single border, in pixels; 0 for none.
    int FrameWidth() const;
    QSize OuterPixels(QSize clientTwips) const;   // the window around a client size
    Control* ControlOf(const QObject* widget) const;
    bool PressDefaultButton();
    void SettleBuffer();

    Form& form_;
    QWidget* canvas_;
    QMenuBar* menuBar_;
    std::vector<std::pair<Control*, QWidget*>> widgets_;   // the windowed controls, design order
    std::vector<unsigned long long> widgetRevisions_;       // each one's revision last put on its widget
    std::vector<MenuEntry> menus_;                          // menu items, design order
    std::vector<Control*> stacked_;                         // the stacking order last applied
    unsigned long long syncedRevision_ = ~0ull;
    bool syncing_ = false;
    bool wasLoaded_ = false;
    bool needsRepaint_ = false;
    // What the canvas showed at the last sync, so that only what changed is painted again: each
    // control's properties as of the revision seen, copied again only when the control changed.
    std::vector<ControlProps> paintedProps_;
    std::vector<unsigned long long> paintedRevisions_;
    std::vector<Control*> paintedOrder_;
    std::optional<FormProps> paintedForm_;
    std::optional<Qt::WindowFlags> appliedFlags_;   // the flags last set from the model
    std::optional<QPoint> placed_;   // the model's left and top in twips when last applied
    QTimer settle_;           // a press's settling of the window buffer, see SettleBuffer
    QSize normalSize_;        // client size in twips of the normal state
    QSize followedSize_;      // client size in twips taken from the maximised window
};

}  // namespace quorvane::platform
