#include "copie/ReasonLine.h"
#include "copie/backup/BackupJob.h"
#include "copie/backup/RootTestFile.h"
#include "runtime/files/Files.h"

namespace vaultsave {

namespace {

// The unit assumed when the test file took no measurable space.
constexpr std::int64_t kUnmeasuredUnit = 1024;

} // namespace

std::int64_t FIND_NUMBERBYTECLUSTER(copie::JobUi& ui, const std::string& drive,
                                    std::int64_t leastFree) {
    // Made empty first, which takes no room: the test files of stopped runs
    // it erases are gone from the free space the byte is measured against.
    RootTestFile testFile(ui, drive);
    const std::int64_t before = rt::DiskFree(drive);
    if (before < leastFree) {
        copie::tellWhy(copie::whyNoRoomForVolumeOne(drive, before, leastFree, rt::FError()));
        ui.fatal("Non è possibile scrivere sul supporto di destinazione.");
    }
    if (!testFile.writeTestByte())
        ui.fatal("Problemi in scrittura sul supporto di destinazione o supporto pieno.");
    // DiskFree syncs the file system's data first, so the byte is allocated.
    const std::int64_t unit = before - rt::DiskFree(drive);
    return unit > 0 ? unit : kUnmeasuredUnit;
}

} // namespace vaultsave
