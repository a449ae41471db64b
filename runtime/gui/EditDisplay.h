#pragma once
// Showing an EditModel in a Qt edit widget, and mapping widget positions back
// to model positions (layer-internal). The widgets only display: every change
// of text and mark is made on the model and then shown here.
//
// A character kept for a byte that is not valid UTF-8 is shown as U+FFFD. In
// a multi-line display the "\r" of a "\r\n" break is not shown.

#include "runtime/gui/EditModel.h"

#include <QString>

#include <string_view>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace rt {

QString editDisplayText(std::u32string_view chars, bool multiLine);
// The display (UTF-16) index of model position pos (1-based), and back.
int editDisplayIndex(std::u32string_view chars, int pos, bool multiLine);
int editModelPos(std::u32string_view chars, int index, bool multiLine);

// Shows text and mark (the caret at the mark's caret end). The widget keeps
// the revision of the text it shows: the same revision changes only the mark,
// the next one after an edit is applied to the widget as that edit (the
// widget's own text is never set again for a typed key), anything else sets
// the whole text.
void showEditModel(QLineEdit& edit, const EditModel& model);
void showEditModel(QPlainTextEdit& edit, const EditModel& model);
// The widget's text is to be set whole at the next showEditModel.
void forgetShownText(QWidget& edit);

} // namespace rt
