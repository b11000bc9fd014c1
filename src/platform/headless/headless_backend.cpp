/*
 * Runs the program without a screen, on a clock that moves only when told to. Boxes, dialogs and
 * random numbers take their results from queues in the order they were filled, and requests and
 * form events are recorded for checking.
 */
#include "platform/headless/headless_backend.h"

#include <cmath>

#include "platform/form.h"

namespace quorvane::platform {

HeadlessBackend::HeadlessBackend() = default;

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
