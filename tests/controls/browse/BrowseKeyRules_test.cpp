#include "controls/browse/BrowseKeyRules.h"
#include "runtime/gui/BrowseCursor.h"
#include "runtime/gui/EventCodes.h"

#include <gtest/gtest.h>

using namespace rt;
using namespace controls;
using A = BrowseKeyAction;

TEST(BrowseKeyRules, KeyTable) {
    const ColumnKinds check{true, false, false}, radio{false, true, false},
        editing{false, false, true}, checkEditing{true, false, true}, plain{};
    struct Case {
        const char* what;
        const ColumnKinds* column;
        bool locked;
        int key;
        A action;
    };
    const std::vector<Case> cases = {
        {"check Enter", &check, false, KEY_ENTER, A::ChangeState},
        {"check Space", &check, false, KEY_SPACE, A::ChangeState},
        {"check letter", &check, false, 'a', A::Base},
        {"check Enter locked", &check, true, KEY_ENTER, A::Swallow},
        {"check Space locked", &check, true, KEY_SPACE, A::Base},
        {"radio Enter", &radio, false, KEY_ENTER, A::SettingState},
        {"radio Space", &radio, false, KEY_SPACE, A::SettingState},
        {"radio Space locked", &radio, true, KEY_SPACE, A::Base},
        {"editing 65", &editing, false, 65, A::PostToColumn},
        {"editing 32", &editing, false, 32, A::PostToColumn},
        {"editing 255", &editing, false, 255, A::PostToColumn},
        {"editing Enter", &editing, false, KEY_ENTER, A::PostToColumn},
        {"editing Esc", &editing, false, KEY_ESC, A::PostToColumn},
        {"editing 127", &editing, false, 127, A::PostToColumn},
        {"editing 256 (a letter)", &editing, false, 256, A::PostToColumn},
        {"editing euro sign", &editing, false, charKey(U'\u20AC'), A::PostToColumn},
        {"editing emoji", &editing, false, charKey(U'\U0001F600'), A::PostToColumn},
        {"editing Del", &editing, false, KEY_DEL, A::Base},
        {"editing Shift+Tab", &editing, false, KEY_SHIFT + KEY_TAB, A::Base},
        {"editing F1", &editing, false, KEY_F1, A::Base},
        {"editing Up", &editing, false, KEY_UP, A::Base},
        {"editing Tab", &editing, false, KEY_TAB, A::Base},
        {"editing Backspace", &editing, false, KEY_BACKSPACE, A::Base},
        {"editing letter locked", &editing, true, 65, A::Base},
        {"editing Enter locked", &editing, true, KEY_ENTER, A::Swallow},
        {"check+editing Enter", &checkEditing, false, KEY_ENTER, A::ChangeState},
        {"check+editing Space", &checkEditing, false, KEY_SPACE, A::ChangeState},
        {"check+editing letter", &checkEditing, false, 'x', A::PostToColumn},
        {"plain Enter", &plain, false, KEY_ENTER, A::Base},
        {"plain Enter locked", &plain, true, KEY_ENTER, A::Swallow},
        {"plain Space locked", &plain, true, KEY_SPACE, A::Base},
        {"plain Down locked", &plain, true, KEY_DOWN, A::Base},
        {"no columns Enter locked", nullptr, true, KEY_ENTER, A::Base},
        {"no columns Space", nullptr, false, KEY_SPACE, A::Base},
    };
    for (const auto& c : cases)
        EXPECT_EQ(browseKeyAction(c.column, c.locked, c.key), c.action) << c.what;
}

TEST(BrowseKeyRules, FrozenColumnsNavigationAndFocus) {
    // Step left dropped only in the first column that is not frozen.
    EXPECT_TRUE(navigateDropped(NAV_LEFT, 3, 2));
    EXPECT_FALSE(navigateDropped(NAV_LEFT, 4, 2));
    EXPECT_FALSE(navigateDropped(NAV_RIGHT, 3, 2));
    EXPECT_TRUE(navigateDropped(NAV_LEFT, 1, 0));
    // The focus leaves the frozen columns, and ends when all are frozen.
    EXPECT_EQ(stepsOutOfFrozen(1, 2, 5), 2);
    EXPECT_EQ(stepsOutOfFrozen(4, 2, 5), 0);
    EXPECT_EQ(stepsOutOfFrozen(1, 5, 5), 4);
    EXPECT_EQ(stepsOutOfFrozen(1, 9, 3), 2);
    EXPECT_EQ(stepsOutOfFrozen(1, 0, 0), 0);
    // setCursorCol outside the columns is clamped.
    EXPECT_EQ(cursorColTarget(1, 5), 1);
    EXPECT_EQ(cursorColTarget(0, 5), 1);
    EXPECT_EQ(cursorColTarget(9, 5), 5);
    EXPECT_EQ(cursorColTarget(3, 0), 0);
}
