#include "runtime/files/VolumeAccount.h"

#include "runtime/files/DiskSpace.h"

namespace rt {

VolumeCount VolumeAccount::useFor(const DriveSpec& drive, std::uint64_t growth) {
    std::lock_guard lock(mutex_);
    const std::string key = drive.root.string();
    auto it = used_.find(key);
    const std::uint64_t margin = drive.capacity / 8;
    if (it == used_.end() || it->second >= drive.capacity ||
        drive.capacity - it->second < growth + margin) {
        const VolumeCount count = VolumeUsage(drive.root, drive.cluster);
        if (count.error != 0) {
            used_.erase(key);
            return count;
        }
        it = used_.insert_or_assign(key, count.used).first;
    }
    const VolumeCount count{it->second, 0};
    it->second += growth;
    return count;
}

VolumeCount VolumeAccount::walk(const DriveSpec& drive) {
    const VolumeCount count = VolumeUsage(drive.root, drive.cluster);
    std::lock_guard lock(mutex_);
    if (count.error != 0)
        used_.erase(drive.root.string());
    else
        used_.insert_or_assign(drive.root.string(), count.used);
    return count;
}

void VolumeAccount::forget(const DriveSpec& drive) {
    std::lock_guard lock(mutex_);
    used_.erase(drive.root.string());
}

} // namespace rt
