#pragma once

// A demo's form built offscreen, on a desktop of its own that each test puts
// back, with the PUBLIC settings the form declared cleared after it.

#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "tests/support/DesktopTest.h"

#include <QCoreApplication>

namespace testutil {

class DemoFormTest : public DesktopTest {
protected:
    void TearDown() override {
        DesktopTest::TearDown();
        rt::publics().clear();
    }
    // What the demo's loop would have done before a look at the screen.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            rt::processAppEvents();
            QCoreApplication::processEvents();
        }
    }
};

} // namespace testutil
