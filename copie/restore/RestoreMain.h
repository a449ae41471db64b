#pragma once
// The restore program's MAIN.

namespace vaultload {

// The restore program's window title.
inline constexpr const char* kRestoreTitle = "Ripristino copie di sicurezza archivi";

// The program's MAIN: declares pr_RecordLength (141), builds the progress
// area in the application window's drawing area, checks the command line and
// runs Restore_File.
void MAIN();

} // namespace vaultload
