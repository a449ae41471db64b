#include "runtime/files/VolumeAccount.h"

#include "runtime/files/DiskSpace.h"

namespace rt {

std::uint64_t VolumeAccount::useFor(const DriveSpec& drive, std::uint64_t growth) {
    std::lock_guard lock(mutex_);
    const std::string key = drive.root.string();
    auto it = used_.find(key);
    const std::uint64_t margin = drive.capacity / 8;
    if (it == used_.end() || it->second >= drive.capacity ||
        drive.capacity - it->second < growth + margin)
        it = used_.insert_or_assign(key, VolumeUsage(drive.root, drive.cluster)).first;
    const std::uint64_t used = it->second;
    it->second += growth;
    return used;
}

std::uint64_t VolumeAccount::walk(const DriveSpec& drive) {
    const std::uint64_t used = VolumeUsage(drive.root, drive.cluster);
    std::lock_guard lock(mutex_);
    used_.insert_or_assign(drive.root.string(), used);
    return used;
}

void VolumeAccount::forget(const DriveSpec& drive) {
    std::lock_guard lock(mutex_);
    used_.erase(drive.root.string());
}

} // namespace rt
