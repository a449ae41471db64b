#include "controls/buttons/ChoiceGroup.h"

#include "controls/base/PresParamSets.h"
#include "controls/buttons/ChoiceGroupNavigation.h"
#include "controls/buttons/MyCheckBox.h"
#include "controls/buttons/MyRadioButton.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/PresSpace.h"

#include <algorithm>

namespace controls {

namespace {
// The text whose box gives the line height: one rising, one falling letter.
const char* const kLineProbe = "^g";

struct TextBox {
    double width = 0;
    double height = 0;
};
// Upper right corner less lower left corner of the text's box.
TextBox measure(const rt::PresSpaceRef& ps, const std::string& text) {
    const std::vector<rt::Point> box = rt::GraQueryTextBox(ps, text);
    if (box.size() < 3)
        return {};
    return {box[2].x - box[1].x, box[2].y - box[1].y};
}
} // namespace

template <class Item>
void ChoiceGroup<Item>::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                             std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                             std::optional<bool> visible) {
    MyStatic::init(std::move(parent), std::move(owner), pos, size, std::move(pp),
                   visible.value_or(true));
    items_.clear();
    size_ = size;
    fontHeight_ = 0;
    dimItems_.clear();
    prevXbp_.reset();
    nextXbp_.reset();
    saveTabStop_ = true;
    arPresParamNoFocus_.reset();
    hint = std::string();
    selectedBlock = rt::Value();
    horizLay = false;
    captions.clear();
    interLinea.reset();
    type = rt::STATIC_GROUPBOX;
    caption = std::string();
    autoSize = true;
    tabStop = true;
    clipChildren = false;
}

template <class Item> rt::Size ChoiceGroup<Item>::calcSize() {
    rt::PresSpaceRef ps = lockPS();
    ChoiceGroupMeasures m;
    m.fontHeight = measure(ps, kLineProbe).height + kGroupLineMargin;
    m.titleWidth = caption.isText() ? measure(ps, caption.text()).width : 0;
    m.interLinea = interLinea;
    m.horizontal = horizLay;
    m.groupBox = type == rt::STATIC_GROUPBOX;
    // Each text measured as the item it will be: a temporary item, gone at once.
    for (const GroupCaption& c : captions) {
        auto probe = std::make_shared<Item>();
        probe->init();
        probe->autoSize = true;
        probe->caption = c.text;
        probe->create(self(), self());
        m.itemWidths.push_back(probe->currentSize().w);
        probe->destroy();
    }
    unlockPS(ps);

    const ChoiceGroupShape shape = choiceGroupShape(m, widthMargin());
    fontHeight_ = m.fontHeight;
    // Replaced, never appended to: each measuring starts afresh.
    dimItems_ = shape.slotWidths;
    return shape.size;
}

template <class Item>
void ChoiceGroup<Item>::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                               std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                               std::optional<bool> visible) {
    if (isCreated())
        return; // as every part: a second create changes nothing
    const bool shown = visible.value_or(true);
    MyStatic::create(std::move(parent), std::move(owner), pos, size ? size : size_, pp, shown);
    arPresParamNoFocus_ = presParam();

    size_ = calcSize();
    if (autoSize)
        setSize(*size_);
    else
        size_ = currentSize();

    ChoiceGroupMeasures m;
    m.fontHeight = fontHeight_;
    m.interLinea = interLinea;
    m.horizontal = horizLay;
    m.groupBox = type == rt::STATIC_GROUPBOX;
    m.itemWidths.assign(captions.size(), 0);
    const std::vector<ItemPlace> places =
        choiceGroupItemPlaces(m, {*size_, dimItems_}, firstItemX());

    std::weak_ptr<ChoiceGroup> me = std::static_pointer_cast<ChoiceGroup>(self());
    // One block for every item: the group hears of the user's choice, then
    // looks for its neighbours again (the application's block may have
    // enabled or disabled some).
    const rt::Value selectedSlot = rt::Block([me](const std::vector<rt::Value>& a) {
        if (auto choiceGroup = me.lock()) {
            auto arg = [&a](std::size_t i) { return i < a.size() ? a[i] : rt::Value(); };
            choiceGroup->selected(arg(0), arg(1), arg(2));
            choiceGroup->findPrevNextXbp();
        }
        return rt::Value();
    });

    items_.assign(captions.size(), nullptr);
    const std::size_t count = captions.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto it =
            rt::make<Item>(self(), self(), places[i].pos, places[i].size, pp ? pp : initPP_, true);
        it->tabStop = tabStop;
        it->setSlot(rt::Cb::Selected, selectedSlot);
        if (i == 0) {
            it->tabStop = false;
            it->group = rt::GROUP_BEGIN;
        } else {
            it->group = i + 1 == count ? rt::GROUP_END : rt::GROUP_WITHIN;
        }
        it->caption = captions[i].text;
        it->hint = hint;
        wireItem(*it, me);
        it->create();
        if (!captions[i].enabled)
            it->disable();
        items_[i] = it;
    }
    if (shown) {
        hide();
        show();
    }
    afterItems();
}

template <class Item> void ChoiceGroup<Item>::destroy() {
    MyStatic::destroy();
    items_.clear();
    dimItems_.clear();
    captions.clear();
    size_.reset();
    horizLay = false;
    hint = rt::Value();
    interLinea.reset();
    arPresParamNoFocus_.reset();
    clearMembers();
}

template <class Item> bool ChoiceGroup<Item>::enable() {
    tabStop = saveTabStop_;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (i < captions.size() && captions[i].enabled)
            items_[i]->enable();
    if (arPresParamNoFocus_)
        setPresParam(*arPresParamNoFocus_);
    return true;
}

template <class Item> bool ChoiceGroup<Item>::disable() {
    tabStop = false;
    for (const auto& it : items_)
        it->disable();
    setPresParam(presParamVideo());
    return true;
}

template <class Item> bool ChoiceGroup<Item>::qualifiesAsNeighbour(const rt::PartRef& child) const {
    return child->owner() == parent() && child->tabStop && child->isEnabled();
}

template <class Item> void ChoiceGroup<Item>::findPrevNextXbp() {
    searchNeighbours(true, true);
}

template <class Item> void ChoiceGroup<Item>::searchNeighbours(bool prev, bool next) {
    rt::PartRef p = parent();
    if (!p)
        return;
    const std::vector<rt::PartRef> children = p->childList();
    std::vector<bool> qualifies;
    std::optional<std::size_t> own;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == this)
            own = i;
        qualifies.push_back(qualifiesAsNeighbour(children[i]));
    }
    const NeighbourIndexes found = neighbourIndexes(qualifies, own);
    if (prev && found.prev)
        prevXbp_ = children[*found.prev];
    if (next && found.next)
        nextXbp_ = children[*found.next];
}

template <class Item> bool ChoiceGroup<Item>::hasMethod(const std::string& method) const {
    return method == "findPrevNextXbp" || MyStatic::hasMethod(method);
}

template <class Item>
rt::Value ChoiceGroup<Item>::send(const std::string& method, const std::vector<rt::Value>& args) {
    if (method == "findPrevNextXbp") {
        findPrevNextXbp();
        return rt::Value(self());
    }
    return MyStatic::send(method, args);
}

template <class Item> void ChoiceGroup<Item>::keyboard(int nKey) {
    switch (nKey) {
    case rt::KEY_ENTER:
    case rt::KEY_TAB:
        focusNext();
        break;
    case rt::KEY_SHIFT_TAB:
        focusPrevious();
        break;
    case rt::KEY_UP:
    case rt::KEY_LEFT:
        arrow(-1);
        break;
    case rt::KEY_DOWN:
    case rt::KEY_RIGHT:
        arrow(+1);
        break;
    case rt::KEY_SPACE:
        space();
        break;
    default:
        rt::PostAppEvent(rt::EVENT_KEYBOARD, nKey);
    }
}

template <class Item> void ChoiceGroup<Item>::focusNext() {
    if (!nextXbp()) // none, or the one found has been destroyed since: look again
        searchNeighbours(false, true);
    if (rt::PartRef next = nextXbp())
        rt::SetAppFocus(next);
    else
        rt::PostAppEvent(rt::EVENT_KEYBOARD, rt::KEY_TAB);
}

template <class Item> void ChoiceGroup<Item>::focusPrevious() {
    if (!prevXbp())
        searchNeighbours(true, false);
    if (rt::PartRef prev = prevXbp())
        rt::SetAppFocus(prev);
}

template <class Item> std::vector<bool> ChoiceGroup<Item>::enabledFlags() const {
    std::vector<bool> flags;
    for (std::size_t i = 0; i < items_.size(); ++i)
        flags.push_back(i < captions.size() && captions[i].enabled);
    return flags;
}

template <class Item> int ChoiceGroup<Item>::itemNumber(const rt::PartRef& part) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == part)
            return static_cast<int>(i) + 1;
    return 0;
}

template <class Item> std::shared_ptr<Item> ChoiceGroup<Item>::item(int n) const {
    if (n < 1 || n > static_cast<int>(items_.size()))
        return nullptr;
    return items_[static_cast<std::size_t>(n - 1)];
}

template <class Item> bool ChoiceGroup<Item>::usable(int n) const {
    auto it = item(n);
    return it && static_cast<std::size_t>(n) <= captions.size() &&
           captions[static_cast<std::size_t>(n - 1)].enabled && it->isEnabled();
}

template class ChoiceGroup<MyCheckBox>;
template class ChoiceGroup<MyRadioButton>;

} // namespace controls
