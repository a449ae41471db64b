#pragma once
// The library's list box: the runtime's list box with the corner it ends at.

#include "runtime/gui/XbpListBox.h"

namespace controls {

class MyListBox : public rt::XbpListBox {
    RT_PART_CLASS(MyListBox, rt::XbpListBox)

public:
    // The top right corner in the parent's coordinates: position plus size.
    rt::Point endXbp() const;
};

} // namespace controls
