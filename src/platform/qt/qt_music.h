#pragma once
// The tunes: one MIDI player on FluidSynth with the system's General MIDI SoundFont, playing one
// tune at a time for the command strings "Play NAME" and "Stop NAME". Without a SoundFont or an
// audio device it stays silent; no command ever waits for the sound.

#include <QTimer>
#include <memory>
#include <string>
#include <vector>

namespace quorvane::platform {

struct MusicOptions {
    // The audio drivers tried in turn; the first that opens plays.
    std::vector<std::string> drivers = {"pulseaudio", "alsa"};
    // The file FluidSynth's "file" driver writes to, when that driver is among them.
    std::string fileOutput;
    // Empty: QUORVANE_SOUNDFONT, else the first *.sf2 or *.sf3 under /usr/share/sounds/sf2/.
    std::string soundFont;
};

class MusicPlayer {
public:
    explicit MusicPlayer(MusicOptions options = {});
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // "Play NAME" starts NAME from its beginning when nothing plays and does nothing while any
    // tune plays; "Stop NAME" stops NAME when it is the one playing; anything else is ignored.
    void Command(const std::string& command);
    // The name of the tune playing now (as the command gave it); empty when none.
    std::string Playing();
    // Silence at once, whatever plays.
    void StopAll();

    // The SoundFont the player uses, or an empty string when none is found.
    static std::string SystemSoundFont();

private:
    struct Engine;   // FluidSynth's settings, synthesizer, audio driver and MIDI player

    bool Start();   // the synthesizer and its SoundFont, once; false when there is none
    void Play(const std::string& name);
    void Stop(const std::string& name);

    MusicOptions options_;
    std::unique_ptr<Engine> engine_;
    bool tried_ = false;
    std::string current_;
    QTimer ended_;   // closes the audio device once a tune has played out
};

}  // namespace quorvane::platform
