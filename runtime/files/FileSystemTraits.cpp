#include "runtime/files/FileSystemTraits.h"

#include "runtime/files/DriveMap.h"

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <utility>

namespace rt {

namespace {

FileSystemTyper& installedTyper() {
    static FileSystemTyper typer;
    return typer;
}

long fileSystemType(int folderFd) {
    if (const FileSystemTyper& typer = installedTyper())
        return typer(folderFd);
    struct statfs st;
    if (::fstatfs(folderFd, &st) != 0)
        return -1;
    return static_cast<long>(st.f_type);
}

} // namespace

FileSystemTraits traitsOfFileSystem(unsigned long type) {
    FileSystemTraits traits;
    if (type == kFatFileSystem)
        traits.largestFile = 0xFFFFFFFFLL;
    traits.copyOnWrite = type == kCopyOnWriteFileSystem;
    return traits;
}

FileSystemTraits DiskTraits(std::string_view drive) {
    const char letter = driveLetterOf(drive);
    if (!letter)
        return {};
    const auto info = DriveMap::instance().drive(letter);
    if (!info || info->emulated())
        return {};
    const int fd = ::open(info->root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const long type = fileSystemType(fd);
    ::close(fd);
    return type < 0 ? FileSystemTraits{} : traitsOfFileSystem(static_cast<unsigned long>(type));
}

FileSystemTyper setFileSystemTyper(FileSystemTyper typer) {
    return std::exchange(installedTyper(), std::move(typer));
}

} // namespace rt
