// The lock button under a lockable browse: it turns editing in the browse
// on and off.
#include "controls/browse/MyBrowse.h"

#include "controls/browse/BrowseSizing.h"
#include "controls/browse/MyBrowseShared.h"
#include "runtime/gui/Focus.h"

using namespace rt;

namespace controls {

namespace {

constexpr double kLockButtonPoints = 8;

} // namespace

void MyBrowse::makeLockButton(const PartRef& parent) {
    const double rw = rappWin();
    auto button = std::make_shared<MyPushButton>();
    button->tabStop = true;
    button->caption = Value(kLockCaptionLocked);
    const std::weak_ptr<XbpIWindow> weak = self();
    button->setSlot(Cb::Activate, Value(Block([weak](const std::vector<Value>&) {
                        if (auto me = std::dynamic_pointer_cast<MyBrowse>(weak.lock()))
                            me->change_PB_State(Value(me));
                        return Value();
                    })));
    // Without a parent argument the button goes where the browse went.
    button->create(parent ? parent : this->parent(), self(), lockButtonPos(currentPos(), rw),
                   lockButtonSize(rw));
    button->initFont(kLockButtonPoints * rw);
    button->settingDimension();
    l_XbpPB_RO = button;
    lockTab = true; // a lockable browse starts locked
}

void MyBrowse::change_PB_State(const Value&) {
    checkingEndGet();
    SetAppFocus(self());
    lockTab = !lockTab;
    if (l_XbpPB_RO)
        l_XbpPB_RO->setCaption(Value(lockTab ? kLockCaptionLocked : kLockCaptionUnlocked));
}

} // namespace controls
