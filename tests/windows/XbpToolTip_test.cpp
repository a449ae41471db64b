#include "windows/XbpToolTip.h"

#include "controls/buttons/MyPushButton.h"
#include "runtime/gui/EventQueue.h"
#include "tests/windows/MainWindowFixture.h"
#include "tests/windows/NilRefusal.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QWidget>

using namespace rt;
using namespace windows;
using namespace controls;

namespace {

class XbpToolTipTest : public MainWindowTest {
protected:
    std::shared_ptr<XbpToolTip> tip_ = std::make_shared<XbpToolTip>();
    std::shared_ptr<XbpStatic> ctl(Point pos, const Value& text) {
        auto c = std::make_shared<XbpStatic>();
        c->create(main_->drawingArea(), nullptr, pos, Size{60, 20}, PresParams{}, true);
        c->tooltipText = text;
        return c;
    }
    void SetUp() override {
        MainWindowTest::SetUp();
        main_->setPos({40, 30});
        main_->show();
        tip_->create(nullptr, main_);
    }
};

TEST_F(XbpToolTipTest, ShownJustAboveTheControlSizedToItsText) {
    EXPECT_EQ(tip_->parent(), AppDesktop());
    EXPECT_FALSE(tip_->visibleFlag());
    EXPECT_EQ(tip_->setFontCompoundName(), "8.ARIAL"); // the face as the font list spells it
    const Point origin = main_->currentPos();          // frameless: the drawing area's corner
    auto c = ctl({100, 50}, "Salva");
    tip_->setTooltipText(c, {5, 3});
    EXPECT_TRUE(tip_->isVisible());
    EXPECT_EQ(tip_->currentSize(), (Size{0.5 * 8 * 5 + 1, 1.25 * 8 + 1}));
    EXPECT_EQ(tip_->currentPos(), (Point{origin.x + 105, origin.y + 50 + 20 + 1}));
    EXPECT_EQ(tip_->caption.text(), "Salva");
}

TEST_F(XbpToolTipTest, PulledBackInsideTheParentsRightEdge) {
    const double w = main_->drawingArea()->currentSize().w;
    const double tipW = 0.5 * 8 * 5 + 1;
    auto c = ctl({w - 60, 50}, "Salva");
    tip_->setTooltipText(c, {60 - tipW, 0}); // ends exactly on the edge: not moved
    EXPECT_EQ(tip_->currentPos().x, main_->currentPos().x + w - tipW);
    tip_->setTooltipText(c, {60 - tipW + 1, 0}); // one more: ends 2 inside
    EXPECT_EQ(tip_->currentPos().x, main_->currentPos().x + w - tipW - 2);
}

TEST_F(XbpToolTipTest, EmptyTextLeavesItAndLateBoundCallsWork) {
    auto shown = ctl({10, 10}, "a&b");
    Value tipValue(tip_);
    const ObjectRef obj = tipValue.as<Object>();
    ASSERT_TRUE(obj->hasMethod("SetTooltipText"));
    obj->send("setTooltipText", {Value(shown), toValue(Point{1, 1})});
    EXPECT_EQ(tip_->caption.text(), "a&b"); // "&" is not doubled
    const Point where = tip_->currentPos();
    for (const Value& empty : {Value(), Value("   "), Value("")}) {
        auto other = ctl({300, 300}, empty);
        obj->send("setTooltipText", {Value(other), toValue(Point{1, 1})});
        EXPECT_EQ(tip_->caption.text(), "a&b");
        EXPECT_EQ(tip_->currentPos(), where);
    }
    obj->send("hide", {});
    EXPECT_FALSE(tip_->visibleFlag());
}

TEST_F(XbpToolTipTest, PlacingForNoControlIsTheRuntimesError) {
    auto c = ctl({100, 50}, "Salva");
    tip_->setTooltipText(c, {5, 3});
    const Point where = tip_->currentPos();
    expectNilRefused([&] { tip_->posTooltip(nullptr, {5, 3}); }, "POSTOOLTIP", "no control");
    EXPECT_EQ(tip_->currentPos(), where);
    EXPECT_EQ(tip_->caption.text(), "Salva");
}

// A tooltip's text marks no key: every "&" shows, as a caption with each
// "&" doubled would show it.
TEST_F(XbpToolTipTest, TextShowsEveryAmpersand) {
    auto c = ctl({100, 50}, "Salva & esci");
    tip_->setTooltipText(c, {5, 3});
    const QImage shown = tip_->widget()->grab().toImage();
    tip_->XbpStatic::setCaption("Salva && esci");
    EXPECT_TRUE(tip_->widget()->grab().toImage() == shown);
}

TEST_F(XbpToolTipTest, PushButtonsShowAndHideTheSharedTooltip) {
    publics().set("p_XbpTooltip", Value(tip_));
    auto button = make<MyPushButton>(main_->drawingArea(), nullptr, Point{100, 50}, Size{80, 24});
    button->caption = "Salva";
    button->tooltipText = "Salva i dati";
    button->create();
    QWidget* w = button->widget();
    const QPointF inside(7, 10); // {7, 24 - 1 - 10} from the bottom left
    QEnterEvent enter(inside, w->mapTo(w->window(), inside), w->mapToGlobal(inside));
    QApplication::sendEvent(w, &enter);
    processAppEvents();
    EXPECT_TRUE(tip_->isVisible());
    EXPECT_EQ(tip_->caption.text(), "Salva i dati");
    const Point origin = main_->currentPos();
    EXPECT_EQ(tip_->currentPos(), (Point{origin.x + 100 + 7, origin.y + 50 + 24 + 1}));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
    processAppEvents();
    EXPECT_FALSE(tip_->visibleFlag());
    publics().release("p_XbpTooltip");
}

} // namespace
