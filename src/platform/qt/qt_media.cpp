#include "platform/qt/qt_media.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

namespace quorvane::platform {

namespace {

bool Usable(const QFileInfo& file) { return file.isFile() && file.isReadable(); }

}  // namespace

QStringList MediaFolders(const QString& programFolder) {
    return {QDir::currentPath(), programFolder + QStringLiteral("/media"),
            QDir::cleanPath(programFolder + QStringLiteral("/../share/quorvane/media")),
            QStringLiteral(QUORVANE_INSTALLED_MEDIA)};
}

QStringList MediaFolders() { return MediaFolders(QCoreApplication::applicationDirPath()); }

QString FindMediaFile(const std::string& name, const QStringList& folders) {
    const QString wanted = QString::fromStdString(name);
    if (wanted.isEmpty()) return {};
    if (QFileInfo(wanted).isAbsolute()) return Usable(QFileInfo(wanted)) ? wanted : QString();
    for (const QString& folder : folders) {
        const QDir dir(folder);
        if (const QFileInfo exact(dir.filePath(wanted)); Usable(exact)) return exact.absoluteFilePath();
        // A name with a slash gets only the exact try: the scan compares bare file names, which
        // could not equal it.
        if (wanted.contains(QLatin1Char('/'))) continue;
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Readable)) {
            if (entry.fileName().compare(wanted, Qt::CaseInsensitive) == 0 && Usable(entry)) {
                return entry.absoluteFilePath();
            }
        }
    }
    return {};
}

std::optional<std::vector<unsigned char>> ReadMediaFile(const QString& path, std::size_t maxBytes) {
    // The file found a moment ago may have been replaced since: what is opened is checked itself.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::optional<std::vector<unsigned char>> content;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // Read to the end whatever size the file reports, and never more than one byte past the
        // limit.
        std::vector<unsigned char> bytes;
        bytes.reserve(std::min<std::size_t>(std::size_t(info.st_size), maxBytes) + 1);
        unsigned char block[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(fd, block, std::min(sizeof block, maxBytes + 1 - bytes.size()));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            if (got == 0) {
                content = std::move(bytes);
                break;
            }
            bytes.insert(bytes.end(), block, block + got);
            if (bytes.size() > maxBytes) break;
        }
    }
    ::close(fd);
    return content;
}

}  // namespace quorvane::platform
