#pragma once
// The game's sound: wave effects and MIDI tunes mixed by SDL_mixer on one audio device, all of it
// on an audio thread of its own. A call from the game only leaves a job for that thread, so no
// file, decoder, device or sound server can hold the user-interface thread.
//
// The rules: one effect at a time, a new one replacing one still sounding; one tune at a time for
// the music commands "Play NAME" (starts NAME from its beginning when no tune plays) and
// "Stop NAME" (stops NAME when it is the one playing). A name that finds no usable wave beeps; a
// tune that cannot play stays silent, and so does everything when there is no device. The device
// is opened at the first sound and closed again once nothing has sounded for a few seconds.

#include <QObject>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorvane::platform {

struct AudioOptions {
    // The audio drivers tried in turn; none: no device, and every sound is silent.
    std::vector<std::string> drivers = {"pulseaudio", "alsa"};
    // The mixer's buffer in frames (1024: 46 ms): the device wakes once a buffer, and a tune
    // starts or stops about one to two buffers after its command.
    int bufferFrames = 1024;
    // Empty: TuneSynth::SystemSoundFont().
    std::string soundFont;
    // The desktop's beep unless given; always called on the thread that made the Audio.
    std::function<void()> beep;
};

class Audio {
public:
    explicit Audio(AudioOptions options = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // An effect by media name.
    void PlaySound(const std::string& name);
    // A music command; anything other than "Play NAME" or "Stop NAME" is ignored.
    void Command(const std::string& command);
    // The effect and the tune stop.
    void Silence();

    // What sounds, as the audio thread last saw it: the names as the game gave them, empty when
    // nothing sounds. For tests and tools; the game never asks.
    struct Sounding {
        std::string tune;
        std::string effect;
        bool device = false;   // a device is open
    };
    Sounding Now() const;
    // Waits until the audio thread has carried out every call made so far (false after the
    // time-out). For tests and tools.
    bool Settle(int timeoutMs = 10000);

private:
    enum class Job { Sound, Play, Stop, Silence };
    struct Request {
        Job job;
        std::string name;
    };
    class Mixer;   // the audio thread's own: SDL_mixer, the synthesizer, what plays

    void Send(Job job, std::string name = {});
    void Run();
    void RunMixer();

    AudioOptions options_;
    QString programFolder_;
    QObject beepTarget_;   // lives on the thread that made the Audio

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::deque<Request> requests_;
    bool busy_ = false;
    bool quit_ = false;
    Sounding now_;
    std::thread thread_;   // started last, when everything it uses exists
};

}  // namespace quorvane::platform
