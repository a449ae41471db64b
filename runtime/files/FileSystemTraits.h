#pragma once
// What a drive's file system allows beyond its free space, known from its
// type (statfs): the largest file it takes, and whether rewriting or cutting
// a file needs room of its own (a copy-on-write file system, which gives back
// what a file frees only once it commits). The type is read through a
// stand-in that tests replace (a medium of another kind than the machine's).

#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

namespace rt {

struct FileSystemTraits {
    // The largest file, in bytes; a file system that says nothing of it
    // (whatever glibc's pathconf answers for a type it does not know) has
    // none below what a 64-bit size counts.
    std::int64_t largestFile = std::numeric_limits<std::int64_t>::max();
    bool copyOnWrite = false;
    bool operator==(const FileSystemTraits&) const = default;
};

// The statfs type numbers this layer tells apart.
inline constexpr unsigned long kFatFileSystem = 0x4d44;             // vfat, msdos
inline constexpr unsigned long kCopyOnWriteFileSystem = 0x9123683e; // btrfs

// The traits of a file system of type `type` (statfs's f_type). FAT keeps a
// file's size in 32 bits: 4 GiB - 1 bytes at the most.
FileSystemTraits traitsOfFileSystem(unsigned long type);

// The traits of the file system under drive `drive` ("A", "A:", "A:\..."). An
// emulated volume (a capacity in VAULT_DRIVES) and a drive whose type cannot
// be read have the default traits.
FileSystemTraits DiskTraits(std::string_view drive);

// Answers as statfs's f_type for the folder open as `folderFd`; -1 when it
// cannot be read.
using FileSystemTyper = std::function<long(int folderFd)>;

// Puts `typer` in place (an empty function: ::fstatfs again) and answers the
// one it replaces.
FileSystemTyper setFileSystemTyper(FileSystemTyper typer);

} // namespace rt
