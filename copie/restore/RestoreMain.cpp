#include "copie/restore/RestoreMain.h"

#include "copie/ProgressArea.h"
#include "copie/WindowJobUi.h"
#include "copie/format/ControlRecord.h"
#include "copie/restore/RestoreCommandLine.h"
#include "copie/restore/RestoreJob.h"
#include "runtime/core/Settings.h"

#include <chrono>

namespace vaultload {

void MAIN() {
    const rt::PartRef area = copie::applicationDrawingArea();
    rt::JobContext privates;
    privates.declare("pr_RecordLength", copie::kRecordLength);
    copie::CREATE_XBP(area);
    copie::WindowJobUi ui(area, std::chrono::steady_clock::now);
    RestoreCommandLine line = restoreCommandLine(ui);
    Restore_File(ui, line.sourceFolder, line.targetFolder, line.copy2Source,
                 std::move(line.target));
}

} // namespace vaultload
