#include "platform/qt/qt_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/qt/qt_media.h"
#include "platform/qt/qt_media_check.h"
#include "platform/qt/qt_music.h"

namespace quorvane::platform {

namespace {

using Clock = std::chrono::steady_clock;

// The game's effects are a few hundred kilobytes and its tunes a few; anything far larger is not
// one of them.
constexpr std::size_t kMaxMediaBytes = 8 * 1024 * 1024;
// How often the audio thread looks at what plays while the device is open: the end of a tune is
// seen this late at most.
constexpr auto kLook = std::chrono::milliseconds(100);
// A device left open costs the processor and the sound server a wake-up every buffer.
constexpr auto kCloseWhenQuiet = std::chrono::seconds(3);

// SDL_mixer has one device for the whole process.
std::atomic<bool> mixerTaken{false};

bool SameName(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

void SDLCALL RenderTune(void* tunes, Uint8* stream, int bytes) {
    static_cast<TuneSynth*>(tunes)->Render(stream, bytes);
}

}  // namespace

// Everything here runs on the audio thread.
class Audio::Mixer {
public:
    Mixer(const AudioOptions& options, const QString& programFolder, std::function<void()> beep)
        : options_(options), programFolder_(programFolder), beep_(std::move(beep)),
          owner_(!mixerTaken.exchange(true)) {}

    ~Mixer() {
        CloseDevice();
        tunes_.reset();
        if (owner_) mixerTaken = false;
    }

    void Do(const Request& request) {
        switch (request.job) {
            case Job::Sound: PlaySound(request.name); break;
            case Job::Play: Play(request.name); break;
            case Job::Stop:
                if (!tune_.empty() && SameName(request.name, tune_)) StopTune();
                break;
            case Job::Silence:
                StopTune();
                if (open_) Mix_HaltChannel(-1);
                break;
        }
    }

    // A tune that has played out is over; a device that has long been quiet closes.
    void Look() {
        if (!tune_.empty() && !tunes_->Playing()) tune_.clear();
        if (!open_) return;
        if (!tune_.empty() || Mix_Playing(0)) {
            quietSince_ = Clock::now();
        } else if (Clock::now() - quietSince_ >= kCloseWhenQuiet) {
            CloseDevice();
        }
    }

    Sounding Seen() const { return {tune_, open_ && Mix_Playing(0) ? effect_ : std::string(), open_}; }
    bool DeviceOpen() const { return open_; }

private:
    void PlaySound(const std::string& name) {
        const auto wave = Read(name, WaveProblem);
        if (!wave) {
            beep_();
            return;
        }
        if (!OpenDevice()) return;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave->data(), int(wave->size())), 1);
        if (!chunk) {
            beep_();
            return;
        }
        // The new effect takes the one channel, which ends the one before.
        Mix_PlayChannel(0, chunk, 0);
        if (chunk_) Mix_FreeChunk(chunk_);
        chunk_ = chunk;
        effect_ = name;
        quietSince_ = Clock::now();
    }

    void Play(const std::string& name) {
        if (!tune_.empty()) return;
        const auto midi = Read(name, MidiProblem);
        if (!midi || !OpenDevice() || !Tunes()) return;
        // The device's thread renders the synthesizer only while the hook is set.
        Mix_HookMusic(nullptr, nullptr);
        if (!tunes_->Start(*midi)) return;
        Mix_HookMusic(RenderTune, tunes_.get());
        tune_ = name;
    }

    void StopTune() {
        if (tune_.empty()) return;
        Mix_HookMusic(nullptr, nullptr);
        tunes_->Stop();
        tune_.clear();
    }

    // The bytes of the usable file the name finds, or nothing.
    template <typename Check>
    std::optional<std::vector<unsigned char>> Read(const std::string& name, Check problem) {
        const QString path = FindMediaFile(name, MediaFolders(programFolder_));
        if (path.isEmpty()) return std::nullopt;
        auto bytes = ReadMediaFile(path, kMaxMediaBytes);
        if (!bytes || !problem(*bytes).empty()) return std::nullopt;
        return bytes;
    }

    // The synthesizer is made at the first tune, once.
    bool Tunes() {
        if (!tunesTried_) {
            tunesTried_ = true;
            tunes_ = TuneSynth::Load(options_.soundFont.empty() ? TuneSynth::SystemSoundFont() : options_.soundFont);
        }
        return tunes_ != nullptr;
    }

    // A device that cannot be opened stays silent for the rest of the run.
    bool OpenDevice() {
        if (open_) return true;
        if (failed_ || !owner_ || options_.drivers.empty()) return false;
        std::string drivers;
        for (const std::string& driver : options_.drivers) drivers += (drivers.empty() ? "" : ",") + driver;
        // The game's own window system takes the signals, and the drivers are the ones given.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failed_ = true;
            return false;
        }
        if (Mix_OpenAudioDevice(TuneSynth::kSampleRate, AUDIO_S16SYS, 2, options_.bufferFrames, nullptr, 0) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            failed_ = true;
            return false;
        }
        Mix_AllocateChannels(1);
        open_ = true;
        quietSince_ = Clock::now();
        return true;
    }

    void CloseDevice() {
        if (!open_) return;
        StopTune();
        // A tune that played out leaves the hook set for its last notes; the mixer keeps its hook
        // past a close, and the synthesizer may go before the next open.
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        if (chunk_) Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }

    const AudioOptions& options_;
    const QString programFolder_;
    const std::function<void()> beep_;
    const bool owner_;   // false: another Audio has the process's mixer, and this one stays silent
    bool open_ = false;
    bool failed_ = false;
    Clock::time_point quietSince_;
    Mix_Chunk* chunk_ = nullptr;
    std::string effect_;
    std::unique_ptr<TuneSynth> tunes_;
    bool tunesTried_ = false;
    std::string tune_;
};

Audio::Audio(AudioOptions options)
    : options_(std::move(options)), programFolder_(QCoreApplication::applicationDirPath()) {
    if (!options_.beep) options_.beep = [] { QApplication::beep(); };
    thread_ = std::thread([this] { Run(); });
}

Audio::~Audio() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Audio::PlaySound(const std::string& name) { Send(Job::Sound, name); }

void Audio::Command(const std::string& command) {
    const QString text = QString::fromStdString(command).trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) return;
    const QString verb = text.left(blank);
    std::string name = text.mid(blank + 1).trimmed().toStdString();
    if (name.empty()) return;
    if (verb.compare(QLatin1String("Play"), Qt::CaseInsensitive) == 0) Send(Job::Play, std::move(name));
    if (verb.compare(QLatin1String("Stop"), Qt::CaseInsensitive) == 0) Send(Job::Stop, std::move(name));
}

void Audio::Silence() { Send(Job::Silence); }

Audio::Sounding Audio::Now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

bool Audio::Settle(int timeoutMs) {
    std::unique_lock lock(mutex_);
    return settled_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return requests_.empty() && !busy_; });
}

void Audio::Send(Job job, std::string name) {
    {
        std::lock_guard lock(mutex_);
        // Effects replace each other at once: one still waiting for the audio thread is dropped.
        if (job == Job::Sound && !requests_.empty() && requests_.back().job == Job::Sound) requests_.pop_back();
        requests_.push_back({job, std::move(name)});
    }
    wake_.notify_one();
}

void Audio::Run() {
    RunMixer();
    // SDL keeps an error text for each thread that met one, and frees it only when told.
    SDL_TLSCleanup();
}

void Audio::RunMixer() {
    Mixer mixer(options_, programFolder_, [this] {
        QMetaObject::invokeMethod(&beepTarget_, options_.beep, Qt::QueuedConnection);
    });
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto ready = [this] { return quit_ || !requests_.empty(); };
        if (mixer.DeviceOpen()) {
            wake_.wait_for(lock, kLook, ready);
        } else {
            wake_.wait(lock, ready);
        }
        if (quit_) break;
        std::deque<Request> requests;
        requests.swap(requests_);
        busy_ = true;
        lock.unlock();
        for (const Request& request : requests) mixer.Do(request);
        mixer.Look();
        const Sounding seen = mixer.Seen();
        lock.lock();
        now_ = seen;
        busy_ = false;
        if (requests_.empty()) settled_.notify_all();
    }
}

}  // namespace quorvane::platform
