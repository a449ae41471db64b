#include "copie/backup/BackupJob.h"
#include "copie/format/FileHandle.h"
#include "copie/format/PathEntry.h"
#include "runtime/files/Files.h"

#include <cstdio>

namespace vaultsave {

namespace {

constexpr int kLastTestFile = 99;
// Free bytes a destination needs before its allocation unit is measured.
constexpr std::int64_t kLeastFreeToMeasure = 4096;
// The unit assumed when the test file took no measurable space.
constexpr std::int64_t kUnmeasuredUnit = 1024;

} // namespace

std::string clusterTestFile(const std::string& drive,
                            const std::function<bool(const std::string&)>& exists) {
    for (int n = 1; n <= kLastTestFile; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "RZ%02d", n);
        const std::string path = drive + "\\" + name;
        if (!exists(path))
            return path;
    }
    return {};
}

std::int64_t FIND_NUMBERBYTECLUSTER(copie::JobUi& ui, const std::string& drive) {
    static const char* const kE2 = "Non è possibile scrivere sul supporto di destinazione.";
    static const char* const kE3 =
        "Problemi in scrittura sul supporto di destinazione o supporto pieno.";

    const std::int64_t before = rt::DiskFree(drive);
    if (before < kLeastFreeToMeasure)
        ui.fatal(kE2);
    // A test file of that name that is already there belongs to somebody
    // else (or to a run that was interrupted): it is neither replaced nor
    // erased, and the next free name is used.
    const std::string testFile = clusterTestFile(drive, copie::pathEntryExists);
    if (testFile.empty())
        ui.fatal(kE2);
    {
        copie::FileHandle handle = copie::FileHandle::create(testFile);
        if (!handle)
            ui.fatal(kE2);
        const bool written = rt::FWrite(handle.get(), "1", 1) == 1;
        if (!handle.close() || !written) {
            rt::FErase(testFile);
            ui.fatal(kE3);
        }
    }

    // DiskFree syncs the file system's data first, so the byte is allocated.
    std::int64_t unit = before - rt::DiskFree(drive);
    if (unit <= 0)
        unit = kUnmeasuredUnit;
    rt::FErase(testFile);
    return unit;
}

} // namespace vaultsave
