#pragma once
// The window of a confirmation box: a QMessageBox built from a BoxRequest.
// ConfirmBox uses it when a person answers; tests drive it directly.

#include "runtime/gui/MessageBox.h"

#include <QString>

#include <memory>

class QMessageBox;

namespace rt {

// Builds the box (not shown): plain text (no markup is interpreted), the
// icon of the style, the buttons of the set in their Windows order labelled
// in Italian and without icons, the default button. A set with Cancel and an
// OK box answer Escape and closing with escapeAnswer(); a set without Cancel
// ignores Escape and close requests (escapeCloses()) and offers no close: it
// asks the window manager for no title bar and shows its title in a line of
// its own (the child named kOwnTitleName) inside a frame line of its own.
// Once shown the box is at least messageBoxTitleWidth() wide.
std::unique_ptr<QMessageBox> makeMessageBoxDialog(QWidget* owner, const BoxRequest& request);

// The object name of the title line a box without a close shows.
inline constexpr const char* kOwnTitleName = "vault_box_title";

// The label of the button that gives `answer`: "&Sì", "&No", "OK", "Annulla",
// "Riprova", "Ignora", "Interrompi" (the texts of Qt's Italian translation;
// "&" marks the key that presses the button).
QString messageBoxButtonText(int answer);

// The width a box needs so that the window manager's title bar shows `title`
// whole: the title in the bold title font plus room for the bar's icon and
// buttons.
int messageBoxTitleWidth(const QString& title);

// The answer code a finished box carries (escapeAnswer() when no button was
// clicked).
int messageBoxDialogAnswer(const QMessageBox& box, int buttons);

// Builds, runs modally and answers; the screen is updated at once where the
// box was.
int runMessageBoxDialog(QWidget* owner, const BoxRequest& request);

} // namespace rt
