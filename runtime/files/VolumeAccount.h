#pragma once
// What this process knows of the space in use on its emulated volumes, so
// that a write need not walk the whole volume folder first.
//
// The count of a volume is the last walk of its folder (VolumeUsage) plus
// what this process's own writes have added since. It is taken as exact only
// while far from the capacity: a write whose growth would bring the count
// within a margin of the capacity (an eighth of it) walks the folder again,
// so the write that crosses the capacity is measured against what really lies
// on the volume. Opening or creating a file on the volume, and asking its free
// space, forget the count: a medium swapped in under the same folder, or files
// another process has added, are counted from the next walk on. Files erased
// or cut by this process make the count too large, never too small. A walk
// that cannot count every file (VolumeUsage's error) keeps no count.

#include "runtime/files/DiskSpace.h"
#include "runtime/files/DriveMap.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace rt {

class VolumeAccount {
public:
    // The bytes in use on the emulated volume `drive` for a write that may
    // grow it by `growth` bytes (whole clusters): the running count while it
    // stays clear of the capacity, a fresh walk otherwise. The growth is then
    // counted as done; not when the walk failed (its error is answered).
    VolumeCount useFor(const DriveSpec& drive, std::uint64_t growth);

    // The bytes in use on `drive` as a fresh walk finds them.
    VolumeCount walk(const DriveSpec& drive);

    // Drops the count of `drive`: the next write walks its folder.
    void forget(const DriveSpec& drive);

private:
    std::mutex mutex_;
    std::map<std::string, std::uint64_t> used_; // by the volume's host folder
};

} // namespace rt
