#include "controls/buttons/SharedTooltip.h"

#include "tests/controls/buttons/RecordingTooltip.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

TEST(SharedTooltipTest, OnlyATooltipInTheSettingIsFound) {
    {
        TooltipSettingScope scope(TooltipSettingScope::Mode::Tooltip);
        EXPECT_EQ(sharedTooltip(), scope.tooltip);
    }
    {
        TooltipSettingScope scope(TooltipSettingScope::Mode::Nil);
        EXPECT_EQ(sharedTooltip(), nullptr);
    }
    {
        TooltipSettingScope scope(TooltipSettingScope::Mode::Undeclared);
        EXPECT_FALSE(rt::publics().declared("p_XbpTooltip"));
        EXPECT_EQ(sharedTooltip(), nullptr);
    }
    {
        // Something else stored in the setting is no tooltip.
        TooltipSettingScope scope(TooltipSettingScope::Mode::Nil);
        rt::publics().set("p_XbpTooltip", rt::Value(std::make_shared<rt::Object>()));
        EXPECT_EQ(sharedTooltip(), nullptr);
        rt::publics().set("p_XbpTooltip", "tooltip");
        EXPECT_EQ(sharedTooltip(), nullptr);
    }
}

} // namespace
