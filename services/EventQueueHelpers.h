#pragma once
// Settling the events waiting in the application's event queue: dispatch or
// drop them (with a filter), or take them out into a list and post them back
// later.

#include "runtime/gui/EventQueue.h"

#include <vector>

namespace services {

// One event as it was taken from the queue: code, both message parameters
// and the target (held weakly: a part destroyed meanwhile is not kept alive).
using EventQueueItem = rt::AppEventRecord;
using EventQueueList = std::vector<EventQueueItem>;

// One filter entry: it matches an event of code nEvent whose target is this
// very part, or any target when `part` is nullptr.
struct EventFilterItem {
    rt::PartRef part;
    int nEvent = 0;
};
using EventFilter = std::vector<EventFilterItem>;

// Empties the event queue. With an empty filter every waiting event is
// dispatched (lAll false) or dropped (lAll true). With a filter, lAll false
// drops the matching events and dispatches the others, lAll true dispatches
// the matching ones and drops the others. Events posted by the handlers
// meanwhile are waiting events too: the call returns when the queue is empty.
void DEL_EVENT_QUEUE(bool lAll = false, const EventFilter& filter = {});

// Replaces `queue` by every waiting event, in order, taking them out of the
// event queue without handling them.
void RECORD_EVENTQUEUE(EventQueueList& queue);

// Posts the events of `list` back, in order, behind the events already
// waiting, except those that match `filter`. An event whose target has been
// destroyed since it was recorded is not posted.
void DO_EVENTQUEUE(const EventQueueList& list, const EventFilter& filter = {});

} // namespace services
