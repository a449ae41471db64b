#include "controls/entry/MyComboBox.h"

#include "controls/base/PresParamSets.h"
#include "controls/entry/EntryHook.h"
#include "controls/entry/MyComboBoxRules.h"
#include "runtime/core/Text.h"
#include "runtime/core/ToInt.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/PresSpace.h"
#include "services/EventQueueHelpers.h"

using namespace services;

namespace controls {

namespace {

constexpr double kCallerWidth = 10000; // the width the caller's size reads after create
constexpr double kMeasuringWidth = 2 * rt::kComboButtonWidth; // the base's width before fitting
constexpr double kComboWidthMargin = 8;                       // added to the text and the button
constexpr int kFittingType = 2;       // the type that shows the button beside the entry
constexpr double kCaptionShorter = 4; // the label is this much lower than the entry part

} // namespace

void MyComboBox::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                        std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                        std::optional<bool> visible) {
    const bool shown = startCreate(parent, owner, pos, size, visible);
    createdAt_.size.w = kCallerWidth;
    // Made just wide enough to measure its button: calc_HorizDim gives the
    // real width at once, and a part as wide as the caller is told would
    // paint a surface of that width first.
    XbpComboBox::create(parent, owner, pos, rt::Size{kMeasuringWidth, createdAt_.size.h}, pp,
                        false);
    arPresParamNoFocus = presParam();
    saveValidate_ = validate;
    saveTabStop = tabStop;
    calc_HorizDim();
    rt::Point at = currentPos();
    if (yPosSle)
        createdAt_.pos.y = at.y = *yPosSle - (currentSize().h - sleSize().h);
    setPos(at);
    if (shown)
        show();
    if (xbpCaption) {
        dimCaption = rt::Size{xbpCaption->currentSize().w, sleSize().h - kCaptionShorter};
        colourCaptionLabel();
        xbpCaption->setSize(*dimCaption);
    }
}

void MyComboBox::destroy() {
    hint = preBlock = postSetFocus = postKillFocus = killBlock = arListItem = arDataLink =
        myJollyVar = pointer = saveValidate_ = rt::Value();
    caption = rt::Value();
    dimCaption.reset();
    presParamCaption.reset();
    destroyCaptionLabel();
    XbpComboBox::destroy();
}

void MyComboBox::calc_HorizDim() {
    if (!isCreated())
        return;
    const rt::Size text = graDimBuffer();
    const int ownType = type;
    type = kFittingType;
    configure();
    const double button = currentSize().w - sleSize().w;
    type = ownType;
    configure();
    setSize({text.w + button + kComboWidthMargin, currentSize().h});
}

rt::Size MyComboBox::graDimBuffer() {
    const std::string text(std::size_t(std::max(0, bufferLength)), 'W');
    auto probe = std::make_shared<MyStatic>();
    probe->init();
    probe->create(self(), nullptr, rt::Point{0, 0}, currentSize(), rt::PresParams{}, false);
    const auto ps = probe->lockPS();
    const auto box = rt::GraQueryTextBox(ps, text);
    probe->unlockPS(ps);
    probe->destroy();
    return {box.at(2).x - box.at(0).x, box.at(0).y - box.at(1).y};
}

void MyComboBox::fillListItem(const rt::Value& rows) {
    if (!rows.isArray() || rows.array().empty())
        return;
    rt::Array copy;
    std::vector<std::string> texts;
    copy.reserve(rows.array().size());
    texts.reserve(rows.array().size());
    for (const auto& row : rows.array()) {
        rt::Array r = row.isArray() ? row.array() : rt::Array{row};
        const bool text = !r.empty() && r.front().isText();
        if (text)
            r.front() = rt::ConvToOemCP(r.front().text());
        texts.push_back(text ? r.front().text() : std::string());
        copy.emplace_back(std::move(r));
    }
    arListItem = rt::Value(std::move(copy));
    clear();
    addItems(std::move(texts));
}

rt::Value MyComboBox::valueListItem(std::optional<int> row) const {
    if (row)
        return entry::comboRowAt(arListItem, *row);
    const rt::Value sel = editBuffer();
    if (sel.isArray() && !sel.array().empty() && sel.array().front().isNumber())
        return entry::comboRowAt(arListItem, rt::toInt(sel.array().front().number()));
    return entry::comboRowAt(rt::Value(), 0);
}

rt::Value MyComboBox::settingNoDataLink(const rt::Value& v) {
    setData(entry::comboRowOfValue(arListItem, v));
    return rt::Value();
}

rt::Value MyComboBox::gettingNoDataLink() const {
    const rt::Value sel = editBuffer();
    if (sel.isArray() && !sel.array().empty() && !arListItem.isNil())
        return entry::comboRowElement(valueListItem(), 2);
    return sleText();
}

bool MyComboBox::valutatePreBlock() {
    return entryHookAllows(preBlock, self());
}

rt::Value MyComboBox::setData(std::optional<rt::Value> x) {
    rt::Value v = x.value_or(rt::Value());
    if (v.isNil()) {
        if (arDataLink.isBlock())
            v = arDataLink.eval({self(), rt::Value()});
        else if (dataLink.isBlock())
            v = dataLink.eval({rt::Value()});
        else
            v = rt::Array{};
    }
    return XbpComboBox::setData(v);
}

rt::Value MyComboBox::setData(std::optional<rt::Value> x, bool) {
    return setData(std::move(x));
}

rt::Value MyComboBox::getData() {
    if (arDataLink.isBlock())
        return arDataLink.eval({self(), editBuffer()});
    return XbpComboBox::getData();
}

bool MyComboBox::enable() {
    swDisableObject = false;
    tabStop = saveTabStop;
    setPresParam(arPresParamNoFocus);
    return true;
}

bool MyComboBox::disable() {
    listBoxFocus(false);
    if (!swDisableObject)
        saveTabStop = tabStop;
    swDisableObject = true;
    tabStop = false;
    setPresParam(presParamDisabled());
    return true;
}

bool MyComboBox::isEnabled() const {
    return !swDisableObject && XbpComboBox::isEnabled();
}

void MyComboBox::keyboard(int nKey) {
    const std::vector<int> mark = querySleMarked();
    swReturnKB = false;
    const entry::ComboKeyResult r =
        entry::comboKeyTranslate(nKey, {isEnabled(), listBoxFocus(), allUpperCase, upperFirstChar,
                                        mark.size() < 2 ? 0 : std::min(mark[0], mark[1])});
    if (r.postChosen)
        rt::PostAppEvent(rt::EVENT_ITEMCHOSEN, rt::Value(), rt::Value(), self());
    swReturnKB = r.returnKB;
    enterPostsChosen_ = false; // posted above: once
    XbpComboBox::keyboard(r.key);
    enterPostsChosen_ = true;
}

void MyComboBox::setInputFocus() {
    if (isEnabled()) {
        validate = saveValidate_;
        if (!valutatePreBlock())
            rt::PostAppEvent(rt::EVENT_KEYBOARD, rt::KEY_TAB);
    }
    setPresParam(isEnabled() ? presParamFocus() : presParamDisabled());
    XbpComboBox::setInputFocus();
    if (isEnabled() && postSetFocus.isBlock())
        postSetFocus.eval({self()});
}

void MyComboBox::killInputFocus() {
    const bool enabled = isEnabled();
    if (enabled) {
        // Without rows there is nothing to check the text against: it stays.
        if (arListItem.isArray() && !entry::comboTextMatchesARow(arListItem, sleText()))
            setSleText("");
        // The row the program reads is the one the text shows: free text
        // chooses none.
        if (type != 3) {
            const int now = rt::rowOfSelection(editBuffer());
            const int row = entry::comboRowOfText(rowTexts(), sleText(), now, bufferLength);
            if (row != now)
                XbpComboBox::setData(rt::rowSelection(row));
        }
        bool valid = !(validate.isBlock() && validate.eval({self()}).isFalse());
        const auto noSelection = [this] { return editBuffer().array().empty(); };
        if (onlyInList && valid && type != 3 && noSelection()) {
            valid = false;
            for (int n = 1; n <= numItems(); ++n) {
                if (entry::comboFindItem({getItem(n)}, sleText()) == 1) {
                    XbpComboBox::setData(rt::Value(rt::Array{double(n)}));
                    valid = true;
                    break;
                }
            }
        }
        if (!canEmpty && noSelection())
            valid = false;
        if (!valid) {
            // A focus going to another combo box is let go; a focus that went
            // to no part of this program counts as another window. A box its
            // validate destroyed lets the focus go.
            const rt::PartRef to = rt::SetAppFocus();
            if (isCreated() && !(to && to.get() != this && to->isDerivedFrom("MyComboBox"))) {
                DEL_EVENT_QUEUE(true);
                rt::SetAppFocus(self());
            }
        }
    }
    setPresParam(enabled ? arPresParamNoFocus : presParamDisabled());
    if (enabled && killBlock.isBlock())
        killBlock.eval({self()});
    XbpComboBox::killInputFocus();
    if (enabled && postKillFocus.isBlock())
        postKillFocus.eval({self()});
    setSleMarked({0, 0});
}

void MyComboBox::lbDown(const rt::Point& pos) {
    if (!isEnabled())
        return;
    if (!listBoxFocus())
        setPresParam(presParamFocus());
    XbpComboBox::lbDown(pos);
}

void MyComboBox::lbDblClick(const rt::Point& pos) {
    if (isEnabled())
        XbpComboBox::lbDblClick(pos);
}

bool MyComboBox::hasMethod(const std::string& method) const {
    return method == "arListItem" || XbpComboBox::hasMethod(method);
}

rt::Value MyComboBox::send(const std::string& method, const std::vector<rt::Value>& args) {
    if (method == "arListItem")
        return arListItem;
    return XbpComboBox::send(method, args);
}

} // namespace controls
