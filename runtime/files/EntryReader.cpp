#include "runtime/files/EntryReader.h"

#include <cerrno>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

namespace rt {

namespace {

// The reader in place, swapped under its mutex while other threads may be
// listing: each listing takes its own hold of the reader it started with, so
// a swap never pulls a reader from under a listing that is using it.
class InstalledReader {
public:
    std::shared_ptr<const EntryReader> get() const {
        std::lock_guard lock(mutex_);
        return reader_;
    }
    EntryReader swap(EntryReader reader) {
        auto next = reader ? std::make_shared<const EntryReader>(std::move(reader)) : nullptr;
        std::shared_ptr<const EntryReader> previous;
        {
            std::lock_guard lock(mutex_);
            previous = std::exchange(reader_, std::move(next));
        }
        return previous ? *previous : EntryReader();
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const EntryReader> reader_;
};

InstalledReader& installed() {
    static InstalledReader r;
    return r;
}

} // namespace

int forEachEntry(DIR* folder, const std::function<void(const dirent& entry)>& take) {
    const std::shared_ptr<const EntryReader> reader = installed().get();
    for (;;) {
        errno = 0;
        const dirent* e = reader ? (*reader)(folder) : ::readdir(folder);
        if (!e)
            return errno;
        const std::string_view name = e->d_name;
        if (name != "." && name != "..")
            take(*e);
    }
}

EntryReader setEntryReader(EntryReader reader) {
    return installed().swap(std::move(reader));
}

} // namespace rt
