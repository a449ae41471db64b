#pragma once
// The open-file table shared by the file functions' own files (Files.cpp,
// FilesOpen.cpp, FilesIO.cpp, FilesCapacity.cpp, DiskSpace.cpp); nothing
// outside this folder includes it.

#include "runtime/core/HandleTable.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/VolumeAccount.h"

#include <atomic>
#include <cstddef>

namespace rt {

struct OpenFile {
    int fd = -1;
    DriveSpec driveInfo; // the drive as it was mapped when the file was opened
};

// The runtime's open files (handles are the smallest free positive numbers)
// and the error of the last file function.
struct FileTable {
    static FileTable& instance() {
        static FileTable table;
        return table;
    }

    HandleTable<int, OpenFile> open;
    VolumeAccount volumes; // the space in use on the emulated volumes
    std::atomic<int> lastError{0};
};

// Records `code` as the error of the last file function and answers it.
int setError(int code);

// How many of `count` bytes a write at the file's position may put down: all
// of them, except on an emulated volume, where the file may grow into its own
// last cluster and into the whole clusters still free (as the volume's count
// in FileTable::volumes has them). False (with FError())
// when the position or size cannot be read, or the volume's files cannot be
// counted: nothing is then written.
bool writeAllowance(const OpenFile& f, std::size_t count, std::size_t& allowed);

} // namespace rt
