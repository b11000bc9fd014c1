#pragma once
// Sound effects: wave files played asynchronously on one channel, a new one replacing the one
// that still sounds. A name that finds no readable file sounds the beep instead.

#include <QSoundEffect>
#include <functional>
#include <memory>
#include <string>

namespace quorvane::platform {

class SoundPlayer {
public:
    // The beep defaults to the desktop's own.
    explicit SoundPlayer(std::function<void()> beep = {});
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void Play(const std::string& name);
    void Stop();

private:
    std::function<void()> beep_;
    // Made at the first effect, so a game without sound never opens the audio system.
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace quorvane::platform
