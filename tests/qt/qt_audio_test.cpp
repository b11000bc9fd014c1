// Tunes and sound effects: found by name in any case, one tune at a time, silent without a
// device, and a beep for an effect that is not there. Nothing here waits for a sound.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/qt_media.h"
#include "platform/qt/qt_music.h"
#include "platform/qt/qt_sound.h"

namespace quorvane::platform {
namespace {

// One note held for a minute: format 0, 96 ticks to the beat at 120 beats a minute.
const QByteArray kLongTune = QByteArray::fromHex(
    "4d546864000000060000000100604d54726b00000010"
    "00c000" "00903c64" "da00803c40" "00ff2f00");

// A tenth of a second of silence: 8-bit mono at 8000 samples a second.
QByteArray ShortSilence() {
    QByteArray samples(800, char(0x80));
    QByteArray wave = QByteArray::fromHex("52494646") ;
    auto le32 = [](quint32 v) { return QByteArray::fromRawData(reinterpret_cast<const char*>(&v), 4); };
    wave += le32(36 + samples.size());
    wave += QByteArray::fromHex("57415645666d7420100000000100010040" "1f0000401f0000010008006461746120030000");
    return wave + samples;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~AudioTest() override { QDir::setCurrent(previous_); }

    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder_;
    QString previous_;
};

TEST_F(AudioTest, MediaNamesMatchInAnyCaseAndTheCurrentFolderComesFirst) {
    QTemporaryDir other;
    QFile(other.filePath("Thunder.Wav")).open(QIODevice::WriteOnly);
    QFile(other.filePath("Build2.Wav")).open(QIODevice::WriteOnly);
    Write("thunder.wav", "x");
    const QStringList folders{QDir::currentPath(), other.path()};
    EXPECT_EQ(FindMediaFile("Thunder.Wav", folders), QDir(folder_.path()).filePath("thunder.wav"));
    EXPECT_EQ(FindMediaFile("BUILD2.WAV", folders), QDir(other.path()).filePath("Build2.Wav"));
    EXPECT_EQ(FindMediaFile("Quor9.Wav", folders), "");
    EXPECT_EQ(FindMediaFile("", folders), "");
    EXPECT_EQ(FindMediaFile(folder_.path().toStdString(), folders), "") << "a folder is no sound";
}

TEST_F(AudioTest, AnEffectThatIsNotThereBeepsAndOneThatIsPlaysAtOnce) {
    int beeps = 0;
    SoundPlayer sounds([&] { ++beeps; });
    Write("Quor1.wav", ShortSilence());
    QElapsedTimer clock;
    clock.start();
    sounds.Play("Quor13.Wav");
    EXPECT_EQ(beeps, 1);
    sounds.Play("QUOR1.WAV");
    sounds.Play("Quor1.wav");
    EXPECT_EQ(beeps, 1);
    sounds.Play("");
    EXPECT_EQ(beeps, 2);
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST_F(AudioTest, WithoutAnAudioDeviceTunesStaySilentAndCommandsReturn) {
    Write("Quor.Mid", kLongTune);
    MusicOptions noDevice;
    noDevice.drivers.clear();
    MusicPlayer music(noDevice);
    QElapsedTimer clock;
    clock.start();
    music.Command("Play Quor.Mid");
    EXPECT_EQ(music.Playing(), "");
    music.Command("Stop Quor.Mid");
    music.Command("Play Quor2.Mid");
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(AudioTest, OneTuneAtATimeAsThePlayerReportsIt) {
    if (MusicPlayer::SystemSoundFont().empty()) GTEST_SKIP() << "no SoundFont installed";
    Write("Quor.Mid", kLongTune);
    Write("Quor2.Mid", kLongTune);
    Write("Broken.Mid", "not a tune");
    // FluidSynth's file driver plays in real time into a file: a device that is always there.
    MusicOptions toFile;
    toFile.drivers = {"file"};
    toFile.fileOutput = folder_.filePath("out.raw").toStdString();
    MusicPlayer music(toFile);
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
        music.Command(step.command);
        EXPECT_EQ(music.Playing(), step.playing) << step.command;
    }
}

}  // namespace
}  // namespace quorvane::platform
