// Lists, combo boxes and spin buttons show their part's colours on their own
// ground, as the entry field does; without a background they are white.

#include "runtime/gui/EditColours.h"

#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpComboBox.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpListBox.h"
#include "runtime/gui/XbpSpinButton.h"

#include <QLineEdit>
#include <QListView>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>

using namespace rt;

namespace {

double colour(int r, int g, int b) {
    return 16777216.0 + r + 256.0 * g + 65536.0 * b;
}

QRgb base(const QWidget* w) {
    return w->palette().color(QPalette::Active, QPalette::Base).rgb();
}
QRgb text(const QWidget* w) {
    return w->palette().color(QPalette::Active, QPalette::Text).rgb();
}

} // namespace

TEST(EditColours, ListsCombosAndSpinButtonsShowTheirColours) {
    ensureGuiApplication();
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{400, 300});
    dlg->create();
    auto list = make<XbpListBox>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{100, 80});
    list->create();
    auto combo = make<XbpComboBox>(dlg->drawingArea(), nullptr, Point{120, 10}, Size{100, 80});
    combo->create();
    auto spin = make<XbpSpinButton>(dlg->drawingArea(), nullptr, Point{240, 10}, Size{60, 22});
    spin->create();

    struct Case {
        const char* what;
        std::shared_ptr<XbpIWindow> part;
        std::function<QWidget*()> ground;
    };
    const std::vector<Case> cases = {
        {"list box", list, [&] { return list->list(); }},
        {"combo entry", combo, [&] { return combo->entry(); }},
        {"combo list", combo, [&] { return combo->list(); }},
        {"spin button", spin, [&] { return spin->control(); }},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(base(k.ground()), qRgb(255, 255, 255)) << k.what;
        k.part->setPresParam(
            {{PP_FOREGROUND, colour(0, 0, 128)}, {PP_BACKGROUND, colour(255, 255, 160)}});
        EXPECT_EQ(base(k.ground()), qRgb(255, 255, 160)) << k.what;
        EXPECT_EQ(text(k.ground()), qRgb(0, 0, 128)) << k.what;
        k.part->setPresParam(PresParams{});
        EXPECT_EQ(base(k.ground()), qRgb(255, 255, 255)) << k.what;
    }
    dlg->destroy();
}
