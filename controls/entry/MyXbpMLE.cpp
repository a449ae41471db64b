#include "controls/entry/MyXbpMLE.h"

#include "controls/base/PresParamSets.h"
#include "controls/entry/EditPopupMenu.h"
#include "controls/entry/EntryKeyRules.h"
#include "runtime/gui/Focus.h"

namespace controls {

void MyXbpMLE::init(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                    std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                    std::optional<bool> visible) {
    rt::XbpMLE::init(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    hint = "";
    arPresParamNoFocus.clear();
    postSetFocus = rt::Value();
    postKillFocus = rt::Value();
    swDisableObject = false;
    saveTabStop = true;
    myJollyVar = rt::Value();
    doOnChange = false;
    if (!popUpMenu())
        initPopUp();
}

void MyXbpMLE::create(rt::PartRef parent, rt::PartRef owner, std::optional<rt::Point> pos,
                      std::optional<rt::Size> size, std::optional<rt::PresParams> pp,
                      std::optional<bool> visible) {
    rt::XbpMLE::create(std::move(parent), std::move(owner), pos, size, std::move(pp), visible);
    arPresParamNoFocus = presParam();
    saveTabStop = tabStop;
}

void MyXbpMLE::destroy() {
    saveTabStop = true;
    swDisableObject = false;
    myJollyVar = rt::Value();
    postSetFocus = rt::Value();
    postKillFocus = rt::Value();
    hint = rt::Value();
    arPresParamNoFocus.clear();
    rt::XbpMLE::destroy();
}

bool MyXbpMLE::disable() {
    tabStop = false;
    swDisableObject = true;
    setPresParam(presParamDisabled());
    return true;
}

bool MyXbpMLE::enable() {
    tabStop = saveTabStop;
    swDisableObject = false;
    setPresParam(arPresParamNoFocus);
    return true;
}

rt::Point MyXbpMLE::endXbp() const {
    const rt::Point at = currentPos();
    const rt::Size size = currentSize();
    return {at.x + size.w, at.y + size.h};
}

void MyXbpMLE::setInputFocus() {
    auto keep = self();
    setPresParam(isEnabled() ? presParamFocus() : presParamDisabled());
    rt::XbpMLE::setInputFocus();
    if (isEnabled() && postSetFocus.isBlock())
        postSetFocus.eval({rt::Value(keep)});
}

void MyXbpMLE::killInputFocus() {
    auto keep = self();
    setPresParam(isEnabled() ? arPresParamNoFocus : presParamDisabled());
    rt::XbpMLE::killInputFocus();
    if (isEnabled() && postKillFocus.isBlock())
        postKillFocus.eval({rt::Value(keep)});
}

rt::Value MyXbpMLE::setData(std::optional<rt::Value> value) {
    if (!value || value->isNil())
        return rt::XbpMLE::setData();
    return rt::XbpMLE::setData(value);
}

void MyXbpMLE::keyboard(int nKey) {
    switch (entry::mleKeyAction(nKey, isEnabled(), ignoreTab)) {
    case entry::MleKeyAction::Undo:
        undo();
        break;
    case entry::MleKeyAction::Pass:
        rt::XbpMLE::keyboard(nKey);
        break;
    case entry::MleKeyAction::Drop:
        break;
    }
}

} // namespace controls
