#include "platform/control.h"

#include <algorithm>

#include "platform/form.h"
#include "platform/runtime.h"

namespace quorvane::platform {

namespace {
// Reports whether the field changed, so that a setter can skip its follow-up work for an equal
// value.
template <typename T>
bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

// Labels and buttons start with the button face colour in place of the window colour that
// ControlProps gives the other kinds.
Control::Control(Form& form, ControlKind kind, std::string name, std::string role, int index)
    : form_(form), kind_(kind), name_(std::move(name)), role_(std::move(role)), index_(index) {
    if (kind_ == ControlKind::Label) props_.backColor = colors::ButtonFace;
    if (kind_ == ControlKind::Button) props_.backColor = colors::ButtonFace;
}

bool Control::Windowed() const {
    return kind_ == ControlKind::Button || kind_ == ControlKind::ListBox || kind_ == ControlKind::TextBox;
}

void Control::Changed() {
    ++revision_;
    form_.Touch();
}

void Control::TimerChanged() {
    // SetEnabled and SetInterval call this for any kind of control, but only a timer has a
    // schedule to update.
    if (kind_ == ControlKind::Timer) form_.Rt().TimerChanged(*this, true);
}

void Control::SetVisible(bool visible) {
    if (Assign(props_.visible, visible)) Changed();
}

void Control::SetEnabled(bool enabled) {
    if (!Assign(props_.enabled, enabled)) return;
    Changed();
    // A timer switched on again starts a new interval; one that stays on keeps its phase.
    if (enabled) TimerChanged();
}

// All moves end here. SetLeft, SetTop and Move fill in the unchanged parts from the current place,
// so a move of both coordinates asks for one repaint.
void Control::SetPlace(const Rect& place) {
    if (Assign(props_.place, place)) Changed();
}
void Control::SetLeft(int left) { SetPlace({left, props_.place.top, props_.place.width, props_.place.height}); }
void Control::SetTop(int top) { SetPlace({props_.place.left, top, props_.place.width, props_.place.height}); }
void Control::Move(int left, int top) { SetPlace({left, top, props_.place.width, props_.place.height}); }

void Control::SetCaption(const std::string& caption) {
    if (Assign(props_.caption, caption)) Changed();
}
void Control::SetPicture(const std::string& picture) {
    if (Assign(props_.picture, picture)) Changed();
}
void Control::SetStretch(bool stretch) {
    if (Assign(props_.stretch, stretch)) Changed();
}
void Control::SetForeColor(Color color) {
    if (Assign(props_.foreColor, color)) Changed();
}
void Control::SetBackColor(Color color) {
    if (Assign(props_.backColor, color)) Changed();
}
void Control::SetTransparent(bool transparent) {
    if (Assign(props_.transparent, transparent)) Changed();
}
void Control::SetBorder(bool border) {
    if (Assign(props_.border, border)) Changed();
}
void Control::SetFilled(bool filled) {
    if (Assign(props_.filled, filled)) Changed();
}
void Control::SetBorderWidth(int width) {
    if (Assign(props_.borderWidth, width)) Changed();
}
void Control::SetBorderColor(Color color) {
    if (Assign(props_.borderColor, color)) Changed();
}
void Control::SetAlignment(Alignment alignment) {
    if (Assign(props_.alignment, alignment)) Changed();
}
void Control::SetWordWrap(bool wrap) {
    if (Assign(props_.wordWrap, wrap)) Changed();
}
void Control::SetFont(const Font& font) {
    if (Assign(props_.font, font)) Changed();
}
void Control::SetTag(const std::string& tag) { props_.tag = tag; }
void Control::SetDefault(bool isDefault) {
    if (Assign(props_.isDefault, isDefault)) Changed();
}

void Control::SetText(const std::string& text) {
    if (!Assign(props_.text, text)) return;
    Changed();
    // The handler runs after the text is stored, so it reads the new value. If it sets the same
    // text again, the comparison above stops the call from repeating without end.
    if (onChange) onChange();
}
void Control::SetPasswordChar(char c) {
    if (Assign(props_.passwordChar, c)) Changed();
}

// Appends at the end, so the new item's index is ListCount() - 1; the selection is unchanged.
void Control::AddItem(const std::string& item) {
    props_.items.push_back(item);
    Changed();
}
void Control::RemoveItem(int index) {
    // An index outside the list is ignored, which also covers an empty list.
    if (index < 0 || index >= ListCount()) return;
    props_.items.erase(props_.items.begin() + index);
    // Keeps the selection inside the shorter list. With three items and index 2 selected, a
    // removal leaves two items and index 1; removing the only item leaves -1, no selection.
    if (props_.listIndex >= ListCount()) props_.listIndex = ListCount() - 1;
    Changed();
}
void Control::ClearItems() {
    props_.items.clear();
    props_.listIndex = -1;
    Changed();
}
void Control::SetListIndex(int index) {
    // Out-of-range values are pulled to the nearest end: with three items, 7 becomes 2 and -5
    // becomes -1. In an empty list both bounds are -1, so nothing can be selected.
    if (Assign(props_.listIndex, std::clamp(index, -1, ListCount() - 1))) Changed();
}

// Setting the interval a timer already has leaves its running phase alone.
void Control::SetInterval(int ms) {
    if (Assign(props_.interval, ms)) TimerChanged();
}

void Control::SetChecked(bool checked) {
    if (Assign(props_.checked, checked)) Changed();
}
void Control::SetShortcut(const std::string& shortcut) {
    if (Assign(props_.shortcut, shortcut)) Changed();
}

// Focus and stacking order concern the controls of a window together, so the form carries them
// out.
void Control::SetFocus() { form_.SetFocus(this); }
void Control::BringToFront() { form_.BringToFront(*this); }
void Control::SendToBack() { form_.SendToBack(*this); }

}  // namespace quorvane::platform
