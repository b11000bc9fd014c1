// The audio figures, measured on the real audio path (not part of ./test):
//   - the longest time a sound or music call holds the user-interface thread, for each file of
//     the damaged-file table, with no device and with a sound server (a PulseAudio null sink
//     started here), for quick tune changes, and for a server that goes away;
//   - the processor a playing tune costs this process and the sound server, for mixer buffers
//     of 1024 and 2048 frames, and what a quiet game costs once the device has closed;
//   - how long a tune takes to be heard after "Play" and to fall silent after "Stop", at the
//     server's monitor.
// Each figure is the median of the repeats (and the worst of them for stalls); the machine's load
// is printed with them.
//   audio-figures [--repeats N] [--seconds S] [--loop-seconds S]
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "media_faults.h"
#include "platform/qt/qt_audio.h"
#include "platform/qt/qt_music.h"
#include "sound_server.h"

namespace {

using quorvane::platform::Audio;
using quorvane::platform::AudioOptions;
using quorvane::testing::kMediaFaults;
using quorvane::testing::SoundServer;
using quorvane::testing::TuneMedia;
using quorvane::testing::WaveMedia;
using quorvane::testing::WriteFile;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double Worst(const std::vector<double>& values) { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }

std::string Load() {
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toStdString() : std::string("?");
}

// The longest of the calls, in milliseconds.
class Stalls {
public:
    void operator()(const std::function<void()>& call) {
        QElapsedTimer clock;
        clock.start();
        call();
        longest_ = std::max(longest_, clock.nsecsElapsed() / 1e6);
    }
    double Longest() const { return longest_; }

private:
    double longest_ = 0;
};

void Settle(Audio& audio) {
    audio.Settle(30000);
    QCoreApplication::processEvents();
}

AudioOptions PulseOnly() {
    AudioOptions options;
    options.drivers = {"pulseaudio"};
    options.beep = [] {};
    return options;
}

// One pass over the file table: for each row, the damaged effect and tune, then good ones.
std::vector<double> FileTablePass() {
    std::vector<double> longest;
    Audio audio(PulseOnly());
    for (const auto& fault : kMediaFaults) {
        if (fault.unprivileged && ::geteuid() == 0) {
            longest.push_back(-1);   // root reads every file; the tests run this row as nobody
            continue;
        }
        QTemporaryDir folder;
        WriteFile(folder.filePath("Good.Wav"), WaveMedia().good);
        WriteFile(folder.filePath("Good.Mid"), TuneMedia().good);
        fault.make(folder.filePath("Quor1.Wav"), WaveMedia());
        fault.make(folder.filePath("Quor.Mid"), TuneMedia());
        QDir::setCurrent(folder.path());
        Stalls stalls;
        stalls([&] { audio.PlaySound("Quor1.Wav"); });
        stalls([&] { audio.Command("Play Quor.Mid"); });
        Settle(audio);
        stalls([&] { audio.PlaySound("Good.Wav"); });
        stalls([&] { audio.Command("Play Good.Mid"); });
        Settle(audio);
        stalls([&] { audio.Command("Stop Good.Mid"); });
        Settle(audio);
        longest.push_back(stalls.Longest());
        QFile::setPermissions(folder.filePath("Quor1.Wav"), QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(folder.filePath("Quor.Mid"), QFile::ReadOwner | QFile::WriteOwner);
    }
    return longest;
}

const char* const kTunes[] = {"Quor.Mid", "Quor4.Mid", "Quor5.Mid", "Quor7.Mid", "Quor8.Mid"};

void SelectTune(Audio& audio, int choice, Stalls& stalls) {
    for (int other = 0; other < 5; ++other) {
        if (other != choice) stalls([&] { audio.Command(std::string("Stop ") + kTunes[other]); });
    }
    stalls([&] { audio.Command(std::string("Play ") + kTunes[choice]); });
}

// The game's own tunes, from the build's media folder, in a folder that is the current one.
void UseGameMedia(const QTemporaryDir& folder) {
    const QDir media(QStringLiteral(QUORVANE_BUILD_DIR "/media"));
    for (const QString& name : media.entryList(QDir::Files)) QFile::copy(media.filePath(name), folder.filePath(name));
    QDir::setCurrent(folder.path());
}

double QuickChanges() {
    Audio audio(PulseOnly());
    Stalls stalls;
    // The changes come faster than a tune needs to start, each right after the one before.
    for (int change = 0; change < 50; ++change) {
        SelectTune(audio, change % 5, stalls);
        if (change % 10 == 9) Settle(audio);
    }
    Settle(audio);
    return stalls.Longest();
}

double ServerGoesAway(SoundServer& server) {
    Audio audio(PulseOnly());
    Stalls stalls;
    SelectTune(audio, 4, stalls);
    audio.PlaySound("Quor1.Wav");
    Settle(audio);
    server.Kill();
    for (int change = 0; change < 20; ++change) {
        SelectTune(audio, change % 5, stalls);
        stalls([&] { audio.PlaySound(change % 2 ? "Quor1.Wav" : "Thunder.Wav"); });
    }
    Settle(audio);
    return stalls.Longest();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ServerCpuSeconds(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = file.readAll().split(')').last().trimmed().split(' ');
    // utime and stime are the 14th and 15th fields; the split dropped the first two.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

struct Cost {
    double process = 0;   // percent of a core
    double server = 0;
};

// The cost of the given seconds while the tune plays (after its first second).
Cost TuneCost(int bufferFrames, const char* tune, int seconds, qint64 serverPid) {
    AudioOptions options = PulseOnly();
    options.bufferFrames = bufferFrames;
    Audio audio(options);
    audio.Command(std::string("Play ") + tune);
    Settle(audio);
    QThread::sleep(1);
    const double process = CpuSeconds(), server = ServerCpuSeconds(serverPid);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    const double wall = clock.elapsed() / 1000.0;
    Cost cost{100 * (CpuSeconds() - process) / wall, 100 * (ServerCpuSeconds(serverPid) - server) / wall};
    if (audio.Now().tune.empty()) cost.process = cost.server = -1;   // the tune ended too early
    return cost;
}

// The title tune for the given seconds, sent "Play" every 10 s as the game's music loop does, so
// that the tune plays out, waits and starts again: the game idle at its main menu with music.
Cost LoopCost(int bufferFrames, int seconds, qint64 serverPid) {
    AudioOptions options = PulseOnly();
    options.bufferFrames = bufferFrames;
    Audio audio(options);
    const double process = CpuSeconds(), server = ServerCpuSeconds(serverPid);
    QElapsedTimer clock;
    clock.start();
    for (qint64 next = 0; clock.elapsed() < seconds * 1000;) {
        if (clock.elapsed() >= next) {
            audio.Command("Play Quor8.Mid");
            next += 10000;
        }
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    const double wall = clock.elapsed() / 1000.0;
    return {100 * (CpuSeconds() - process) / wall, 100 * (ServerCpuSeconds(serverPid) - server) / wall};
}

// After an effect, once the device has closed.
Cost QuietCost(int seconds, qint64 serverPid) {
    Audio audio(PulseOnly());
    audio.PlaySound("Quor3.Wav");
    Settle(audio);
    QElapsedTimer wait;
    wait.start();
    while (audio.Now().device && wait.elapsed() < 10000) QThread::msleep(100);
    const double process = CpuSeconds(), server = ServerCpuSeconds(serverPid);
    QThread::sleep(seconds);
    return {100 * (CpuSeconds() - process) / seconds, 100 * (ServerCpuSeconds(serverPid) - server) / seconds};
}

// Reads the server's monitor: the time from a mark to the first 10 ms that are heard (or, for
// silence, that are not), in milliseconds.
class Monitor {
public:
    explicit Monitor(const QString& server) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PULSE_SERVER", server);
        record_.setProcessEnvironment(environment);
        record_.start("parec", {"--device=quorvane.monitor", "--raw", "--format=s16le", "--channels=2", "--rate=44100",
                                "--latency-msec=5"});
        record_.waitForStarted(5000);
        QThread::msleep(300);
        Drain();
    }
    ~Monitor() {
        record_.kill();
        record_.waitForFinished(5000);
    }
    bool Running() const { return record_.state() == QProcess::Running; }
    void Drain() {
        record_.waitForReadyRead(20);
        record_.readAll();
    }
    double Until(bool heard, const QElapsedTimer& since) {
        QByteArray pending;
        constexpr int kBlock = 441 * 4;   // 10 ms
        while (since.elapsed() < 3000) {
            record_.waitForReadyRead(5);
            pending += record_.readAll();
            while (pending.size() >= kBlock) {
                int peak = 0;
                for (int i = 0; i < kBlock; i += 2) {
                    peak = std::max(peak, std::abs(int(qint16(quint8(pending[i]) | quint8(pending[i + 1]) << 8))));
                }
                pending.remove(0, kBlock);
                if ((peak > 300) == heard) return since.nsecsElapsed() / 1e6;
            }
        }
        return -1;
    }

private:
    QProcess record_;
};

struct Response {
    double firstStart = 0, start = 0, stop = 0;
};

Response TuneResponse(const QString& server, int bufferFrames) {
    Monitor monitor(server);
    if (!monitor.Running()) return {-1, -1, -1};
    AudioOptions options = PulseOnly();
    options.bufferFrames = bufferFrames;
    Audio audio(options);
    Response response;
    QElapsedTimer clock;
    clock.start();
    audio.Command("Play Quor8.Mid");
    response.firstStart = monitor.Until(true, clock);
    QThread::msleep(1000);
    monitor.Drain();
    clock.start();
    audio.Command("Stop Quor8.Mid");
    response.stop = monitor.Until(false, clock);
    QThread::msleep(300);
    monitor.Drain();
    clock.start();
    audio.Command("Play Quor7.Mid");
    response.start = monitor.Until(true, clock);
    audio.Command("Stop Quor7.Mid");
    Settle(audio);
    return response;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int repeats = 5, seconds = 20, loopSeconds = 120;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--repeats") repeats = std::max(1, std::atoi(argv[i + 1]));
        if (std::string(argv[i]) == "--seconds") seconds = std::max(1, std::atoi(argv[i + 1]));
        if (std::string(argv[i]) == "--loop-seconds") loopSeconds = std::max(1, std::atoi(argv[i + 1]));
    }
    QTemporaryDir media;
    UseGameMedia(media);
    std::printf("load before: %s; %d repeats\n\n", Load().c_str(), repeats);

    SoundServer server;
    QTemporaryDir noServerFolder;
    const QString noServer = SoundServer::NoServer(noServerFolder);
    std::printf("Longest user-interface stall (ms), median / worst of %d\n", repeats);
    std::printf("%-32s %16s %16s\n", "case", "no device", "sound server");
    std::vector<std::vector<double>> without, with;
    for (int run = 0; run < repeats; ++run) {
        qputenv("PULSE_SERVER", noServer.toUtf8());
        without.push_back(FileTablePass());
        if (server.Running()) {
            qputenv("PULSE_SERVER", server.Address().toUtf8());
            with.push_back(FileTablePass());
        }
    }
    QDir::setCurrent(media.path());
    for (std::size_t row = 0; row < std::size(kMediaFaults); ++row) {
        std::vector<double> a, b;
        for (const auto& pass : without) a.push_back(pass[row]);
        for (const auto& pass : with) b.push_back(pass[row]);
        if (Median(a) < 0) {
            std::printf("%-32s %16s %16s\n", kMediaFaults[row].name, "(root: tests)", "(root: tests)");
            continue;
        }
        std::printf("%-32s %7.3f / %6.3f %7.3f / %6.3f\n", kMediaFaults[row].name, Median(a), Worst(a), Median(b), Worst(b));
    }
    if (!server.Running()) {
        std::printf("\nno sound server (pulseaudio missing): the rest needs one\n");
        return 0;
    }
    qputenv("PULSE_SERVER", server.Address().toUtf8());
    std::vector<double> quick, gone;
    for (int run = 0; run < repeats; ++run) quick.push_back(QuickChanges());
    std::printf("%-32s %16s %7.3f / %6.3f\n", "quick tune changes (x50)", "", Median(quick), Worst(quick));
    for (int run = 0; run < repeats; ++run) {
        SoundServer doomed;
        qputenv("PULSE_SERVER", doomed.Address().toUtf8());
        gone.push_back(ServerGoesAway(doomed));
    }
    std::printf("%-32s %16s %7.3f / %6.3f\n", "the server goes away", "", Median(gone), Worst(gone));
    qputenv("PULSE_SERVER", server.Address().toUtf8());

    std::printf("\nProcessor while a tune plays (%% of a core, median of %d x %d s): this process + the server\n", repeats, seconds);
    for (int frames : {AudioOptions().bufferFrames / 2, AudioOptions().bufferFrames, AudioOptions().bufferFrames * 2}) {
        for (const char* tune : {"Quor8.Mid", "Quor.Mid"}) {
            std::vector<double> process, serverCost;
            for (int run = 0; run < repeats; ++run) {
                const Cost cost = TuneCost(frames, tune, seconds, server.Pid());
                process.push_back(cost.process);
                serverCost.push_back(cost.server);
            }
            std::printf("  buffer %4d, %-10s %6.2f + %6.2f\n", frames, tune, Median(process), Median(serverCost));
        }
    }
    {
        const int frames = AudioOptions().bufferFrames;
        std::vector<double> process, serverCost;
        for (int run = 0; run < std::max(1, repeats / 2); ++run) {
            const Cost cost = LoopCost(frames, loopSeconds, server.Pid());
            process.push_back(cost.process);
            serverCost.push_back(cost.server);
        }
        std::printf("  buffer %4d, title tune looped %d s %6.2f + %6.2f\n", frames, loopSeconds, Median(process), Median(serverCost));
    }
    std::vector<double> quietProcess, quietServer;
    for (int run = 0; run < repeats; ++run) {
        const Cost cost = QuietCost(seconds, server.Pid());
        quietProcess.push_back(cost.process);
        quietServer.push_back(cost.server);
    }
    std::printf("  quiet, device closed      %6.2f + %6.2f\n", Median(quietProcess), Median(quietServer));

    std::printf("\nA tune heard after \"Play\" / silent after \"Stop\" at the server's monitor (ms, median of %d)\n", repeats);
    for (int frames : {AudioOptions().bufferFrames / 2, AudioOptions().bufferFrames, AudioOptions().bufferFrames * 2}) {
        std::vector<double> first, start, stop;
        for (int run = 0; run < repeats; ++run) {
            const Response response = TuneResponse(server.Address(), frames);
            first.push_back(response.firstStart);
            start.push_back(response.start);
            stop.push_back(response.stop);
        }
        std::printf("  buffer %4d (%2.0f ms): first tune %6.1f, later tune %6.1f, stop %6.1f\n", frames,
                    1000.0 * frames / quorvane::platform::TuneSynth::kSampleRate, Median(first), Median(start), Median(stop));
    }
    std::printf("\nload after: %s\n", Load().c_str());
    return 0;
}
