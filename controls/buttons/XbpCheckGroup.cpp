#include "controls/buttons/XbpCheckGroup.h"

#include "controls/buttons/ChoiceGroupNavigation.h"
#include "runtime/gui/Focus.h"

namespace controls {

namespace {
// Room right of the widest line (title or item).
constexpr double kCheckGroupWidthMargin = 15;
constexpr double kCheckGroupFirstX = 6;

rt::Array numbersWhere(const std::vector<std::shared_ptr<MyCheckBox>>& items,
                       const std::vector<bool>& counted) {
    rt::Array numbers;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (counted[i] && items[i]->editBuffer().logical())
            numbers.emplace_back(static_cast<double>(i + 1));
    return numbers;
}
} // namespace

void XbpCheckGroup::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                         std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                         std::optional<bool> visible) {
    ChoiceGroup::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    current_ = 0;
    saveBuffer = 0;
}

double XbpCheckGroup::widthMargin() const {
    return kCheckGroupWidthMargin;
}

double XbpCheckGroup::firstItemX() const {
    return kCheckGroupFirstX;
}

void XbpCheckGroup::wireItem(MyCheckBox& item, const std::weak_ptr<ChoiceGroup>& me) {
    std::weak_ptr<MyCheckBox> weakItem =
        std::static_pointer_cast<MyCheckBox>(item.shared_from_this());
    item.setSlot(rt::Cb::SetInputFocus, rt::Block([me, weakItem](const std::vector<rt::Value>&) {
                     auto checkGroup = std::static_pointer_cast<XbpCheckGroup>(me.lock());
                     if (checkGroup)
                         checkGroup->find_CheckBox(weakItem.lock());
                     return rt::Value();
                 }));
}

void XbpCheckGroup::afterItems() {
    // The group is its parent's last child now: only the previous control.
    searchNeighbours(true, false);
    saveTabStop_ = tabStop;
}

void XbpCheckGroup::clearMembers() {
    saveBuffer = rt::Value();
    selectedBlock = rt::Value();
}

rt::Value XbpCheckGroup::setData(std::optional<rt::Value> aData) {
    rt::Value shown;
    if (aData && !aData->isNil())
        shown = *aData;
    else if (dataLink.isBlock())
        shown = dataLink.eval({rt::Value(), rt::Value(self())});
    if (!shown.isArray())
        return rt::Value();
    for (const auto& it : items_)
        it->setData(false);
    const std::vector<bool> flags = enabledFlags();
    for (const rt::Value& n : shown.array()) {
        const double k = n.number();
        if (k >= 1 && k <= static_cast<double>(items_.size()) &&
            flags[static_cast<std::size_t>(k) - 1])
            items_[static_cast<std::size_t>(k) - 1]->setData(true);
    }
    return rt::Value();
}

rt::Value XbpCheckGroup::getData() {
    return numbersWhere(items_, enabledFlags());
}

rt::Value XbpCheckGroup::editBuffer() const {
    return numbersWhere(items_, std::vector<bool>(items_.size(), true));
}

void XbpCheckGroup::setInputFocus() {
    findPrevNextXbp();
    if (current_ == 0)
        current_ = firstEnabled(enabledFlags());
    // No enabled item: the box keeps the focus.
    if (auto it = item(current_))
        rt::SetAppFocus(it);
}

void XbpCheckGroup::find_CheckBox(const rt::PartRef& it) {
    if (const int n = itemNumber(it))
        current_ = n;
}

void XbpCheckGroup::selected(const rt::Value& x1, const rt::Value& x2, const rt::Value& x3) {
    if (selectedBlock.isBlock())
        selectedBlock.eval({x1, x2, x3});
}

std::shared_ptr<MyCheckBox> XbpCheckGroup::usableCurrent() const {
    return usable(current_) ? item(current_) : nullptr;
}

void XbpCheckGroup::arrow(int direction) {
    const StepResult step = stepToEnabled(enabledFlags(), current_, direction);
    if (step.found) {
        current_ = step.position;
        rt::SetAppFocus(item(current_));
    } else if (direction < 0) {
        focusPrevious();
    } else {
        focusNext();
    }
}

// Only an item that may be used toggles; the selected block does not run.
void XbpCheckGroup::space() {
    if (auto it = usableCurrent()) {
        it->setData(!it->editBuffer().logical());
        findPrevNextXbp();
    }
}

} // namespace controls
