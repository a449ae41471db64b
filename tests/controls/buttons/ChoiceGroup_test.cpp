// What the check group and the radio group share, on a form of real
// controls: the neighbours the focus leaves the group for are searched again
// after the operator's choice, so a form that changes its controls meanwhile
// is followed.

#include "controls/buttons/XbpCheckGroup.h"
#include "controls/buttons/XbpRadioGroup.h"
#include "runtime/gui/XbpSLE.h"
#include "tests/controls/buttons/ChoiceGroupForm.h"

using namespace controls;

namespace {

template <class Group> class ChoiceGroupTest : public ChoiceGroupForm<Group> {};
using Groups = ::testing::Types<XbpCheckGroup, XbpRadioGroup>;
TYPED_TEST_SUITE(ChoiceGroupTest, Groups);

TYPED_TEST(ChoiceGroupTest, NeighboursAreSearchedAgainAfterAChoice) {
    // C, the next control when the focus came into the group, is disabled
    // before Tab: by the application's selection block after a click, or by
    // the program before Space. Tab then goes on to D.
    enum class Way { Click, Space };
    for (Way way : {Way::Click, Way::Space}) {
        this->makeForm();
        auto d = this->makeBox({10, 120}, "D");
        this->group->selectedBlock = rt::Block([this](const std::vector<rt::Value>&) {
            this->c->disable();
            return rt::Value();
        });
        rt::SetAppFocus(this->a);
        if (way == Way::Click) {
            this->click(this->item(2));
        } else {
            this->type(Qt::Key_Tab);
            this->c->disable();
            this->type(Qt::Key_Space);
        }
        ASSERT_EQ(this->group->nextXbp(), d) << static_cast<int>(way);
        this->type(Qt::Key_Tab);
        EXPECT_EQ(rt::SetAppFocus(), d) << static_cast<int>(way);
        d->destroy();
        this->destroyForm();
    }
}

TYPED_TEST(ChoiceGroupTest, TabPassesOverANeighbourDestroyedButStillHeld) {
    // C was the next control when the focus came into the group; the
    // application destroys it and keeps it. Tab leaves the group for the
    // next control still there (round to A), whatever kind C was.
    enum class Kind { Box, Field };
    for (Kind kind : {Kind::Box, Kind::Field}) {
        this->makeForm();
        rt::PartRef next = this->c;
        if (kind == Kind::Field) {
            this->c->destroy();
            auto field =
                rt::make<rt::XbpSLE>(this->area, nullptr, rt::Point{10, 10}, rt::Size{80, 20});
            field->tabStop = true;
            field->create();
            next = field;
        }
        this->click(this->item(2));
        ASSERT_EQ(this->group->nextXbp(), next) << static_cast<int>(kind);
        next->destroy();
        this->type(Qt::Key_Tab);
        EXPECT_EQ(rt::SetAppFocus(), this->a) << static_cast<int>(kind);
        this->type(Qt::Key_Space);
        EXPECT_EQ(this->a->editBuffer(), rt::Value(true)) << static_cast<int>(kind);
        this->destroyForm();
    }
}

} // namespace
