#pragma once
// The backend of tests and scenarios: a virtual clock, scripted answers for boxes and dialogs,
// and a record of everything the program shows and plays, in order. Sounds are recorded as a
// player hears them: a name that no media file answers is a beep, as on the desktop.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/runtime.h"

namespace quorvane::platform {

struct ScriptedAnswer {
    Answer answer = Answer::OK;
    int afterMs = 0;   // virtual time that passes while the box is open
};

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();

    // The runtime to drive when virtual time passes.
    void Attach(Runtime& runtime) { runtime_ = &runtime; }

    // Virtual time passes: every tick due by the end of the wait fires, one handler at a time.
    void Wait(long long ms);
    void SetScreen(int widthPixels, int heightPixels) { screen_.widthPixels = widthPixels; screen_.heightPixels = heightPixels; }

    void QueueAnswer(ScriptedAnswer answer) { answers_.push_back(answer); }
    void QueueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    void QueueRandom(double value) { randoms_.push_back(value); }

    // Where sound names are looked up after the current folder, whatever their case.
    std::vector<std::string> mediaFolders;

    // What the program did. Tests read and clear these as they check them.
    std::vector<MessageBoxRequest> boxes;
    std::vector<FileDialogRequest> dialogs;
    std::vector<std::string> music;
    std::vector<std::string> sounds;
    int beeps = 0;
    std::vector<std::string> events;     // "show Form5", "hide Form2", "activate Form5", "capture desktop", "exit" ...
    std::vector<std::string> failures;   // a box or dialog came with no scripted answer
    bool exited = false;

    // Backend.
    long long NowMs() override { return now_; }
    void WakeAt(long long) override {}
    void Sleep(int ms) override { now_ += ms; }
    double SecondsSinceMidnight() override;
    Answer ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
    void Beep() override { ++beeps; }
    void SendMusicCommand(const std::string& command) override { music.push_back(command); }
    void PlaySound(const std::string& file) override;
    ScreenInfo Screen() override { return screen_; }
    std::string ProgramFolder() override { return "program"; }
    std::string CaptureDesktop() override;
    std::optional<double> ScriptedRandom() override;
    void FormChanged(Form& form, FormEvent event) override;
    void Refresh() override {}
    void Exit() override;

private:
    bool MediaFileExists(const std::string& name) const;

    Runtime* runtime_ = nullptr;
    long long now_ = 0;
    static constexpr double kWallStart = 43200.0;   // virtual time starts at noon
    ScreenInfo screen_;
    std::deque<ScriptedAnswer> answers_;
    std::deque<std::optional<std::string>> files_;
    std::deque<double> randoms_;
};

}  // namespace quorvane::platform
