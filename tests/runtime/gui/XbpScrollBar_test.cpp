#include "runtime/gui/Focus.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpScrollBar.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/runtime/gui/ScrollBarInput.h"
#include "tests/support/DesktopTest.h"

using namespace rt;
using namespace testutil;

namespace {

struct Request {
    int position;
    int command;
    bool operator==(const Request&) const = default;
};

class ScrollBarTest : public DesktopTest {
protected:
    std::shared_ptr<XbpScrollBar> makeBar(int type) {
        dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{400, 300});
        dlg->create();
        auto bar = std::make_shared<XbpScrollBar>();
        bar->type = type;
        bar->setRange(0, 100);
        bar->setScrollBoxSize(10);
        const Size size = type == SCROLLBAR_VERTICAL ? Size{16, 200} : Size{200, 16};
        bar->create(dlg->drawingArea(), nullptr, Point{10, 10}, size);
        const Cb cb = type == SCROLLBAR_VERTICAL ? Cb::VScroll : Cb::HScroll;
        bar->setSlot(cb, Value(Block([this](const std::vector<Value>& a) {
                         const Array& r = a[0].array();
                         requests.push_back({int(r[0].number()), int(r[1].number())});
                         return Value();
                     })));
        return bar;
    }

    std::shared_ptr<XbpDialog> dlg;
    std::vector<Request> requests;
};

} // namespace

TEST_F(ScrollBarTest, ArrowsAndPageAreasReportTheirStepThroughTheQueue) {
    auto bar = makeBar(SCROLLBAR_VERTICAL);
    auto other = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{100, 10}, Size{50, 20});
    other->create();
    SetAppFocus(other);

    clickOn(*bar, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(requests, (std::vector<Request>{{1, SB_NEXTPOS}}));
    EXPECT_EQ(bar->getData(), 1); // the control keeps its step
    clickOn(*bar, QStyle::SC_ScrollBarAddPage);
    clickOn(*bar, QStyle::SC_ScrollBarSubLine);
    clickOn(*bar, QStyle::SC_ScrollBarSubPage);
    EXPECT_EQ(requests,
              (std::vector<Request>{
                  {1, SB_NEXTPOS}, {11, SB_NEXTPAGE}, {10, SB_PREVPOS}, {0, SB_PREVPAGE}}));
    EXPECT_EQ(SetAppFocus(), other); // a scroll bar never takes the focus

    // The program's own changes report nothing and stay in the range.
    requests.clear();
    bar->setData(50);
    EXPECT_EQ(bar->getData(), 50);
    bar->setData(500);
    EXPECT_EQ(bar->getData(), 100);
    bar->setRange(10, 5); // an upside-down range is empty at its start
    EXPECT_EQ(bar->rangeMax(), 10);
    EXPECT_EQ(bar->getData(), 10);
    processAppEvents();
    EXPECT_TRUE(requests.empty());
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksThenEnds) {
    auto bar = makeBar(SCROLLBAR_HORIZONTAL);
    const QPoint held = grabThumbAndMove(*bar, 40);
    ASSERT_FALSE(requests.empty());
    EXPECT_TRUE(bar->tracking());
    const Request last = requests.back();
    EXPECT_EQ(last.command, SB_SLIDERTRACK);
    EXPECT_GT(last.position, 0);
    releaseThumb(*bar, held);
    EXPECT_FALSE(bar->tracking());
    EXPECT_EQ(requests.back(), (Request{last.position, SB_ENDTRACK}));
    EXPECT_EQ(bar->getData(), last.position);
}

TEST_F(ScrollBarTest, ARequestForADestroyedBarIsDropped) {
    auto bar = makeBar(SCROLLBAR_VERTICAL);
    QScrollBar* sb = qtBar(*bar);
    const QPoint at = centreOf(sb, QStyle::SC_ScrollBarAddLine);
    mouseOn(sb, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouseOn(sb, QEvent::MouseButtonRelease, at, Qt::NoButton);
    bar->destroy(); // the queued input and any request die with it
    processAppEvents();
    EXPECT_TRUE(requests.empty());
}
