#pragma once
// A folder whose reading fails part-way, as a medium with a read error does:
// an entry reader for EntryReaderScope (Installers.h).

#include "runtime/files/EntryReader.h"

#include <cerrno>
#include <cstddef>
#include <memory>

namespace testutil {

// The first `reads` reads (of whatever folder, "." and ".." included) come
// from the folder; every read after them fails with `error`.
inline rt::EntryReader failingAfter(std::size_t reads, int error = EIO) {
    auto left = std::make_shared<std::size_t>(reads);
    return [left, error](DIR* folder) -> const dirent* {
        if (*left == 0) {
            errno = error;
            return nullptr;
        }
        --*left;
        return ::readdir(folder);
    };
}

} // namespace testutil
