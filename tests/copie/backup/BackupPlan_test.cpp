#include "copie/backup/BackupPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

namespace {

using namespace vaultsave;

// {entry, position, offset, length, remaining}
using Pieces = std::vector<PlannedPiece>;

std::vector<Pieces> piecesOf(const std::vector<VolumePlan>& volumes) {
    std::vector<Pieces> out;
    for (const auto& v : volumes)
        out.push_back(v.pieces);
    return out;
}

} // namespace

TEST(ByteCluster, RoundsStrictlyAboveTheCount) {
    struct Case {
        std::int64_t bytes, unit, expected;
    };
    const Case cases[] = {
        {0, 512, 512},      {1, 512, 512},      {511, 512, 512}, {512, 512, 1024},
        {4095, 4096, 4096}, {4096, 4096, 8192}, {282, 512, 512}, {3000000000LL, 4096, 3000000512LL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BYTECLUSTER(c.bytes, c.unit), c.expected) << c.bytes << " / " << c.unit;
}

TEST(VolumeSpanning, WorkedExamplesGiveThesePiecesPerVolume) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> sizes;
        std::int64_t free, unit;
        std::vector<Pieces> expected;
        std::int64_t largest = kAnyFileSize; // the largest file the medium takes
    };
    const Case cases[] = {
        {"two files, the second cut (1000 + 5000 on 4096 free, unit 512)",
         {1000, 5000},
         4096,
         512,
         {{{0, 0, 0, 1000, 1000}, {1, 1000, 0, 2584, 5000}}, {{1, 0, 2584, 2416, 2416}}}},
        {"exact fill by a file that is not the last: next volume starts with the next file",
         {3584, 10},
         4096,
         512,
         {{{0, 0, 0, 3584, 3584}}, {{1, 0, 0, 10, 10}}}},
        {"the record of the third file grows the control part: a zero-length piece",
         {1000, 24, 100},
         2048,
         512,
         {{{0, 0, 0, 1000, 1000}, {1, 1000, 0, 24, 24}, {2, 1024, 0, 0, 100}},
          {{2, 0, 0, 100, 100}}}},
        {"a piece that would be negative: the file goes whole to the next volume",
         {1000, 535, 100},
         2048,
         512,
         {{{0, 0, 0, 1000, 1000}, {1, 1000, 0, 535, 535}}, {{2, 0, 0, 100, 100}}}},
        {"everything fits on one volume",
         {10, 20, 30},
         1 << 20,
         512,
         {{{0, 0, 0, 10, 10}, {1, 10, 0, 20, 20}, {2, 30, 0, 30, 30}}}},
        {"zero-byte files add a record and no data",
         {0, 100, 0},
         4096,
         512,
         {{{0, 0, 0, 0, 0}, {1, 0, 0, 100, 100}, {2, 100, 0, 0, 0}}}},
        {"three files over two volumes with 4096-byte units",
         {1500, 70000, 5},
         40960,
         4096,
         {{{0, 0, 0, 1500, 1500}, {1, 1500, 0, 35364, 70000}},
          {{1, 0, 35364, 34636, 34636}, {2, 34636, 0, 5, 5}}}},
        {"free space that is not a whole number of units counts only whole units",
         {5000},
         10000,
         4096,
         {{{0, 0, 0, 4096, 5000}}, {{0, 0, 4096, 904, 904}}}},
        {"one file over three volumes",
         {9000},
         4096,
         512,
         {{{0, 0, 0, 3584, 9000}}, {{0, 0, 3584, 3584, 5416}}, {{0, 0, 7168, 1832, 1832}}}},
        // A medium whose file system takes no file above a size (FAT): each
        // data file is planned within it, however much room is free.
        {"one file over three volumes of ample room, files of 4000 bytes at the most",
         {9000},
         1 << 20,
         512,
         {{{0, 0, 0, 4000, 9000}}, {{0, 0, 4000, 4000, 5000}}, {{0, 0, 8000, 1000, 1000}}},
         4000},
        {"files that fill the largest file exactly: the next opens the next volume",
         {1000, 3000, 10},
         1 << 20,
         512,
         {{{0, 0, 0, 1000, 1000}, {1, 1000, 0, 3000, 3000}, {2, 4000, 0, 0, 10}},
          {{2, 0, 0, 10, 10}}},
         4000},
        {"the free space is the tighter bound",
         {5000},
         4096,
         512,
         {{{0, 0, 0, 3584, 5000}}, {{0, 0, 3584, 1416, 1416}}},
         4000},
        {"files of one byte at the most",
         {2},
         1 << 20,
         512,
         {{{0, 0, 0, 1, 2}}, {{0, 0, 1, 1, 1}}},
         1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(piecesOf(planBackup(c.sizes, c.free, c.unit, {}, c.largest)), c.expected)
            << c.what;
}

// At the FAT bound (4 GiB - 1), with free space counted in 64 bits.
TEST(VolumeSpanning, ADataFileStopsAtTheLargestFileOfAFatMedium) {
    const std::int64_t fat = 0xFFFFFFFFLL;
    const auto volumes = planBackup({std::int64_t{5} << 30}, std::int64_t{7} << 30, 32768, {}, fat);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].dataBytes(), fat);
    EXPECT_EQ(volumes[1].dataBytes(), (std::int64_t{5} << 30) - fat);
}

TEST(VolumeSpanning, AFreshVolumeMustTakeItsControlFileAndOneByte) {
    EXPECT_FALSE(volumeCanStart(1023, 512));
    EXPECT_TRUE(volumeCanStart(1024, 512));
    EXPECT_FALSE(volumeCanStart(0, 512));
    EXPECT_FALSE(volumeCanStart(-4096, 512));
    // 282 bytes of control file need one unit, the byte of data another.
    EXPECT_FALSE(volumeCanStart(8191, 4096));
    EXPECT_TRUE(volumeCanStart(8192, 4096));
    EXPECT_TRUE(planBackup({10}, 1023, 512).empty());
    // With the least usable space every volume still carries one unit of data.
    const auto volumes = planBackup({1536}, 1024, 512);
    ASSERT_EQ(volumes.size(), 3u);
    for (const auto& v : volumes)
        EXPECT_GE(v.dataBytes(), 1);
}

// A medium that took only part of a volume's planned data (its file system
// spends units on the file's bookkeeping): the volume is planned again with
// fewer whole units free, as large as the data taken allows. Its data is
// the head of the data already written for the first plan.
TEST(VolumeSpanning, APlanWithinWhatTheMediumTookIsTheLargestThatFits) {
    // {entry, position, offset, length, remaining}
    const struct {
        std::vector<std::int64_t> sizes;
        std::int64_t free, unit, taken;
        std::optional<Pieces> expected;
    } cases[] = {
        // Planned: A 1000 and 2584 of B, 3584 bytes.
        {{1000, 5000}, 4096, 512, 3583, Pieces{{0, 0, 0, 1000, 1000}, {1, 1000, 0, 2072, 5000}}},
        {{1000, 5000}, 4096, 512, 3072, Pieces{{0, 0, 0, 1000, 1000}, {1, 1000, 0, 2072, 5000}}},
        {{1000, 5000}, 4096, 512, 3071, Pieces{{0, 0, 0, 1000, 1000}, {1, 1000, 0, 1560, 5000}}},
        // B's record goes with the last of B's piece: A alone, cut.
        {{1000, 5000}, 4096, 512, 1023, Pieces{{0, 0, 0, 512, 1000}}},
        // Less than the least volume holds.
        {{1000, 5000}, 4096, 512, 511, std::nullopt},
        // The plan that did not fit was already the least volume.
        {{1000, 5000}, 1024, 512, 100, std::nullopt},
        // 4096-byte units: one unit less of data for an extent block.
        {{70000}, 40960, 4096, 32768, Pieces{{0, 0, 0, 32768, 70000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken);
        std::vector<BackupEntry> entries;
        for (const auto size : c.sizes)
            entries.push_back({"F", size, size, 0, {}});
        const auto plan = planVolumeWithin(entries, 0, c.free, c.unit, c.taken);
        ASSERT_EQ(plan.has_value(), c.expected.has_value());
        if (plan) {
            EXPECT_EQ(plan->pieces, *c.expected);
        }
    }
}

// Random volumes and what their media took of them: the plan within it
// holds no more data than was taken, begins as the first plan did (only its
// last piece shorter, or pieces fewer), and no plan for fewer whole units of
// free space holds more of what was taken.
TEST(VolumeSpanning, RandomPlansWithinWhatTheMediumTookAreTheLargestHeadsThatFit) {
    std::mt19937 rng(4711);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::int64_t unit = std::int64_t{512} << (rng() % 4);
        const std::int64_t free = static_cast<std::int64_t>(rng() % 60000) + 2 * unit;
        std::vector<BackupEntry> entries;
        for (auto files = rng() % 8 + 1; files > 0; --files) {
            const auto size =
                static_cast<std::int64_t>(rng() % 3 == 0 ? rng() % 600 : rng() % 20000);
            entries.push_back({"F", size, size, 0, {}});
        }
        if (!volumeCanStart(free, unit))
            continue;
        const VolumePlan planned = planVolume(entries, 0, free, unit);
        if (planned.dataBytes() == 0)
            continue;
        const auto taken =
            static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(planned.dataBytes()));
        const auto within = planVolumeWithin(entries, 0, free, unit, taken);
        std::int64_t best = -1;
        for (std::int64_t units = 1; units < free / unit; ++units)
            if (volumeCanStart(units * unit, unit))
                if (const auto d = planVolume(entries, 0, units * unit, unit).dataBytes();
                    d <= taken)
                    best = std::max(best, d);
        if (!within) {
            EXPECT_EQ(best, -1);
            continue;
        }
        EXPECT_EQ(within->dataBytes(), best);
        ASSERT_FALSE(within->pieces.empty());
        ASSERT_LE(within->pieces.size(), planned.pieces.size());
        for (std::size_t k = 0; k + 1 < within->pieces.size(); ++k)
            EXPECT_EQ(within->pieces[k], planned.pieces[k]);
        const PlannedPiece& last = within->pieces.back();
        const PlannedPiece& same = planned.pieces[within->pieces.size() - 1];
        EXPECT_EQ(last.entry, same.entry);
        EXPECT_EQ(last.position, same.position);
        EXPECT_EQ(last.offset, same.offset);
        EXPECT_LE(last.length, same.length);
    }
}

// Random backups: every volume stays within its free space as the file
// system allocates it, pieces are never negative, only a volume's last piece
// can be partial, and each file's pieces put together give the whole file;
// also where each medium takes less data than planned, and every volume holds
// the plan made within what it took.
TEST(VolumeSpanning, RandomBackupsFitTheirVolumesAndReassembleWhole) {
    std::mt19937 rng(12345);
    int shrunk = 0;
    for (int round = 0; round < 800; ++round) {
        const std::int64_t unit = std::int64_t{512} << (rng() % 4);
        const std::int64_t free = static_cast<std::int64_t>(rng() % 40000) + 1024;
        const int files = static_cast<int>(rng() % 12) + 1;
        std::vector<std::int64_t> sizes;
        for (int f = 0; f < files; ++f) {
            const auto kind = rng() % 4;
            sizes.push_back(static_cast<std::int64_t>(kind == 0   ? 0
                                                      : kind == 1 ? rng() % 600
                                                                  : rng() % 60000));
        }
        if (!volumeCanStart(free, unit))
            continue;
        // Odd rounds: media that spend a unit on every sixteen of data. One
        // round in four: media that take no file above a random size.
        const auto takes = [unit, &shrunk](std::int64_t data) {
            const std::int64_t spent = data / (16 * unit) * unit;
            shrunk += spent > 0 ? 1 : 0;
            return data - spent;
        };
        const std::int64_t largest =
            round % 4 >= 2 ? static_cast<std::int64_t>(rng() % 30000) + 1 : kAnyFileSize;
        const auto volumes = round % 2 == 0 ? planBackup(sizes, free, unit, {}, largest)
                                            : planBackup(sizes, free, unit, takes, largest);
        std::vector<std::int64_t> placed(sizes.size(), 0);
        std::vector<bool> seen(sizes.size(), false);
        for (const auto& v : volumes) {
            ASSERT_FALSE(v.pieces.empty());
            std::int64_t position = 0;
            for (std::size_t k = 0; k < v.pieces.size(); ++k) {
                const auto& p = v.pieces[k];
                ASSERT_GE(p.length, 0);
                ASSERT_LE(p.length, p.remaining);
                ASSERT_EQ(p.position, position);
                ASSERT_EQ(p.offset, placed[p.entry]);
                ASSERT_EQ(p.remaining, sizes[p.entry] - placed[p.entry]);
                if (k + 1 < v.pieces.size()) {
                    ASSERT_EQ(p.length, p.remaining) << "only the last piece may be cut";
                }
                position += p.length;
                placed[p.entry] += p.length;
                seen[p.entry] = true;
            }
            const auto records = static_cast<std::int64_t>(v.pieces.size()) + 1;
            const auto roundUp = [unit](std::int64_t n) { return (n + unit - 1) / unit * unit; };
            ASSERT_LE(roundUp(v.dataBytes()) + roundUp(records * 141), free / unit * unit)
                << "round " << round;
            ASSERT_LE(v.dataBytes(), largest) << "round " << round;
        }
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_EQ(placed[i], sizes[i]) << "round " << round << " file " << i;
            EXPECT_TRUE(seen[i]);
        }
    }
    EXPECT_GT(shrunk, 100) << "volumes planned again";
}

namespace {

// Volume 1 offers one free space and unit, every later volume others; the
// steps are recorded as the backup program would meet them.
class ScriptedVolumes : public VolumeSteps {
public:
    ScriptedVolumes(std::int64_t first, std::int64_t later, std::int64_t firstUnit = 512,
                    std::int64_t laterUnit = 512)
        : first_(first), later_(later), firstUnit_(firstUnit), laterUnit_(laterUnit) {}
    std::int64_t allocationUnit(int volume) override {
        events.push_back("unit " + std::to_string(volume));
        return volume == 1 ? firstUnit_ : laterUnit_;
    }
    std::int64_t freeSpace(int volume) override {
        events.push_back("free " + std::to_string(volume));
        return volume == 1 ? first_ : later_;
    }
    std::int64_t largestFile(int) override { return kAnyFileSize; }
    VolumePlan writeVolume(int volume, const VolumePlan& plan, const PlanWithin&) override {
        written.push_back(volume);
        plans.push_back(plan);
        data += plan.dataBytes();
        return plan;
    }
    void nextVolume(int volume) override { asked.push_back(volume); }

    std::vector<std::string> events;
    std::vector<int> written;
    std::vector<int> asked;
    std::vector<VolumePlan> plans;
    std::int64_t data = 0;

private:
    std::int64_t first_, later_, firstUnit_, laterUnit_;
};

} // namespace

TEST(VolumeSpanning, VolumeOneThousandIsNeverAskedFor) {
    // Volume 1 (4096 bytes) takes 3584 bytes of data, each further volume of
    // 1024 bytes 512: what 999 volumes hold ends the backup on volume 999; one
    // byte more needs volume 1000, which is never asked for.
    const std::int64_t fits = 3584 + 998 * 512;
    for (const std::int64_t extra : {0, 1}) {
        std::vector<BackupEntry> entries{{"A.DBF", fits + extra, fits + extra, 0, {}}};
        ScriptedVolumes volumes(4096, 1024);
        const SpanEnd end = spanBackup(entries, volumes);
        EXPECT_EQ(end, extra == 0 ? SpanEnd::Done : SpanEnd::TooManyVolumes);
        ASSERT_EQ(volumes.written.size(), 999u);
        EXPECT_EQ(volumes.written.back(), 999);
        ASSERT_EQ(volumes.asked.size(), 998u);
        EXPECT_EQ(volumes.asked.front(), 2);
        EXPECT_EQ(volumes.asked.back(), 999);
        EXPECT_EQ(volumes.data, fits);
        EXPECT_EQ(entries[0].remaining, extra);
    }
}

TEST(VolumeSpanning, AVolumeTooSmallStopsBeforeItIsWritten) {
    std::vector<BackupEntry> entries{{"A.DBF", 5000, 5000, 0, {}}};
    ScriptedVolumes volumes(4096, 512);
    EXPECT_EQ(spanBackup(entries, volumes), SpanEnd::VolumeTooSmall);
    EXPECT_EQ(volumes.written, (std::vector<int>{1}));
    EXPECT_EQ(volumes.asked, (std::vector<int>{2}));
    EXPECT_EQ(volumes.events, (std::vector<std::string>{"unit 1", "free 1", "unit 2", "free 2"}));
}

// Media of different kinds: each volume is planned in its own unit, so that
// its control and data files, rounded up to that unit, stay within its free
// space, whichever of the two units is the larger.
TEST(VolumeSpanning, EachVolumeIsPlannedInItsOwnUnit) {
    const struct {
        std::int64_t firstUnit, laterUnit;
    } cases[] = {{512, 4096}, {4096, 512}, {512, 512}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstUnit) + " then " + std::to_string(c.laterUnit));
        std::vector<BackupEntry> entries{{"A.DBF", 5000, 5000, 0, {}},
                                         {"B.DBF", 9000, 9000, 0, {}},
                                         {"C.DBF", 9000, 9000, 0, {}}};
        ScriptedVolumes volumes(8192, 16384, c.firstUnit, c.laterUnit);
        ASSERT_EQ(spanBackup(entries, volumes), SpanEnd::Done);
        EXPECT_EQ(volumes.data, 23000);
        ASSERT_GE(volumes.plans.size(), 2u);
        for (std::size_t v = 0; v < volumes.plans.size(); ++v) {
            const std::int64_t unit = v == 0 ? c.firstUnit : c.laterUnit;
            const std::int64_t free = v == 0 ? 8192 : 16384;
            const auto roundUp = [unit](std::int64_t n) { return (n + unit - 1) / unit * unit; };
            const auto records = static_cast<std::int64_t>(volumes.plans[v].pieces.size()) + 1;
            EXPECT_LE(roundUp(volumes.plans[v].dataBytes()) + roundUp(records * 141), free)
                << "volume " << v + 1;
        }
    }
}

// Free space and units at the ends of the 64-bit range (a drive entry or a
// file system reporting absurd sizes): the plan's sums never overflow, so the
// answers stay the ones of exact arithmetic.
TEST(VolumeSpanning, ArithmeticAtTheEndsOfTheRangeDoesNotOverflow) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t free, unit;
        bool canStart;
    } cases[] = {
        {kMax, std::int64_t{1} << 62, false}, // two units of 2^62 are more than kMax
        {kMax, std::int64_t{1} << 61, true},
        {kMax, kMax, false},
        {kMax, 512, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(volumeCanStart(c.free, c.unit), c.canStart);
        EXPECT_GE(BYTECLUSTER(kMax - 1, c.unit), kMax - c.unit);
        if (!c.canStart)
            continue;
        const std::vector<BackupEntry> entries{{"A.DBF", 5000, 5000, 0, {}},
                                               {"B.DBF", kMax / 2, kMax / 2, 0, {}},
                                               {"C.DBF", kMax / 2, kMax / 2, 0, {}}};
        const VolumePlan plan = planVolume(entries, 0, c.free, c.unit);
        ASSERT_FALSE(plan.pieces.empty());
        for (const auto& p : plan.pieces) {
            EXPECT_GE(p.length, 0);
            EXPECT_LE(p.length, p.remaining);
        }
    }
}
