#include "controls/buttons/ButtonKeys.h"

#include "runtime/gui/EventCodes.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

using namespace rt;

TEST(ButtonKeysTest, EachControlHandsOnItsNavigationKeys) {
    struct Case {
        int typed;
        int toggle;
        int push;
        bool activates;
    };
    const Case cases[] = {
        {KEY_ENTER, KEY_TAB, KEY_ENTER, true},
        {KEY_SPACE, KEY_SPACE, KEY_SPACE, true},
        {KEY_DOWN, KEY_TAB, KEY_TAB, false},
        {KEY_RIGHT, KEY_TAB, KEY_TAB, false},
        {KEY_UP, KEY_SHIFT_TAB, KEY_SHIFT_TAB, false},
        {KEY_LEFT, KEY_SHIFT_TAB, KEY_SHIFT_TAB, false},
        {KEY_TAB, KEY_TAB, KEY_TAB, false},
        {KEY_SHIFT_TAB, KEY_SHIFT_TAB, KEY_SHIFT_TAB, false},
        {'A', 'A', 'A', false},
        {0, 0, 0, false},
        // modified arrows and Enter are other keys
        {KEY_SHIFT + KEY_DOWN, KEY_SHIFT + KEY_DOWN, KEY_SHIFT + KEY_DOWN, false},
        {KEY_CTRL + KEY_ENTER, KEY_CTRL + KEY_ENTER, KEY_CTRL + KEY_ENTER, false},
        {KEY_HOME, KEY_HOME, KEY_HOME, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toggleNavigationKey(c.typed), c.toggle) << c.typed;
        EXPECT_EQ(pushButtonNavigationKey(c.typed), c.push) << c.typed;
        EXPECT_EQ(isPushButtonActivationKey(c.typed), c.activates) << c.typed;
    }
}

} // namespace
