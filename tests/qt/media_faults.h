#pragma once
// Good media and the damaged forms of them that the audio must survive, made on the spot: a wave
// effect and a MIDI tune, and one table of the ways a file can fail (for the audio tests and the
// audio figures).

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QtEndian>

namespace quorvane::testing {

// A good file and where its lengths are: the header up to the first sample or event, and the
// 32-bit lengths that say how much follows.
struct Media {
    QByteArray good;
    int header = 0;
    QList<int> lengths;
    bool bigEndian = false;
};

// A tone of the given length: 16-bit mono at 22050 samples a second, like the game's effects.
inline Media WaveMedia(double seconds = 2.0) {
    const quint32 frames = quint32(seconds * 22050);
    QByteArray samples(int(frames * 2), Qt::Uninitialized);
    for (quint32 i = 0; i < frames; ++i) qToLittleEndian<qint16>(qint16((i / 25 % 2) ? 3000 : -3000), samples.data() + 2 * i);
    QByteArray wave("RIFF....WAVEfmt ", 16);
    auto le = [&wave](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave += char(value >> (8 * i) & 0xff);
    };
    le(16, 4);
    le(1, 2);       // PCM
    le(1, 2);       // mono
    le(22050, 4);   // samples a second
    le(44100, 4);   // bytes a second
    le(2, 2);       // bytes a frame
    le(16, 2);      // bits a sample
    wave += "data";
    le(quint32(samples.size()), 4);
    qToLittleEndian<quint32>(quint32(36 + samples.size()), wave.data() + 4);
    return {wave + samples, 44, {4, 40}, false};
}

// One note held for a minute: format 0, 96 ticks to the beat at 120 beats a minute.
inline Media TuneMedia() {
    return {QByteArray::fromHex("4d546864000000060000000100604d54726b00000010"
                                "00c000" "00903c64" "da00803c40" "00ff2f00"),
            22, {18}, true};
}

struct MediaFault {
    const char* name;
    void (*make)(const QString& path, const Media& media);
    // Only a process without root's rights meets it.
    bool unprivileged = false;
};

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

inline const MediaFault kMediaFaults[] = {
    {"missing", [](const QString&, const Media&) {}},
    {"empty", [](const QString& path, const Media&) { WriteFile(path, {}); }},
    {"header only", [](const QString& path, const Media& media) { WriteFile(path, media.good.left(media.header)); }},
    {"cut in the middle of the data",
     [](const QString& path, const Media& media) {
         WriteFile(path, media.good.left(media.header + (media.good.size() - media.header) / 2));
     }},
    {"lengths past the end",
     [](const QString& path, const Media& media) {
         QByteArray bytes = media.good;
         for (int at : media.lengths) {
             char* length = bytes.data() + at;
             if (media.bigEndian) {
                 qToBigEndian<quint32>(qFromBigEndian<quint32>(length) + 1000, length);
             } else {
                 qToLittleEndian<quint32>(qFromLittleEndian<quint32>(length) + 1000, length);
             }
         }
         WriteFile(path, bytes);
     }},
    {"random bytes",
     [](const QString& path, const Media&) {
         QRandomGenerator random(1234);
         QByteArray bytes(4096, Qt::Uninitialized);
         random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
         WriteFile(path, bytes);
     }},
    {"not a wave (a text file)", [](const QString& path, const Media&) { WriteFile(path, "This is no sound at all.\n"); }},
    {"a folder", [](const QString& path, const Media&) { QDir().mkdir(path); }},
    {"a FIFO", [](const QString& path, const Media&) { ::mkfifo(QFile::encodeName(path).constData(), 0644); }},
    {"a link to a device", [](const QString& path, const Media&) { QFile::link(QStringLiteral("/dev/zero"), path); }},
    {"no read permission",
     [](const QString& path, const Media& media) {
         WriteFile(path, media.good);
         QFile::setPermissions(path, QFile::WriteOwner);
     },
     true},
};

}  // namespace quorvane::testing
