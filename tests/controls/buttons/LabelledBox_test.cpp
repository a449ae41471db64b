// The check box, the radio button and the 3-state box after destroy (still
// held by the program) and before they were ever made: every operation that
// needs the caption label is refused by the runtime, never a crash, and the
// box cannot take the focus.

#include "controls/buttons/My3State.h"
#include "controls/buttons/MyCheckBox.h"
#include "controls/buttons/MyRadioButton.h"

#include "runtime/core/Errors.h"
#include "tests/controls/buttons/ButtonsFixture.h"

#include <functional>

using namespace controls;

namespace {

template <class Box> class LabelledBoxTest : public ButtonsFixture {
protected:
    std::shared_ptr<Box> makeBox(rt::Point pos, const char* caption) {
        auto box = rt::make<Box>(area, nullptr, pos);
        box->caption = caption;
        box->tabStop = true;
        box->create();
        return box;
    }
};
using Boxes = ::testing::Types<MyCheckBox, MyRadioButton, My3State>;
TYPED_TEST_SUITE(LabelledBoxTest, Boxes);

// The errors that reached the error block; the program goes on after each.
struct ErrorRecorder {
    std::vector<rt::RuntimeError> errors;
    rt::ErrorBlockGuard guard{[this](const rt::RuntimeError& e) {
        errors.push_back(e);
        return rt::Value();
    }};
};

TYPED_TEST(LabelledBoxTest, OperationsWithoutTheLabelAreRuntimeErrors) {
    struct Op {
        const char* name; // as the error names the operation
        std::function<void(TypeParam&)> call;
    };
    const Op ops[] = {
        {"SETINPUTFOCUS", [](TypeParam& b) { b.setInputFocus(); }},
        {"KILLINPUTFOCUS", [](TypeParam& b) { b.killInputFocus(); }},
        {"SETCAPTION", [](TypeParam& b) { b.setCaption("Nuovo"); }},
        {"SETPRESPARAM",
         [](TypeParam& b) {
             b.setPresParam({{rt::PP_FOREGROUND, 1.0}});
         }},
        {"SETCOLORFG", [](TypeParam& b) { b.setColorFG(1.0); }},
        {"SETFONTCOMPOUNDNAME", [](TypeParam& b) { b.setFontCompoundName("12.Arial"); }},
        {"SETPOS",
         [](TypeParam& b) {
             b.setPos({20, 20});
         }},
    };
    auto destroyed = this->makeBox({10, 10}, "Uno");
    destroyed->destroy();
    auto neverMade = std::make_shared<TypeParam>(); // no init, no create
    for (const auto& box : {destroyed, neverMade}) {
        for (const Op& op : ops) {
            ErrorRecorder rec;
            op.call(*box);
            ASSERT_EQ(rec.errors.size(), 1u) << op.name;
            EXPECT_EQ(rec.errors[0].operation, op.name);
            EXPECT_EQ(rec.errors[0].genCode, rt::EG_ARG) << op.name;
        }
    }
    EXPECT_THROW(destroyed->setCaption("x"), rt::RuntimeError); // no error block
}

TYPED_TEST(LabelledBoxTest, ADestroyedBoxCannotTakeTheFocus) {
    auto first = this->makeBox({10, 200}, "Uno");
    auto second = this->makeBox({10, 100}, "Due");
    rt::SetAppFocus(first);
    second->destroy();
    {
        ErrorRecorder rec;
        rt::SetAppFocus(second);
        ASSERT_EQ(rec.errors.size(), 1u);
        EXPECT_EQ(rec.errors[0].operation, "SETAPPFOCUS");
    }
    EXPECT_EQ(rt::SetAppFocus(), first);
    // The keys still reach the box that has it: Tab finds nobody else.
    this->type(Qt::Key_Tab);
    EXPECT_EQ(rt::SetAppFocus(), first);
}

} // namespace
