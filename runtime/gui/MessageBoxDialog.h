#pragma once
// The window of a confirmation box: a QMessageBox built from a BoxRequest.
// ConfirmBox uses it when a person answers; tests drive it directly.

#include "runtime/gui/MessageBox.h"

#include <memory>

class QMessageBox;

namespace rt {

// Builds the box (not shown): plain text (no markup is interpreted), the
// icon of the style, the buttons of the set in their Windows order, the
// default button, and Escape / closing bound to escapeAnswer().
std::unique_ptr<QMessageBox> makeMessageBoxDialog(QWidget* owner, const BoxRequest& request);

// The answer code a finished box carries (escapeAnswer() when no button was
// clicked).
int messageBoxDialogAnswer(const QMessageBox& box, int buttons);

// Builds, runs modally and answers.
int runMessageBoxDialog(QWidget* owner, const BoxRequest& request);

} // namespace rt
