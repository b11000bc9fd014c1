#include "platform/qt/qt_music.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvane::platform {

namespace {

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

// FluidSynth spreads a SoundFont load over every core with OpenMP, whose threads then spin: on
// one thread the load takes less time and a twentieth of the processor. The setting holds for
// the calling thread only. A FluidSynth built without OpenMP has nothing to set.
void LoadOnThisThreadOnly() {
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
}

}  // namespace

struct TuneSynth::Fluid {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;

    ~Fluid() {
        if (player) delete_fluid_player(player);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

std::unique_ptr<TuneSynth> TuneSynth::Load(const std::string& soundFont) {
    if (soundFont.empty()) return nullptr;
    QuietFluidSynth();
    std::unique_ptr<TuneSynth> tunes(new TuneSynth);
    tunes->fluid_ = std::make_unique<Fluid>();
    Fluid& fluid = *tunes->fluid_;
    fluid.settings = new_fluid_settings();
    if (!fluid.settings) return nullptr;
    // One synthesizer thread is plenty for one tune, and starts no thread pool.
    fluid_settings_setint(fluid.settings, "synth.cpu-cores", 1);
    fluid_settings_setnum(fluid.settings, "synth.sample-rate", kSampleRate);
    // The tunes are written to sit at about the loudness of the sound effects at this gain.
    fluid_settings_setnum(fluid.settings, "synth.gain", 0.6);
    // The player moves on by the samples rendered, so a tune keeps its rhythm in any buffer size.
    fluid_settings_setstr(fluid.settings, "player.timing-source", "sample");
    fluid.synth = new_fluid_synth(fluid.settings);
    if (!fluid.synth) return nullptr;
    LoadOnThisThreadOnly();
    if (fluid_synth_sfload(fluid.synth, soundFont.c_str(), 1) == FLUID_FAILED) return nullptr;
    return tunes;
}

TuneSynth::~TuneSynth() = default;

bool TuneSynth::Start(std::span<const unsigned char> midi) {
    Stop();
    fluid_->player = new_fluid_player(fluid_->synth);
    if (!fluid_->player) return false;
    // FluidSynth keeps its own copy of the file.
    if (fluid_player_add_mem(fluid_->player, midi.data(), midi.size()) != FLUID_OK ||
        fluid_player_play(fluid_->player) != FLUID_OK) {
        Stop();
        return false;
    }
    return true;
}

void TuneSynth::Stop() {
    if (fluid_->player) delete_fluid_player(fluid_->player);
    fluid_->player = nullptr;
    fluid_synth_system_reset(fluid_->synth);
}

bool TuneSynth::Playing() const {
    return fluid_->player && fluid_player_get_status(fluid_->player) == FLUID_PLAYER_PLAYING;
}

void TuneSynth::Render(unsigned char* stream, int bytes) {
    fluid_synth_write_s16(fluid_->synth, bytes / 4, stream, 0, 2, stream, 1, 2);
}

std::string TuneSynth::SystemSoundFont(const QString& folder) {
    const auto usable = [](const QFileInfo& file) { return file.isFile() && file.isReadable(); };
    const auto path = [](const QFileInfo& file) { return QFile::encodeName(file.absoluteFilePath()).toStdString(); };
    if (const QFileInfo chosen(qEnvironmentVariable("QUORVANE_SOUNDFONT")); !chosen.filePath().isEmpty() && usable(chosen)) {
        return path(chosen);
    }
    const QDir dir(folder);
    for (const char* preferred : {"default-GM.sf2", "TimGM6mb.sf2"}) {
        if (const QFileInfo file(dir.filePath(QString::fromLatin1(preferred))); usable(file)) return path(file);
    }
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.sf2"), QStringLiteral("*.sf3")},
                                                   QDir::Files | QDir::Readable, QDir::Name)) {
        if (usable(file)) return path(file);
    }
    return {};
}

}  // namespace quorvane::platform
