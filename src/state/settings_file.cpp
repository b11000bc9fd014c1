#include "state/settings_file.h"

#include <sys/stat.h>

#include <cstdlib>
#include <exception>

#include "state/record_file.h"

namespace quorvane {

namespace {
std::string ConfigFolder() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/quorvane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/quorvane";
    return ".quorvane";
}

// The Hall of Fame keeps "Quor.dat" in the current folder; the settings must never be that file.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    char* realA = ::realpath(a.substr(0, a.find_last_of('/')).c_str(), nullptr);
    char* realB = ::realpath(".", nullptr);
    const bool same = realA && realB && std::string(realA) == realB && a.substr(a.find_last_of('/') + 1) == b;
    std::free(realA);
    std::free(realB);
    return same;
}
}  // namespace

std::string SettingsFile::DefaultPath() {
    const std::string folder = ConfigFolder();
    const std::string path = folder + "/Quor.dat";
    return SameFile(path, "Quor.dat") ? folder + "/settings.dat" : path;
}

std::int16_t SettingsFile::Read(Record record) const {
    const auto file = RecordFile::Read(path_);
    return file ? file->ReadInt(record) : 0;
}

namespace {
void MakeFolderOf(const std::string& path) {
    const std::string folder = path.substr(0, path.find_last_of('/'));
    if (folder.empty() || folder == path) return;
    for (std::size_t at = 0; at != std::string::npos;) {
        at = folder.find('/', at + 1);
        ::mkdir(folder.substr(0, at).c_str(), 0700);
    }
}
}  // namespace

void SettingsFile::CreateIfMissing() const {
    if (PathExists(path_)) return;
    MakeFolderOf(path_);
    RecordFile().Save(path_);
}

bool SettingsFile::Write(Record record, std::int16_t value) const {
    try {
        MakeFolderOf(path_);
        RecordFile file;
        if (auto old = RecordFile::Read(path_)) file = std::move(*old);
        else if (PathExists(path_)) return false;
        file.WriteInt(record, value);
        return file.Save(path_);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quorvane
