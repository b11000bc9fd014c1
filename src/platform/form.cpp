/*
 * Keeps the model of one window: its properties, its controls and their stacking, and whether it
 * is loaded and shown. Controls are added first; the first Load saves that state as the design,
 * and later loads restore it. Show loads when needed, and Unload hides a shown window before
 * clearing the loaded flag. Visible changes go through Touch, which raises a revision number that
 * a backend can compare with the one it last drew. Loading, showing, hiding, focus and state
 * changes are also reported to the runtime, which must outlive the form.
 */
#include "platform/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime.h"

namespace quorvane::platform {

Form::Form(Runtime& runtime, std::string name, std::string role)
    : runtime_(runtime), name_(std::move(name)), role_(std::move(role)) {
    runtime_.Register(*this);
}

Form::~Form() { runtime_.Unregister(*this); }

// The control is owned through a unique_ptr, so the returned reference stays valid as more
// controls are added. Add them all before the first Load, because the saved design holds one entry
// per control.
Control& Form::Add(ControlKind kind, const std::string& name, const std::string& role, int index) {
    controls_.push_back(std::make_unique<Control>(*this, kind, name, role, index));
    Control& control = *controls_.back();
    // Timers and menu items have no place in the front-to-back order, so BringToFront and
    // SendToBack do nothing for them.
    if (kind != ControlKind::Timer && kind != ControlKind::Menu) stacking_.push_back(&control);
    return control;
}

Control& Form::AddImage(const std::string& name, const std::string& role, Rect place,
                        const std::string& picture, bool stretch) {
    Control& image = Add(ControlKind::Image, name, role);
    image.SetPlace(place);
    image.SetPicture(picture);
    image.SetStretch(stretch);
    return image;
}

Control& Form::AddLabel(const std::string& name, const std::string& role, Rect place,
                        const std::string& caption) {
    Control& label = Add(ControlKind::Label, name, role);
    label.SetPlace(place);
    label.SetCaption(caption);
    return label;
}

Control& Form::AddShape(const std::string& name, const std::string& role, Rect place) {
    Control& shape = Add(ControlKind::Shape, name, role);
    shape.SetPlace(place);
    shape.SetBorder(true);
    return shape;
}

Control& Form::AddButton(const std::string& name, const std::string& role, Rect place,
                         const std::string& caption) {
    Control& button = Add(ControlKind::Button, name, role);
    button.SetPlace(place);
    button.SetCaption(caption);
    return button;
}

Control& Form::AddListBox(const std::string& name, const std::string& role, Rect place) {
    Control& list = Add(ControlKind::ListBox, name, role);
    list.SetPlace(place);
    return list;
}

Control& Form::AddTextBox(const std::string& name, const std::string& role, Rect place) {
    Control& box = Add(ControlKind::TextBox, name, role);
    box.SetPlace(place);
    return box;
}

Control& Form::AddTimer(const std::string& name, const std::string& role, int intervalMs, bool enabled) {
    Control& timer = Add(ControlKind::Timer, name, role);
    // Copies the current properties, changes two of them and puts the whole set back in one call.
    timer.RestoreProps([&] {
        ControlProps props = timer.Props();
        props.interval = intervalMs;
        props.enabled = enabled;
        return props;
    }());
    return timer;
}

Control& Form::AddMenu(const std::string& name, const std::string& caption, Control* parent,
                       const std::string& shortcut) {
    // The name doubles as the role, so Find matches a menu item by that one string.
    Control& item = Add(ControlKind::Menu, name, name);
    item.SetCaption(caption);
    item.SetShortcut(shortcut);
    item.SetParentMenu(parent);
    return item;
}

// Returns the first match in design order. The index must match too, so a search with the default
// -1 finds no control that was added with another index.
Control* Form::Find(const std::string& nameOrRole, int index) const {
    for (const auto& control : controls_) {
        if ((control->Name() == nameOrRole || control->Role() == nameOrRole) && control->Index() == index) {
            return control.get();
        }
    }
    return nullptr;
}

// Looks only for index -1; members of a control array need Find with their index. An unknown name
// throws instead of returning null.
Control& Form::operator[](const std::string& nameOrRole) const {
    Control* control = Find(nameOrRole);
    if (!control) throw std::out_of_range(name_ + " has no control " + nameOrRole);
    return *control;
}

std::vector<Control*> Form::Menus() const {
    std::vector<Control*> menus;
    for (const auto& control : controls_) {
        if (control->Kind() == ControlKind::Menu) menus.push_back(control.get());
    }
    return menus;
}

void Form::Touch() { ++revision_; }

void Form::SetCaption(const std::string& caption) {
    props_.caption = caption;
    Touch();
}

void Form::Move(int left, int top) {
    props_.left = left;
    props_.top = top;
    Touch();
}

void Form::SetClientSize(int width, int height) {
    // An unchanged size raises no revision and sends no notice, so a resize handler may set the
    // same size again without starting a loop.
    if (props_.clientWidth == width && props_.clientHeight == height) return;
    props_.clientWidth = width;
    props_.clientHeight = height;
    Touch();
    // A hidden or unloaded window only stores the new size.
    if (shown_ && loaded_) runtime_.FormStateChanged(*this);
}

void Form::SetBorderStyle(BorderStyle style) { props_.borderStyle = style; Touch(); }
void Form::SetControlBox(bool on) { props_.controlBox = on; Touch(); }
void Form::SetMinButton(bool on) { props_.minButton = on; Touch(); }
void Form::SetMaxButton(bool on) { props_.maxButton = on; Touch(); }
void Form::SetShowInTaskbar(bool on) { props_.showInTaskbar = on; Touch(); }
void Form::SetBackColor(Color color) { props_.backColor = color; Touch(); }
void Form::SetPicture(const std::string& picture) { props_.picture = picture; Touch(); }

void Form::SetWindowState(WindowState state) {
    if (props_.windowState == state) return;
    props_.windowState = state;
    Touch();
    if (shown_ && loaded_) runtime_.FormStateChanged(*this);
}

// With a screen 15360 twips wide and a window of 6000, left becomes (15360 - 6000) / 2 = 4680. The
// size used is the client area.
void Form::CentreOnScreen() {
    Move((runtime_.ScreenWidthTwips() - Width()) / 2, (runtime_.ScreenHeightTwips() - Height()) / 2);
}

void Form::Load() {
    if (loaded_) return;
    if (!designSaved_) {
        designProps_ = props_;
        designStacking_ = stacking_;
        for (const auto& control : controls_) designControlProps_.push_back(control->Props());
        designSaved_ = true;
    } else {
        props_ = designProps_;
        stacking_ = designStacking_;
        // Both vectors are in design order, so index i names the same control in each.
        for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->RestoreProps(designControlProps_[i]);
    }
    focus_ = nullptr;
    // Set before the load handler runs, so a Load or Show called from it does not load again.
    loaded_ = true;
    shownSinceLoad_ = false;
    Touch();
    runtime_.FormLoaded(*this);
    if (onLoad) onLoad();
}

// The unload handler runs first, while the window still counts as loaded and keeps its shown
// state. Property values stay readable afterwards, until the next Load restores the design.
void Form::Unload() {
    if (!loaded_) return;
    if (onUnload) onUnload();
    if (shown_) Hide();
    loaded_ = false;
    runtime_.FormUnloaded(*this);
}

void Form::Show() {
    Load();
    // The load handler may have unloaded the window again; then there is nothing to show.
    if (!loaded_) return;
    // Read before the flag is set below, so hiding and showing again without an unload does not
    // repeat the resize event.
    const bool firstShowing = !shownSinceLoad_;
    if (!shown_) {
        shown_ = true;
        shownSinceLoad_ = true;
        Touch();
    }
    // Reported even when the window was already shown.
    runtime_.FormShown(*this);
    if (firstShowing && onResize) onResize();
}

void Form::Hide() {
    if (!shown_) return;
    shown_ = false;
    Touch();
    runtime_.FormHidden(*this);
}

// Null gives the focus to the window itself. The revision stays as it is, since the runtime is
// told directly.
void Form::SetFocus(Control* control) {
    if (focus_ == control) return;
    focus_ = control;
    runtime_.FocusChanged(*this);
}

void Form::BringToFront(Control& control) {
    // A control outside the stacking order is left alone, with no revision change.
    auto it = std::find(stacking_.begin(), stacking_.end(), &control);
    if (it == stacking_.end()) return;
    stacking_.erase(it);
    stacking_.insert(stacking_.begin(), &control);
    Touch();
}

void Form::SendToBack(Control& control) {
    auto it = std::find(stacking_.begin(), stacking_.end(), &control);
    if (it == stacking_.end()) return;
    stacking_.erase(it);
    stacking_.push_back(&control);
    Touch();
}

}  // namespace quorvane::platform
