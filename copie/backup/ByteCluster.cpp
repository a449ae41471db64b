#include "copie/backup/BackupJob.h"
#include "copie/format/FileHandle.h"
#include "copie/format/PathEntry.h"
#include "runtime/files/Files.h"

#include <cstdio>

namespace vaultsave {

namespace {

constexpr int kLastTestFile = 99;
// The unit assumed when the test file took no measurable space.
constexpr std::int64_t kUnmeasuredUnit = 1024;

constexpr const char* kCannotWrite = "Non è possibile scrivere sul supporto di destinazione.";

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

std::int64_t FIND_NUMBERBYTECLUSTER(copie::JobUi& ui, const std::string& drive,
                                    std::int64_t leastFree) {
    static const char* const kE3 =
        "Problemi in scrittura sul supporto di destinazione o supporto pieno.";

    const std::int64_t before = rt::DiskFree(drive);
    if (before < leastFree)
        ui.fatal(kCannotWrite);
    // A test file of that name that is already there belongs to somebody
    // else (or to a run that was interrupted): it is neither replaced nor
    // erased, and the next free name is used.
    const std::string testFile = clusterTestFile(drive, copie::pathEntryExists);
    if (testFile.empty())
        ui.fatal(kCannotWrite);
    {
        copie::FileHandle handle = copie::FileHandle::create(testFile);
        if (!handle)
            ui.fatal(kCannotWrite);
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

void checkTestFileFits(copie::JobUi& ui, const std::string& drive) {
    const std::string testFile = clusterTestFile(drive, copie::pathEntryExists);
    // The handle is closed at the end of the test, before the erase.
    if (testFile.empty() || !copie::FileHandle::create(testFile))
        ui.fatal(kCannotWrite);
    rt::FErase(testFile);
}

} // namespace vaultsave
