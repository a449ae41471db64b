#include "services/EventQueueHelpers.h"

namespace services {

namespace {

bool matches(const EventFilter& filter, int nEvent, const rt::PartRef& target) {
    for (const auto& entry : filter) {
        if (entry.nEvent == nEvent && (!entry.part || entry.part == target)) {
            return true;
        }
    }
    return false;
}

// Takes the first waiting event; false when the queue is empty.
bool takeEvent(EventQueueItem& item, rt::PartRef& target) {
    if (rt::NextAppEvent() == 0) {
        return false;
    }
    rt::Value mp1;
    rt::Value mp2;
    target = nullptr;
    const int nEvent = rt::AppEvent(mp1, mp2, target, -1);
    if (nEvent == 0) {
        return false;
    }
    item.nEvent = nEvent;
    item.mp1 = std::move(mp1);
    item.mp2 = std::move(mp2);
    item.target = target;
    item.hasTarget = target != nullptr;
    return true;
}

} // namespace

void DEL_EVENT_QUEUE(bool lAll, const EventFilter& filter) {
    EventQueueItem item;
    rt::PartRef target;
    while (takeEvent(item, target)) {
        const bool found = !filter.empty() && matches(filter, item.nEvent, target);
        if (lAll == found) {
            rt::dispatchAppEvent(item.nEvent, item.mp1, item.mp2, target, item.hasTarget);
        }
    }
}

void RECORD_EVENTQUEUE(EventQueueList& queue) {
    queue.clear();
    EventQueueItem item;
    rt::PartRef target;
    while (takeEvent(item, target)) {
        queue.push_back(item);
    }
}

void DO_EVENTQUEUE(const EventQueueList& list, const EventFilter& filter) {
    for (const auto& item : list) {
        const rt::PartRef target = item.target.lock();
        if (item.hasTarget && (!target || !target->isCreated())) {
            continue;
        }
        if (matches(filter, item.nEvent, target)) {
            continue;
        }
        rt::PostAppEvent(item.nEvent, item.mp1, item.mp2, target);
    }
}

} // namespace services
