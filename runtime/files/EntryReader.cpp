#include "runtime/files/EntryReader.h"

#include <cerrno>
#include <string_view>
#include <utility>

namespace rt {

namespace {

EntryReader& installed() {
    static EntryReader r;
    return r;
}

} // namespace

int forEachEntry(DIR* folder, const std::function<void(const dirent& entry)>& take) {
    const EntryReader& reader = installed();
    for (;;) {
        errno = 0;
        const dirent* e = reader ? reader(folder) : ::readdir(folder);
        if (!e)
            return errno;
        const std::string_view name = e->d_name;
        if (name != "." && name != "..")
            take(*e);
    }
}

EntryReader setEntryReader(EntryReader reader) {
    return std::exchange(installed(), std::move(reader));
}

} // namespace rt
