#pragma once
// Free space and size of a drive. A real drive answers statvfs's available
// bytes after the file system's data has been synced (so that just-written
// files are counted). An emulated volume answers its capacity less every
// ordinary file under its folder rounded up to whole clusters (0-byte files
// cost nothing).

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace rt {

// Free bytes of a drive ("A", "A:", "A:\...", "" for the current drive);
// 0 with FError() 21 for an unmapped drive or one whose folder is missing,
// and 0 with the failure's error for an emulated volume whose files cannot
// all be counted (a folder that fails to read part-way): space that was not
// counted is never offered as free.
std::int64_t DiskFree(std::string_view drive = "");

// The size of a drive in bytes: an emulated volume's capacity, or all the
// blocks its file system counts (0 for a file system that reports no size,
// as a tmpfs without a bound); 0 with FError() for a drive that cannot be
// reached or whose file system cannot be asked.
std::int64_t DiskSize(std::string_view drive = "");

// What an emulated volume has in use: every ordinary file under its folder,
// each rounded up to whole clusters; or, when a folder of it cannot be
// opened or listed whole or a file's size cannot be read, the errno of that
// failure (`used` is then 0 and means nothing).
struct VolumeCount {
    std::uint64_t used = 0;
    int error = 0;
};
VolumeCount VolumeUsage(const std::filesystem::path& root, std::uint64_t cluster);

// `bytes` rounded up to whole clusters (0 stays 0).
std::uint64_t RoundToClusters(std::uint64_t bytes, std::uint64_t cluster);

} // namespace rt
