#pragma once
// The tunes' synthesizer: FluidSynth with a General MIDI SoundFont, playing one MIDI file at a
// time into the mixer's buffer. Made, started and stopped on the audio thread; rendered on the
// device's thread while nothing else touches it (the mixer guarantees that).

#include <QString>
#include <memory>
#include <span>
#include <string>

namespace quorvane::platform {

class TuneSynth {
public:
    // The rate it renders at, the mixer's own, and the game's effects' own. A tune keeps all but
    // the last few thousandths of its sound below half this rate, and costs half the processor it
    // would at 44100.
    static constexpr int kSampleRate = 22050;

    // A synthesizer with the SoundFont loaded, or nullptr when that SoundFont cannot be loaded.
    static std::unique_ptr<TuneSynth> Load(const std::string& soundFont);
    ~TuneSynth();
    TuneSynth(const TuneSynth&) = delete;
    TuneSynth& operator=(const TuneSynth&) = delete;

    // Starts a whole MIDI file from its beginning in place of any tune before; false when
    // FluidSynth does not take it.
    bool Start(std::span<const unsigned char> midi);
    // Silence at once: the tune and every note still ringing.
    void Stop();
    // True until the tune's last event has played.
    bool Playing() const;
    // Fills a buffer of 16-bit stereo frames.
    void Render(unsigned char* stream, int bytes);

    // The SoundFont the tunes are balanced for, else any in the folder: QUORVANE_SOUNDFONT when
    // it names a file, then default-GM.sf2 (the distribution's chosen General MIDI SoundFont),
    // then TimGM6mb.sf2, then the folder's first *.sf2 or *.sf3 by name; empty when none is there.
    static std::string SystemSoundFont(const QString& folder = QStringLiteral("/usr/share/sounds/sf2"));

private:
    TuneSynth() = default;
    struct Fluid;
    std::unique_ptr<Fluid> fluid_;
};

}  // namespace quorvane::platform
