#pragma once
// Program start shared by both programs: the set-up procedure that opens the
// main window, and the start-up sequence around a program's MAIN.

#include <functional>
#include <string>

namespace copie {

/// Set-up procedure run before MAIN: declares the PUBLIC display settings and
/// colours (p_RappWin, p_FontPushBt, p_FontScreen, p_FontBrowse, p_FontMessage,
/// p_ColFGInput, p_ColBGInput, p_ColBGVideo, p_ColFGVideo, p_ColBGDisableInput,
/// p_ColFGDisableInput, p_ColBGMess, p_ColFGMess), creates the 750 x 160 main
/// window (a MyDialog centred on the desktop, icon 500, task-list entry, the
/// given title, drawing area {217, 193, 150}) that keeps the focused control
/// while it is inactive, makes it the application window, shows it, gives it
/// the focus and declares p_MainWindow and p_MainDrwArea.
void APPSYS(const std::string& title);

/// Published beside APPSYS and MAIN; does nothing.
void APPQUIT();

/// Runs a program: makes the GUI application, then the runtime's start-up
/// sequence (default error set-up, APPSYS(title), `main`, default exit) with
/// the command line of argv. Answers the process exit code (0 when `main`
/// returns, 2 after EXIT_PROGRAM, 1 after an unhandled runtime error); a stop
/// signal ends the process by that signal (rt::StopSignals). Without
/// a display (or with a DISPLAY whose X server does not answer) and without a
/// scripted operator, or with a VAULT_PAUSE_SCALE that is no pause factor, it
/// says so on standard error and answers 2 before touching any file and
/// before the GUI library starts (rt::PlatformChoice). Call it from the program's main():
///   return copie::runVolumeProgram(argc, argv, vaultsave::kBackupTitle, vaultsave::MAIN);
int runVolumeProgram(int argc, char** argv, const std::string& title,
                     const std::function<void()>& main);

} // namespace copie
