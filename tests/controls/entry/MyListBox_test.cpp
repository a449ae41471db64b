#include "controls/entry/MyListBox.h"

#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"

#include <gtest/gtest.h>

using namespace controls;

TEST(MyListBox, EndsAtPositionPlusSize) {
    rt::ensureGuiApplication();
    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{300, 200});
    dlg->create();
    auto lb =
        rt::make<MyListBox>(dlg->drawingArea(), nullptr, rt::Point{10, 20}, rt::Size{150, 80});
    lb->create();
    EXPECT_EQ(lb->endXbp(), (rt::Point{160, 100}));
    lb->setPos({20, 30});
    EXPECT_EQ(lb->endXbp(), (rt::Point{170, 110}));
    dlg->destroy();
}
