#include "controls/buttons/XbpRadioGroup.h"

#include "controls/buttons/ChoiceGroupNavigation.h"
#include "runtime/core/ToInt.h"
#include "runtime/gui/Focus.h"
#include "services/EventQueueHelpers.h"

using namespace services;

namespace controls {

namespace {
// Room right of the widest line (title or item).
constexpr double kRadioGroupWidthMargin = 20;
constexpr double kRadioGroupFirstX = 4;
// Every item of a named group is named the group's name times this.
constexpr double kItemNameFactor = 100000;
} // namespace

void XbpRadioGroup::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                         std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                         std::optional<bool> visible) {
    ChoiceGroup::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    current_ = currsign_ = 0;
    saveBuffer_ = 0;
    hasInputFocus_ = false;
    bldeSelected = validate = rt::Value();
}

void XbpRadioGroup::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                           std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                           std::optional<bool> visible) {
    ChoiceGroup::create(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    const rt::Value groupName = name();
    if (!groupName.empty() && groupName.isNumber())
        for (const auto& it : items_)
            it->setName(groupName.number() * kItemNameFactor);
}

double XbpRadioGroup::widthMargin() const {
    return kRadioGroupWidthMargin;
}

double XbpRadioGroup::firstItemX() const {
    return kRadioGroupFirstX;
}

void XbpRadioGroup::wireItem(MyRadioButton& item, const std::weak_ptr<ChoiceGroup>& me) {
    auto radioGroup = [me] { return std::static_pointer_cast<XbpRadioGroup>(me.lock()); };
    item.setSlot(rt::Cb::KillInputFocus, rt::Block([radioGroup](const std::vector<rt::Value>&) {
                     if (auto g = radioGroup())
                         g->deSelected();
                     return rt::Value();
                 }));
    // A press on an item comes from inside: the focus stays on that item.
    item.setSlot(rt::Cb::LbDown, rt::Block([radioGroup](const std::vector<rt::Value>&) {
                     if (auto g = radioGroup())
                         g->hasInputFocus_ = true;
                     return rt::Value();
                 }));
}

void XbpRadioGroup::clearMembers() {
    bldeSelected = validate = rt::Value();
    saveBuffer_ = rt::Value();
    hasInputFocus_ = false;
}

void XbpRadioGroup::selected(const rt::Value& lSelected, const rt::Value&, const rt::Value& oItem) {
    const bool chosen = lSelected.logical();
    if (current_ != 0)
        saveBuffer_ = current_;
    int n = 0;
    if (chosen) {
        n = itemNumber(oItem.as<rt::XbpIWindow>());
        currsign_ = n;
    }
    if (n != 0) {
        setData(rt::Value(n));
        if (selectedBlock.isBlock())
            selectedBlock.eval({rt::Value(chosen), rt::Value(n), rt::Value(self())});
    }
}

void XbpRadioGroup::refreshFromChild(const rt::PartRef& oItem) {
    if (itemNumber(oItem) == 0)
        return;
    selected(true, rt::Value(), rt::Value(oItem));
    currsign_ = current_;
}

rt::Value XbpRadioGroup::setData(std::optional<rt::Value> nData) {
    rt::Value v = nData && !nData->isNil() ? *nData : DataRef::setData();
    if (v.isNumber())
        current_ = rt::toInt(DataRef::setData(v).number());
    for (const auto& it : items_)
        it->setData(false);
    if (auto it = item(current_))
        it->setData(true);
    return current_;
}

rt::Value XbpRadioGroup::getData() {
    current_ = 0;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->editBuffer().logical()) {
            current_ = static_cast<int>(i) + 1;
            break;
        }
    if (current_ > 0)
        DataRef::getData();
    return current_;
}

std::shared_ptr<MyRadioButton> XbpRadioGroup::findActiveButton() {
    std::vector<bool> on;
    for (const auto& it : items_)
        on.push_back(it->editBuffer().logical());
    const ActiveItem a = activeItem(on, enabledFlags());
    current_ = a.chosen;
    currsign_ = a.focus;
    return item(currsign_);
}

void XbpRadioGroup::setInputFocus() {
    findPrevNextXbp();
    if (!hasInputFocus_)
        if (auto target = findActiveButton())
            rt::SetAppFocus(target);
    hasInputFocus_ = true;
}

bool XbpRadioGroup::focusLeftGroup() const {
    rt::PartRef owner = rt::SetAppFocus();
    return owner && owner->parent().get() != this;
}

bool XbpRadioGroup::focusOnItem() const {
    rt::PartRef owner = rt::SetAppFocus();
    return owner && owner->parent().get() == this;
}

void XbpRadioGroup::deSelected() {
    if (focusLeftGroup() && !bldeSelected.isNil())
        bldeSelected.eval({rt::Value(self())});
}

void XbpRadioGroup::killInputFocus() {
    // The box handing the focus to one of its items: still inside the group.
    if (focusOnItem())
        return;
    bool valid = true;
    if (focusLeftGroup() && validate.isBlock() &&
        validate.eval({rt::Value(self())}) == rt::Value(false)) {
        valid = false;
        DEL_EVENT_QUEUE(false);
        rt::SetAppFocus(self());
    }
    hasInputFocus_ = !valid;
}

void XbpRadioGroup::arrow(int direction) {
    const StepResult step = stepToEnabled(enabledFlags(), currsign_, direction);
    currsign_ = step.position;
    if (step.found)
        rt::SetAppFocus(item(currsign_));
    else if (direction < 0)
        focusPrevious();
    else
        focusNext();
}

void XbpRadioGroup::space() {
    // Nothing without an item at the focus position or when it is disabled.
    if (!usable(currsign_))
        return;
    auto chosen = item(currsign_);
    for (const auto& it : items_)
        it->setData(it == chosen);
    refreshFromChild(chosen);
    findPrevNextXbp();
}

void XbpRadioGroup::setButtons(const std::vector<int>& numbers, bool enabled) {
    for (int n : numbers)
        if (auto it = item(n))
            enabled ? it->enable() : it->disable();
}

void XbpRadioGroup::enableButton(const std::vector<int>& numbers) {
    setButtons(numbers, true);
}

void XbpRadioGroup::disableButton(const std::vector<int>& numbers) {
    setButtons(numbers, false);
}

bool XbpRadioGroup::hasMethod(const std::string& method) const {
    return method == "hasInputFocus" || ChoiceGroup::hasMethod(method);
}

rt::Value XbpRadioGroup::send(const std::string& method, const std::vector<rt::Value>& args) {
    if (method == "hasInputFocus") {
        if (!args.empty() && args[0].isLogical())
            hasInputFocus_ = args[0].logical();
        return hasInputFocus_;
    }
    return ChoiceGroup::send(method, args);
}

} // namespace controls
