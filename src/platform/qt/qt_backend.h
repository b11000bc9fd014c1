#pragma once
// The real backend: a top-level window per form, a precise timer for the runtime's ticks, Qt's
// message boxes and file dialogs, the sound (on its own thread), the screen.
// Needs a QApplication for its whole life.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "platform/backend.h"
#include "platform/qt/qt_audio.h"
#include "platform/qt/qt_form_window.h"
#include "platform/runtime.h"

namespace quorvane::platform {

class QtBackend : public QObject, public Backend {
public:
    explicit QtBackend(AudioOptions audio = {});
    ~QtBackend() override;

    // The runtime whose timers, activation and input this backend drives.
    void Attach(Runtime& runtime) { runtime_ = &runtime; }

    // The window of a form, once the form has loaded; nullptr before.
    FormWindow* WindowOf(const Form& form) const;
    Audio& Sound() { return audio_; }

    // Backend.
    long long NowMs() override;
    void WakeAt(long long ms) override;
    void Sleep(int ms) override;
    double SecondsSinceMidnight() override;
    Answer ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
    void Beep() override;
    void SendMusicCommand(const std::string& command) override;
    void PlaySound(const std::string& file) override;
    ScreenInfo Screen() override;
    std::string ProgramFolder() override { return QCoreApplication::applicationDirPath().toStdString(); }
    std::string CaptureDesktop() override;
    void FormChanged(Form& form, FormEvent event) override;
    void Refresh() override;
    void Exit() override;

protected:
    // The window system's activation and the player's clicks on another window of the program.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormWindow& EnsureWindow(Form& form);
    void DropWindowsOfGoneForms();
    void ActivateByPlayer(FormWindow& window);
    QWidget* BoxParent() const;
    void ExpectActivation(Form& form);
    // A window activated while a box was open comes forward once the box has closed.
    void ActivateDeferred();
    // The captures that no shown window draws are packed once a window hides.
    void PackCapturesNotShown();

    Runtime* runtime_ = nullptr;
    QElapsedTimer clock_;
    QTimer wake_;
    std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
    int modalDepth_ = 0;                  // boxes and dialogs open
    QPointer<QWidget> lastActive_;        // the last window the window system activated
    const Form* expected_ = nullptr;      // a window the program asked to activate, not yet active
    Form* deferred_ = nullptr;            // activated while a box was open
    // The sleeps of one handler's loop keep to a deadline counted from the loop's first sleep.
    unsigned long long refreshes_ = 0;
    std::optional<unsigned long long> refreshesAtSleep_;
    std::chrono::steady_clock::time_point sleepDeadline_;
    Audio audio_;
};

}  // namespace quorvane::platform
