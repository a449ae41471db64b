#include "controls/browse/BrowseColumnKinds.h"

namespace controls {

ColumnKinds columnKinds(const rt::XbpColumn& column) {
    return {column.isDerivedFrom("XbpCheckCol"), column.isDerivedFrom("XbpRadioCol"),
            dynamic_cast<const EditingColumn*>(&column) != nullptr};
}

EditingColumn* editingColumn(const std::shared_ptr<rt::XbpColumn>& column) {
    return dynamic_cast<EditingColumn*>(column.get());
}

} // namespace controls
