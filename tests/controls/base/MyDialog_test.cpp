#include "controls/base/MyDialog.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/XbpStatic.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace controls;

namespace {

// Exposes the title-bar areas and lets a test choose the frame size that
// calcExtr reads.
class DialogProbe : public MyDialog {
public:
    std::optional<rt::Size> fakeFrame;
    rt::Size currentSize() const override {
        return fakeFrame ? *fakeFrame : MyDialog::currentSize();
    }
    std::optional<rt::Rect> minArea() const { return extr_PB_Min; }
    std::optional<rt::Rect> maxArea() const { return extr_PB_Max; }
    std::optional<rt::Rect> sysMenuArea() const { return extr_SysMenu; }
    rt::Value savedClose() const { return saveBlockClose; }
};

// A child that counts the times it is shown.
class CountingStatic : public rt::XbpStatic {
public:
    int shows = 0;
    bool show() override {
        ++shows;
        return rt::XbpStatic::show();
    }
};

class MyDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::clearAppEvents();
        dlg = rt::make<DialogProbe>(nullptr, nullptr, rt::Point{50, 50}, rt::Size{400, 200});
        dlg->create();
    }
    void TearDown() override {
        dlg->destroy();
        rt::clearAppEvents();
    }

    // Frame 300 x 200 around a drawing area of 293 x 170: border 3.5, title 22.
    void useFakeFrame() {
        dlg->drawingArea()->setSize({293, 170});
        dlg->fakeFrame = rt::Size{300, 200};
        dlg->calcExtr();
    }

    std::shared_ptr<DialogProbe> dlg;
};

// Counts the update requests Qt delivers to a window: each one asks for the
// window to be painted again.
class UpdateRequests : public QObject {
public:
    explicit UpdateRequests(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~UpdateRequests() override {
        if (window_)
            window_->removeEventFilter(this);
    }
    // Delivers the requests still waiting; answers how many came since the
    // last call.
    int take() {
        QCoreApplication::sendPostedEvents(window_, QEvent::UpdateRequest);
        return std::exchange(count_, 0);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::UpdateRequest)
            ++count_;
        return false;
    }

private:
    QPointer<QWidget> window_;
    int count_ = 0;
};

TEST_F(MyDialogTest, GainingTheDisplayFocusRepaintsTheWindow) {
    auto other = rt::make<MyDialog>(nullptr, nullptr, rt::Point{500, 50}, rt::Size{200, 100});
    other->create();
    QWidget* window = dlg->widget();
    ASSERT_NE(window, nullptr);
    UpdateRequests updates(window);

    QApplication::setActiveWindow(other->widget());
    QCoreApplication::processEvents();
    updates.take();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    EXPECT_EQ(updates.take(), 1);
    other->destroy();
}

TEST_F(MyDialogTest, CalcExtrTruncatesAfterTheSum) {
    useFakeFrame();
    EXPECT_EQ(dlg->sysMenuArea(), (rt::Rect{3, 174, 25, 196}));
    EXPECT_EQ(dlg->minArea(), (rt::Rect{230, 174, 251, 196}));
    EXPECT_EQ(dlg->maxArea(), (rt::Rect{252, 174, 273, 196}));

    // An even border stays whole.
    dlg->drawingArea()->setSize({290, 160});
    dlg->fakeFrame = rt::Size{300, 200};
    dlg->calcExtr();
    // border 5, title 200 - 160 - 10 - 1 = 29
    EXPECT_EQ(dlg->sysMenuArea(), (rt::Rect{5, 166, 34, 195}));
    EXPECT_EQ(dlg->minArea(), (rt::Rect{208, 166, 236, 195}));
    EXPECT_EQ(dlg->maxArea(), (rt::Rect{237, 166, 265, 195}));
}

TEST_F(MyDialogTest, TitleBarAreasFollowEverySizeChange) {
    QWidget* window = dlg->widget();
    ASSERT_NE(window, nullptr);
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the program sets the size",
         [&] {
             dlg->setSize({450, 260});
         }},
        {"the window manager resizes", [&] { window->resize(520, 330); }},
        {"the window manager maximises", [&] { window->showMaximized(); }},
    };
    for (const auto& c : cases) {
        const rt::Size before = dlg->currentSize();
        c.change();
        QCoreApplication::processEvents();
        ASSERT_FALSE(dlg->currentSize() == before) << c.what;
        // The drawing area has its new size, and the areas were computed from it.
        const rt::Size area = dlg->drawingArea()->currentSize();
        EXPECT_EQ(area.w, window->width()) << c.what;
        EXPECT_EQ(area.h, window->height()) << c.what;
        const auto min = dlg->minArea(), max = dlg->maxArea(), sys = dlg->sysMenuArea();
        dlg->calcExtr();
        EXPECT_EQ(min, dlg->minArea()) << c.what;
        EXPECT_EQ(max, dlg->maxArea()) << c.what;
        EXPECT_EQ(sys, dlg->sysMenuArea()) << c.what;
    }
}

TEST_F(MyDialogTest, TitleBarClicksAreSwallowedWhenForbidden) {
    useFakeFrame();
    struct Case {
        bool canMin, canMax;
        rt::Point at;
        bool swallowed;
    };
    const Case cases[] = {
        {false, true, {230, 174}, true},  // minimise, bottom left corner
        {false, true, {251, 196}, true},  // minimise, top right corner
        {false, true, {252, 185}, false}, // maximise allowed
        {false, true, {3, 174}, true},    // system menu, one flag forbids
        {false, true, {100, 100}, false}, // client area
        {true, false, {252, 174}, true},
        {true, false, {273, 196}, true},
        {true, false, {240, 185}, false}, // minimise allowed
        {true, false, {25, 196}, true},
        {true, true, {10, 180}, false}, // system menu, both allowed
        {true, true, {240, 180}, false},
        {false, false, {229, 180}, false}, // just left of the minimise area
        {false, false, {274, 180}, false}, // just right of the maximise area
        {false, false, {240, 173}, false}, // just below
        {false, false, {240, 197}, false}, // just above
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.canMin << c.canMax << " at " << c.at.x << "," << c.at.y);
        dlg->canMinimize = c.canMin;
        dlg->canMaximize = c.canMax;
        int reached = 0;
        dlg->setSlot(rt::Cb::LbDown, rt::Block([&](const std::vector<rt::Value>&) {
                         ++reached;
                         return rt::Value();
                     }));
        rt::PostAppEvent(rt::EVENT_KEYBOARD, 'x', {}, dlg->drawingArea());
        dlg->handleEvent(rt::EVENT_LBDOWN, rt::toValue(c.at));
        EXPECT_EQ(reached, c.swallowed ? 0 : 1);
        // A swallowed click also drops what was typed ahead.
        EXPECT_EQ(rt::pendingAppEvents(), c.swallowed ? 0u : 1u);
        rt::clearAppEvents();
    }
}

TEST_F(MyDialogTest, MaximiseEventSwallowedWhateverItsParameters) {
    useFakeFrame();
    for (bool allowed : {false, true}) {
        dlg->canMaximize = allowed;
        for (const rt::Value& mp1 : {rt::Value(), rt::toValue(rt::Point{1, 1}), rt::Value("x")}) {
            rt::PostAppEvent(rt::EVENT_KEYBOARD, 'y', {}, dlg->drawingArea());
            dlg->handleEvent(rt::EVENT_MAXIMIZE, mp1);
            EXPECT_EQ(rt::pendingAppEvents(), allowed ? 1u : 0u);
            rt::clearAppEvents();
        }
    }
}

TEST_F(MyDialogTest, ForbiddenFrameStateIsPutBack) {
    struct Case {
        bool canMin, canMax;
        int state;
        int expected;
    };
    const Case cases[] = {
        {false, true, rt::FRAMESTATE_MINIMIZED, rt::FRAMESTATE_NORMAL},
        {true, false, rt::FRAMESTATE_MAXIMIZED, rt::FRAMESTATE_NORMAL},
        {true, true, rt::FRAMESTATE_MINIMIZED, rt::FRAMESTATE_MINIMIZED},
        {true, true, rt::FRAMESTATE_MAXIMIZED, rt::FRAMESTATE_MAXIMIZED},
    };
    for (const auto& c : cases) {
        dlg->setFrameState(rt::FRAMESTATE_NORMAL);
        dlg->canMinimize = c.canMin;
        dlg->canMaximize = c.canMax;
        dlg->setFrameState(c.state);
        dlg->dispatch(rt::Cb::ReSize, rt::toValue(rt::Size{400, 200}),
                      rt::toValue(rt::Size{400, 200}));
        EXPECT_EQ(dlg->getFrameState(), c.expected) << c.state;
    }
    // calcExtr follows every size change.
    dlg->setFrameState(rt::FRAMESTATE_NORMAL);
    dlg->drawingArea()->setSize({293, 170});
    dlg->fakeFrame = rt::Size{300, 200};
    dlg->dispatch(rt::Cb::ReSize, rt::toValue(rt::Size{1, 1}), rt::toValue(rt::Size{300, 200}));
    EXPECT_EQ(dlg->sysMenuArea(), (rt::Rect{3, 174, 25, 196}));
}

TEST_F(MyDialogTest, MaximisingTheFrameIsUndoneWhenForbidden) {
    // The frame is maximised the way the window system does it; the dialog
    // sees the size change and puts the frame back, and the maximise event
    // that the change posted is swallowed when it is taken from the queue.
    dlg->canMaximize = false;
    dlg->setFrameState(rt::FRAMESTATE_MAXIMIZED);
    QApplication::processEvents();
    EXPECT_EQ(dlg->getFrameState(), rt::FRAMESTATE_NORMAL);
    rt::processAppEvents();
    EXPECT_EQ(dlg->getFrameState(), rt::FRAMESTATE_NORMAL);

    dlg->canMaximize = true;
    dlg->setFrameState(rt::FRAMESTATE_MAXIMIZED);
    QApplication::processEvents();
    rt::processAppEvents();
    EXPECT_EQ(dlg->getFrameState(), rt::FRAMESTATE_MAXIMIZED);
}

TEST_F(MyDialogTest, CreateWithoutArgumentsIsVisibleAndEndXbpIsTheTopRight) {
    auto d = rt::make<MyDialog>(nullptr, nullptr, rt::Point{10, 20}, rt::Size{300, 100},
                                std::nullopt, false);
    d->create();
    EXPECT_TRUE(d->visibleFlag());
    EXPECT_EQ(d->endXbp(), (rt::Point{310, 120}));
    d->destroy();
}

TEST_F(MyDialogTest, CloseLock) {
    const rt::Value appClose = rt::Block([](const std::vector<rt::Value>&) { return true; });
    dlg->setSlot(rt::Cb::Close, appClose);
    dlg->disableClose();
    EXPECT_TRUE(dlg->savedClose() == appClose);
    const rt::Value lock = dlg->slot(rt::Cb::Close);
    ASSERT_TRUE(lock.isBlock());
    EXPECT_TRUE(lock.eval({1, 2, 3}) == rt::Value(false));
    dlg->resetClose();
    EXPECT_TRUE(dlg->slot(rt::Cb::Close) == appClose);

    // Twice before reset: the second call saves the lock itself.
    dlg->disableClose();
    dlg->disableClose();
    dlg->resetClose();
    EXPECT_TRUE(dlg->slot(rt::Cb::Close).eval({}) == rt::Value(false));

    // A reset without a disable removes the application's block.
    auto fresh = rt::make<MyDialog>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{100, 100});
    fresh->setSlot(rt::Cb::Close, appClose);
    fresh->resetClose();
    EXPECT_TRUE(fresh->slot(rt::Cb::Close).isNil());
}

TEST_F(MyDialogTest, ChangeCanExitKeepsThePreviousValue) {
    auto d = rt::make<MyDialog>();
    d->canESCExit = true;
    d->create(nullptr, nullptr, rt::Point{0, 0}, rt::Size{100, 100});
    EXPECT_TRUE(d->saveESCFunc);
    d->changeCanExit(false);
    d->changeCanExit(true);
    d->changeCanExit(false);
    EXPECT_TRUE(d->saveESCFunc);
    EXPECT_FALSE(d->canESCExit);
    d->destroy();
}

// A segment holding one filled box.
rt::Value boxSegment(double x) {
    return rt::Block([x](const std::vector<rt::Value>& args) -> rt::Value {
        auto ps = args.at(0).as<rt::XbpPresSpace>();
        const int id = rt::GraSegOpen(ps);
        rt::Array area(5);
        area[0] = rt::GraMakeRGBColor(200, 0, 0);
        rt::GraSetAttrArea(ps, area);
        rt::GraBox(ps, {x, 1}, {x + 5, 6}, rt::GRA_FILL);
        rt::GraSegClose(ps);
        return id;
    });
}

std::vector<int> segmentsDrawn(const rt::PresSpaceRef& ps) {
    std::vector<int> out;
    for (const auto& p : ps->recorded())
        if (p.kind == rt::GraPrimitive::Kind::SegmentDraw)
            out.push_back(p.segment);
    return out;
}

TEST_F(MyDialogTest, SegmentsFollowTheirVisibleFlag) {
    EXPECT_EQ(dlg->queryPresSpace(), nullptr);
    // Without segments the paint still reaches the drawing area.
    dlg->reDrawObj();

    const int first = dlg->addObjDraw(boxSegment(10), boxSegment(20), true);
    const int second = dlg->addObjDraw(boxSegment(30), rt::Value(), true);
    const int third = dlg->addObjDraw(rt::Value(77), rt::Value(), false);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 3);
    EXPECT_TRUE(dlg->arObjDraw[2].segVisible == rt::Value(77));
    auto ps = dlg->queryPresSpace();
    ASSERT_NE(ps, nullptr);
    const int segA = static_cast<int>(dlg->arObjDraw[0].segVisible.number());
    const int segB = static_cast<int>(dlg->arObjDraw[0].segHidden.number());
    const int segC = static_cast<int>(dlg->arObjDraw[1].segVisible.number());

    // Recorded segments are not drawn while they are made.
    const double red = rt::GraMakeRGBColor(200, 0, 0);
    EXPECT_NE(dlg->drawingArea()->pixelAt(12, 3), red);

    ps->setRecording(true);
    dlg->reDrawObj();
    EXPECT_EQ(segmentsDrawn(ps), (std::vector<int>{segA, segC}));
    EXPECT_EQ(dlg->drawingArea()->pixelAt(12, 3), red);

    ps->clearRecorded();
    dlg->setObjVisible(first, false);
    dlg->setObjVisible(second, false);
    EXPECT_TRUE(segmentsDrawn(ps).empty()); // no repaint of its own
    dlg->drawingArea()->dispatch(rt::Cb::Paint, rt::Value());
    EXPECT_EQ(segmentsDrawn(ps), (std::vector<int>{segB}));

    // Numbers that name no entry change nothing.
    dlg->setObjVisible(0, true);
    dlg->setObjVisible(4, true);
    EXPECT_FALSE(dlg->arObjDraw[0].visible);
    EXPECT_FALSE(dlg->arObjDraw[1].visible);
}

TEST_F(MyDialogTest, ShowShowsAgainEveryChildThatIsVisible) {
    auto shown =
        rt::make<CountingStatic>(dlg->drawingArea(), nullptr, rt::Point{10, 10}, rt::Size{50, 20});
    auto hidden =
        rt::make<CountingStatic>(dlg->drawingArea(), nullptr, rt::Point{10, 40}, rt::Size{50, 20});
    shown->create();
    hidden->create();
    hidden->hide();
    dlg->hide();
    shown->shows = hidden->shows = 0;

    EXPECT_TRUE(dlg->show());
    EXPECT_EQ(shown->shows, 1);
    EXPECT_EQ(hidden->shows, 0);
    EXPECT_FALSE(hidden->visibleFlag());
}

TEST_F(MyDialogTest, ShowRedrawsEvenWhenTheBaseRefuses) {
    auto d = rt::make<MyDialog>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{100, 100});
    d->addObjDraw(boxSegment(1), rt::Value(), true);
    auto ps = d->queryPresSpace();
    ps->setRecording(true);
    EXPECT_FALSE(d->show()); // not created
    EXPECT_EQ(segmentsDrawn(ps).size(), 1u);
}

TEST_F(MyDialogTest, DrawingAreaPaintRunsReDrawObj) {
    dlg->addObjDraw(boxSegment(1), rt::Value(), true);
    auto ps = dlg->queryPresSpace();
    ps->setRecording(true);
    dlg->drawingArea()->handleEvent(rt::EVENT_PAINT, rt::toValue(rt::Rect{0, 0, 10, 10}));
    EXPECT_EQ(segmentsDrawn(ps).size(), 1u);
    EXPECT_EQ(dlg->drawingArea()->pixelAt(3, 3), rt::GraMakeRGBColor(200, 0, 0));
}

} // namespace
