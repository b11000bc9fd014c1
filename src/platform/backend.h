#pragma once
// What a backend gives the form runtime: a clock, the boxes and dialogs, sound, the screen, and
// a place to show the windows. The Qt backend does it for real; the headless one on virtual time.

#include <optional>
#include <string>

#include "platform/dialogs.h"

namespace quorvane::platform {

class Form;

struct ScreenInfo {
    int widthPixels = 1024;
    int heightPixels = 768;
    int twipsPerPixel = 15;
};

enum class FormEvent { Loaded, Unloaded, Shown, Hidden, StateChanged, Activated, FocusChanged };

class Backend {
public:
    virtual ~Backend() = default;

    // Time: a monotonic clock in ms, and a request to be woken for the next timer tick
    // (a negative time cancels it).
    virtual long long NowMs() = 0;
    virtual void WakeAt(long long ms) = 0;
    // Holds the one thread: no input and no other handler runs meanwhile.
    virtual void Sleep(int ms) = 0;
    // Seconds since midnight of the wall clock, for seeding the random source.
    virtual double SecondsSinceMidnight() = 0;

    // Modal: timers go on ticking while the box or dialog is open.
    virtual Answer ShowMessageBox(const MessageBoxRequest& request) = 0;
    // The chosen path, or nothing when the player cancels.
    virtual std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) = 0;

    virtual void Beep() = 0;
    virtual void SendMusicCommand(const std::string& command) = 0;
    virtual void PlaySound(const std::string& file) = 0;

    virtual ScreenInfo Screen() = 0;
    // The folder the program runs from.
    virtual std::string ProgramFolder() = 0;
    // A picture of the whole desktop at the screen's pixel size, kept in memory only; its name can
    // be given to an image or a window. Black where the platform shows nothing of its screen.
    virtual std::string CaptureDesktop() = 0;

    // A scripted draw for the random source, if any is queued.
    virtual std::optional<double> ScriptedRandom() { return std::nullopt; }

    // The window model changed: show, hide, load, unload, activate, state, focus.
    virtual void FormChanged(Form& form, FormEvent event) = 0;
    // Everything that changed since the last call is drawn.
    virtual void Refresh() = 0;
    // Ends the program; a backend may not return from it.
    virtual void Exit() = 0;
};

}  // namespace quorvane::platform
