#pragma once
// The library's browse: the runtime's browse with an optional lock that
// keeps keys from its check, radio and editing columns, frozen columns the
// cursor never enters from the right, a hint that shows the whole text of
// the current cell when it does not fit (hidden again when its window
// moves, is minimised or hidden, or the cell's value changes), and size
// fitting.

#include "controls/base/MyStatic.h"
#include "controls/browse/BrowseColumnKinds.h"
#include "controls/buttons/MyPushButton.h"
#include "runtime/gui/XbpBrowse.h"

#include <optional>

class QObject;

namespace controls {

inline constexpr const char* kLockCaptionLocked = "Modificare i dati in tabella";
inline constexpr const char* kLockCaptionUnlocked = "Bloccare i dati in tabella";

class MyBrowse : public rt::XbpBrowse {
    RT_PART_CLASS(MyBrowse, rt::XbpBrowse)

public:
    std::shared_ptr<MyStatic> xbpHint;
    bool lockTab = false;
    bool lockableTab = false;
    // The lock button right below the browse, made by create when
    // lockableTab is set; its activation calls change_PB_State().
    std::shared_ptr<MyPushButton> l_XbpPB_RO;
    int leftColFroz = 0;
    bool canResize = false;
    std::optional<double> minXDimension;
    std::optional<int> numMaxRow;
    rt::Value postSetFocus; // for the application; never evaluated here
    rt::Value postKillFocus;

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    void destroy() override;

    void keyboard(int nKey) override;
    void navigate(int code, const rt::Value& data = {}) override;
    void itemMarked(const rt::Value& cell) override;
    void setInputFocus() override;
    void killInputFocus() override;
    void paint(const std::optional<rt::Rect>& rect = std::nullopt) override;

    bool checkingDoDeHilite() const;
    void change_PB_State(const rt::Value& = {});
    MyBrowse& setCursorCol(int col);
    MyBrowse& checkingEndGet();
    rt::Point endXbp() const;
    MyBrowse& checkDrawHint(const std::shared_ptr<rt::XbpColumn>& column);
    MyBrowse& hideHint();
    double widthScrollBar();
    MyBrowse& enlarge(bool fill = false, double margin = 0);
    MyBrowse& reSizing(const rt::Size& oldSize, const rt::Size& newSize);
    // The cell {row, col} is clamped into the window (and written back);
    // NIL refreshes where the cursor is.
    MyBrowse& refreshing(rt::Value* cell, bool all);

protected:
    // The browse part's own horizontal scroll bar, found among its children
    // by create (nullptr when it has none).
    std::shared_ptr<rt::XbpScrollBar> horizScrollBar;

private:
    void makeLockButton(const rt::PartRef& parent);
    void closeOtherEditors();
    std::vector<double> columnWidths() const;
    // The hint goes when the cell it shows no longer holds its text.
    void hideStaleHint();
    std::shared_ptr<QObject> windowWatch_; // hides the hint when the window moves
    std::string hintText_;                 // what the hint shows
    rt::PresParams hintPresParams() const;
};

} // namespace controls
