// The dialog window: title, icon, close requests, display focus.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/Resources.h"
#include "runtime/gui/XbpDialog.h"
#include "tests/support/DesktopTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

using namespace rt;

namespace {

class DialogTest : public testutil::DesktopTest {};

TEST_F(DialogTest, TitleIconAndMembersSetBeforeCreate) {
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{10, 10}, Size{300, 100});
    dlg->title = "Copie di sicurezza archivi";
    dlg->icon = ICON_MAIN;
    dlg->taskList = true;
    dlg->create();
    EXPECT_EQ(dlg->widget()->windowTitle().toStdString(), "Copie di sicurezza archivi");
    EXPECT_FALSE(dlg->widget()->windowIcon().isNull());
    EXPECT_TRUE(dlg->setTitle("x"));
    EXPECT_EQ(dlg->widget()->windowTitle().toStdString(), "x");
}

TEST_F(DialogTest, CloseRequestRunsTheSlotAndTheWindowStays) {
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{10, 10}, Size{300, 100});
    dlg->create();
    int closes = 0;
    dlg->setSlot(Cb::Close, Block([&closes](const std::vector<Value>&) {
                     ++closes;
                     return Value(false);
                 }));
    dlg->widget()->close();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(dlg->widget()->isVisible());
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(DialogTest, ActivationMovesTheDisplayFocus) {
    auto a = make<XbpDialog>(nullptr, nullptr, Point{10, 10}, Size{300, 100});
    auto b = make<XbpDialog>(nullptr, nullptr, Point{400, 10}, Size{300, 100});
    a->create();
    b->create();
    std::vector<std::string> log;
    auto logger = [&log](const std::string& what) {
        return Block([&log, what](const std::vector<Value>&) {
            log.push_back(what);
            return Value();
        });
    };
    a->setSlot(Cb::SetDisplayFocus, logger("set a"));
    a->setSlot(Cb::KillDisplayFocus, logger("kill a"));
    b->setSlot(Cb::SetDisplayFocus, logger("set b"));
    a->widget()->activateWindow();
    QApplication::processEvents();
    log.clear();
    b->widget()->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ((std::vector<std::string>{"kill a", "set b"}), log);
}

} // namespace
