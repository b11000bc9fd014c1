#pragma once
// The form runtime: the windows of the program, their timers and activation, and every service
// the game calls (boxes, dialogs, sound, sleep, the random source, the screen, exit). Every event
// from outside enters through Dispatch, so handlers never overlap, and activation runs only after
// the handler that caused it has returned.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/dialogs.h"
#include "platform/form.h"

namespace quorvane::platform {

// Thrown through the running handlers when the program ends; Dispatch stops it.
struct ProgramEnded {};

class Runtime {
public:
    explicit Runtime(Backend& backend);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Backend& GetBackend() const { return backend_; }

    // Windows of the program, as they register when built.
    void Register(Form& form);
    void Unregister(Form& form);
    const std::vector<Form*>& Forms() const { return forms_; }
    Form* FindForm(const std::string& nameOrRole) const;
    Form* Active() const { return active_; }

    // Entry for every outside event: a click, a key, a tick, a menu choice.
    void Dispatch(const std::function<void()>& handler);
    bool Ended() const { return ended_; }

    // Input as the player gives it; each runs inside Dispatch.
    void Click(Control& control);
    void DblClick(Control& control);
    // Routes a click at twips of a window's client area to the control the player hits there, or
    // to the window's background where there is none.
    void ClickAt(Form& form, int x, int y);
    // A click on the window's own background, where no control takes it.
    void ClickBackground(Form& form);
    void KeyDown(Form& form, Control* focus, int keyCode, int shift = 0);
    void ChooseMenu(Control& item);
    void TypeText(Control& textBox, const std::string& text);
    // The player brings a shown window to the front by clicking it.
    void ActivateByUser(Form& form);
    void CloseByUser(Form& form);
    void ChangeStateByUser(Form& form, WindowState state);
    // The frontmost control that would take a click at that point, if any.
    Control* HitTest(Form& form, int x, int y) const;

    // Timers.
    long long NowMs() const;
    std::optional<long long> NextTimerDue() const;
    // Runs the ticks that are due now, one handler at a time and each timer at most once; ticks
    // that fall due while they run wait for the next call. With a limit, only ticks due by then.
    void FireDueTimers(std::optional<long long> limit = std::nullopt);
    void TimerChanged(Control& timer, bool restart);

    // Services.
    Answer MsgBox(const std::string& text, int code = 0, const std::string& title = "",
                  const std::string& helpFile = "", int helpContext = 0);
    std::optional<std::string> FileDialog(const FileDialogRequest& request);
    void Beep();
    void MciExecute(const std::string& command);
    void PlaySound(const std::string& file);
    void Sleep(int ms);
    // A uniform draw in [0, 1), never 1.
    double Rnd();
    void Randomize(double seed);
    double SecondsSinceMidnight();
    ScreenInfo Screen() const;
    std::string ProgramFolder() const { return backend_.ProgramFolder(); }
    int ScreenWidthTwips() const;
    int ScreenHeightTwips() const;
    std::string CaptureDesktop();
    [[noreturn]] void End();

    const std::string& AppTitle() const { return appTitle_; }
    void SetAppTitle(const std::string& title) { appTitle_ = title; }

    // Called by Form.
    void FormLoaded(Form& form);
    void FormUnloaded(Form& form);
    void FormShown(Form& form);
    void FormHidden(Form& form);
    void FormStateChanged(Form& form);
    void FocusChanged(Form& form);

private:
    void DeliverActivation();
    void RescheduleWake();

    Backend& backend_;
    std::vector<Form*> forms_;
    std::vector<Form*> recentlyActive_;   // most recent last
    Form* active_ = nullptr;
    Form* lastActivated_ = nullptr;
    int depth_ = 0;
    bool ended_ = false;
    std::uint32_t rndState_ = 0x50000;
    std::string appTitle_;
};

}  // namespace quorvane::platform
