#pragma once
// One control of a window: image, label, shape, button, list box, text box, timer or menu item.
// Every property the game uses is here; a change marks the window for repainting, and a timer's
// change reschedules it.

#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace quorvane::platform {

class Form;

// Everything a load puts back to its design value.
struct ControlProps {
    bool visible = true;
    bool enabled = true;
    Rect place;
    std::string caption;
    std::string picture;    // a picture's asset name; empty: none
    bool stretch = true;    // false: drawn at the picture's own size
    Color foreColor = colors::WindowText;
    Color backColor = colors::Window;
    bool transparent = false;   // labels: no background drawn
    bool border = false;        // labels: single-line box; shapes: the outline
    bool filled = false;        // shapes: filled with the back colour
    int borderWidth = 1;        // shapes: outline width in pixels
    Color borderColor = colors::Black;
    Alignment alignment = Alignment::Left;
    bool wordWrap = true;
    Font font;
    std::string tag;
    bool isDefault = false;     // buttons: Enter presses it
    std::string text;           // text boxes
    char passwordChar = 0;      // text boxes: shown in place of every character
    std::vector<std::string> items;  // list boxes
    int listIndex = -1;
    int interval = 0;           // timers, in ms
    bool checked = false;       // menu items
    std::string shortcut;       // menu items: "F1", "Ctrl+L"
};

class Control {
public:
    Control(Form& form, ControlKind kind, std::string name, std::string role, int index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& OwnerForm() const { return form_; }
    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    const std::string& Role() const { return role_; }
    int Index() const { return index_; }   // -1 unless the control belongs to a control array
    bool Windowed() const;                 // buttons, list and text boxes draw above the rest

    bool Visible() const { return props_.visible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return props_.enabled; }
    void SetEnabled(bool enabled);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    const Rect& Place() const { return props_.place; }
    int Left() const { return props_.place.left; }
    int Top() const { return props_.place.top; }
    int Width() const { return props_.place.width; }
    int Height() const { return props_.place.height; }
    void SetPlace(const Rect& place);
    void SetLeft(int left);
    void SetTop(int top);
    void Move(int left, int top);

    const std::string& Caption() const { return props_.caption; }
    void SetCaption(const std::string& caption);
    const std::string& Picture() const { return props_.picture; }
    void SetPicture(const std::string& picture);
    // Copies another image's picture into this one; the source keeps its own.
    void CopyPictureFrom(const Control& store) { SetPicture(store.Picture()); }
    bool Stretch() const { return props_.stretch; }
    void SetStretch(bool stretch);

    Color ForeColor() const { return props_.foreColor; }
    void SetForeColor(Color color);
    Color BackColor() const { return props_.backColor; }
    void SetBackColor(Color color);
    bool Transparent() const { return props_.transparent; }
    void SetTransparent(bool transparent);
    bool Border() const { return props_.border; }
    void SetBorder(bool border);
    bool Filled() const { return props_.filled; }
    void SetFilled(bool filled);
    int BorderWidth() const { return props_.borderWidth; }
    void SetBorderWidth(int width);
    Color BorderColor() const { return props_.borderColor; }
    void SetBorderColor(Color color);
    Alignment TextAlignment() const { return props_.alignment; }
    void SetAlignment(Alignment alignment);
    bool WordWrap() const { return props_.wordWrap; }
    void SetWordWrap(bool wrap);
    const Font& TextFont() const { return props_.font; }
    void SetFont(const Font& font);
    const std::string& Tag() const { return props_.tag; }
    void SetTag(const std::string& tag);
    bool IsDefault() const { return props_.isDefault; }
    void SetDefault(bool isDefault);

    const std::string& Text() const { return props_.text; }
    void SetText(const std::string& text);   // runs the change handler when the text differs
    char PasswordChar() const { return props_.passwordChar; }
    void SetPasswordChar(char c);

    const std::vector<std::string>& Items() const { return props_.items; }
    void AddItem(const std::string& item);
    void RemoveItem(int index);
    void ClearItems();
    int ListCount() const { return static_cast<int>(props_.items.size()); }
    int ListIndex() const { return props_.listIndex; }
    void SetListIndex(int index);

    int Interval() const { return props_.interval; }
    void SetInterval(int ms);

    bool Checked() const { return props_.checked; }
    void SetChecked(bool checked);
    const std::string& Shortcut() const { return props_.shortcut; }
    void SetShortcut(const std::string& shortcut);
    Control* ParentMenu() const { return parentMenu_; }
    void SetParentMenu(Control* parent) { parentMenu_ = parent; }

    // Moves the keyboard focus to this control.
    void SetFocus();
    void BringToFront();
    void SendToBack();

    // Handlers; an empty one means the control has none.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void()> onChange;
    std::function<void()> onTick;

    const ControlProps& Props() const { return props_; }
    void RestoreProps(const ControlProps& props) {
        props_ = props;
        ++revision_;
    }
    // Counts the changes of the control's properties, so that a backend shows again only the
    // controls that changed since it last looked.
    unsigned long long Revision() const { return revision_; }

    // Runtime bookkeeping for timers: when the next tick falls due, in ms of the runtime clock.
    long long dueMs = 0;

private:
    void Changed();
    void TimerChanged();

    Form& form_;
    ControlKind kind_;
    std::string name_;
    std::string role_;
    int index_;
    ControlProps props_;
    unsigned long long revision_ = 0;
    Control* parentMenu_ = nullptr;
};

}  // namespace quorvane::platform
