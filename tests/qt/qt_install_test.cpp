// A game installed under any prefix finds its tunes and sounds there, beside its bin/, whatever
// prefix the build was configured for and whatever the current folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "platform/qt/qt_media.h"

namespace quorvane::platform {
namespace {

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        QProcess install;
        install.start(QStringLiteral(QUORVANE_CMAKE), {QStringLiteral("--install"), QStringLiteral(QUORVANE_BUILD_DIR),
                                                       QStringLiteral("--prefix"), prefix_.path()});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    }

    // The build is configured for its own prefix (/usr/local unless given), never this folder.
    QString Installed(const QString& name) const { return QDir(prefix_.path()).filePath("share/quorvane/media/" + name); }

    QTemporaryDir prefix_;
    QTemporaryDir elsewhere_;   // the current folder: no media in it
};

TEST_F(InstallTest, TheMediaAreFoundBesideTheInstalledBin) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(elsewhere_.path());
    const QStringList folders = MediaFolders(QDir(prefix_.path()).filePath("bin"));
    EXPECT_EQ(FindMediaFile("Quor8.Mid", folders), Installed("Quor8.Mid"));
    EXPECT_EQ(FindMediaFile("quor1.wav", folders), Installed("Quor1.Wav"));
    QDir::setCurrent(previous);
}

TEST_F(InstallTest, TheInstalledGamePlaysItsTitleTuneFromItsPrefix) {
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty()) GTEST_SKIP() << "strace is not installed (tools/setup-machine --test installs it)";
    const QString trace = elsewhere_.filePath("trace");
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", elsewhere_.filePath("config"));
    environment.insert("PULSE_SERVER", "unix:" + elsewhere_.filePath("no-server-here"));
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(elsewhere_.path());
    game.setStandardOutputFile(QProcess::nullDevice());
    game.setStandardErrorFile(QProcess::nullDevice());
    // The game reads the tune itself, so the file it opens is the one the music command found.
    game.start(strace, {"-f", "-qq", "-e", "trace=openat", "-o", trace, QDir(prefix_.path()).filePath("bin/quorvane")});
    ASSERT_TRUE(game.waitForStarted(10000));
    const QByteArray opened = "\"" + QFile::encodeName(Installed("Quor8.Mid")) + "\", O_RDONLY";
    bool found = false;
    QByteArray traced;
    QElapsedTimer clock;
    clock.start();
    while (!found && clock.elapsed() < 20000 && game.state() == QProcess::Running) {
        QThread::msleep(100);
        QFile file(trace);
        if (file.open(QIODevice::ReadOnly)) traced = file.readAll();
        found = traced.contains(opened);
    }
    // Each line of the trace starts with the process id; the first is the game's. Killing strace
    // alone would leave the game running; once the game is gone, strace ends by itself.
    if (const qint64 pid = traced.left(traced.indexOf(' ')).toLongLong(); pid > 0) ::kill(pid_t(pid), SIGKILL);
    if (!game.waitForFinished(10000)) game.kill();
    game.waitForFinished(10000);
    EXPECT_TRUE(found) << "the installed game never opened " << Installed("Quor8.Mid").toStdString();
}

}  // namespace
}  // namespace quorvane::platform
