#include "copie/restore_main.h"

#include "copie/control_record.h"
#include "copie/restore_command_line.h"
#include "copie/restore_job.h"
#include "copie/restore_window_ui.h"
#include "copie/volume_helpers.h"
#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/XbpDialog.h"

void MAIN() {
    rt::PartRef area = rt::AppWindow();
    if (auto dialog = std::dynamic_pointer_cast<rt::XbpDialog>(area))
        area = dialog->drawingArea();
    rt::JobContext privates;
    privates.declare("pr_RecordLength", kRecordLength);
    CREATE_XBP(area);
    RestoreWindowUi ui(area);
    const RestoreCommandLine line = restoreCommandLine(ui);
    Restore_File(ui, line.sourceFolder, line.targetFolder, line.copy2Source);
}
