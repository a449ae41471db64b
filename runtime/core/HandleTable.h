#pragma once
// A thread-safe table of open items known to callers by number: a new item
// takes the smallest free positive handle, so handles are reused once closed.

#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace rt {

template <class Handle, class Item> class HandleTable {
public:
    Handle add(Item item) {
        std::lock_guard lock(mutex_);
        Handle h = 1;
        while (items_.count(h))
            ++h;
        items_[h] = std::move(item);
        return h;
    }
    // A copy of the item under `h`; nothing when `h` is not open.
    std::optional<Item> get(Handle h) const {
        std::lock_guard lock(mutex_);
        auto it = items_.find(h);
        if (it == items_.end())
            return std::nullopt;
        return it->second;
    }
    // Removes the item under `h` and answers it; nothing when `h` is not open.
    std::optional<Item> take(Handle h) {
        std::lock_guard lock(mutex_);
        auto it = items_.find(h);
        if (it == items_.end())
            return std::nullopt;
        Item item = std::move(it->second);
        items_.erase(it);
        return item;
    }
    // The open handles in ascending order.
    std::vector<Handle> handles() const {
        std::lock_guard lock(mutex_);
        std::vector<Handle> out;
        for (const auto& entry : items_)
            out.push_back(entry.first);
        return out;
    }

private:
    mutable std::mutex mutex_;
    std::map<Handle, Item> items_;
};

} // namespace rt
