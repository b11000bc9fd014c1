#include "platform/headless/headless_backend.h"

#include <cctype>
#include <cmath>
#include <filesystem>

#include "platform/form.h"

namespace quorvane::platform {

HeadlessBackend::HeadlessBackend() : mediaFolders{QUORVANE_MEDIA_FOLDER} {}

namespace {

bool SameNameAnyCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

}  // namespace

// The same search as the desktop's: the current folder, then the media folders; a folder or a
// missing file answers nothing.
bool HeadlessBackend::MediaFileExists(const std::string& name) const {
    namespace fs = std::filesystem;
    if (name.empty()) return false;
    std::error_code error;
    const fs::path wanted(name);
    if (wanted.is_absolute()) return fs::is_regular_file(wanted, error);
    std::vector<fs::path> folders{fs::current_path(error)};
    folders.insert(folders.end(), mediaFolders.begin(), mediaFolders.end());
    for (const fs::path& folder : folders) {
        if (fs::is_regular_file(folder / wanted, error)) return true;
        if (name.find('/') != std::string::npos) continue;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            if (SameNameAnyCase(entry->path().filename().string(), name) && entry->is_regular_file(error)) return true;
        }
    }
    return false;
}

void HeadlessBackend::PlaySound(const std::string& file) {
    if (MediaFileExists(file)) {
        sounds.push_back(file);
    } else {
        ++beeps;
    }
}

std::string HeadlessBackend::CaptureDesktop() {
    events.push_back("capture desktop");
    return "desktop";
}

// Jumps from one due timer to the next up to the end of the wait, stopping early if the runtime
// ends.
void HeadlessBackend::Wait(long long ms) {
    const long long end = now_ + ms;
    while (runtime_ && !runtime_->Ended()) {
        const auto next = runtime_->NextTimerDue();
        if (!next || *next > end) break;
        // An overdue timer fires at the present time; the clock is not set back.
        if (*next > now_) now_ = *next;
        runtime_->FireDueTimers(end);
    }
    // Handlers can advance the clock themselves, even past the end, so it is only ever raised
    // here.
    if (now_ < end) now_ = end;
}

// After 13 virtual hours, 43200 + 46800 = 90000 wraps to 3600.
double HeadlessBackend::SecondsSinceMidnight() {
    return std::fmod(kWallStart + static_cast<double>(now_) / 1000.0, 86400.0);
}

Answer HeadlessBackend::ShowMessageBox(const MessageBoxRequest& request) {
    boxes.push_back(request);
    events.push_back("box " + request.text);
    if (answers_.empty()) {
        failures.push_back("a box came with no answer given: \"" + request.text + "\"");
        const BoxStyle style = BoxStyle::FromCode(request.code);
        return style.buttons == Buttons::OK ? Answer::OK : Answer::Cancel;
    }
    const ScriptedAnswer scripted = answers_.front();
    // Removed before the wait, because a timer firing meanwhile may open another box, which must
    // take the next answer.
    answers_.pop_front();
    if (scripted.afterMs > 0) Wait(scripted.afterMs);
    return scripted.answer;
}

std::optional<std::string> HeadlessBackend::ShowFileDialog(const FileDialogRequest& request) {
    dialogs.push_back(request);
    events.push_back("dialog " + request.title);
    if (files_.empty()) {
        failures.push_back("a file dialog came with no file given: \"" + request.title + "\"");
        return std::nullopt;
    }
    // A queued empty optional stands for a cancelled dialog and records no failure.
    auto path = files_.front();
    files_.pop_front();
    return path;
}

std::optional<double> HeadlessBackend::ScriptedRandom() {
    if (randoms_.empty()) return std::nullopt;
    const double value = randoms_.front();
    randoms_.pop_front();
    return value;
}

void HeadlessBackend::FormChanged(Form& form, FormEvent event) {
    const char* verb = nullptr;
    switch (event) {
        case FormEvent::Loaded: verb = "load"; break;
        case FormEvent::Unloaded: verb = "unload"; break;
        case FormEvent::Shown: verb = "show"; break;
        case FormEvent::Hidden: verb = "hide"; break;
        case FormEvent::Activated: verb = "activate"; break;
        case FormEvent::StateChanged: verb = "state"; break;
        // Focus changes leave no entry in the record.
        case FormEvent::FocusChanged: return;
    }
    events.push_back(std::string(verb) + " " + form.Name());
}

void HeadlessBackend::Exit() {
    exited = true;
    events.push_back("exit");
}

}  // namespace quorvane::platform
