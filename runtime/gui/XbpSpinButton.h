#pragma once
// The runtime's spin button: an entry field showing a whole number with its
// own arrow column at the right. A press on an arrow steps once and, while
// the arrow is held, keeps stepping: a timer posts repeat ticks through the
// runtime's queue, and each tick takes the steps the monotonic clock says are
// due. Any release of the left button ends the count, wherever it is; program
// code (lbUp called directly) ends it with a release over the counting arrow.
// The value is a whole number within the limits: the field accepts as many
// characters as the limits need (bufferLength or more), and text typed into
// it is read back within the limits when the focus leaves it; a paste takes
// one line, as in the single-line edit part (LineEditPaste.h). The part is a
// data part: its edit buffer is the number in force, setData() without a
// value reads the data link and getData() writes it.

#include "runtime/gui/DataRef.h"
#include "runtime/gui/XbpNativePart.h"
#include "runtime/gui/XbpSpinButtonArithmetic.h"

#include <memory>

class QLineEdit;
class QTimer;

namespace rt {

// The event a counting spin button posts to itself at each timer tick.
inline constexpr int EVENT_SPINREPEAT = EVENT_BASE + 4002;

class XbpSpinButton : public XbpNativePart, public DataRef {
    RT_PART_CLASS(XbpSpinButton, XbpNativePart)

public:
    static constexpr double kArrowWidth = 16;       // width of the arrow column
    static constexpr double kRepeatDelay = 0.4;     // seconds before the first repeat
    static constexpr double kRepeatInterval = 0.05; // seconds between repeats
    static constexpr int kTickMilliseconds = 25;    // the timer that posts ticks

    XbpSpinButton();
    ~XbpSpinButton() override;

    int bufferLength = 10; // characters the entry field accepts
    Value validate;        // the validate slot: a block given the part, or NIL

    // Created at width 0, the part takes the width of its arrow column.
    void create(PartRef parent = nullptr, PartRef owner = nullptr,
                std::optional<Point> pos = std::nullopt, std::optional<Size> size = std::nullopt,
                std::optional<PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    void destroy() override;

    bool setNumLimits(long long minimum, long long maximum);
    long long minimum() const { return min_; }
    long long maximum() const { return max_; }
    // The number in force: the field's text read as a number within the
    // limits (a text that is no number reads as 0, then limited).
    Value editBuffer() const override;
    // The text read back as editBuffer() says, shown, and written through the link.
    Value getData() override;
    bool spinUp(long long n = 1);
    bool spinDown(long long n = 1);
    // The text in the field, as typed.
    std::string editText() const;
    // Characters the field accepts: bufferLength, or more when the limits need them.
    int fieldLength() const;
    // Marks in characters, 1-based, end exclusive, clamped to 1..len+1.
    bool setMarked(const std::vector<int>& mark);
    std::vector<int> queryMarked() const;

    // The arrow being held, None when not counting.
    SpinArrow counting() const { return counting_; }

    void keyboard(int nKey) override;
    void lbDown(const Point& pos) override;
    void lbUp(const Point& pos) override;
    void killInputFocus() override;
    void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {}) override;

protected:
    QWidget* makeControl(QWidget* box) override;
    void afterCreate() override;
    void applyToWidget() override;
    void setEditBuffer(const Value& v) override;

private:
    long long readBack() const;
    void settle(); // the text read back and shown
    QLineEdit* edit() const;
    void showValue();
    void step(SpinArrow arrow, long long n);
    void startCounting(SpinArrow arrow);
    void stopCounting();
    void onTimer();

    long long value_ = 0;
    long long min_ = 0;
    long long max_ = 100;
    SpinArrow counting_ = SpinArrow::None;
    SpinArrow pressedArrow_ = SpinArrow::None; // pressed, focus protocol pending
    double pressTime_ = 0;
    int repeatsDone_ = 0;
    bool tickPending_ = false;
    std::unique_ptr<QTimer> timer_;
};

} // namespace rt
