#pragma once
// The modal confirmation box. Button sets, icon styles, default-button codes
// and answers are the Windows message-box codes, so callers can pass them on
// unchanged.
//
// A box is answered by one of three operators, in this order:
//  - the scripted operator (VAULT_OPERATOR, see Operator.h): no window opens;
//  - a person at a display: a QMessageBox modal to its owner (application
//    modal when ownerless);
//  - nobody (no display, or the offscreen platform without a script): the box
//    gets its Escape answer at once and a warning goes to standard error, so
//    nothing ever waits for an answer that cannot come.
// Every box is appended to the transcript (VAULT_TRANSCRIPT) when one is set.

#include <string>
#include <vector>

class QWidget;

namespace rt {

// Button sets.
inline constexpr int MB_OK = 0;
inline constexpr int MB_OKCANCEL = 1;
inline constexpr int MB_ABORTRETRYIGNORE = 2;
inline constexpr int MB_YESNOCANCEL = 3;
inline constexpr int MB_YESNO = 4;
inline constexpr int MB_RETRYCANCEL = 5;

// Icon styles; any other value shows no icon.
inline constexpr int MB_ICONERROR = 16;
inline constexpr int MB_ICONQUESTION = 32;
inline constexpr int MB_ICONWARNING = 48;
inline constexpr int MB_ICONINFORMATION = 64;

// Default-button codes (the first button is the default otherwise).
inline constexpr int MB_DEFBUTTON1 = 0;
inline constexpr int MB_DEFBUTTON2 = 256;
inline constexpr int MB_DEFBUTTON3 = 512;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// One box as asked: the texts and the codes exactly as the caller gave them.
struct BoxRequest {
    std::string text;
    std::string title;
    int buttons = MB_OK;
    int style = 0;
    int defaultButton = MB_DEFBUTTON1;
};

// The answers of a button set in their order on the box (Yes, No, Cancel...).
// A button-set code outside 0..5 shows a single OK button.
std::vector<int> buttonAnswers(int buttons);

// What Escape or closing the box answers: Cancel where the set has it, else
// No, Abort for Abort/Retry/Ignore, OK for an OK box. Never Yes.
int escapeAnswer(int buttons);

// True when Escape and the window's close button answer the box: a set with
// Cancel, and an OK box. A set without Cancel (Yes/No, Abort/Retry/Ignore)
// has no close button and ignores Escape: only a button answers it.
bool escapeCloses(int buttons);

// The answer of the default button: 256 chooses the second button, 512 the
// third; a code naming a button the set does not have chooses the first.
int defaultAnswer(int buttons, int defaultButton);

// The text as the box shows it: "\r\n", "\r" and "\n" are each one line break,
// written "\n".
std::string boxText(const std::string& text);

// Shows the box and waits for the answer (1 OK ... 7 No). `owner` nullptr
// makes an ownerless box.
int ConfirmBox(QWidget* owner, const std::string& text, const std::string& title,
               int buttons = MB_OK, int style = 0, int defaultButton = MB_DEFBUTTON1);
int ConfirmBox(QWidget* owner, const BoxRequest& request);

} // namespace rt
