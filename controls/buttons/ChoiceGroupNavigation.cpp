#include "controls/buttons/ChoiceGroupNavigation.h"

namespace controls {

namespace {
bool enabledAt(const std::vector<bool>& enabled, int number) {
    return number >= 1 && number <= static_cast<int>(enabled.size()) &&
           enabled[static_cast<std::size_t>(number - 1)];
}
} // namespace

int firstEnabled(const std::vector<bool>& enabled) {
    for (std::size_t i = 0; i < enabled.size(); ++i)
        if (enabled[i])
            return static_cast<int>(i) + 1;
    return 0;
}

StepResult stepToEnabled(const std::vector<bool>& enabled, int from, int direction) {
    const int count = static_cast<int>(enabled.size());
    int n = from;
    while (direction < 0 ? n > 1 : n < count) {
        n += direction < 0 ? -1 : 1;
        if (enabledAt(enabled, n))
            return {n, true};
    }
    return {n, false};
}

ActiveItem activeItem(const std::vector<bool>& on, const std::vector<bool>& enabled) {
    ActiveItem a;
    for (std::size_t i = 0; i < on.size() && a.chosen == 0; ++i)
        if (on[i])
            a.chosen = static_cast<int>(i) + 1;
    if (a.chosen >= 1) {
        for (int k = a.chosen; k <= static_cast<int>(enabled.size()); ++k)
            if (enabledAt(enabled, k)) {
                a.chosen = k;
                break;
            }
    }
    a.focus = a.chosen != 0 ? a.chosen : (on.empty() ? 0 : 1);
    return a;
}

NeighbourIndexes neighbourIndexes(const std::vector<bool>& qualifies,
                                  std::optional<std::size_t> own) {
    NeighbourIndexes r;
    const std::size_t n = qualifies.size();
    // Before the group: nearest first.
    if (own)
        for (std::size_t i = *own; i-- > 0;)
            if (qualifies[i]) {
                r.prev = i;
                break;
            }
    const std::size_t afterStart = own ? *own + 1 : 0;
    if (!r.prev && own)
        for (std::size_t i = n; i-- > afterStart;)
            if (qualifies[i]) {
                r.prev = i;
                break;
            }
    for (std::size_t i = afterStart; i < n; ++i)
        if (qualifies[i]) {
            r.next = i;
            break;
        }
    if (!r.next && own)
        for (std::size_t i = 0; i < *own; ++i)
            if (qualifies[i]) {
                r.next = i;
                break;
            }
    return r;
}

} // namespace controls
