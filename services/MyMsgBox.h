#pragma once
// The message box of the programs: every error, request and question.

#include <optional>
#include <string>

namespace services {

// The default title of the boxes.
inline constexpr const char* kMsgBoxDefaultTitle = "Avviso di Vessimo per Windows";

// Shows a modal confirmation box and answers the Windows result code
// (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No).
//
//  - text: "|" is a line break ("||" an empty line);
//  - buttons: the Windows button set (0 OK, 1 OK/Cancel, 2 Abort/Retry/
//    Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel);
//  - style: the icon (16 error, 32 question, 48 warning, 64 information),
//    which also chooses the event sound looked up for the box;
//  - defaultButton: handed on to the box unchanged;
//  - title: nothing gives kMsgBoxDefaultTitle; a given title, an empty one
//    included, is used unchanged.
//
// Before the box: the focused part is sent stopCount when it has that
// method; the application's dialog (the application window, or the dialog
// whose drawing area it is) is disabled; the default beep sounds when the
// current user has no event sound for the style. The box's owner is the
// PUBLIC p_MainWindow; an ownerless box when it is not declared or not a
// created window. After the box, on every path, the dialog is enabled again;
// when the box was answered its drawing area becomes the application window.
int MY_MSGBOX(const std::string& text, int buttons = 0, int style = 0, int defaultButton = 0,
              const std::optional<std::string>& title = std::nullopt);

} // namespace services
