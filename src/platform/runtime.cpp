#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quorvane::platform {

Runtime::Runtime(Backend& backend) : backend_(backend) {}

void Runtime::Register(Form& form) { forms_.push_back(&form); }

// The runtime holds plain, non-owning pointers, so a departing form must be taken out of both
// lists and both single pointers, or one would dangle. No other window becomes active here, unlike
// in FormHidden.
void Runtime::Unregister(Form& form) {
    std::erase(forms_, &form);
    std::erase(recentlyActive_, &form);
    if (active_ == &form) active_ = nullptr;
    if (lastActivated_ == &form) lastActivated_ = nullptr;
}

// Searches in registration order, so the first form whose name or role matches wins; null means no
// match.
Form* Runtime::FindForm(const std::string& nameOrRole) const {
    for (Form* form : forms_) {
        if (form->Name() == nameOrRole || form->Role() == nameOrRole) return form;
    }
    return nullptr;
}

// A Dispatch inside a running handler, such as a handler that calls Click, takes depth_ from 1 to
// 2 and back to 1. It runs its handler at once but leaves activation, refresh and wake time to the
// outer call, which brings depth_ to 0.
void Runtime::Dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    ++depth_;
    try {
        handler();
        // The count drops before delivery because DeliverActivation raises it again around
        // onActivate. If that handler ends the program, depth_ is still 1 and the catch below
        // brings it back to 0.
        --depth_;
        if (depth_ == 0) DeliverActivation();
    } catch (const ProgramEnded&) {
        --depth_;
        ended_ = true;
        // Nested calls pass the exception on so that the outer handlers unwind too; the outermost
        // call swallows it.
        if (depth_ > 0) throw;
        return;
    }
    if (depth_ == 0) {
        backend_.Refresh();
        RescheduleWake();
    }
}

void Runtime::DeliverActivation() {
    // An activation handler may show or hide windows itself; each new active window gets its turn.
    while (active_ != lastActivated_) {
        // Recorded before the handler runs: if form A's handler shows B, active_ differs again and
        // the loop goes round for B. A null active_ is recorded as well, so the same form counts
        // as newly activated when it returns.
        lastActivated_ = active_;
        if (!active_) break;
        Form& form = *active_;
        backend_.FormChanged(form, FormEvent::Activated);
        if (form.onActivate) {
            // Events dispatched by the activation handler must count as nested, or they would
            // start a second delivery inside this one.
            ++depth_;
            form.onActivate();
            --depth_;
        }
    }
}

void Runtime::Click(Control& control) {
    Dispatch([&] {
        if (control.Enabled() && control.onClick) control.onClick();
    });
}

void Runtime::DblClick(Control& control) {
    Dispatch([&] {
        if (control.Enabled() && control.onDblClick) control.onDblClick();
    });
}

// Two passes let a windowed control win over a windowless one whatever their stacking order.
// Enabled is not tested, so a disabled control still covers what lies behind it, and Click then
// drops the click.
Control* Runtime::HitTest(Form& form, int x, int y) const {
    const auto& order = form.StackingOrder();
    for (Control* control : order) {
        if (control->Windowed() && control->Visible() && control->Place().Contains(x, y)) return control;
    }
    for (Control* control : order) {
        // Shapes are drawn only; they never take the mouse.
        if (control->Windowed() || control->Kind() == ControlKind::Shape) continue;
        if (control->Visible() && control->Place().Contains(x, y)) return control;
    }
    return nullptr;
}

void Runtime::ClickAt(Form& form, int x, int y) {
    if (Control* control = HitTest(form, x, y)) {
        Click(*control);
        return;
    }
    ClickBackground(form);
}

void Runtime::ClickBackground(Form& form) {
    Dispatch([&] {
        if (form.onClick) form.onClick();
    });
}

// A focused control without a key handler, or a disabled one, swallows the key; the form's handler
// gets it only when focus is null.
void Runtime::KeyDown(Form& form, Control* focus, int keyCode, int shift) {
    Dispatch([&] {
        form.SetFocus(focus);
        if (focus) {
            if (focus->Enabled() && focus->onKeyDown) focus->onKeyDown(keyCode, shift);
        } else if (form.onKeyDown) {
            form.onKeyDown(keyCode, shift);
        }
    });
}

void Runtime::ChooseMenu(Control& item) {
    Dispatch([&] {
        if (item.Enabled() && item.onClick) item.onClick();
    });
}

void Runtime::TypeText(Control& textBox, const std::string& text) {
    Dispatch([&] { textBox.SetText(text); });
}

void Runtime::ActivateByUser(Form& form) {
    Dispatch([&] {
        if (!form.Shown() || active_ == &form) return;
        // Erasing before appending keeps each form in the list at most once, with the latest at
        // the end. onActivate follows when Dispatch delivers.
        std::erase(recentlyActive_, &form);
        recentlyActive_.push_back(&form);
        active_ = &form;
    });
}

void Runtime::CloseByUser(Form& form) {
    Dispatch([&] {
        // A window without a close box ends only by its own rules (Alt+F4 or a task bar menu
        // would otherwise close it out of the game's sight).
        if (!form.Props().controlBox) return;
        if (form.onClose) {
            form.onClose();
        } else {
            form.Unload();
        }
    });
}

void Runtime::ChangeStateByUser(Form& form, WindowState state) {
    Dispatch([&] { form.SetWindowState(state); });
}

long long Runtime::NowMs() const { return backend_.NowMs(); }

std::optional<long long> Runtime::NextTimerDue() const {
    std::optional<long long> next;
    for (Form* form : forms_) {
        if (!form->Loaded()) continue;
        for (const auto& control : form->Controls()) {
            // FireDueTimers applies this same filter; if the two differed, a wake could be set for
            // a timer that never fires.
            if (control->Kind() != ControlKind::Timer || !control->Enabled() || control->Interval() <= 0) continue;
            if (!next || control->dueMs < *next) next = control->dueMs;
        }
    }
    return next;
}

void Runtime::FireDueTimers(std::optional<long long> limit) {
    // Only the ticks due when the backend woke: a tick that falls due meanwhile (a handler that
    // sleeps makes its own timer due again at once) waits for the next wake, so that the window
    // system gets its turn between ticks. A fired timer's next tick lies past the clock, so each
    // timer fires at most once here.
    const long long now = limit ? std::min(*limit, NowMs()) : NowMs();
    while (!ended_) {
        Control* due = nullptr;
        for (Form* form : forms_) {
            if (!form->Loaded()) continue;
            for (const auto& control : form->Controls()) {
                if (control->Kind() != ControlKind::Timer || !control->Enabled() || control->Interval() <= 0) continue;
                if (control->dueMs <= now && (!due || control->dueMs < due->dueMs)) due = control.get();
            }
        }
        if (!due) break;
        // A timer that fell behind fires once and keeps its phase.
        const long long interval = due->Interval();
        long long next = due->dueMs + interval;
        const long long clock = NowMs();
        if (next <= clock) next += ((clock - next) / interval + 1) * interval;
        due->dueMs = next;
        Dispatch([due] {
            if (due->onTick) due->onTick();
        });
    }
    RescheduleWake();
}

void Runtime::TimerChanged(Control& timer, bool restart) {
    if (restart && timer.Enabled()) timer.dueMs = NowMs() + timer.Interval();
    RescheduleWake();
}

void Runtime::RescheduleWake() {
    const auto next = NextTimerDue();
    // -1 tells the backend that no timer is waiting.
    backend_.WakeAt(next ? *next : -1);
}

Answer Runtime::MsgBox(const std::string& text, int code, const std::string& title,
                       const std::string& helpFile, int helpContext) {
    backend_.Refresh();
    MessageBoxRequest request{text, code, title.empty() ? appTitle_ : title, helpFile, helpContext};
    // Timers tick while the box is open; their handlers run as handlers of their own.
    const int saved = depth_;
    // With the depth at 0, events during the box count as outermost and get their own activation
    // and refresh.
    depth_ = 0;
    const Answer answer = backend_.ShowMessageBox(request);
    depth_ = saved;
    // A handler that ended the program during the box had its exception swallowed by its own
    // Dispatch, so it is thrown again to unwind the handler that opened the box.
    if (ended_) throw ProgramEnded{};
    return answer;
}

std::optional<std::string> Runtime::FileDialog(const FileDialogRequest& request) {
    backend_.Refresh();
    const int saved = depth_;
    depth_ = 0;
    auto chosen = backend_.ShowFileDialog(request);
    depth_ = saved;
    if (ended_) throw ProgramEnded{};
    if (chosen) *chosen = WithDefaultExtension(*chosen, request.defaultExt);
    return chosen;
}

void Runtime::Beep() { backend_.Beep(); }
void Runtime::MciExecute(const std::string& command) { backend_.SendMusicCommand(command); }
void Runtime::PlaySound(const std::string& file) { backend_.PlaySound(file); }

void Runtime::Sleep(int ms) {
    backend_.Refresh();
    backend_.Sleep(ms);
}

double Runtime::Rnd() {
    // A scripted value of 1.0 becomes the largest double below 1, which keeps the range half-open.
    // Scripted draws leave rndState_ untouched.
    if (auto scripted = backend_.ScriptedRandom()) return std::clamp(*scripted, 0.0, std::nextafter(1.0, 0.0));
    // A 24-bit linear congruential generator: every value is a multiple of 2^-24 below 1.
    rndState_ = (rndState_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<double>(rndState_) / 16777216.0;
}

void Runtime::Randomize(double seed) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const auto mixed = static_cast<std::uint32_t>(bits ^ (bits >> 32));
    // The low byte of the old state is mixed in, so the same seed repeats a sequence only if that
    // byte was also the same.
    rndState_ = ((mixed & 0xFFFFu) << 8 ^ (rndState_ & 0xFFu) ^ (mixed >> 16)) & 0xFFFFFFu;
}

double Runtime::SecondsSinceMidnight() { return backend_.SecondsSinceMidnight(); }
ScreenInfo Runtime::Screen() const { return backend_.Screen(); }
int Runtime::ScreenWidthTwips() const {
    const auto screen = Screen();
    return screen.widthPixels * screen.twipsPerPixel;
}
int Runtime::ScreenHeightTwips() const {
    const auto screen = Screen();
    return screen.heightPixels * screen.twipsPerPixel;
}
std::string Runtime::CaptureDesktop() { return backend_.CaptureDesktop(); }

void Runtime::End() {
    // Set before the throw, so MsgBox and FileDialog can still tell that the program ended after a
    // Dispatch has caught the exception.
    ended_ = true;
    backend_.Exit();
    throw ProgramEnded{};
}

void Runtime::FormLoaded(Form& form) {
    const long long now = NowMs();
    for (const auto& control : form.Controls()) {
        // Disabled timers get a due time too, a full interval from the load.
        if (control->Kind() == ControlKind::Timer) control->dueMs = now + control->Interval();
    }
    backend_.FormChanged(form, FormEvent::Loaded);
    RescheduleWake();
}

void Runtime::FormUnloaded(Form& form) {
    backend_.FormChanged(form, FormEvent::Unloaded);
    RescheduleWake();
}

void Runtime::FormShown(Form& form) {
    std::erase(recentlyActive_, &form);
    recentlyActive_.push_back(&form);
    active_ = &form;
    backend_.FormChanged(form, FormEvent::Shown);
}

void Runtime::FormHidden(Form& form) {
    std::erase(recentlyActive_, &form);
    if (active_ == &form) {
        active_ = nullptr;
        // The hidden form has already left the list, so walking back from the end finds the latest
        // other form still shown: with A, B, C and C hidden, B. If none is shown, active_ stays
        // null.
        for (auto it = recentlyActive_.rbegin(); it != recentlyActive_.rend(); ++it) {
            if ((*it)->Shown()) {
                active_ = *it;
                break;
            }
        }
    }
    backend_.FormChanged(form, FormEvent::Hidden);
}

void Runtime::FormStateChanged(Form& form) {
    backend_.FormChanged(form, FormEvent::StateChanged);
    if (form.onResize) form.onResize();
}

void Runtime::FocusChanged(Form& form) { backend_.FormChanged(form, FormEvent::FocusChanged); }

}  // namespace quorvane::platform
