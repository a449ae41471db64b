#pragma once
// The dialog window (a top-level frame) and its drawing area.

#include "runtime/gui/XbpIWindow.h"

#include <string>

namespace rt {

// The client area of a dialog; its currentPos() answers {0, 0}.
class XbpDrawingArea : public XbpIWindow {
    RT_PART_CLASS(XbpDrawingArea, XbpIWindow)

public:
    Point currentPos() const override { return {0, 0}; }
};

class XbpDialog : public XbpIWindow {
    RT_PART_CLASS(XbpDialog, XbpIWindow)

public:
    XbpDialog();

    // Members read at create (title and icon also afterwards through the setters).
    std::string title;
    int icon = 0;          // icon resource id (0: none)
    bool taskList = false; // an entry in the system's task list
    bool minButton = true;
    bool maxButton = true;
    bool titleBar = true;
    bool sysMenu = true;
    int border = 0; // inside another window, kBorderStyleNone draws no border
    bool moveWithOwner = false;

    bool setTitle(const std::string& t);
    bool setIcon(int id);

    // The client area (made by init, created by create). Never nullptr.
    std::shared_ptr<XbpDrawingArea> drawingArea() const { return drawingArea_; }

    // Frame states: FRAMESTATE_MINIMIZED 1, _MAXIMIZED 2, _NORMAL 3.
    virtual bool setFrameState(int state);
    virtual int getFrameState() const;

    void init(PartRef parent = nullptr, PartRef owner = nullptr,
              std::optional<Point> pos = std::nullopt, std::optional<Size> size = std::nullopt,
              std::optional<PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    void destroy() override;
    bool setSize(const Size& size, bool repaint = true) override;
    bool setPosAndSize(const Point& pos, const Size& size, bool repaint = true) override;

    // Default close processing: nothing (the window stays); the program
    // decides through the close slot.
    void close() override;
    void windowStateChanged() override;
    void windowResized() override;
    // The drawing area takes its new size before reSize runs.
    void placeChildren() override;
    // The window manager framed or moved the window: the frame keeps the
    // dialog's size, the drawing area takes what the frame leaves.
    void windowMoved() override;

    // Size of the frame around the drawing area on each side (0 without a
    // window manager frame) and the height of the title bar.
    double frameBorder() const;
    double titleHeight() const;
    // True for a dialog inside another window: the layer draws its frame and
    // title bar (ChildDialogFrame.h).
    bool framedByLayer() const;
    // Where the drawing area's bottom-left corner lies inside the outer
    // frame: past the border (and, for a window, the window manager's frame).
    Point drawingAreaOrigin() const;

protected:
    void afterCreate() override;
    void applyToWidget() override;
    void drawNative(QPainter& painter, int w, int h) override;

private:
    std::shared_ptr<XbpDrawingArea> drawingArea_;
    int frameState_ = FRAMESTATE_NORMAL;
    void placeDrawingArea();
    Rect clientRect() const; // the drawing area in the dialog's coordinates
    void fitClientToFrame();
};

} // namespace rt
