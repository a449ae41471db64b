#pragma once
// The menu part: a list of items shown as a popup menu. An item is a text
// (with an optional block of its own) or a separator; items are numbered from
// 1 in the order they were added. popUp shows the menu and lets the operator
// choose; a choice runs the item's block, if any, and then the callback
// itemSelected with the item's number (its slot gets (item, NIL, menu)).
// Keys and clicks inside the open menu are the menu's own: it closes before
// anything else is dispatched.

#include "runtime/gui/XbpIWindow.h"

#include <optional>

namespace rt {

// Item styles.
inline constexpr int XBPMENUBAR_MIS_TEXT = 0;
inline constexpr int XBPMENUBAR_MIS_SEPARATOR = 4;

class XbpMenu : public XbpIWindow {
    RT_PART_CLASS(XbpMenu, XbpIWindow)

public:
    struct Item {
        Value caption; // a text; NIL for a separator
        Value block;   // run with (item, NIL, menu) when chosen
        int style = XBPMENUBAR_MIS_TEXT;
        int attribute = 0;
        bool enabled = true;
    };

    // {caption, block[, style[, attribute]]}; answers the number of items.
    int addItem(const Value& item);
    int addItem(Item item);
    int numItems() const { return static_cast<int>(items_.size()); }
    // nullptr for a number outside 1 .. numItems().
    const Item* getItem(int n) const;
    // Each answers false for a number outside 1 .. numItems().
    bool enableItem(int n);
    bool disableItem(int n);
    bool isItemEnabled(int n) const;

    // Shows the menu with its top-left corner at pos in owner's coordinates
    // (bottom-left origin) and waits until it closes. Answers the item chosen
    // (0: none). Separators and disabled items cannot be chosen.
    int popUp(const PartRef& owner, const Point& pos);

    // The slot of itemSelected, (item, NIL, menu).
    Value itemSelectedSlot;
    virtual void itemSelected(int item);

protected:
    QWidget* makeWidget(QWidget*) override { return nullptr; }

private:
    std::vector<Item> items_;
};

} // namespace rt
