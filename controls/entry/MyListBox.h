#pragma once
// The library's list box: the runtime's list box with the corner it ends at.

#include "runtime/gui/XbpListBox.h"

class MyListBox : public rt::XbpListBox {
public:
    std::string className() const override { return "MyListBox"; }
    std::vector<std::string> classChain() const override {
        return {"MyListBox", "XbpListBox", "XbpNativePart", "XbpIWindow"};
    }

    // The top right corner in the parent's coordinates: position plus size.
    rt::Point endXbp() const;
};
