#pragma once
// How a choice group's keys and focus walk over its items, and which
// neighbours of the group the focus leaves it for. Items are numbered from 1
// (0: none); `enabled` holds each item's enabled flag, in item order.

#include <cstddef>
#include <optional>
#include <vector>

namespace controls {

// The number of the first enabled item; 0 when none is.
int firstEnabled(const std::vector<bool>& enabled);

// One arrow step from item `from`: the walk goes on item by item in
// `direction` (-1 up, +1 down) while it can, passing over disabled items.
// `found` tells whether it stopped on an enabled item; `position` is where the
// walk ended (the first or last item when it ran out, `from` when it could
// not start).
struct StepResult {
    int position = 0;
    bool found = false;
};
StepResult stepToEnabled(const std::vector<bool>& enabled, int from, int direction);

// Where the focus goes when it enters a radio group. `chosen`: the first item
// that is on (0: none); from it onward the first enabled item becomes the
// choice (the chosen one stays when it and every later item are disabled).
// `focus`: the item the focus goes to, the choice or item 1 when there is
// none (0 only without items).
struct ActiveItem {
    int chosen = 0;
    int focus = 0;
};
ActiveItem activeItem(const std::vector<bool>& on, const std::vector<bool>& enabled);

// The group's neighbours among its parent's children (in creation order):
// `qualifies` tells for each child whether the focus may go there; `own` is
// the group's index among them (empty when it is not there). The previous one
// is the nearest qualifying child before the group, else (group found) the
// last qualifying one after it; the next one the nearest after it, else (group
// found) the first one before it.
struct NeighbourIndexes {
    std::optional<std::size_t> prev;
    std::optional<std::size_t> next;
};
NeighbourIndexes neighbourIndexes(const std::vector<bool>& qualifies,
                                  std::optional<std::size_t> own);

} // namespace controls
