#pragma once
// A fixture for tests that create windows on the desktop: the application
// object first; after each test every window left on the desktop is destroyed
// and the events it queued are dropped.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/XbpIWindow.h"
#include "tests/support/Application.h"

#include <gtest/gtest.h>

namespace testutil {

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override { application(); }
    void TearDown() override {
        for (auto& c : rt::AppDesktop()->childList())
            c->destroy();
        rt::clearAppEvents();
    }
};

} // namespace testutil
