#pragma once
// The spanning of a backup over volumes, as pure arithmetic on sizes.
//
// Sizes and free space are counted in whole allocation units. Files are taken
// in list order while the running total of their remaining bytes, rounded up to
// the next unit strictly above it, plus the control file ((pieces + 1) records
// of 141 bytes, rounded the same way) fits in the volume's free space. The file
// that does not fit is cut so that the volume is filled; its rest opens the
// next volume. Where the cut would leave a negative piece (the file's own
// record makes the control file one unit larger), the file goes whole to the
// next volume instead.

#include "runtime/files/Directory.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vaultsave {

/// The highest volume number a backup may use.
inline constexpr int kLastVolume = 999;

/// One file of the backup while it is being placed on volumes.
struct BackupEntry {
    std::string name;           // without folder, as the listing gave it
    std::int64_t size = 0;      // size when listed
    std::int64_t remaining = 0; // bytes not yet placed on a volume
    std::int64_t offset = 0;    // bytes already placed: where the next piece begins
    rt::FileState listed;       // the file as the listing saw it
};

/// One piece planned for a volume.
struct PlannedPiece {
    std::size_t entry = 0;      // index in the file list
    std::int64_t position = 0;  // offset of the piece in the volume's data file
    std::int64_t offset = 0;    // offset of the piece in the file
    std::int64_t length = 0;    // bytes of the piece
    std::int64_t remaining = 0; // bytes of the file from `offset` to its end
    bool operator==(const PlannedPiece&) const = default;
};

/// The pieces of one volume, in control-file order.
struct VolumePlan {
    std::vector<PlannedPiece> pieces;
    std::int64_t dataBytes() const; // length of the volume's data file
};

/// The smallest multiple of `unit` strictly greater than `bytes` (unit > 0):
/// 0 and 1 give one unit, an exact multiple gives one unit more.
std::int64_t BYTECLUSTER(std::int64_t bytes, std::int64_t unit);

/// Free space counted in whole units: `free` rounded down to a multiple of `unit`.
std::int64_t wholeUnits(std::int64_t free, std::int64_t unit);

/// True when a fresh volume with `free` bytes can take its control file (header
/// and one record) and one byte of data.
bool volumeCanStart(std::int64_t free, std::int64_t unit);

/// No limit on a volume's data file but the free space.
inline constexpr std::int64_t kAnyFileSize = std::numeric_limits<std::int64_t>::max();

/// Plans the volume that starts with entry `first` (first < entries.size()),
/// with `free` bytes free (counted in whole units here) and allocation unit
/// `unit`, its data file no longer than `largestFile` (above 0: the largest
/// file the medium takes). Requires volumeCanStart(free, unit); the plan then
/// holds at least one piece and never a negative one.
VolumePlan planVolume(const std::vector<BackupEntry>& entries, std::size_t first, std::int64_t free,
                      std::int64_t unit, std::int64_t largestFile = kAnyFileSize);

/// The plan of the volume that starts with entry `first` on a medium that took
/// only `taken` bytes of the data file planned for `free` bytes free (its file
/// system spends units of its own on a file's bookkeeping): the plan for one
/// unit less free, and one less again, while its data file is longer than
/// `taken`. Within each volume the plans' data grows with the free space, so the
/// unit where it stops is found by halving the range. nullopt when no volume
/// that can start (volumeCanStart) has so little data. Requires
/// volumeCanStart(free, unit).
std::optional<VolumePlan> planVolumeWithin(const std::vector<BackupEntry>& entries,
                                           std::size_t first, std::int64_t free, std::int64_t unit,
                                           std::int64_t taken);

/// Records a written volume in the list (the placed bytes leave each entry's
/// remaining bytes and move its offset) and answers the index of the entry that
/// opens the next volume: entries.size() when every file is placed.
std::size_t applyVolume(std::vector<BackupEntry>& entries, const VolumePlan& plan);

/// What the spanning asks of the world for each volume: the backup program
/// answers with the medium and its files, tests with arithmetic.
class VolumeSteps {
public:
    virtual ~VolumeSteps() = default;
    /// The allocation unit (above 0) of volume `volume`, which is in place.
    /// Asked of every volume before its free space: a later medium may be of
    /// another kind than the first.
    virtual std::int64_t allocationUnit(int volume) = 0;
    /// Free bytes of volume `volume`, which is in place.
    virtual std::int64_t freeSpace(int volume) = 0;
    /// The largest file (above 0) the medium of volume `volume` takes.
    virtual std::int64_t largestFile(int volume) = 0;
    /// The plan of a volume whose medium took only the given bytes of the
    /// planned data file (planVolumeWithin); nullopt when none can start.
    using PlanWithin = std::function<std::optional<VolumePlan>(std::int64_t taken)>;
    /// Writes volume `volume` as planned, as far as its medium takes it, and
    /// answers the plan the volume holds: `plan`, or the one `within` gave for
    /// the data the medium took; no piece at all when `within` gave none (the
    /// volume is not written).
    virtual VolumePlan writeVolume(int volume, const VolumePlan& plan,
                                   const PlanWithin& within) = 0;
    /// Asks for volume `volume` (2 and above; volume 1 is in place before the
    /// spanning starts) and prepares it.
    virtual void nextVolume(int volume) = 0;
};

/// How a spanning ended.
enum class SpanEnd {
    Done,           // every file is placed
    VolumeTooSmall, // a volume could not take its control file and one byte
    TooManyVolumes  // the files need a volume above kLastVolume
};

/// Spans `entries` over volumes 1, 2, ...: for each volume its allocation
/// unit and free space, its plan, the written volume, and the question for the
/// next one. Volume kLastVolume + 1 is never asked for. `entries` keeps the
/// placed bytes (applyVolume) of the plans the volumes hold.
SpanEnd spanBackup(std::vector<BackupEntry>& entries, VolumeSteps& steps);

/// A whole backup as arithmetic: files of the given sizes over volumes that
/// each offer `free` bytes in units of `unit` and take files of up to
/// `largestFile` bytes, through spanBackup. Each volume's medium takes at most
/// `takes(data bytes planned)` bytes of its data file (all of them when no
/// function is given). Answers the volumes as they hold their plans, up to the
/// one that could not start.
std::vector<VolumePlan> planBackup(const std::vector<std::int64_t>& sizes, std::int64_t free,
                                   std::int64_t unit,
                                   const std::function<std::int64_t(std::int64_t)>& takes = {},
                                   std::int64_t largestFile = kAnyFileSize);

} // namespace vaultsave
