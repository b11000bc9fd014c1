#pragma once
// A PulseAudio server of the caller's own with a null sink, in a folder of its own, for the audio
// tests and the audio figures: started when pulseaudio is installed (tools/setup-machine --test
// installs it), stopped with the object. Pointing PULSE_SERVER at Address() sends a program's
// sound there; NoServer() is an address where nothing listens.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace quorvane::testing {

class SoundServer {
public:
    SoundServer() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty() || !folder_.isValid()) return;
        const QString socket = folder_.filePath(QStringLiteral("native"));
        QDir(folder_.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(folder_.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Its own home and runtime folder, so that it meets no other server, no desktop settings
        // and no cookie; anonymous clients, so that any process of the machine may play.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("config")));
        environment.remove(QStringLiteral("PULSE_SERVER"));
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(folder_.filePath(QStringLiteral("server.log")));
        process_.setStandardErrorFile(folder_.filePath(QStringLiteral("server.log")), QIODevice::Append);
        process_.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                 QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                                 QStringLiteral("--log-target=stderr"),
                                 QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=quorvane"),
                                 QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        if (!process_.waitForStarted(5000)) return;
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo(socket).exists() && process_.state() == QProcess::Running && clock.elapsed() < 10000) {
            QThread::msleep(20);
        }
        if (QFileInfo(socket).exists() && process_.state() == QProcess::Running) address_ = QStringLiteral("unix:") + socket;
    }

    ~SoundServer() { Kill(); }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool Running() const { return !address_.isEmpty() && process_.state() == QProcess::Running; }
    QString Address() const { return address_; }
    qint64 Pid() const { return process_.processId(); }

    // Goes away at once, as a server that crashes.
    void Kill() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(5000);
    }

    static QString NoServer(const QTemporaryDir& folder) {
        return QStringLiteral("unix:") + folder.filePath(QStringLiteral("no-server-here"));
    }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString address_;
};

}  // namespace quorvane::testing
