#pragma once
// The window base of every GUI part: two-step construction, parent/owner and
// children, geometry in bottom-left coordinates, visibility and enabling,
// presentation parameters, callbacks with their slots, and the event entry.
//
// Callbacks and slots. Every callback (keyboard, lbDown, paint, ...) is a
// virtual method and a slot holding a block. When the runtime dispatches an
// event to a part (dispatch(), handleEvent(), the event queue, Qt input), the
// virtual method runs; the base method does the default processing and then
// evaluates the slot with (mp1, mp2, part). If an override never calls the
// base, the slot is evaluated after the override returns. When program code
// calls a callback method itself, only the default processing runs.

#include "runtime/core/Value.h"
#include "runtime/gui/Callbacks.h"
#include "runtime/gui/EventCodes.h"
#include "runtime/gui/Geometry.h"
#include "runtime/gui/PartClass.h"
#include "runtime/gui/PresParam.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class QPainter;

namespace rt {

class XbpIWindow;
class XbpPresSpace;
using PartRef = std::shared_ptr<XbpIWindow>;
using PartWeak = std::weak_ptr<XbpIWindow>;

// Creates a part and runs its init with the arguments (the runtime's new()).
template <class T, class... A> std::shared_ptr<T> make(A&&... args) {
    auto p = std::make_shared<T>();
    p->init(std::forward<A>(args)...);
    return p;
}

class XbpIWindow : public Object {
public:
    XbpIWindow();
    ~XbpIWindow() override;
    XbpIWindow(const XbpIWindow&) = delete;
    XbpIWindow& operator=(const XbpIWindow&) = delete;

    using SelfClass = XbpIWindow; // the root of RT_PART_CLASS chains (PartClass.h)
    std::string className() const override { return "XbpIWindow"; }
    // Case-insensitive; walks the chain of classNames given by classChain().
    bool isDerivedFrom(const std::string& name) const override;
    // This class's name and its bases' names, most derived first; derived
    // classes get it from RT_PART_CLASS.
    virtual std::vector<std::string> classChain() const { return {"XbpIWindow"}; }

    // ---- construction -------------------------------------------------------
    // init stores the six arguments; create makes the part, each argument left
    // empty (nullptr / std::nullopt) taking init's. Parent empty -> the desktop;
    // owner empty -> the parent; visible empty -> true. The part joins its
    // parent's childList(). Setters used before create are stored and applied.
    virtual void init(PartRef parent = nullptr, PartRef owner = nullptr,
                      std::optional<Point> pos = std::nullopt,
                      std::optional<Size> size = std::nullopt,
                      std::optional<PresParams> pp = std::nullopt,
                      std::optional<bool> visible = std::nullopt);
    virtual void create(PartRef parent = nullptr, PartRef owner = nullptr,
                        std::optional<Point> pos = std::nullopt,
                        std::optional<Size> size = std::nullopt,
                        std::optional<PresParams> pp = std::nullopt,
                        std::optional<bool> visible = std::nullopt);
    // Destroys the children first (last created first), drops the focus
    // silently when it lies in this part, leaves the parent, status 0.
    // A second call does nothing. When the focus lay in this part, it moves
    // on once the part is gone (focusHeir(), Focus.h).
    virtual void destroy();
    int status() const { return created_ ? 1 : 0; } // 0 not created, 1 created
    bool isCreated() const { return created_; }
    // Refuses an operation that needs the part created (never created, or
    // destroyed): a runtime error for the current error block. Returns only
    // when an error block lets the program go on; the operation then does
    // nothing.
    void refuseNotCreated(const std::string& operation) const;

    // ---- family -------------------------------------------------------------
    PartRef parent() const; // the runtime's setParent() query
    PartRef owner() const;  // the runtime's setOwner() query; the parent when not given
    // Moves the part under another parent (a created part is re-placed there).
    virtual bool setParent(const PartRef& newParent);
    void setOwner(const PartRef& newOwner);
    std::vector<PartRef> childList() const; // creation order
    Value setName(const Value& name);       // answers the old name
    Value name() const;
    PartRef childFromName(const Value& name) const; // direct children; nullptr when none
    PartRef self() { return std::static_pointer_cast<XbpIWindow>(shared_from_this()); }
    bool isRoot() const { return root_; } // the desktop

    // ---- geometry (bottom-left of the parent, y up, fractions allowed) ------
    virtual Point currentPos() const;
    virtual Size currentSize() const;
    virtual bool setPos(const Point& pos, bool repaint = true);
    virtual bool setSize(const Size& size, bool repaint = true);
    virtual bool setPosAndSize(const Point& pos, const Size& size, bool repaint = true);
    // The part's bottom-left corner on the desktop.
    Point desktopPos() const;

    // ---- state ---------------------------------------------------------------
    // These answer true on a created part and false otherwise.
    virtual bool show();
    virtual bool hide();
    virtual bool isVisible() const;               // created, shown, and every ancestor shown
    bool visibleFlag() const { return visible_; } // the part's own flag
    virtual bool toFront();
    virtual bool toBack();
    virtual bool enable();
    virtual bool disable();
    virtual bool isEnabled() const;
    virtual bool invalidateRect(std::optional<Rect> rect = std::nullopt);

    bool tabStop = false;
    int group = GROUP_NONE; // GROUP_BEGIN 1, GROUP_WITHIN 2, GROUP_END 3
    bool clipChildren = false;
    // The text a tooltip shows for the part (NIL or a text); the runtime only keeps it.
    Value tooltipText;

    // ---- mouse pointer -------------------------------------------------------
    // setPointer(module, id, type): type 1 with id CURSOR_PROGRAM (999) is the
    // program's own cursor, CURSOR_BUSY (3) the busy pointer, any other id the
    // arrow (Resources.h). Module ignored.
    virtual bool setPointer(const Value& module, int id, int type = 1);
    int pointerId() const { return pointerId_; }
    bool setTrackPointer(bool track);
    bool trackPointer() const { return trackPointer_; }

    // ---- presentation parameters, colours, fonts -----------------------------
    // Replaces the list (kept verbatim) and answers the old one. Colour ids
    // missing from the new list return to their defaults; the font changes only
    // when the list holds PP_FONT.
    virtual PresParams setPresParam(const PresParams& pp);
    virtual PresParams presParam() const;
    // The stored list itself (no copy), as the layer resolves colours from it.
    const PresParams& presParamList() const { return pp_; }
    // Each answers the old value; called without a value it only answers.
    virtual double setColorFG(std::optional<double> color = std::nullopt);
    virtual double setColorBG(std::optional<double> color = std::nullopt);
    virtual Font setFont(std::optional<Font> font = std::nullopt);
    virtual std::string setFontCompoundName(std::optional<std::string> name = std::nullopt);
    // The effective colours and font (defaults resolved; COLOR_GROUND kept).
    double colorFG() const;
    double colorBG() const;
    Font font() const; // own font, else the parent's, else defaultFont()

    // ---- presentation space --------------------------------------------------
    // A presentation space that draws into the part's retained surface in the
    // part's coordinates; works before create (metrics from the stored font).
    std::shared_ptr<XbpPresSpace> lockPS();
    void unlockPS(const std::shared_ptr<XbpPresSpace>& ps = nullptr);
    // The colour at a pixel of the part's surface (bottom-left coordinates),
    // as a colour number; COLOR_DEFAULT outside or before create.
    double pixelAt(int x, int y) const;

    // ---- slots ---------------------------------------------------------------
    void setSlot(Cb cb, Value block); // NIL clears
    Value slot(Cb cb) const;

    // ---- callbacks (virtual; the base does the default processing + slot) --
    virtual void keyboard(int nKey);
    virtual void lbDown(const Point& pos);
    virtual void lbUp(const Point& pos);
    virtual void lbClick(const Point& pos);
    virtual void lbDblClick(const Point& pos);
    virtual void rbDown(const Point& pos);
    virtual void rbUp(const Point& pos);
    virtual void rbClick(const Point& pos);
    virtual void enter(const Point& pos);
    virtual void leave();
    virtual void paint(const std::optional<Rect>& rect = std::nullopt);
    virtual void close();
    virtual void setInputFocus();
    virtual void killInputFocus();
    virtual void setDisplayFocus();
    virtual void killDisplayFocus();
    virtual void activate();
    virtual void selected(const Value& value);
    virtual void itemSelected(const Value& value);
    virtual void itemMarked(const Value& rowCol);
    virtual void hScroll(const Value& scroll);
    virtual void vScroll(const Value& scroll);
    virtual void navigate(int code, const Value& data);
    virtual void wheel(const Point& pos, const Value& turn);
    virtual void reSize(const Size& oldSize, const Size& newSize);
    virtual void move(const Point& oldPos, const Point& newPos);

    // The event entry: maps EVENT_* codes to the callbacks through the table
    // of Callbacks.h (runtime dispatch, slots included). Every queued
    // input and program event passes here; the focus, display-focus, paint,
    // close and pointer-tracking callbacks are dispatched directly.
    // Subclasses override it to filter events.
    virtual void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {});
    // Runtime dispatch of one callback: the virtual method, then the slot if
    // the method never reached the base. args are the slot's first arguments.
    void dispatch(Cb cb, const Value& mp1 = {}, const Value& mp2 = {});

    // True for parts that take the focus on a mouse press (buttons, toggles);
    // the press gives them the focus after lbDown has been dispatched.
    virtual bool focusOnClick() const { return false; }
    // True for parts that keep the mouse between a press and the release
    // (buttons, toggles: the release goes to them wherever it happens). A
    // release after a press on another part goes to the part under the pointer.
    virtual bool capturesMouse() const { return focusOnClick(); }
    // True for parts that host a native Qt control (XbpNativePart): the layer
    // queues every input of the control for them, pointer moves and wheel too.
    virtual bool hostsNativeControl() const { return false; }

    // The Qt widget (nullptr before create and after destroy).
    QWidget* widget() const;

protected:
    bool root_ = false; // set by the desktop only

    // Evaluates the slot of cb when the innermost runtime dispatch is {this,
    // cb} and has not run it yet. Base callbacks call it after their default
    // processing; overrides of non-base classes never need to.
    void runSlot(Cb cb, const Value& mp1 = {}, const Value& mp2 = {});

    // Makes the Qt widget of the part. The default is a plain drawing widget
    // showing the retained surface; native parts return their own widget.
    virtual QWidget* makeWidget(QWidget* parentWidget);
    // Applies state (geometry, colours, font, visibility) to the widget; parts
    // with their own widgets extend it.
    virtual void applyToWidget();
    // Called once the widget exists and the state is applied (for subclasses).
    virtual void afterCreate() {}
    // Called after the presentation parameters, colours or font changed.
    virtual void onPresParamChanged() {}
    // Draws the part's own look over its retained surface on every screen
    // update (a static's text, a group box's frame); w, h in pixels, Qt's
    // top-left coordinates.
    virtual void drawNative(QPainter& painter, int w, int h);
    // Repaints the retained surface from the part's own look (the default
    // painting: the background colour). Called on create and resize.
    virtual void paintBackground();

    // init's six arguments.
    PartWeak initParent_, initOwner_;
    std::optional<Point> initPos_;
    std::optional<Size> initSize_;
    std::optional<PresParams> initPP_;
    std::optional<bool> initVisible_;

public:
    // ---- layer internals (used by the layer's own files) --------------------
    struct Impl;
    Impl& impl() const { return *impl_; }
    void placeWidget(); // maps the bottom-left geometry onto the Qt widget
    // Re-places the children after a size change, before the part hears of
    // it (reSize).
    virtual void placeChildren();
    void drawNativeLook(QPainter& p, int w, int h) { drawNative(p, w, h); }
    // Reports of the Qt window (a window manager changed it).
    virtual void windowResized();
    virtual void windowMoved();
    virtual void windowStateChanged() {}

private:
    bool setEnabledState(bool enabled); // enable() and disable()
    bool ancestorDestroying() const;    // a parent's destroy is destroying this part
    void leaveParentList();             // drops this part from its parent's childList()
    void evalSlot(Cb cb, const Value& mp1, const Value& mp2); // the slot's block, if any
    void resizeSurface();  // the retained surface to the current size
    bool floating() const; // a frameless tool window on the desktop
    void showIfShowable(); // shows the widget (a floating one never at 0 x 0)

    friend struct Impl;
    std::unique_ptr<Impl> impl_;
    bool created_ = false;
    bool destroying_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    bool trackPointer_ = false;
    int pointerId_ = 0;
    Point pos_;
    Size size_;
    Value name_;
    PartWeak parent_, owner_;
    bool ownerGiven_ = false;
    std::vector<PartRef> children_;
    PresParams pp_;
    Font font_;
    std::array<Value, kCallbackCount> slots_;
};

// Refuses an operation given NIL where it needs a part: a runtime error for
// the current error block. Answers whether there is a part; false when an
// error block let the program go on (the operation then does nothing).
bool partGiven(const PartRef& part, const std::string& operation);

} // namespace rt
