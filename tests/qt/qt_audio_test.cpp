// Tunes and sound effects on the real audio path: found by name in any case, one tune at a time,
// a beep for an effect that is not there or cannot play, silence for such a tune, with no device
// and with a sound server; and no call that waits for any of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "../fuzz/media_check_check.h"
#include "media_faults.h"
#include "platform/qt/qt_audio.h"
#include "platform/qt/qt_media.h"
#include "platform/qt/qt_media_check.h"
#include "platform/qt/qt_music.h"
#include "sound_server.h"

// SDL 2.26 watches the sound server's sinks and, at each change of one, asks for its details with
// a libpulse operation that it never releases (88 bytes a change, made in
// pa_context_get_sink_info_by_index). That is SDL's, not ours, and nothing of ours calls libpulse:
// the leak checker of a sanitizer build leaves libpulse's allocations alone, in every test of this
// program. Its quick stacks end inside libpulse, so the library is named rather than the call.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse.so\n"; }

namespace quorvane::platform {
namespace {

using testing::kMediaFaults;
using testing::Media;
using testing::SoundServer;
using testing::TuneMedia;
using testing::WaveMedia;
using testing::WriteFile;

// A call from the game only leaves a job for the audio thread; the goal is far below this, which
// no loaded machine should reach.
constexpr qint64 kCallBoundMs = 100;

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~AudioTest() override { QDir::setCurrent(previous_); }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    // The audio thread has done everything asked, and its beeps have reached this thread.
    static void Settle(Audio& audio) {
        ASSERT_TRUE(audio.Settle());
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder_;
    QString previous_;
};

// How long a call holds this thread.
qint64 Timed(const std::function<void()>& call) {
    QElapsedTimer clock;
    clock.start();
    call();
    return clock.elapsed();
}

TEST_F(AudioTest, MediaNamesMatchInAnyCaseAndTheCurrentFolderComesFirst) {
    QTemporaryDir other;
    WriteFile(other.filePath("Thunder.Wav"), "");
    WriteFile(other.filePath("Build2.Wav"), "");
    WriteFile(Path("thunder.wav"), "x");
    const QStringList folders{QDir::currentPath(), other.path()};
    EXPECT_EQ(FindMediaFile("Thunder.Wav", folders), Path("thunder.wav"));
    EXPECT_EQ(FindMediaFile("BUILD2.WAV", folders), QDir(other.path()).filePath("Build2.Wav"));
    EXPECT_EQ(FindMediaFile("Quor9.Wav", folders), "");
    EXPECT_EQ(FindMediaFile("", folders), "");
    EXPECT_EQ(FindMediaFile(folder_.path().toStdString(), folders), "") << "a folder is no sound";
}

std::span<const unsigned char> Bytes(const QByteArray& data) {
    return {reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size())};
}

TEST_F(AudioTest, TheChecksPassTheGameOwnMediaAndGoodFilesOfOtherShapes) {
    const QFileInfoList media = QDir(QStringLiteral(QUORVANE_BUILD_DIR "/media")).entryInfoList(QDir::Files);
    ASSERT_GE(media.size(), 16);
    for (const QFileInfo& file : media) {
        const auto bytes = ReadMediaFile(file.filePath(), 1 << 20);
        ASSERT_TRUE(bytes) << file.fileName().toStdString();
        const bool wave = file.suffix().compare("wav", Qt::CaseInsensitive) == 0;
        EXPECT_EQ(wave ? WaveProblem(*bytes) : MidiProblem(*bytes), "") << file.fileName().toStdString();
    }
    const Media wave = WaveMedia(), tune = TuneMedia();
    const auto bytes = Bytes;
    EXPECT_EQ(WaveProblem(bytes(wave.good)), "");
    EXPECT_EQ(MidiProblem(bytes(tune.good)), "");
    EXPECT_NE(WaveProblem(bytes(tune.good)), "");
    EXPECT_NE(MidiProblem(bytes(wave.good)), "");
    // An odd-length chunk before the data is padded, and chunks after the data are allowed.
    QByteArray padded = wave.good.left(36) + QByteArray("LIST\x03\x00\x00\x00" "abc\x00", 12) + wave.good.mid(36) +
                        QByteArray("junk\x00\x00\x00\x00", 8);
    qToLittleEndian<quint32>(quint32(padded.size() - 8), padded.data() + 4);
    EXPECT_EQ(WaveProblem(bytes(padded)), "");
}

// The tune and the effect of each row of the file table, on a device of the parameter's kind.
enum class Device { None, Server };

class AudioFilesTest : public AudioTest, public ::testing::WithParamInterface<Device> {
protected:
    void SetUp() override {
        if (GetParam() == Device::Server) {
            server_ = std::make_unique<SoundServer>();
            if (!server_->Running()) GTEST_SKIP() << "no sound server: pulseaudio is not installed or did not start";
            qputenv("PULSE_SERVER", server_->Address().toUtf8());
        } else {
            // Where nothing listens, so that no server of the machine is used.
            qputenv("PULSE_SERVER", SoundServer::NoServer(folder_).toUtf8());
        }
    }
    void TearDown() override { qunsetenv("PULSE_SERVER"); }

    // Only the sound server: a machine's own sound card is never a test's device.
    AudioOptions Options(int& beeps) {
        AudioOptions options;
        options.drivers = {"pulseaudio"};
        options.beep = [&beeps] { ++beeps; };
        return options;
    }

    std::unique_ptr<SoundServer> server_;
};

// A folder with a good effect and tune, and the row's damaged ones as "Quor1.Wav" and "Quor.Mid".
void MakeFileTableRow(const testing::MediaFault& fault, const QString& folder) {
    WriteFile(QDir(folder).filePath("Good.Wav"), WaveMedia().good);
    WriteFile(QDir(folder).filePath("Good.Mid"), TuneMedia().good);
    fault.make(QDir(folder).filePath("Quor1.Wav"), WaveMedia());
    fault.make(QDir(folder).filePath("Quor.Mid"), TuneMedia());
}

// The damaged effect beeps and the damaged tune stays silent, then the good ones play.
void CheckFileTableRow(const testing::MediaFault& fault, const QString& folder, Audio& audio, int& beeps,
                       bool device) {
    SCOPED_TRACE(fault.name);
    QDir::setCurrent(folder);
    const int before = beeps;
    qint64 longest = 0;
    longest = std::max(longest, Timed([&] { audio.PlaySound("Quor1.Wav"); }));
    longest = std::max(longest, Timed([&] { audio.Command("Play Quor.Mid"); }));
    ASSERT_TRUE(audio.Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(beeps, before + 1);
    EXPECT_EQ(audio.Now().tune, "");

    longest = std::max(longest, Timed([&] { audio.PlaySound("Good.Wav"); }));
    longest = std::max(longest, Timed([&] { audio.Command("Play Good.Mid"); }));
    ASSERT_TRUE(audio.Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(beeps, before + 1) << "a good effect never beeps";
    EXPECT_EQ(audio.Now().device, device);
    EXPECT_EQ(audio.Now().effect, device ? "Good.Wav" : "");
    EXPECT_EQ(audio.Now().tune, device ? "Good.Mid" : "");
    audio.Command("Stop Good.Mid");
    EXPECT_LT(longest, kCallBoundMs);
}

// The check's verdict is the child's exit code; the child runs as nobody when the test runs as root.
bool RunUnprivileged(const std::function<void()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        check();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    for (int waited = 0; waited < 600 && ::waitpid(child, &status, WNOHANG) == 0; ++waited) QThread::msleep(50);
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_P(AudioFilesTest, EveryDamagedFileBeepsOrStaysSilentAndTheNextGoodOnePlays) {
    const bool device = GetParam() == Device::Server;
    int beeps = 0;
    Audio audio(Options(beeps));
    for (const testing::MediaFault& fault : kMediaFaults) {
        QTemporaryDir rowFolder;
        MakeFileTableRow(fault, rowFolder.path());
        if (!fault.unprivileged) {
            CheckFileTableRow(fault, rowFolder.path(), audio, beeps, device);
            continue;
        }
        // Under root the row runs as nobody, who may enter the folder but not read the file, and
        // who reaches no sound server of root's.
        QFile::setPermissions(rowFolder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther);
        const bool childDevice = device && ::geteuid() != 0;
        EXPECT_TRUE(RunUnprivileged([&] {
            int childBeeps = 0;
            Audio childAudio(Options(childBeeps));
            CheckFileTableRow(fault, rowFolder.path(), childAudio, childBeeps, childDevice);
        })) << fault.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioFilesTest, ::testing::Values(Device::None, Device::Server),
                         [](const auto& info) { return info.param == Device::None ? "NoDevice" : "SoundServer"; });

// The game's SelectMusic: "Stop" for the other four tunes, then "Play" for the chosen one.
void SelectTune(Audio& audio, int choice, qint64& longest) {
    static const char* const kTunes[] = {"Quor.Mid", "Quor4.Mid", "Quor5.Mid", "Quor7.Mid", "Quor8.Mid"};
    for (int other = 0; other < 5; ++other) {
        if (other != choice) longest = std::max(longest, Timed([&] { audio.Command(std::string("Stop ") + kTunes[other]); }));
    }
    longest = std::max(longest, Timed([&] { audio.Command(std::string("Play ") + kTunes[choice]); }));
}

TEST_P(AudioFilesTest, QuickTuneChangesReturnAtOnceAndTheLastChoicePlays) {
    for (const char* tune : {"Quor.Mid", "Quor4.Mid", "Quor5.Mid", "Quor7.Mid", "Quor8.Mid"}) {
        WriteFile(Path(tune), TuneMedia().good);
    }
    int beeps = 0;
    Audio audio(Options(beeps));
    qint64 longest = 0;
    for (int change = 0; change < 40; ++change) SelectTune(audio, change % 5, longest);
    Settle(audio);
    EXPECT_EQ(audio.Now().tune, GetParam() == Device::Server ? "Quor8.Mid" : "");
    EXPECT_LT(longest, kCallBoundMs);
}

TEST_F(AudioTest, AServerThatGoesAwayHoldsNothingBack) {
    SoundServer server;
    if (!server.Running()) GTEST_SKIP() << "no sound server: pulseaudio is not installed or did not start";
    qputenv("PULSE_SERVER", server.Address().toUtf8());
    WriteFile(Path("Quor.Mid"), TuneMedia().good);
    WriteFile(Path("Quor4.Mid"), TuneMedia().good);
    WriteFile(Path("Quor8.Mid"), TuneMedia().good);
    WriteFile(Path("Quor1.Wav"), WaveMedia().good);
    int beeps = 0;
    AudioOptions options;
    options.drivers = {"pulseaudio"};
    options.beep = [&beeps] { ++beeps; };
    Audio audio(options);
    qint64 longest = 0;
    SelectTune(audio, 4, longest);
    audio.PlaySound("Quor1.Wav");
    Settle(audio);
    ASSERT_EQ(audio.Now().tune, "Quor8.Mid");
    server.Kill();
    for (int change = 0; change < 10; ++change) {
        SelectTune(audio, change % 2, longest);
        longest = std::max(longest, Timed([&] { audio.PlaySound(change % 2 ? "Quor1.Wav" : "Quor13.Wav"); }));
    }
    EXPECT_TRUE(audio.Settle()) << "the audio thread is not held by the server's going";
    QCoreApplication::processEvents();
    EXPECT_EQ(beeps, 5) << "only the missing effects beep";
    EXPECT_LT(longest, kCallBoundMs);
    qunsetenv("PULSE_SERVER");
}

TEST_F(AudioTest, OneTuneAtATimeAsThePlayerReportsIt) {
    if (TuneSynth::SystemSoundFont().empty()) GTEST_SKIP() << "no SoundFont installed";
    WriteFile(Path("Quor.Mid"), TuneMedia().good);
    WriteFile(Path("Quor2.Mid"), TuneMedia().good);
    WriteFile(Path("Broken.Mid"), "not a tune");
    // SDL's dummy driver plays in real time into nothing: a device that is always there.
    AudioOptions alwaysThere;
    alwaysThere.drivers = {"dummy"};
    Audio audio(alwaysThere);
    struct Step {
        const char* command;
        const char* playing;
    };
    const Step steps[] = {
        {"Play Broken.Mid", ""},          {"Play Quor9.Mid", ""},
        {"Play Quor.Mid", "Quor.Mid"},    {"Play Quor2.Mid", "Quor.Mid"},
        {"Stop Quor2.Mid", "Quor.Mid"},   {"Volume Quor.Mid", "Quor.Mid"},
        {"Stop QUOR.MID", ""},            {"Play Quor2.Mid", "Quor2.Mid"},
        {"Play Quor.Mid", "Quor2.Mid"},   {"Stop Quor2.Mid", ""},
    };
    for (const Step& step : steps) {
        audio.Command(step.command);
        ASSERT_TRUE(audio.Settle());
        EXPECT_EQ(audio.Now().tune, step.playing) << step.command;
    }
}

TEST_F(AudioTest, ANewEffectReplacesTheOneStillSounding) {
    WriteFile(Path("Quor1.Wav"), WaveMedia(5.0).good);
    WriteFile(Path("Quor2.Wav"), WaveMedia(0.2).good);
    AudioOptions alwaysThere;
    alwaysThere.drivers = {"dummy"};
    Audio audio(alwaysThere);
    audio.PlaySound("Quor1.Wav");
    ASSERT_TRUE(audio.Settle());
    EXPECT_EQ(audio.Now().effect, "Quor1.Wav");
    audio.PlaySound("Quor2.Wav");
    ASSERT_TRUE(audio.Settle());
    EXPECT_EQ(audio.Now().effect, "Quor2.Wav");
    // The short one ends by itself, and the long one does not come back.
    QElapsedTimer clock;
    clock.start();
    while (!audio.Now().effect.empty() && clock.elapsed() < 5000) QThread::msleep(20);
    EXPECT_EQ(audio.Now().effect, "");
}

TEST(SoundFontTest, TheDistributionsChoiceComesFirstThenTimGM6mbThenTheFolderByName) {
    const QByteArray chosen = qgetenv("QUORVANE_SOUNDFONT");
    qunsetenv("QUORVANE_SOUNDFONT");
    struct Row {
        QStringList files;
        const char* expected;
    };
    const Row rows[] = {
        {{"Alpha.sf2", "TimGM6mb.sf2", "default-GM.sf2"}, "default-GM.sf2"},
        {{"Alpha.sf2", "TimGM6mb.sf2"}, "TimGM6mb.sf2"},
        {{"Zeta.sf3", "Beta.sf2", "notes.txt"}, "Beta.sf2"},
        {{"notes.txt"}, ""},
    };
    for (const Row& row : rows) {
        QTemporaryDir folder;
        for (const QString& file : row.files) WriteFile(folder.filePath(file), "RIFF");
        const std::string expected = *row.expected ? folder.filePath(row.expected).toStdString() : std::string();
        EXPECT_EQ(TuneSynth::SystemSoundFont(folder.path()), expected) << row.files.join(' ').toStdString();
    }
    QTemporaryDir folder;
    WriteFile(folder.filePath("Mine.sf2"), "RIFF");
    WriteFile(folder.filePath("default-GM.sf2"), "RIFF");
    qputenv("QUORVANE_SOUNDFONT", folder.filePath("Mine.sf2").toUtf8());
    EXPECT_EQ(TuneSynth::SystemSoundFont(folder.path()), folder.filePath("Mine.sf2").toStdString());
    if (chosen.isNull()) {
        qunsetenv("QUORVANE_SOUNDFONT");
    } else {
        qputenv("QUORVANE_SOUNDFONT", chosen);
    }
}

// The inputs the media-check fuzzer found worth keeping, and the seeds, keep their properties.
TEST(MediaCheckFuzzCorpus, EveryInputKeepsTheCheckProperties) {
    const QFileInfoList inputs = QDir(QStringLiteral(QUORVANE_MEDIA_CORPUS)).entryInfoList(QDir::Files, QDir::Name);
    ASSERT_FALSE(inputs.isEmpty()) << "no corpus in " << QUORVANE_MEDIA_CORPUS;
    int passed = 0;
    for (const QFileInfo& input : inputs) {
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << input.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        const auto data = reinterpret_cast<const unsigned char*>(bytes.constData());
        EXPECT_EQ(CheckMediaInput(data, std::size_t(bytes.size())), "") << input.fileName().toStdString();
        const std::span span(data, std::size_t(bytes.size()));
        passed += WaveProblem(span).empty() || MidiProblem(span).empty();
    }
    EXPECT_GT(passed, 0) << "the corpus holds no file that passes";
}

}  // namespace
}  // namespace quorvane::platform
