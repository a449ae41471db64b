#include "controls/base/MyStatic.h"

#include "runtime/gui/XbpDialog.h"

#include <gtest/gtest.h>

#include <vector>

using namespace controls;

namespace {

class MyStaticTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{400, 300});
        dialog->create();
    }
    void TearDown() override { dialog->destroy(); }
    std::shared_ptr<rt::XbpDialog> dialog;
};

TEST_F(MyStaticTest, SetCaptionDoublesAmpersandsOfTextsOnly) {
    struct Case {
        const char* name;
        rt::Value given;
        rt::Value shown;
    };
    const Case cases[] = {
        {"one ampersand", "Copie & ripristino", "Copie && ripristino"},
        {"every ampersand", "&a&&b&", "&&a&&&&b&&"},
        {"no ampersand", "Fase", "Fase"},
        {"empty text", "", ""},
        {"blanks only", "   ", "   "},
        {"NIL", rt::Value(), rt::Value()},
        {"icon number", 500, 500},
    };
    for (const auto& c : cases) {
        auto st =
            rt::make<MyStatic>(dialog->drawingArea(), nullptr, rt::Point{0, 0}, rt::Size{100, 20});
        st->create();
        EXPECT_TRUE(st->setCaption(c.given)) << c.name;
        EXPECT_TRUE(st->caption == c.shown) << c.name << ": " << st->caption.text();
        st->destroy();
    }
    // Also before create (the base then only stores it): still true.
    auto loose = rt::make<MyStatic>();
    EXPECT_TRUE(loose->setCaption("a&b"));
}

TEST_F(MyStaticTest, CaptionAssignedBeforeCreateIsConvertedOnce) {
    auto st =
        rt::make<MyStatic>(dialog->drawingArea(), nullptr, rt::Point{0, 0}, rt::Size{100, 20});
    st->caption = "A&B";
    st->create();
    EXPECT_EQ(st->caption.text(), "A&&B");
    EXPECT_EQ(rt::XbpStatic::displayText(st->caption.text()), "A&B");
}

TEST_F(MyStaticTest, CreateIsVisibleByDefaultAndTracksThePointer) {
    auto st = rt::make<MyStatic>(dialog->drawingArea(), nullptr, rt::Point{0, 0}, rt::Size{100, 20},
                                 std::nullopt, false);
    st->create();
    EXPECT_TRUE(st->visibleFlag());
    EXPECT_TRUE(st->trackPointer());
    auto hidden = rt::make<MyStatic>(dialog->drawingArea());
    hidden->create(nullptr, nullptr, rt::Point{0, 0}, rt::Size{10, 10}, std::nullopt, false);
    EXPECT_FALSE(hidden->visibleFlag());
}

TEST_F(MyStaticTest, PointerFollowsTheAction) {
    struct Case {
        const char* name;
        rt::Value action;
        int afterEnter, afterUp, afterLeave;
    };
    const int untouched = -7;
    const rt::Value block = rt::Block([](const std::vector<rt::Value>&) { return rt::Value(); });
    const Case cases[] = {
        {"no action", rt::Value(), untouched, untouched, untouched},
        {"logical action", true, 999, 999, 0},
        {"block action", block, 999, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto st =
            rt::make<MyStatic>(dialog->drawingArea(), nullptr, rt::Point{0, 0}, rt::Size{100, 20});
        st->create();
        st->setPointer(rt::Value(), untouched, 1);
        st->activateBlock = c.action;
        st->dispatch(rt::Cb::Enter, rt::toValue(rt::Point{5, 5}));
        EXPECT_EQ(st->pointerId(), c.afterEnter);
        st->dispatch(rt::Cb::LbUp, rt::toValue(rt::Point{5, 5}));
        EXPECT_EQ(st->pointerId(), c.afterUp);
        st->dispatch(rt::Cb::Leave);
        EXPECT_EQ(st->pointerId(), c.afterLeave);
        st->destroy();
    }
}

TEST_F(MyStaticTest, ReleaseRunsTheBlockWithTheStaticThenTheSlot) {
    auto st =
        rt::make<MyStatic>(dialog->drawingArea(), nullptr, rt::Point{0, 0}, rt::Size{100, 20});
    st->create();
    std::vector<std::string> order;
    rt::Object* receivedBy = nullptr;
    int pointerInBlock = -1;
    st->activateBlock = rt::Block([&](const std::vector<rt::Value>& args) {
        order.push_back("activate");
        if (args.size() == 1)
            receivedBy = args[0].object().get();
        pointerInBlock = st->pointerId();
        return rt::Value("ignored");
    });
    st->setSlot(rt::Cb::LbUp, rt::Block([&](const std::vector<rt::Value>&) {
                    order.push_back("slot");
                    return rt::Value();
                }));
    st->dispatch(rt::Cb::LbUp, rt::toValue(rt::Point{1, 1}));
    EXPECT_EQ(order, (std::vector<std::string>{"activate", "slot"}));
    EXPECT_EQ(receivedBy, st.get());
    EXPECT_EQ(pointerInBlock, 3);

    // Program code calling the callback gets the static's own handling only.
    order.clear();
    st->lbUp({1, 1});
    EXPECT_EQ(order, (std::vector<std::string>{"activate"}));

    // The member is read afresh: cleared, the release does nothing of its own.
    order.clear();
    st->activateBlock = rt::Value();
    st->dispatch(rt::Cb::LbUp, rt::toValue(rt::Point{1, 1}));
    EXPECT_EQ(order, (std::vector<std::string>{"slot"}));
}

TEST_F(MyStaticTest, EndXbpFollowsTheActualWindow) {
    auto st =
        rt::make<MyStatic>(dialog->drawingArea(), nullptr, rt::Point{10, 20}, rt::Size{100, 30});
    st->create();
    EXPECT_EQ(st->endXbp(), (rt::Point{110, 50}));
    st->setPos({15, 5});
    st->setSize({40, 12});
    EXPECT_EQ(st->endXbp(), (rt::Point{55, 17}));
}

TEST_F(MyStaticTest, DestroyClearsTheAction) {
    auto st = rt::make<MyStatic>(dialog->drawingArea(), nullptr, rt::Point{0, 0}, rt::Size{10, 10});
    st->create();
    st->activateBlock = true;
    st->destroy();
    EXPECT_TRUE(st->activateBlock.isNil());
    EXPECT_EQ(st->status(), 0);
}

} // namespace
