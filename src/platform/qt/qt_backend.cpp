#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <utility>

#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_pictures.h"

namespace quorvane::platform {

namespace {

// Counts a box or dialog as open for as long as it runs.
class ModalScope {
public:
    explicit ModalScope(int& depth) : depth_(depth) { ++depth_; }
    ~ModalScope() { --depth_; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    int& depth_;
};

}  // namespace

QtBackend::QtBackend(AudioOptions audio) : audio_(std::move(audio)) {
    // The C library's allocator takes a freed block of more than its mapping threshold as the
    // size of blocks to keep in its heap from then on: one screen-sized picture freed, every later
    // picture up to that size stays in the heap after it is freed too, so the memory of a window
    // that has gone is never given back. A fixed threshold (the allocator's own first one) gives
    // every picture a mapping of its own, returned when the picture goes.
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    clock_.start();
    wake_.setSingleShot(true);
    // The coarse default fires long intervals a few percent early.
    wake_.setTimerType(Qt::PreciseTimer);
    // Only the ticks due at the wake: a tick that falls due again during a handler's sleep waits
    // for the next wake, so the window system's events (a new window's first paint, a click) are
    // handled between the ticks of an animation, as between any two timer messages.
    connect(&wake_, &QTimer::timeout, this, [this] {
        if (runtime_) runtime_->FireDueTimers(runtime_->NowMs());
    });
    // The game ends the program itself; a window closing or a box going away never does.
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
}

// The windows go with the backend; the forms they showed may have gone before.
QtBackend::~QtBackend() { qApp->removeEventFilter(this); }

FormWindow* QtBackend::WindowOf(const Form& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second.get();
}

FormWindow& QtBackend::EnsureWindow(Form& form) {
    auto& window = windows_[&form];
    // A window whose form went and left its address to a new one is not that form's.
    if (!window || form.view != window.get()) window = std::make_unique<FormWindow>(form);
    return *window;
}

void QtBackend::DropWindowsOfGoneForms() {
    if (!runtime_) return;
    const auto& forms = runtime_->Forms();
    std::erase_if(windows_, [&forms](const auto& entry) {
        return std::find(forms.begin(), forms.end(), entry.first) == forms.end();
    });
}

long long QtBackend::NowMs() { return clock_.elapsed(); }

void QtBackend::WakeAt(long long ms) {
    if (ms < 0) {
        wake_.stop();
        return;
    }
    wake_.start(static_cast<int>(std::clamp(ms - NowMs(), 0LL, static_cast<long long>(std::numeric_limits<int>::max()))));
}

void QtBackend::Sleep(int ms) {
    const auto now = std::chrono::steady_clock::now();
    // The runtime refreshes before each sleep, at the end of each handler and before each box: a
    // sleep with only its own refresh since the last one goes on the same handler's loop. A sleep
    // that comes sooner after the last one's end than its own length goes on an animation whose
    // ticks each sleep once (a 1-ms timer that is always behind). Either way its wait counts from
    // the loop's start, so the steps' own time (syncing, painting) does not add up; a sleep of its
    // own waits as long as it asks.
    const bool sameLoop = refreshesAtSleep_ && refreshes_ == *refreshesAtSleep_ + 1;
    const bool sameAnimation = refreshesAtSleep_ && now - sleepDeadline_ < std::chrono::milliseconds(ms);
    if (!sameLoop && !sameAnimation) sleepDeadline_ = now;
    sleepDeadline_ += std::chrono::milliseconds(std::max(ms, 0));
    for (auto& [form, window] : windows_) window->PaintNow();
    std::this_thread::sleep_until(sleepDeadline_);
    refreshesAtSleep_ = refreshes_;
}

double QtBackend::SecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

QWidget* QtBackend::BoxParent() const {
    if (!runtime_ || !runtime_->Active()) return nullptr;
    FormWindow* window = WindowOf(*runtime_->Active());
    return window && window->isVisible() ? window : nullptr;
}

Answer QtBackend::ShowMessageBox(const MessageBoxRequest& request) {
    Answer answer = Answer::OK;
    {
        ModalScope open(modalDepth_);
        const auto box = BuildMessageBox(request, BoxParent());
        box->exec();
        answer = AnswerOf(*box);
    }
    ActivateDeferred();
    return answer;
}

std::optional<std::string> QtBackend::ShowFileDialog(const FileDialogRequest& request) {
    std::optional<std::string> chosen;
    {
        ModalScope open(modalDepth_);
        const auto dialog = BuildFileDialog(request, BoxParent());
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
            chosen = dialog->selectedFiles().first().toStdString();
        }
    }
    ActivateDeferred();
    return chosen;
}

void QtBackend::Beep() { QApplication::beep(); }

void QtBackend::SendMusicCommand(const std::string& command) { audio_.Command(command); }

void QtBackend::PlaySound(const std::string& file) { audio_.PlaySound(file); }

ScreenInfo QtBackend::Screen() {
    ScreenInfo info;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        info.widthPixels = screen->size().width();
        info.heightPixels = screen->size().height();
    }
    return info;
}

std::string QtBackend::CaptureDesktop() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Only X11 shows the desktop to a program; the offscreen platform hands back a picture of the
    // screen's size whose pixels were never drawn.
    const bool showsDesktop = QGuiApplication::platformName() == QLatin1String("xcb");
    const QPixmap grabbed = screen && showsDesktop ? screen->grabWindow(0) : QPixmap();
    if (grabbed.isNull() || grabbed.size().isEmpty()) {
        // A platform that keeps the screen to itself (Wayland without a portal, offscreen) gives
        // nothing: the curtain then lifts a black screen of the screen's size.
        const ScreenInfo info = Screen();
        const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
        QImage black(QSize(info.widthPixels, info.heightPixels) * ratio, QImage::Format_ARGB32_Premultiplied);
        black.fill(Qt::black);
        black.setDevicePixelRatio(ratio);
        return PictureCache::Shared().AddCapture(QPixmap::fromImage(std::move(black)));
    }
    // Some platforms leave the unused alpha byte of the grab at zero; made opaque, it draws as seen.
    QImage opaque = grabbed.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    opaque.setDevicePixelRatio(grabbed.devicePixelRatio());
    return PictureCache::Shared().AddCapture(QPixmap::fromImage(std::move(opaque)));
}

void QtBackend::ExpectActivation(Form& form) {
    FormWindow* window = WindowOf(form);
    expected_ = window && window->isActiveWindow() ? nullptr : &form;
}

void QtBackend::ActivateDeferred() {
    if (modalDepth_ > 0 || !deferred_) return;
    Form* form = std::exchange(deferred_, nullptr);
    if (!runtime_ || runtime_->Active() != form) return;
    if (FormWindow* window = WindowOf(*form)) {
        ExpectActivation(*form);
        window->Activate();
    }
}

void QtBackend::FormChanged(Form& form, FormEvent event) {
    switch (event) {
        case FormEvent::Loaded: EnsureWindow(form); break;
        case FormEvent::Shown:
            EnsureWindow(form).Sync();
            ExpectActivation(form);
            break;
        case FormEvent::Unloaded:
        case FormEvent::Hidden:
            PictureCache::Shared().ForgetAnimated();
            PackCapturesNotShown();
            if (FormWindow* window = WindowOf(form)) window->Sync();
            break;
        case FormEvent::StateChanged:
            if (FormWindow* window = WindowOf(form)) window->Sync();
            break;
        case FormEvent::Activated:
            // Raised now, the window would cover the box the player has to answer.
            if (modalDepth_ > 0) {
                deferred_ = &form;
                break;
            }
            if (FormWindow* window = WindowOf(form)) {
                ExpectActivation(form);
                window->Activate();
            }
            break;
        case FormEvent::FocusChanged:
            if (FormWindow* window = WindowOf(form)) window->ApplyFocus();
            break;
    }
}

void QtBackend::PackCapturesNotShown() {
    if (!runtime_) return;
    // Any picture of a shown window may be drawn at its next paint, a hidden control's too.
    std::set<std::string> drawn;
    for (const Form* form : runtime_->Forms()) {
        if (!form->Loaded() || !form->Shown()) continue;
        drawn.insert(form->Picture());
        for (const auto& control : form->Controls()) drawn.insert(control->Picture());
    }
    PictureCache::Shared().PackCapturesBut(drawn);
}

void QtBackend::Refresh() {
    ++refreshes_;
    DropWindowsOfGoneForms();
    for (auto& [form, window] : windows_) {
        if (form->Revision() != window->SyncedRevision()) window->Sync();
    }
}

void QtBackend::Exit() {
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtBackend::ActivateByPlayer(FormWindow& window) {
    Form& form = window.ModelForm();
    if (!runtime_ || modalDepth_ > 0 || !form.Loaded() || !form.Shown() || runtime_->Active() == &form) return;
    runtime_->ActivateByUser(form);
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::WindowActivate) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (type == QEvent::WindowActivate) {
        if (!widget->isWindow()) return false;
        QWidget* before = lastActive_;
        lastActive_ = widget;
        auto* window = dynamic_cast<FormWindow*>(widget);
        if (!window) return false;
        // The window system follows the program's own showing and activating; that is no switch.
        if (expected_) {
            if (expected_ == &window->ModelForm()) expected_ = nullptr;
            return false;
        }
        // Only a switch from another shown window of the program is the player's; coming back
        // from a box, a dialog or a window just hidden is not.
        auto* previous = dynamic_cast<FormWindow*>(before);
        if (previous && previous != window && previous->ModelForm().Shown()) ActivateByPlayer(*window);
        return false;
    }
    // A click on a window of the program that is not the active one brings it forward first.
    if (auto* window = dynamic_cast<FormWindow*>(widget->window())) {
        expected_ = nullptr;
        ActivateByPlayer(*window);
    }
    return false;
}

}  // namespace quorvane::platform
