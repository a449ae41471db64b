// Part model: two-step construction, family, names, class names, destroy.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/DesktopTest.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace rt;

namespace {

// A part that logs its destroy order.
class Logged : public XbpStatic {
public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void destroy() override {
        const bool was = isCreated();
        XbpStatic::destroy(); // children go first
        if (log && was)
            log->push_back(tag);
    }
};

class PartTest : public testutil::DesktopTest {};

TEST_F(PartTest, CreateWithoutArgumentsTakesInitValues) {
    auto dlg =
        make<XbpDialog>(nullptr, nullptr, Point{10, 20}, Size{300, 200}, std::nullopt, false);
    dlg->create();
    EXPECT_EQ(dlg->status(), 1);
    EXPECT_EQ(dlg->currentPos(), (Point{10, 20}));
    EXPECT_EQ(dlg->currentSize(), (Size{300, 200}));
    EXPECT_FALSE(dlg->isVisible()); // init's false is kept
    EXPECT_EQ(dlg->parent(), AppDesktop());
    EXPECT_EQ(dlg->owner(), AppDesktop()); // owner defaults to the parent

    auto st = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{1, 2}, Size{30, 40});
    st->create(nullptr, nullptr, Point{5, 6}); // given arguments win over init's
    EXPECT_EQ(st->currentPos(), (Point{5, 6}));
    EXPECT_EQ(st->currentSize(), (Size{30, 40}));
    EXPECT_TRUE(st->visibleFlag()); // visibility defaults to true
    EXPECT_EQ(st->parent(), dlg->drawingArea());
    EXPECT_EQ(st->owner(), dlg->drawingArea());
}

TEST_F(PartTest, SettersBeforeCreateAreStoredAndApplied) {
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{200, 100});
    dlg->create();
    auto st = make<XbpStatic>(dlg->drawingArea(), dlg, Point{0, 0}, Size{50, 20});
    const double red = GraMakeRGBColor(255, 0, 0);
    EXPECT_FALSE(st->setCaption("A&&B"));
    st->setColorBG(red);
    st->setFontCompoundName("11.Arial");
    st->setSlot(Cb::LbDown, Block([](const std::vector<Value>&) { return Value(); }));
    st->tabStop = true;
    st->create();
    EXPECT_EQ(st->owner(), dlg);
    EXPECT_EQ(st->caption, Value("A&&B"));
    EXPECT_EQ(st->colorBG(), red);
    EXPECT_EQ(st->pixelAt(10, 10), red);
    EXPECT_EQ(st->setFontCompoundName(), "11.Arial");
    EXPECT_TRUE(st->slot(Cb::LbDown).isBlock());
    EXPECT_TRUE(st->setCaption("x"));
}

TEST_F(PartTest, ChildListNamesAndDestroyOrder) {
    std::vector<std::string> log;
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{200, 100});
    dlg->create();
    auto area = dlg->drawingArea();
    auto mk = [&](const std::string& tag, PartRef parent) {
        auto p = make<Logged>(parent, nullptr, Point{0, 0}, Size{10, 10});
        p->log = &log;
        p->tag = tag;
        p->create();
        return p;
    };
    auto a = mk("a", area);
    auto b = mk("b", area);
    auto b1 = mk("b1", b);
    auto c = mk("c", area);
    ASSERT_EQ(area->childList().size(), 3u);
    EXPECT_EQ(area->childList()[0], a);
    EXPECT_EQ(area->childList()[2], c);

    b->setName(2);
    c->setName(Value("x"));
    EXPECT_EQ(area->childFromName(2), b);
    EXPECT_EQ(area->childFromName(Value("x")), c);
    EXPECT_EQ(area->childFromName(7), nullptr);

    SetAppFocus(b1);
    b->destroy();
    EXPECT_EQ((std::vector<std::string>{"b1", "b"}), log);
    EXPECT_EQ(b->status(), 0);
    EXPECT_EQ(b1->status(), 0);
    EXPECT_EQ(SetAppFocus(), area); // no tab stop left: the focus goes to the form
    EXPECT_EQ(area->childList().size(), 2u);
    b->destroy(); // idempotent
    EXPECT_EQ(log.size(), 2u);

    dlg->destroy();
    EXPECT_EQ(a->status(), 0);
    EXPECT_EQ(dlg->drawingArea()->status(), 0);
    EXPECT_EQ((std::vector<std::string>{"b1", "b", "c", "a"}), log);
}

TEST_F(PartTest, SetParentMovesThePartAndItsOwnerFollows) {
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{200, 100});
    dlg->create();
    auto area = dlg->drawingArea();
    auto box = make<XbpStatic>(area, nullptr, Point{50, 10}, Size{100, 80});
    box->create();
    auto st = make<XbpStatic>(area, nullptr, Point{5, 5}, Size{10, 10});
    st->create();
    EXPECT_TRUE(st->setParent(box));
    EXPECT_EQ(st->parent(), box);
    EXPECT_EQ(st->owner(), box); // no owner of its own: it follows the parent
    EXPECT_EQ(area->childList().size(), 1u);
    ASSERT_EQ(box->childList().size(), 1u);
    EXPECT_EQ(st->widget()->parentWidget(), box->widget());
    EXPECT_EQ(st->widget()->geometry(), QRect(5, 80 - 5 - 10, 10, 10));
    EXPECT_FALSE(st->setParent(nullptr));
}

TEST_F(PartTest, ClassNamesWithoutRegardToCase) {
    auto st = std::make_shared<XbpStatic>();
    auto dlg = std::make_shared<XbpDialog>();
    EXPECT_TRUE(st->isDerivedFrom("xbpiwindow"));
    EXPECT_TRUE(st->isDerivedFrom("XBPSTATIC"));
    EXPECT_FALSE(st->isDerivedFrom("XbpDialog"));
    EXPECT_TRUE(dlg->isDerivedFrom("XbpIWindow"));
    EXPECT_TRUE(dlg->drawingArea()->isDerivedFrom("xbpdrawingarea"));
    EXPECT_EQ(st->className(), "XbpStatic");
}

TEST_F(PartTest, StateOperationsAnswerFalseBeforeCreate) {
    auto st = make<XbpStatic>(nullptr, nullptr, Point{0, 0}, Size{10, 10});
    EXPECT_FALSE(st->show());
    EXPECT_FALSE(st->hide());
    EXPECT_FALSE(st->enable());
    EXPECT_FALSE(st->isEnabled());
    EXPECT_FALSE(st->isVisible());
    EXPECT_FALSE(st->invalidateRect());
    st->create();
    EXPECT_TRUE(st->disable());
    EXPECT_FALSE(st->isEnabled());
    EXPECT_TRUE(st->enable());
    EXPECT_TRUE(st->isEnabled());
    EXPECT_TRUE(st->hide());
    EXPECT_FALSE(st->isVisible());
    EXPECT_TRUE(st->show());
    EXPECT_TRUE(st->isVisible());
}

TEST_F(PartTest, ChildOfHiddenParentIsNotVisible) {
    auto dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{200, 100});
    dlg->create();
    auto st = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{10, 10});
    st->create();
    EXPECT_TRUE(st->isVisible());
    dlg->hide();
    EXPECT_FALSE(st->isVisible());
    EXPECT_TRUE(st->visibleFlag());
}

TEST_F(PartTest, StaticCaptionAmpersands) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A&&B", "A&B"}, {"&File", "File"}, {"&&&&", "&&"},
        {"a&", "a"},     {"", ""},          {"plain", "plain"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(XbpStatic::displayText(in), out) << in;
}

TEST_F(PartTest, PointerIdsAreKept) {
    auto st = make<XbpStatic>(nullptr, nullptr, Point{0, 0}, Size{10, 10});
    st->setTrackPointer(true);
    st->create();
    EXPECT_TRUE(st->trackPointer());
    EXPECT_TRUE(st->setPointer(Value(), 999, 1));
    EXPECT_EQ(st->pointerId(), 999);
    EXPECT_EQ(st->widget()->cursor().shape(), Qt::BitmapCursor);
    st->setPointer(Value(), 0, 1);
    EXPECT_EQ(st->widget()->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
