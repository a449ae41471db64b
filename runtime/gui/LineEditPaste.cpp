#include "runtime/gui/LineEditPaste.h"

#include "runtime/gui/EditKeys.h"
#include "runtime/gui/EditModel.h"
#include "runtime/gui/LineEditMark.h"

#include <QLineEdit>

namespace rt {

bool pasteIntoLineEdit(QLineEdit& edit, EditClipboard& clipboard) {
    if (edit.isReadOnly())
        return false;
    EditModel model(edit.maxLength());
    model.setText(edit.text().toStdString());
    const std::vector<int> mark = lineEditMark(edit);
    model.setMark(mark.at(0), mark.at(1));
    if (!editPaste(model, clipboard, false))
        return false;
    // The edit's own insert replaces its selection as the model did, and
    // keeps the edit's undo.
    const EditModel::Change& change = model.lastChange();
    const std::u32string pasted = model.chars().substr(static_cast<std::size_t>(change.from - 1),
                                                       static_cast<std::size_t>(change.inserted));
    edit.insert(QString::fromUcs4(pasted.data(), static_cast<qsizetype>(pasted.size())));
    return true;
}

} // namespace rt
