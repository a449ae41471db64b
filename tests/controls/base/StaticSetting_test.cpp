#include "controls/base/StaticSetting.h"

#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpDialog.h"
#include "tests/support/Installers.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

// Fake metrics: 7 units a character, 13 high, descent 3; a text box of n
// characters is 7n wide and 13 high, so a label is {7n + 4, 15}.
class StaticSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{400, 300});
        dialog->create();
    }
    void TearDown() override { dialog->destroy(); }
    testutil::TextMetricsScope metrics{std::make_shared<rt::FixedTextMetrics>(7, 13, 3)};

    std::shared_ptr<staticSetting> makeLabel(rt::Value caption, int options = 0) {
        auto label = rt::make<staticSetting>(dialog->drawingArea(), nullptr, rt::Point{20, 30},
                                             rt::Size{50, 40});
        label->caption = caption;
        label->options = options;
        label->create();
        return label;
    }

    std::shared_ptr<rt::XbpDialog> dialog;
};

TEST_F(StaticSettingTest, CreateSizesTheLabelToItsCaption) {
    struct Case {
        const char* name;
        rt::Value caption;
        rt::Size size;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text", "Abc", {25, 15}, "Abc"},
        // each "&" is measured twice
        {"ampersand", "a&b", {32, 15}, "a&&b"},
        {"empty keeps the given size", "", {50, 40}, ""},
        {"NIL keeps the given size", rt::Value(), {50, 40}, ""},
    };
    for (const auto& c : cases) {
        auto label = makeLabel(c.caption, 4);
        EXPECT_EQ(label->currentSize(), c.size) << c.name;
        EXPECT_EQ(label->currentPos(), (rt::Point{20, 30})) << c.name;
        EXPECT_EQ(label->caption.text(), c.shown) << c.name;
        EXPECT_EQ(label->options, 9) << c.name;
        EXPECT_TRUE(label->autoSize);
        EXPECT_TRUE(label->visibleFlag());
        label->destroy();
    }
}

TEST_F(StaticSettingTest, EveryCaptionChangeResizesFromTheBottomLeft) {
    auto label = makeLabel("Abc");
    EXPECT_TRUE(label->setCaption("Abcdefgh"));
    EXPECT_EQ(label->currentSize(), (rt::Size{60, 15}));
    EXPECT_TRUE(label->setCaption("A"));
    EXPECT_EQ(label->currentSize(), (rt::Size{11, 15}));
    EXPECT_EQ(label->currentPos(), (rt::Point{20, 30}));
    EXPECT_EQ(label->endXbp(), (rt::Point{31, 45}));

    // An empty caption keeps the size and shows nothing.
    EXPECT_TRUE(label->setCaption(""));
    EXPECT_EQ(label->currentSize(), (rt::Size{11, 15}));
    EXPECT_EQ(label->caption.text(), "");
    // A number is shown but not measured.
    EXPECT_TRUE(label->setCaption(310));
    EXPECT_EQ(label->currentSize(), (rt::Size{11, 15}));
}

} // namespace
