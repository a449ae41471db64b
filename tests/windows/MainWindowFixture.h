#pragma once
// A main window as the programs make it: p_MainDrwArea published, an optional
// status area (child 2), the scaling text metrics installed.

#include "runtime/core/Settings.h"
#include "runtime/gui/XbpDialog.h"
#include "tests/support/DesktopTest.h"
#include "tests/windows/ScalingMetrics.h"

#include "controls/base/MyStatic.h"

class MainWindowTest : public testutil::DesktopTest {
protected:
    std::shared_ptr<rt::XbpDialog> main_ = std::make_shared<rt::XbpDialog>();
    std::unique_ptr<ScopedScalingMetrics> metrics_;

    void SetUp() override {
        testutil::DesktopTest::SetUp();
        metrics_ = std::make_unique<ScopedScalingMetrics>();
        main_->create(rt::AppDesktop(), nullptr, rt::Point{0, 0}, rt::Size{800, 600},
                      rt::PresParams{}, false);
        rt::publics().set("p_MainDrwArea", rt::Value(main_->drawingArea()));
        rt::publics().set("p_MainWindow", rt::Value(main_));
        rt::publics().set("p_FontMessage", "Arial");
    }
    void TearDown() override {
        for (const char* n : {"p_MainDrwArea", "p_MainWindow", "p_FontMessage"})
            rt::publics().release(n);
        testutil::DesktopTest::TearDown();
        metrics_.reset();
    }
    std::shared_ptr<controls::MyStatic> addStatus(rt::Size size) {
        auto st = std::make_shared<controls::MyStatic>();
        st->create(main_->drawingArea(), nullptr, rt::Point{0, 0}, size, rt::PresParams{}, true);
        st->setName(2);
        return st;
    }
};
