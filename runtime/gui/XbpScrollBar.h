#pragma once
// The runtime's scroll bar: a native part holding a Qt scroll bar, horizontal
// (type SCROLLBAR_HORIZONTAL) or vertical (SCROLLBAR_VERTICAL). The program
// sets its range, the size of its thumb (the part of the range one view
// shows) and its position; the scroll bar never takes the focus.
//
// What the mouse does to it (an arrow, a page area, dragging the thumb, the
// wheel) is reported as a scroll request, the hScroll callback of a
// horizontal bar and the vScroll callback of a vertical one, with
// {position, command}: the position the bar shows after the step and one of
// the SB_* commands below. A drag reports SB_SLIDERTRACK for every move of
// the thumb and SB_ENDTRACK when it is let go. The requests are queued in the
// order the control made them; the position stays the control's until the
// program sets it again.

#include "runtime/gui/XbpNativePart.h"

#include <functional>
#include <vector>

class QScrollBar;

namespace rt {

inline constexpr int SCROLLBAR_HORIZONTAL = 1;
inline constexpr int SCROLLBAR_VERTICAL = 2;

// Commands of a scroll request.
inline constexpr int SB_PREVPOS = 1;     // the arrow towards the start
inline constexpr int SB_NEXTPOS = 2;     // the arrow towards the end
inline constexpr int SB_PREVPAGE = 3;    // the page area towards the start
inline constexpr int SB_NEXTPAGE = 4;    // the page area towards the end
inline constexpr int SB_SLIDERTRACK = 5; // the thumb is being dragged
inline constexpr int SB_ENDTRACK = 6;    // the thumb was let go
inline constexpr int SB_SETPOS = 7;      // moved to a position at once (the wheel)
inline constexpr int SB_TOP = 8;         // to the start of the range
inline constexpr int SB_BOTTOM = 9;      // to the end of the range

class XbpScrollBar : public XbpNativePart {
    RT_PART_CLASS(XbpScrollBar, XbpNativePart)

public:
    int type = SCROLLBAR_HORIZONTAL; // read at create

    // The range {min, max} of positions; max below min is taken as min.
    bool setRange(int min, int max);
    int rangeMin() const { return min_; }
    int rangeMax() const { return max_; }
    // The part of the range one view shows (the thumb's length); at least 1.
    bool setScrollBoxSize(int size);
    int scrollBoxSize() const { return box_; }
    // The step of an arrow; at least 1.
    bool setStep(int step);
    // The position, clamped to the range. Setting it reports nothing.
    int getData() const;
    bool setData(int position);
    // True while the thumb is held by the mouse.
    bool tracking() const;

    // The scroll bar takes no focus, not even on a click.
    bool focusOnClick() const override { return false; }
    // The part the bar serves (a browse's own bars: the browse); none by
    // default. A press on the bar gives that part the focus first, as a
    // press on the part itself would, and the bar acts only when the part
    // then holds it. The wheel over a vertical bar is the part's wheel
    // (EVENT_WHEEL), not the bar's own.
    PartWeak servedPart;
    // Notes the steps the control takes while it handles the event and
    // queues them as scroll requests afterwards.
    void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {}) override;

    // The request's default processing for the layer's own users (a browse's
    // bars): called with the position and the command before the slot.
    std::function<void(int position, int command)> scrolled;
    void hScroll(const Value& scroll) override;
    void vScroll(const Value& scroll) override;

protected:
    QWidget* makeControl(QWidget* box) override;
    bool pressReachesControl() override;
    void applyToWidget() override;

private:
    QScrollBar* bar() const;
    bool wheelToServedPart();
    void noteAction(int action);
    void post(int position, int command);
    void deliverScroll(const Value& scroll);

    int min_ = 0;
    int max_ = 0;
    int box_ = 1;
    int step_ = 1;
    int pos_ = 0;
    bool inEvent_ = false; // handling a queued event: requests wait for its end
    struct Request {
        int position;
        int command;
    };
    std::vector<Request> pending_;
};

} // namespace rt
