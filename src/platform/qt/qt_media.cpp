/*
 * Resolves a media name to a readable file by trying folders in order, so a hit in an earlier
 * folder hides those in later ones. Within a folder the exact spelling wins before a scan that
 * ignores case.
 */
#include "platform/qt/qt_media.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvane::platform {

namespace {

bool Usable(const QFileInfo& file) { return file.isFile() && file.isReadable(); }

}  // namespace

QStringList MediaFolders() {
    return {QDir::currentPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/media"),
            QStringLiteral(QUORVANE_INSTALLED_MEDIA)};
}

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

}  // namespace quorvane::platform
