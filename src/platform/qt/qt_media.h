#pragma once
// Where a bare media name (a tune or a sound) is found: the current folder first, then the media
// folder beside the executable (a build), then the installed media folder beside the executable's
// bin/ (wherever the game was installed), then the folder configured at build time. Names that
// differ only in case match, since the game names its files as another file system spelled them.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::platform {

// The folders in the order they are searched, for a program in programFolder.
QStringList MediaFolders(const QString& programFolder);
QStringList MediaFolders();   // for this program

// The readable file the name stands for, or an empty string.
QString FindMediaFile(const std::string& name, const QStringList& folders = MediaFolders());

// The whole content of a regular file of at most maxBytes, or nothing: a folder, a device, a FIFO,
// a file that cannot be read or is larger. Never waits for a writer.
std::optional<std::vector<unsigned char>> ReadMediaFile(const QString& path, std::size_t maxBytes);

}  // namespace quorvane::platform
