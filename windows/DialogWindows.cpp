#include "windows/DialogWindows.h"

#include "runtime/core/Settings.h"
#include "runtime/core/Text.h"
#include "runtime/gui/Callbacks.h"
#include "runtime/gui/DialogModalState.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Resources.h"
#include "services/EventQueueHelpers.h"
#include "windows/WindowPlacement.h"

using namespace rt;
using namespace services;
using namespace controls;

namespace windows {

std::shared_ptr<MyDialog> CREATE_DIALOGWIN(PartRef parent, PartRef owner, std::optional<Point> pos,
                                           std::optional<Size> size, std::optional<bool> visible,
                                           const std::string& title, bool modal, bool canMin,
                                           bool canMax) {
    if (!parent)
        parent = AppDesktop();
    if (!owner)
        owner = mainDrawingArea();
    auto dlg = std::make_shared<MyDialog>();
    dlg->init();
    dlg->title = title;
    dlg->icon = ICON_DIALOG;
    dlg->canMinimize = canMin;
    dlg->canMaximize = canMax;
    if (AllTrim(title).empty())
        dlg->titleBar = false;
    dlg->create(parent, owner, pos, size, std::nullopt, visible);
    const auto da = dlg->drawingArea();
    if (const Value fg = publics().get("p_ColFGVideo"); fg.isNumber())
        da->setColorFG(fg.number());
    if (const Value bg = publics().get("p_ColBGVideo"); bg.isNumber())
        da->setColorBG(bg.number());
    if (modal) {
        setModalState(*dlg, MODALSTATE_APPLICATION);
        std::weak_ptr<MyDialog> weak = dlg;
        dlg->setSlot(Cb::SetDisplayFocus, Value(Block([weak](const std::vector<Value>&) {
                         if (const auto d = weak.lock())
                             setModalState(*d, MODALSTATE_APPLICATION);
                         return Value();
                     })));
    }
    if (owner && owner->isDerivedFrom("XbpDrawingArea"))
        owner->invalidateRect();
    DEL_EVENT_QUEUE(false);
    return dlg;
}

} // namespace windows
