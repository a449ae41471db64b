#pragma once
// The kinds of column the library's browse recognises. Check and radio
// columns are recognised by class name (XbpCheckCol, XbpRadioCol or a class
// derived from them) and reached by late-bound sends (changeState,
// settingState); an editing column is one that carries an in-cell editor
// (the member swGetting of the applications' classes): here, a column that
// also derives from EditingColumn. refreshFoot is sent to a column that
// answers hasMethod("refreshFoot").

#include "controls/browse/BrowseKeyRules.h"
#include "runtime/gui/XbpColumn.h"

namespace controls {

class EditingColumn {
public:
    virtual ~EditingColumn() = default;
    // True while the in-cell editor is open.
    virtual bool active() const = 0;
    // Closes the editor.
    virtual void killRead() = 0;
};

ColumnKinds columnKinds(const rt::XbpColumn& column);
EditingColumn* editingColumn(const std::shared_ptr<rt::XbpColumn>& column);

} // namespace controls
