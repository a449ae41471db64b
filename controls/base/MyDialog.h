#pragma once
// The library's top-level window: a dialog that enforces its minimise and
// maximise permissions without changing the native frame (title-bar clicks
// and maximise events are swallowed, a forbidden frame state is undone), can
// lock its close request, and redraws a list of graphic segments on every
// paint of its drawing area.

#include "runtime/core/Value.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/XbpDialog.h"

#include <optional>
#include <vector>

namespace controls {

class MyDialog : public rt::XbpDialog {
    RT_PART_CLASS(MyDialog, rt::XbpDialog)

public:
    // One graphic entry: the segment drawn while visible, the one drawn while
    // hidden (NIL: nothing), and the visible flag.
    struct ObjDraw {
        rt::Value segVisible;
        rt::Value segHidden;
        bool visible = true;
    };

    bool canMinimize = true;
    bool canMaximize = true;
    // The application's flag that ESC may close this window; only stored.
    bool canESCExit = false;
    // The previous value of canESCExit (copied by create and changeCanExit).
    bool saveESCFunc = false;
    // The graphic entries in the order added; an entry's number is its index
    // from 1.
    std::vector<ObjDraw> arObjDraw;

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    // Visible unless `visible` is false (whatever init was given).
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    void destroy() override;

    // A frame minimised or maximised against the flags goes back to normal;
    // the title-bar areas are recomputed after every size change.
    void reSize(const rt::Size& oldSize, const rt::Size& newSize) override;
    // Swallows a forbidden maximise or title-bar click, dropping every event
    // still waiting; passes everything else to the dialog.
    void handleEvent(int nEvent, const rt::Value& mp1 = {}, const rt::Value& mp2 = {}) override;
    // Recomputes the minimise, maximise and system-menu areas of the title bar.
    void calcExtr();
    void setDisplayFocus() override;
    void killDisplayFocus() override;
    void changeCanExit(bool lValue);
    // The window's top right corner in its parent's coordinates.
    rt::Point endXbp() const;
    bool show() override;

    // Adds a graphic entry; a block is evaluated with the presentation space
    // and must answer a segment it opened and closed there; any other value is
    // kept as the segment. Answers the entry's number.
    int addObjDraw(const rt::Value& bVisible, const rt::Value& bHidden, bool lVisible);
    void createObjDraw();
    rt::PresSpaceRef queryPresSpace() const { return presSpaceDraw; }
    // Draws every entry's segment, then the drawing area's default painting.
    void reDrawObj(const std::optional<rt::Rect>& aRect = std::nullopt);
    // Sets an entry's visible flag; shown at the next paint. A number that
    // names no entry changes nothing.
    void setObjVisible(int nIndex, bool lVisible);

    // Replaces the close block by one that refuses; resetClose puts the saved
    // one back.
    void disableClose();
    void resetClose();

protected:
    std::optional<rt::Rect> extr_PB_Min;
    std::optional<rt::Rect> extr_PB_Max;
    std::optional<rt::Rect> extr_SysMenu;
    rt::PresSpaceRef presSpaceDraw;
    rt::Value saveBlockClose;
};

} // namespace controls
