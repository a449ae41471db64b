#include "runtime/gui/XbpMenu.h"

#include "runtime/core/ToInt.h"
#include "runtime/gui/QtBridge.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace rt {

namespace {
constexpr std::size_t kCaption = 0;
constexpr std::size_t kBlock = 1;
constexpr std::size_t kStyle = 2;
constexpr std::size_t kAttribute = 3;
} // namespace

int XbpMenu::addItem(const Value& item) {
    Item it;
    if (item.isArray()) {
        const Array& a = item.array();
        if (a.size() > kCaption)
            it.caption = a[kCaption];
        if (a.size() > kBlock)
            it.block = a[kBlock];
        if (a.size() > kStyle && a[kStyle].isNumber())
            it.style = toInt(a[kStyle].number());
        if (a.size() > kAttribute && a[kAttribute].isNumber())
            it.attribute = toInt(a[kAttribute].number());
    } else {
        it.caption = item;
    }
    return addItem(std::move(it));
}

int XbpMenu::addItem(Item item) {
    if (item.caption.isNil())
        item.style = XBPMENUBAR_MIS_SEPARATOR;
    items_.push_back(std::move(item));
    return numItems();
}

const XbpMenu::Item* XbpMenu::getItem(int n) const {
    if (n < 1 || n > numItems())
        return nullptr;
    return &items_[static_cast<std::size_t>(n - 1)];
}

bool XbpMenu::enableItem(int n) {
    if (n < 1 || n > numItems())
        return false;
    items_[static_cast<std::size_t>(n - 1)].enabled = true;
    return true;
}

bool XbpMenu::disableItem(int n) {
    if (n < 1 || n > numItems())
        return false;
    items_[static_cast<std::size_t>(n - 1)].enabled = false;
    return true;
}

bool XbpMenu::isItemEnabled(int n) const {
    const Item* it = getItem(n);
    return it && it->enabled;
}

int XbpMenu::popUp(const PartRef& owner, const Point& pos) {
    QWidget* ow = owner ? owner->widget() : nullptr;
    QMenu menu;
    menu.setFont(toQFont(font()));
    for (int n = 1; n <= numItems(); ++n) {
        const Item& it = items_[static_cast<std::size_t>(n - 1)];
        if (it.style == XBPMENUBAR_MIS_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(QString::fromStdString(it.caption.text()));
        a->setData(n);
        a->setEnabled(it.enabled);
    }
    QPoint at(toInt(pos.x), 0);
    if (ow) {
        at.setY(ow->height() - toInt(pos.y));
        at = ow->mapToGlobal(at);
    }
    auto keep = self();
    QAction* chosen = menu.exec(at);
    const int item = chosen ? chosen->data().toInt() : 0;
    if (item > 0 && isItemEnabled(item)) {
        const Value block = items_[static_cast<std::size_t>(item - 1)].block;
        if (block.isBlock())
            block.eval({Value(item), Value(), Value(keep)});
        itemSelected(item);
    }
    return item;
}

void XbpMenu::itemSelected(int item) {
    if (itemSelectedSlot.isBlock())
        itemSelectedSlot.eval({Value(item), Value(), Value(self())});
}

} // namespace rt
