#pragma once
// The Qt widget of a part: shows the part's retained surface and its native
// look, and reports paints, window resizes, moves and close requests
// (layer-internal).

#include <QPointer>
#include <QWidget>

namespace rt {

class XbpIWindow;

class PartWidget : public QWidget {
public:
    PartWidget(XbpIWindow* part, QWidget* parent);
    // The part this widget shows; nullptr once the part is destroyed.
    XbpIWindow* part() const { return part_; }
    void detach() { part_ = nullptr; }
    // Repaints from the surface without dispatching the paint callback.
    void blit();

    // While a scope is alive, paint events only show the surfaces: no paint
    // callback runs (those they ask for run after it).
    struct BlitOnlyScope {
        BlitOnlyScope();
        ~BlitOnlyScope();
        BlitOnlyScope(const BlitOnlyScope&) = delete;
        BlitOnlyScope& operator=(const BlitOnlyScope&) = delete;
    };
    static bool blitOnlyPainting();
    // A window became active (or stopped being active).
    static void displayFocusChanged(XbpIWindow* part, bool active);

    // The part a widget belongs to: the nearest box up the widget tree (the
    // boxes carry a property), through popups, stopping at other windows.
    static XbpIWindow* partOf(QObject* o);
    // A native control that always fills the box.
    void setFill(QWidget* control);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    XbpIWindow* part_;
    QPointer<QWidget> fill_;
    bool blitOnly_ = false;
};

} // namespace rt
