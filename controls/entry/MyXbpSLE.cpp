#include "controls/entry/MyXbpSLE.h"

#include "controls/base/PresParamSets.h"
#include "controls/entry/EditPopupMenu.h"
#include "controls/entry/EntryKeyRules.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "services/EventQueueHelpers.h"

using namespace services;

namespace controls {

// ---- construction ----------------------------------------------------------------

void MyXbpSLE::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                    std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                    std::optional<bool> visible) {
    rt::XbpSLE::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    doOnChange = false;
    arPresParamNoFocus.clear();
    swDisableObject = false;
    saveTabStop = true;
    disableInput = false;
    swReturnKB_ = false;
    hint = "";
    pointer = rt::Value();
    upperFirstChar = false;
    allUpperCase = false;
    onlyAlfa = false;
    onlyNumber = false;
    preBlock = rt::Value();
    postSetFocus = rt::Value();
    postKillFocus = rt::Value();
    saveValidate_ = rt::Value();
    onChangeBlock = rt::Value();
    myJollyVar = rt::Value();
    selectBuffer = false;
    resetCaptionLabel();
    killBlock = rt::Value();
    doKillBlock = true;
    changePresParam = true;
    memoryBuffer = rt::Value();
    if (!popUpMenu())
        initPopUp();
}

void MyXbpSLE::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                      std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                      std::optional<bool> visible) {
    const bool shown = startCreate(parent, owner, pos, size, visible);
    rt::XbpSLE::create(std::move(parent), std::move(owner), pos, size, std::move(pp), shown);
    arPresParamNoFocus = presParam();
    doOnChange = false;
    saveValidate_ = validate;
    saveTabStop = tabStop;
    colourCaptionLabel();
}

void MyXbpSLE::create(rt::PartRef parent, rt::PartRef owner, rt::Point& pos,
                      std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                      std::optional<bool> visible) {
    create(std::move(parent), std::move(owner), std::optional<rt::Point>(pos), size, std::move(pp),
           visible);
    pos = currentPos();
}

void MyXbpSLE::destroy() {
    destroyCaptionLabel();
    doOnChange = false;
    arPresParamNoFocus.clear();
    swDisableObject = false;
    disableInput = rt::Value();
    swReturnKB_ = false;
    hint = rt::Value();
    pointer = rt::Value();
    onlyAlfa = rt::Value();
    preBlock = rt::Value();
    postSetFocus = rt::Value();
    postKillFocus = rt::Value();
    saveValidate_ = rt::Value();
    onChangeBlock = rt::Value();
    myJollyVar = rt::Value();
    caption = rt::Value();
    dimCaption.reset();
    presParamCaption.reset();
    killBlock = rt::Value();
    memoryBuffer = rt::Value();
    rt::XbpSLE::destroy();
}

// ---- enabled state ----------------------------------------------------------------

bool MyXbpSLE::disable() {
    tabStop = false;
    swDisableObject = true;
    setPresParam(presParamDisabled());
    return true;
}

bool MyXbpSLE::enable() {
    tabStop = saveTabStop;
    swDisableObject = false;
    setPresParam(arPresParamNoFocus);
    return true;
}

bool MyXbpSLE::isParentEnabled() const {
    const rt::PartRef p = parent();
    if (!p)
        return true;
    if (!p->isEnabled())
        return false;
    const rt::PartRef g = p->parent();
    return !g || g->isEnabled();
}

bool MyXbpSLE::canEditNow() const {
    return isEnabled() && hasInputFocus() && isParentEnabled();
}

// ---- value ------------------------------------------------------------------------

rt::Value MyXbpSLE::setData(std::optional<rt::Value> value) {
    if (!value || value->isNil())
        return rt::XbpSLE::setData();
    return rt::XbpSLE::setData(value);
}

// ---- caption label and placement --------------------------------------------------

// ---- hooks ----------------------------------------------------------------------------

bool MyXbpSLE::valutatePreBlock() {
    bool result = true;
    const rt::Value me(self());
    if (preBlock.isBlock()) {
        result = preBlock.eval({me}).logical();
    } else if (preBlock.isArray()) {
        const rt::Value blocks = preBlock; // the array is shared: blocks may change it
        for (std::size_t i = 0; i < blocks.array().size(); ++i) {
            const rt::Value element = blocks.array()[i];
            if (!element.isBlock())
                continue;
            result = element.eval({me}).logical();
            if (!result)
                break;
        }
    }
    return result;
}

void MyXbpSLE::setBufferSelect() {
    DEL_EVENT_QUEUE(false);
    setMarked({1, bufferLength + 1});
}

// ---- focus ----------------------------------------------------------------------------

void MyXbpSLE::setInputFocus() {
    auto keep = self();
    const rt::Value me(keep);
    visitRevision_ = model().revision();
    if (isEnabled()) {
        doKillBlock = true;
        doOnChange = false;
        if (!valutatePreBlock())
            rt::PostAppEvent(rt::EVENT_KEYBOARD, rt::KEY_TAB);
    }
    if (changePresParam)
        setPresParam(isEnabled() ? presParamFocus() : presParamDisabled());
    rt::XbpSLE::setInputFocus();
    if (isEnabled() && postSetFocus.isBlock())
        postSetFocus.eval({me});
    if (selectBuffer)
        setBufferSelect();
}

bool MyXbpSLE::exitIsValid() {
    return !(validate.isBlock() && validate.eval({rt::Value(self())}) == rt::Value(false));
}

void MyXbpSLE::killInputFocus() {
    auto keep = self();
    const rt::Value me(keep);
    bool refused = false;
    if (rt::SetAppFocus() != keep && isEnabled())
        refused = !exitIsValid();
    if (changePresParam && !refused)
        setPresParam(isEnabled() ? arPresParamNoFocus : presParamDisabled());
    if (!killBlock.isNil() && isEnabled() && doKillBlock && !refused) {
        doKillBlock = false;
        killBlock.eval({me});
    }
    rt::XbpSLE::killInputFocus();
    if (isEnabled() && postKillFocus.isBlock())
        postKillFocus.eval({me});
    if (refused && isCreated()) { // a field its validate destroyed lets the focus go
        DEL_EVENT_QUEUE(false);
        rt::SetAppFocus(keep);
    }
}

// ---- keyboard -------------------------------------------------------------------------

int MyXbpSLE::filterKey(int key) {
    const entry::SleFilterFlags flags{onlyNumber, allUpperCase, upperFirstChar};
    const auto mark = queryMarked();
    // Only the number filter reads the text: a long one is not copied per key.
    return entry::filterSleKey(key, flags, onlyNumber ? model().text() : std::string(),
                               std::min(mark[0], mark[1]));
}

void MyXbpSLE::keyboard(int nKey) {
    auto keep = self();
    swReturnKB_ = false;
    if (!canEditNow()) {
        if (entry::slePassesRestricted(nKey))
            rt::XbpSLE::keyboard(nKey);
        return;
    }
    const int key = filterKey(nKey);
    switch (entry::sleKeyAction(key)) {
    case entry::SleKeyAction::FunctionKey:
        runFunctionKey(key);
        break;
    case entry::SleKeyAction::Undo:
        undo();
        break;
    case entry::SleKeyAction::Previous:
        rt::XbpSLE::keyboard(rt::KEY_SHIFT_TAB);
        break;
    case entry::SleKeyAction::Next:
        // Set first: the focus change below runs validate, killBlock and
        // postKillFocus, which read it.
        swReturnKB_ = true;
        rt::XbpSLE::keyboard(rt::KEY_TAB);
        break;
    case entry::SleKeyAction::Ordinary:
        rt::XbpSLE::keyboard(key);
        changeTest();
        break;
    }
}

void MyXbpSLE::runFunctionKey(int key) {
    const rt::Value block = rt::SetAppEvent(key);
    if (!block.isBlock())
        return;
    // validate is off while the block runs and comes back however it ends.
    struct PutValidateBack {
        MyXbpSLE& field;
        ~PutValidateBack() { field.validate = field.saveValidate_; }
    } putBack{*this};
    auto keep = self();
    validate = rt::Value();
    block.eval({rt::Value(), rt::Value(), rt::Value(keep)});
    if (isCreated()) // a block that destroyed the field let the focus go on
        rt::SetAppFocus(keep);
}

void MyXbpSLE::changeTest() {
    if (changed() && model().revision() != visitRevision_ && !doOnChange &&
        !onChangeBlock.isNil()) {
        doOnChange = true;
        onChangeBlock.eval({rt::Value(self())});
    }
}

} // namespace controls
