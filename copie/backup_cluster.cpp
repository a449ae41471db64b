#include "copie/backup_job.h"
#include "copie/volume_helpers.h"
#include "runtime/files/Files.h"

std::int64_t FIND_NUMBERBYTECLUSTER(const std::string& drive) {
    static const char* const kE2 = "Non è possibile scrivere sul supporto di destinazione.";
    static const char* const kE3 =
        "Problemi in scrittura sul supporto di destinazione o supporto pieno.";
    const std::string testFile = drive + "\\RZ01";

    const std::int64_t before = rt::DiskFree(drive);
    if (before < 4096)
        FATAL_ERROR(kE2);
    // A file of that name that is already there belongs to somebody else: it
    // is neither replaced nor erased, and the unit cannot be measured.
    if (rt::File(testFile) || rt::File(testFile, "D"))
        FATAL_ERROR(kE2);
    const int handle = rt::FCreate(testFile);
    if (handle < 0)
        FATAL_ERROR(kE2);
    const bool written = rt::FWrite(handle, "1", 1) == 1;
    if (!rt::FClose(handle) || !written) {
        rt::FErase(testFile);
        FATAL_ERROR(kE3);
    }

    // DiskFree syncs the file system's data first, so the byte is allocated.
    std::int64_t unit = before - rt::DiskFree(drive);
    if (unit <= 0)
        unit = 1024;
    rt::FErase(testFile);
    return unit;
}
