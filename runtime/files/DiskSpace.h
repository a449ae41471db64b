#pragma once
// Free space of a drive. A real drive answers statvfs's available bytes after
// the file system's data has been synced (so that just-written files are
// counted). An emulated volume answers its capacity less every ordinary file
// under its folder rounded up to whole clusters (0-byte files cost nothing).

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace rt {

// Free bytes of a drive ("A", "A:", "A:\...", "" for the current drive);
// 0 with FError() 21 for an unmapped drive or one whose folder is missing.
std::int64_t DiskFree(std::string_view drive = "");

// Bytes an emulated volume has in use: every ordinary file under `root`,
// each rounded up to whole clusters.
std::uint64_t VolumeUsage(const std::filesystem::path& root, std::uint64_t cluster);

// `bytes` rounded up to whole clusters (0 stays 0).
std::uint64_t RoundToClusters(std::uint64_t bytes, std::uint64_t cluster);

} // namespace rt
