#include "platform/qt/qt_music.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <fluidsynth.h>

#include "platform/qt/qt_media.h"

namespace quorvane::platform {

namespace {

constexpr int kEndCheckMs = 1000;
constexpr const char* kSoundFontFolder = "/usr/share/sounds/sf2";

// A missing device or SoundFont is an ordinary state for the game, not a message on the console.
void QuietFluidSynth() {
    static const bool quiet = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
        return true;
    }();
    (void)quiet;
}

bool SameName(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

struct MusicPlayer::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    bool silent = false;   // no audio device opened: tunes stay unheard for the rest of the run

    ~Engine() {
        CloseTune();
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }

    // The player's own status: it still plays while the last notes ring out.
    bool TunePlaying() const { return player && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING; }

    // The audio device is opened only while a tune plays, so a quiet game costs no processor.
    bool OpenDriver(const std::vector<std::string>& drivers) {
        for (const std::string& name : drivers) {
            if (fluid_settings_setstr(settings, "audio.driver", name.c_str()) != FLUID_OK) continue;
            driver = new_fluid_audio_driver(settings, synth);
            if (driver) return true;
        }
        return false;
    }

    void CloseTune() {
        // The audio thread drives the player, so it ends before the player goes.
        if (driver) delete_fluid_audio_driver(driver);
        driver = nullptr;
        if (player) delete_fluid_player(player);
        player = nullptr;
        if (synth) fluid_synth_system_reset(synth);
    }
};

MusicPlayer::MusicPlayer(MusicOptions options) : options_(std::move(options)) {
    ended_.setInterval(kEndCheckMs);
    QObject::connect(&ended_, &QTimer::timeout, [this] {
        if (engine_ && engine_->TunePlaying()) return;
        StopAll();
    });
}

MusicPlayer::~MusicPlayer() = default;

std::string MusicPlayer::SystemSoundFont() {
    const QString chosen = qEnvironmentVariable("QUORVANE_SOUNDFONT");
    if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) return QFile::encodeName(chosen).toStdString();
    const QFileInfoList fonts = QDir(QString::fromLatin1(kSoundFontFolder))
                                    .entryInfoList({QStringLiteral("*.sf2"), QStringLiteral("*.sf3")},
                                                   QDir::Files | QDir::Readable, QDir::Name);
    return fonts.isEmpty() ? std::string() : QFile::encodeName(fonts.first().absoluteFilePath()).toStdString();
}

bool MusicPlayer::Start() {
    if (tried_) return engine_ != nullptr;
    tried_ = true;
    QuietFluidSynth();
    const std::string soundFont = options_.soundFont.empty() ? SystemSoundFont() : options_.soundFont;
    if (soundFont.empty()) return false;
    auto engine = std::make_unique<Engine>();
    engine->settings = new_fluid_settings();
    if (!engine->settings) return false;
    // One synthesizer thread is plenty for one tune, and starts no thread pool.
    fluid_settings_setint(engine->settings, "synth.cpu-cores", 1);
    // The tunes are written to sit at about the loudness of the sound effects at this gain.
    fluid_settings_setnum(engine->settings, "synth.gain", 0.6);
    if (!options_.fileOutput.empty()) {
        fluid_settings_setstr(engine->settings, "audio.file.name", options_.fileOutput.c_str());
    }
    engine->synth = new_fluid_synth(engine->settings);
    if (!engine->synth || fluid_synth_sfload(engine->synth, soundFont.c_str(), 1) == FLUID_FAILED) return false;
    engine_ = std::move(engine);
    return true;
}

void MusicPlayer::Command(const std::string& command) {
    const QString text = QString::fromStdString(command).trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) return;
    const QString verb = text.left(blank);
    const std::string name = text.mid(blank + 1).trimmed().toStdString();
    if (name.empty()) return;
    if (verb.compare(QLatin1String("Play"), Qt::CaseInsensitive) == 0) Play(name);
    if (verb.compare(QLatin1String("Stop"), Qt::CaseInsensitive) == 0) Stop(name);
}

void MusicPlayer::Play(const std::string& name) {
    if (!Start() || engine_->silent || engine_->TunePlaying()) return;
    const QByteArray path = QFile::encodeName(FindMediaFile(name));
    if (path.isEmpty() || !fluid_is_midifile(path.constData())) return;
    engine_->CloseTune();
    engine_->player = new_fluid_player(engine_->synth);
    if (!engine_->player) return;
    // The tune is ready before the audio thread starts to pull it.
    if (fluid_player_add(engine_->player, path.constData()) != FLUID_OK ||
        fluid_player_play(engine_->player) != FLUID_OK) {
        engine_->CloseTune();
        return;
    }
    if (!engine_->OpenDriver(options_.drivers)) {
        engine_->silent = true;
        engine_->CloseTune();
        return;
    }
    current_ = name;
    ended_.start();
}

void MusicPlayer::Stop(const std::string& name) {
    if (engine_ && engine_->TunePlaying() && SameName(name, current_)) StopAll();
}

std::string MusicPlayer::Playing() {
    return engine_ && engine_->TunePlaying() ? current_ : std::string();
}

void MusicPlayer::StopAll() {
    ended_.stop();
    if (engine_) engine_->CloseTune();
    current_.clear();
}

}  // namespace quorvane::platform
