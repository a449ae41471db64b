#include "controls/browse/BrowseKeyRules.h"

#include "runtime/gui/BrowseCursor.h"
#include "runtime/gui/EventCodes.h"

#include <algorithm>

namespace controls {

BrowseKeyAction browseKeyAction(const ColumnKinds* column, bool locked, int nKey) {
    if (column && !locked) {
        const bool enterOrSpace = nKey == rt::KEY_ENTER || nKey == rt::KEY_SPACE;
        if (column->check && enterOrSpace)
            return BrowseKeyAction::ChangeState;
        if (column->radio && enterOrSpace)
            return BrowseKeyAction::SettingState;
        // Every typed character goes to the editing column, whatever its code
        // point; special keys (arrows, function keys) go to the browse.
        if (column->editing &&
            (nKey == rt::KEY_ENTER || nKey == rt::KEY_ESC ||
             (nKey >= rt::kFirstPrintable && nKey <= rt::kLastLatin1) || rt::keyChar(nKey) != 0))
            return BrowseKeyAction::PostToColumn;
    }
    if (column && locked && nKey == rt::KEY_ENTER)
        return BrowseKeyAction::Swallow;
    return BrowseKeyAction::Base;
}

bool navigateDropped(int code, int colPos, int leftColFroz) {
    return code == rt::NAV_LEFT && colPos == leftColFroz + 1;
}

int clickedColumnTarget(int clickedCol, int colPos, int leftColFroz) {
    return clickedCol <= leftColFroz ? colPos : clickedCol;
}

int stepsOutOfFrozen(int colPos, int leftColFroz, int colCount) {
    const int target = std::min(leftColFroz + 1, colCount);
    return std::max(0, target - colPos);
}

int cursorColTarget(int wanted, int colCount) {
    return colCount < 1 ? 0 : std::clamp(wanted, 1, colCount);
}

} // namespace controls
