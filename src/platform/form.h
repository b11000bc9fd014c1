#pragma once
// A window of the game: its own properties, its controls in design stacking order and the
// handlers of its events. A window is built once as designed; loading it puts every property
// back to that design, unloading discards the running state.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/types.h"

namespace quorvane::platform {

class Runtime;

// Anything the window draws on its own surface in its paint event, in twips.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void Line(int x1, int y1, int x2, int y2, Color color, int widthPixels) = 0;
};

struct FormProps {
    std::string caption;
    int left = 0, top = 0;
    int clientWidth = 0, clientHeight = 0;   // twips
    BorderStyle borderStyle = BorderStyle::FixedSingle;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    Color backColor = colors::ButtonFace;
    std::string picture;   // drawn at its own size from the top-left corner
    WindowState windowState = WindowState::Normal;
};

class Form {
public:
    Form(Runtime& runtime, std::string name, std::string role);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Runtime& Rt() const { return runtime_; }
    const std::string& Name() const { return name_; }
    const std::string& Role() const { return role_; }

    // Design: controls are added front to back, as the design stacks them.
    Control& Add(ControlKind kind, const std::string& name, const std::string& role, int index = -1);
    Control& AddImage(const std::string& name, const std::string& role, Rect place,
                      const std::string& picture = "", bool stretch = true);
    Control& AddLabel(const std::string& name, const std::string& role, Rect place,
                      const std::string& caption = "");
    Control& AddShape(const std::string& name, const std::string& role, Rect place);
    Control& AddButton(const std::string& name, const std::string& role, Rect place,
                       const std::string& caption);
    Control& AddListBox(const std::string& name, const std::string& role, Rect place);
    Control& AddTextBox(const std::string& name, const std::string& role, Rect place);
    Control& AddTimer(const std::string& name, const std::string& role, int intervalMs, bool enabled);
    Control& AddMenu(const std::string& name, const std::string& caption, Control* parent = nullptr,
                     const std::string& shortcut = "");

    // Finds a control by its control name or its role name (and index for a control array).
    Control* Find(const std::string& nameOrRole, int index = -1) const;
    Control& operator[](const std::string& nameOrRole) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }   // design order
    const std::vector<Control*>& StackingOrder() const { return stacking_; }            // front first
    std::vector<Control*> Menus() const;   // menu items, in design order

    // The window's own properties.
    const FormProps& Props() const { return props_; }
    const std::string& Caption() const { return props_.caption; }
    void SetCaption(const std::string& caption);
    int Left() const { return props_.left; }
    int Top() const { return props_.top; }
    int Width() const { return props_.clientWidth; }
    int Height() const { return props_.clientHeight; }
    void Move(int left, int top);
    void SetClientSize(int width, int height);
    // The backend's window took another size by itself (maximised): the model follows, no event.
    void FollowViewSize(int width, int height) { props_.clientWidth = width; props_.clientHeight = height; }
    void SetBorderStyle(BorderStyle style);
    void SetControlBox(bool on);
    void SetMinButton(bool on);
    void SetMaxButton(bool on);
    void SetShowInTaskbar(bool on);
    void SetBackColor(Color color);
    const std::string& Picture() const { return props_.picture; }
    void SetPicture(const std::string& picture);
    WindowState State() const { return props_.windowState; }
    // The game sets the state; the runtime runs the resize event when a shown window changes.
    void SetWindowState(WindowState state);
    // Centres the window on the screen: (screen - window) / 2 in twips.
    void CentreOnScreen();

    bool Loaded() const { return loaded_; }
    bool Shown() const { return shown_; }
    void Load();     // builds the design state and runs the load event; nothing when loaded
    void Unload();   // runs the unload event, hides and discards the running state
    void Show();     // loads when needed, shows, activates
    void Hide();

    Control* Focus() const { return focus_; }   // nullptr: the window itself
    void SetFocus(Control* control);
    void BringToFront(Control& control);
    void SendToBack(Control& control);

    // Events.
    std::function<void()> onLoad;
    std::function<void()> onUnload;
    std::function<void()> onActivate;
    std::function<void()> onResize;
    std::function<void(Canvas&)> onPaint;
    std::function<void(int keyCode, int shift)> onKeyDown;
    // The close box: without a handler it unloads the window.
    std::function<void()> onClose;
    // A click on the window's background, where no control takes it.
    std::function<void()> onClick;

    // Bookkeeping for the backends.
    void Touch();                       // something visible changed
    unsigned long long Revision() const { return revision_; }
    void* view = nullptr;               // the backend's window for this form

private:
    friend class Runtime;

    Runtime& runtime_;
    std::string name_;
    std::string role_;
    FormProps props_;
    FormProps designProps_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> stacking_;
    std::vector<Control*> designStacking_;
    std::vector<ControlProps> designControlProps_;
    bool designSaved_ = false;
    bool loaded_ = false;
    bool shown_ = false;
    bool shownSinceLoad_ = false;   // the first showing after a load runs the resize event
    Control* focus_ = nullptr;
    unsigned long long revision_ = 0;
};

}  // namespace quorvane::platform
