#pragma once
// Where a bare media name (a tune or a sound) is found: the current folder first, then the media
// folder beside the executable, then the installed media folder. Names that differ only in case
// match, since the game names its files as another file system spelled them.

#include <QString>
#include <QStringList>
#include <string>

namespace quorvane::platform {

QStringList MediaFolders();

// The readable file the name stands for, or an empty string.
QString FindMediaFile(const std::string& name, const QStringList& folders = MediaFolders());

}  // namespace quorvane::platform
