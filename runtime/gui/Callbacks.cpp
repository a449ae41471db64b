#include "runtime/gui/Callbacks.h"

#include "runtime/core/ToInt.h"
#include "runtime/gui/EventCodes.h"
#include "runtime/gui/XbpIWindow.h"

#include <array>

namespace rt {

namespace {

Point pointArg(const Value& v) {
    return pointFrom(v).value_or(Point{});
}

// One row per callback, in the order of Cb.
constexpr std::array<CallbackEntry, kCallbackCount> kTable = {{
    {Cb::Keyboard, EVENT_KEYBOARD, "keyboard",
     [](XbpIWindow& p, const Value& a, const Value&) { p.keyboard(toInt(a.number())); }},
    {Cb::LbDown, EVENT_LBDOWN, "lbDown",
     [](XbpIWindow& p, const Value& a, const Value&) { p.lbDown(pointArg(a)); }},
    {Cb::LbUp, EVENT_LBUP, "lbUp",
     [](XbpIWindow& p, const Value& a, const Value&) { p.lbUp(pointArg(a)); }},
    {Cb::LbClick, EVENT_LBCLICK, "lbClick",
     [](XbpIWindow& p, const Value& a, const Value&) { p.lbClick(pointArg(a)); }},
    {Cb::LbDblClick, EVENT_LBDBLCLICK, "lbDblClick",
     [](XbpIWindow& p, const Value& a, const Value&) { p.lbDblClick(pointArg(a)); }},
    {Cb::RbDown, EVENT_RBDOWN, "rbDown",
     [](XbpIWindow& p, const Value& a, const Value&) { p.rbDown(pointArg(a)); }},
    {Cb::RbUp, EVENT_RBUP, "rbUp",
     [](XbpIWindow& p, const Value& a, const Value&) { p.rbUp(pointArg(a)); }},
    {Cb::RbClick, EVENT_RBCLICK, "rbClick",
     [](XbpIWindow& p, const Value& a, const Value&) { p.rbClick(pointArg(a)); }},
    {Cb::Enter, EVENT_ENTER, "enter",
     [](XbpIWindow& p, const Value& a, const Value&) { p.enter(pointArg(a)); }},
    {Cb::Leave, EVENT_LEAVE, "leave", [](XbpIWindow& p, const Value&, const Value&) { p.leave(); }},
    {Cb::Paint, EVENT_PAINT, "paint",
     [](XbpIWindow& p, const Value& a, const Value&) { p.paint(rectFrom(a)); }},
    {Cb::Close, EVENT_CLOSE, "close", [](XbpIWindow& p, const Value&, const Value&) { p.close(); }},
    {Cb::SetInputFocus, EVENT_SETINPUTFOCUS, "setInputFocus",
     [](XbpIWindow& p, const Value&, const Value&) { p.setInputFocus(); }},
    {Cb::KillInputFocus, EVENT_KILLINPUTFOCUS, "killInputFocus",
     [](XbpIWindow& p, const Value&, const Value&) { p.killInputFocus(); }},
    {Cb::SetDisplayFocus, EVENT_SETDISPLAYFOCUS, "setDisplayFocus",
     [](XbpIWindow& p, const Value&, const Value&) { p.setDisplayFocus(); }},
    {Cb::KillDisplayFocus, EVENT_KILLDISPLAYFOCUS, "killDisplayFocus",
     [](XbpIWindow& p, const Value&, const Value&) { p.killDisplayFocus(); }},
    {Cb::Activate, EVENT_ACTIVATE, "activate",
     [](XbpIWindow& p, const Value&, const Value&) { p.activate(); }},
    {Cb::Selected, EVENT_SELECTED, "selected",
     [](XbpIWindow& p, const Value& a, const Value&) { p.selected(a); }},
    {Cb::ItemSelected, EVENT_ITEMSELECTED, "itemSelected",
     [](XbpIWindow& p, const Value& a, const Value&) { p.itemSelected(a); }},
    {Cb::ItemMarked, EVENT_ITEMMARKED, "itemMarked",
     [](XbpIWindow& p, const Value& a, const Value&) { p.itemMarked(a); }},
    {Cb::HScroll, EVENT_HSCROLL, "hScroll",
     [](XbpIWindow& p, const Value& a, const Value&) { p.hScroll(a); }},
    {Cb::VScroll, EVENT_VSCROLL, "vScroll",
     [](XbpIWindow& p, const Value& a, const Value&) { p.vScroll(a); }},
    {Cb::Navigate, EVENT_NAVIGATE, "navigate",
     [](XbpIWindow& p, const Value& a, const Value& b) { p.navigate(toInt(a.number()), b); }},
    {Cb::Wheel, EVENT_WHEEL, "wheel",
     [](XbpIWindow& p, const Value& a, const Value& b) { p.wheel(pointArg(a), b); }},
    {Cb::ReSize, EVENT_RESIZE, "reSize",
     [](XbpIWindow& p, const Value& a,
        const Value& b) { p.reSize(sizeFrom(a).value_or(Size{}), sizeFrom(b).value_or(Size{})); }},
    {Cb::Move, EVENT_MOVE, "move",
     [](XbpIWindow& p, const Value& a, const Value& b) { p.move(pointArg(a), pointArg(b)); }},
}};

// The table must list every callback once, in the order of Cb.
constexpr bool tableInOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].cb) != i)
            return false;
    return true;
}
static_assert(tableInOrder(), "callbackTable rows must follow the order of Cb");

} // namespace

const CallbackEntry& callbackEntry(Cb cb) {
    return kTable[static_cast<std::size_t>(cb)];
}

const CallbackEntry* callbackForEvent(int nEvent) {
    for (const auto& e : kTable)
        if (e.event == nEvent)
            return &e;
    return nullptr;
}

} // namespace rt
