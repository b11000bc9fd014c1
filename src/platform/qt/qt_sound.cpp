#include "platform/qt/qt_sound.h"

#include <QApplication>
#include <QUrl>

#include "platform/qt/qt_media.h"

namespace quorvane::platform {

SoundPlayer::SoundPlayer(std::function<void()> beep) : beep_(std::move(beep)) {
    if (!beep_) beep_ = [] { QApplication::beep(); };
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::string& name) {
    const QString path = FindMediaFile(name);
    if (path.isEmpty()) {
        beep_();
        return;
    }
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    // Without an audio device the effect reports playing for good, so nothing here asks it.
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
}

void SoundPlayer::Stop() {
    if (effect_) effect_->stop();
}

}  // namespace quorvane::platform
