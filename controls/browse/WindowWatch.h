#pragma once
// Calls a function when a window moves, is minimised or is hidden: what a
// part standing on the desktop for that window (a browse's cell hint) must
// follow.

#include <QObject>
#include <functional>

class QWidget;

namespace controls {

class WindowWatch : public QObject {
public:
    WindowWatch(QWidget* window, std::function<void()> onChange);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onChange_;
};

} // namespace controls
