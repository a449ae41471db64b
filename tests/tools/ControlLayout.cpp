#include "tests/tools/ControlLayout.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/XbpBrowse.h"
#include "runtime/gui/XbpDesktop.h"
#include "runtime/gui/XbpStatic.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace testutil {

namespace {

std::string describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

std::string nameOf(const rt::PartRef& part) {
    std::string name = part->className();
    if (const auto* st = dynamic_cast<const rt::XbpStatic*>(part.get());
        st && st->caption.isText() && !st->caption.text().empty())
        name += " \"" + st->caption.text() + "\"";
    return name;
}

// A group box's room: inside its frame line, which runs through the middle
// of the title line (as the static draws it), and below the title line.
QRect roomOf(const rt::PartRef& part, const QWidget& w) {
    const auto* st = dynamic_cast<const rt::XbpStatic*>(part.get());
    if (!st || st->type != rt::STATIC_GROUPBOX)
        return w.rect();
    const int title = QFontMetrics(w.font()).height();
    return QRect(1, title, w.width() - 2, w.height() - title - 1);
}

// What a part shows in its own widget: a native control shows what its
// visible pieces cover (a closed drop-down combo box: its entry and button,
// not the room of its list); a drawn part, its whole rectangle.
QRect shownArea(const rt::XbpIWindow& part) {
    const QWidget* w = part.widget();
    if (!part.hostsNativeControl())
        return w->rect();
    QRect area;
    for (const QWidget* piece : w->findChildren<QWidget*>()) {
        if (!piece->isVisible())
            continue;
        const auto kids = piece->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const bool leaf =
            std::none_of(kids.begin(), kids.end(), [](const QWidget* k) { return k->isVisible(); });
        if (leaf)
            area |= QRect(piece->mapTo(w, QPoint(0, 0)), piece->size());
    }
    return area.isEmpty() ? w->rect() : area;
}

// The columns of a browse that scrolls sideways run on past its edge, where
// the browse cuts them: they are left out of the rules.
bool scrolledColumn(const rt::XbpIWindow& parent, const rt::PartRef& child) {
    const auto* browse = dynamic_cast<const rt::XbpBrowse*>(&parent);
    return browse && browse->hScroll && child->isDerivedFrom("XbpColumn");
}

bool shown(const rt::PartRef& part) {
    return part->isCreated() && part->isVisible() && part->widget() && part->widget()->isVisible();
}

std::string pathOf(const std::string& parent, const std::string& child) {
    return parent.empty() ? child : parent + " > " + child;
}

void collectFaults(const PlacedControl& parent, const std::string& path,
                   std::vector<std::string>& faults) {
    const auto& kids = parent.children;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const PlacedControl& c = kids[i];
        if (!parent.room.contains(c.rect))
            faults.push_back(pathOf(path, c.name) + " at " + describe(c.rect) + " is not inside " +
                             parent.name + "'s room " + describe(parent.room));
        for (std::size_t j = i + 1; j < kids.size(); ++j) {
            const PlacedControl& d = kids[j];
            const bool owned =
                c.ownerIndex == static_cast<int>(j) || d.ownerIndex == static_cast<int>(i);
            if (!owned && c.rect.intersects(d.rect))
                faults.push_back(pathOf(path, c.name) + " at " + describe(c.rect) + " and " +
                                 d.name + " at " + describe(d.rect) + " overlap");
        }
        collectFaults(c, pathOf(path, c.name), faults);
    }
}

} // namespace

std::vector<std::string> placementFaults(const PlacedControl& parent) {
    std::vector<std::string> faults;
    collectFaults(parent, parent.name, faults);
    return faults;
}

PlacedControl placedTree(const rt::PartRef& root) {
    PlacedControl node;
    node.name = nameOf(root);
    const QWidget* w = root->widget();
    node.rect = w ? w->geometry() : QRect();
    node.room = w ? roomOf(root, *w) : QRect();
    std::vector<rt::PartRef> kids;
    for (const rt::PartRef& c : root->childList())
        if (shown(c) && !c->widget()->isWindow() && !scrolledColumn(*root, c))
            kids.push_back(c);
    for (const rt::PartRef& c : kids) {
        PlacedControl child = placedTree(c);
        // Its place in the parent's widget, wherever Qt put the widget.
        child.rect = shownArea(*c).translated(c->widget()->mapTo(w, QPoint(0, 0)));
        const auto owner = std::find(kids.begin(), kids.end(), c->owner());
        if (owner != kids.end())
            child.ownerIndex = static_cast<int>(owner - kids.begin());
        node.children.push_back(std::move(child));
    }
    return node;
}

std::vector<std::string> cutListRows(const rt::PartRef& root) {
    std::vector<std::string> faults;
    if (!root->widget())
        return faults;
    for (const QAbstractItemView* view : root->widget()->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->model() || view->model()->rowCount() == 0)
            continue;
        const int rowH = view->visualRect(view->model()->index(0, 0)).height();
        const int shownH = view->viewport()->height();
        if (rowH > 0 && view->model()->rowCount() * rowH > shownH && shownH % rowH != 0)
            faults.push_back(
                nameOf(root) + ": the list at " +
                describe(QRect(view->mapTo(root->widget(), QPoint(0, 0)), view->size())) + " is " +
                std::to_string(shownH) + " high shows rows " + std::to_string(rowH) +
                " high, the last one cut");
    }
    return faults;
}

std::vector<std::string> overlappingWindows() {
    std::vector<rt::PartRef> windows;
    for (const rt::PartRef& c : rt::AppDesktop()->childList())
        if (shown(c))
            windows.push_back(c);
    // True when `other` is a tooltip (a frameless window of its own kind)
    // that a control of `window` owns.
    const auto ownedBy = [](const rt::PartRef& other, const rt::PartRef& window) {
        if (other->widget()->windowType() != Qt::ToolTip)
            return false;
        for (rt::PartRef p = other->owner(); p; p = p->parent())
            if (p == window)
                return true;
        return false;
    };
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < windows.size(); ++i)
        for (std::size_t j = i + 1; j < windows.size(); ++j) {
            const QRect a = windows[i]->widget()->frameGeometry();
            const QRect b = windows[j]->widget()->frameGeometry();
            if (a.intersects(b) && !ownedBy(windows[i], windows[j]) &&
                !ownedBy(windows[j], windows[i]))
                faults.push_back("window " + nameOf(windows[i]) + " at " + describe(a) +
                                 " overlaps window " + nameOf(windows[j]) + " at " + describe(b));
        }
    return faults;
}

std::vector<std::string> desktopLayoutFaults() {
    std::vector<std::string> faults = overlappingWindows();
    for (const rt::PartRef& c : rt::AppDesktop()->childList()) {
        if (!shown(c))
            continue;
        for (std::string& f : placementFaults(placedTree(c)))
            faults.push_back(std::move(f));
        for (std::string& f : cutListRows(c))
            faults.push_back(std::move(f));
    }
    return faults;
}

} // namespace testutil
