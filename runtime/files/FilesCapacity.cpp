// The capacity check of a write onto an emulated volume.
#include "runtime/files/DiskSpace.h"
#include "runtime/files/FileTable.h"
#include "runtime/files/WinError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace rt {

bool writeAllowance(const OpenFile& f, std::size_t count, std::size_t& allowed) {
    allowed = count;
    if (!f.driveInfo.emulated() || count == 0)
        return true;
    struct stat st;
    off_t pos = ::lseek(f.fd, 0, SEEK_CUR);
    if (::fstat(f.fd, &st) != 0 || pos < 0) {
        setError(winErrorFromErrno(errno));
        return false;
    }
    const std::uint64_t cluster = f.driveInfo.cluster;
    const auto size = static_cast<std::uint64_t>(st.st_size);
    auto upos = static_cast<std::uint64_t>(pos);
    // The clusters the whole write would add to the file.
    const std::uint64_t reach = RoundToClusters(std::max(size, upos + count), cluster);
    const VolumeCount volume =
        FileTable::instance().volumes.useFor(f.driveInfo, reach - RoundToClusters(size, cluster));
    if (volume.error != 0) {
        // Space that cannot be counted is not written into.
        setError(winErrorFromErrno(volume.error));
        return false;
    }
    const std::uint64_t used = volume.used;
    std::uint64_t free = f.driveInfo.capacity > used ? f.driveInfo.capacity - used : 0;
    std::uint64_t maxSize = RoundToClusters(size, cluster) + free / cluster * cluster;
    allowed = upos >= maxSize
                  ? 0
                  : static_cast<std::size_t>(std::min<std::uint64_t>(count, maxSize - upos));
    return true;
}

} // namespace rt
