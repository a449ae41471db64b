#include "copie/backup/BackupPlan.h"

#include "copie/format/ControlRecord.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vaultsave {

using copie::kRecordLength;

std::int64_t VolumePlan::dataBytes() const {
    std::int64_t sum = 0;
    for (const auto& p : pieces)
        sum += p.length;
    return sum;
}

namespace {

// Sums of byte counts in a range no count can leave: a volume's free space
// and unit can be as large as a 64-bit count (a file system that says so).
using Wide = __int128;

constexpr std::int64_t kSaturated = std::numeric_limits<std::int64_t>::max();

// BYTECLUSTER without a bound.
Wide clusters(Wide bytes, std::int64_t unit) {
    if (bytes < 0)
        return unit;
    return (bytes / unit + 1) * unit;
}

} // namespace

std::int64_t BYTECLUSTER(std::int64_t bytes, std::int64_t unit) {
    const Wide exact = clusters(bytes, unit);
    return exact > kSaturated ? kSaturated : static_cast<std::int64_t>(exact);
}

std::int64_t wholeUnits(std::int64_t free, std::int64_t unit) {
    if (free <= 0)
        return 0;
    return free / unit * unit;
}

bool volumeCanStart(std::int64_t free, std::int64_t unit) {
    return wholeUnits(free, unit) >= clusters(2 * kRecordLength, unit) + clusters(1, unit);
}

VolumePlan planVolume(const std::vector<BackupEntry>& entries, std::size_t first, std::int64_t free,
                      std::int64_t unit, std::int64_t largestFile) {
    free = wholeUnits(free, unit);
    VolumePlan plan;
    Wide running = 0;
    for (std::size_t i = first; i < entries.size(); ++i) {
        running += entries[i].remaining;
        const std::int64_t records = static_cast<std::int64_t>(i - first) + 2;
        const Wide control = clusters(records * kRecordLength, unit);
        const bool fits = clusters(running, unit) + control <= free && running <= largestFile;
        const bool last = i + 1 == entries.size();
        // Every entry before this one fitted: its position lies within `free`
        // and within the largest file.
        const auto position = static_cast<std::int64_t>(running - entries[i].remaining);
        if (fits && !last) {
            plan.pieces.push_back(
                {i, position, entries[i].offset, entries[i].remaining, entries[i].remaining});
            continue;
        }
        const Wide room = std::min<Wide>(free - control, largestFile);
        const auto length =
            fits ? entries[i].remaining : static_cast<std::int64_t>(room - position);
        // A negative piece: the entry's own record costs one more unit of control
        // file than the volume has left; the entry goes whole to the next volume.
        if (length >= 0)
            plan.pieces.push_back({i, position, entries[i].offset, length, entries[i].remaining});
        break;
    }
    return plan;
}

std::optional<VolumePlan> planVolumeWithin(const std::vector<BackupEntry>& entries,
                                           std::size_t first, std::int64_t free, std::int64_t unit,
                                           std::int64_t taken) {
    const auto planned = [&](std::int64_t units) {
        return planVolume(entries, first, units * unit, unit);
    };
    // The least volume that can start (volumeCanStart): the control file's
    // header and one record, one unit of data. The whole free space is the
    // plan that did not fit.
    std::int64_t fits = static_cast<std::int64_t>(clusters(2 * kRecordLength, unit) / unit) + 1;
    std::int64_t overflows = wholeUnits(free, unit) / unit;
    if (fits >= overflows)
        return std::nullopt;
    VolumePlan plan = planned(fits);
    if (plan.dataBytes() > taken)
        return std::nullopt;
    while (overflows - fits > 1) {
        const std::int64_t units = fits + (overflows - fits) / 2;
        VolumePlan tried = planned(units);
        if (tried.dataBytes() <= taken) {
            fits = units;
            plan = std::move(tried);
        } else {
            overflows = units;
        }
    }
    return plan;
}

std::size_t applyVolume(std::vector<BackupEntry>& entries, const VolumePlan& plan) {
    std::size_t next = entries.size();
    for (const auto& p : plan.pieces) {
        BackupEntry& e = entries[p.entry];
        e.offset += p.length;
        e.remaining -= p.length;
        next = e.remaining > 0 ? p.entry : p.entry + 1;
    }
    return next;
}

SpanEnd spanBackup(std::vector<BackupEntry>& entries, VolumeSteps& steps) {
    std::size_t first = 0;
    for (int volume = 1; first < entries.size();) {
        const std::int64_t unit = steps.allocationUnit(volume);
        const std::int64_t free = steps.freeSpace(volume);
        if (!volumeCanStart(free, unit))
            return SpanEnd::VolumeTooSmall;
        const std::int64_t largest = steps.largestFile(volume);
        const VolumePlan written = steps.writeVolume(
            volume, planVolume(entries, first, free, unit, largest), [&](std::int64_t taken) {
                // Within the bytes taken, and so within the largest file.
                return planVolumeWithin(entries, first, free, unit, taken);
            });
        if (written.pieces.empty())
            return SpanEnd::VolumeTooSmall;
        first = applyVolume(entries, written);
        if (first >= entries.size())
            break;
        if (++volume > kLastVolume)
            return SpanEnd::TooManyVolumes;
        steps.nextVolume(volume);
    }
    return SpanEnd::Done;
}

namespace {

// Every volume offers the same free space in the same unit and takes the data
// `takes` says of a planned data file; the plans the volumes hold are kept.
class ArithmeticSteps : public VolumeSteps {
public:
    ArithmeticSteps(std::int64_t free, std::int64_t unit,
                    std::function<std::int64_t(std::int64_t)> takes, std::int64_t largestFile)
        : free_(free), unit_(unit), takes_(std::move(takes)), largestFile_(largestFile) {}
    std::int64_t allocationUnit(int) override { return unit_; }
    std::int64_t freeSpace(int) override { return free_; }
    std::int64_t largestFile(int) override { return largestFile_; }
    VolumePlan writeVolume(int, const VolumePlan& plan, const PlanWithin& within) override {
        const std::int64_t taken = takes_ ? takes_(plan.dataBytes()) : plan.dataBytes();
        if (taken >= plan.dataBytes())
            return volumes.emplace_back(plan);
        auto held = within(taken);
        if (!held)
            return {};
        return volumes.emplace_back(std::move(*held));
    }
    void nextVolume(int) override {}
    std::vector<VolumePlan> volumes;

private:
    std::int64_t free_;
    std::int64_t unit_;
    std::function<std::int64_t(std::int64_t)> takes_;
    std::int64_t largestFile_;
};

} // namespace

std::vector<VolumePlan> planBackup(const std::vector<std::int64_t>& sizes, std::int64_t free,
                                   std::int64_t unit,
                                   const std::function<std::int64_t(std::int64_t)>& takes,
                                   std::int64_t largestFile) {
    std::vector<BackupEntry> entries;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        entries.push_back({"F" + std::to_string(i + 1), sizes[i], sizes[i], 0, {}});
    ArithmeticSteps steps(free, unit, takes, largestFile);
    spanBackup(entries, steps);
    return steps.volumes;
}

} // namespace vaultsave
