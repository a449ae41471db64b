#pragma once
// The mark of a Qt line edit that is no edit part's own (the combo box's
// entry, the spin button's edit), counted as the edit parts count: characters
// (code points) from 1, the end exclusive, as {anchor, caret}
// (layer-internal).

#include <vector>

class QLineEdit;

namespace rt {

// {anchor, caret}; a bare caret at p is {p, p}.
std::vector<int> lineEditMark(const QLineEdit& edit);
// Marks from mark[0] (anchor) to mark[1] (caret), each clamped to
// 1 .. length + 1; false when mark has fewer than two ends.
bool setLineEditMark(QLineEdit& edit, const std::vector<int>& mark);

} // namespace rt
