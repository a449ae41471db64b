#pragma once

#include "runtime/files/Files.h"

#include <cstdint>

namespace copie {

// Starts writing a file's new bytes to the device step by step while a job
// goes on writing, so that the device works during the copy and the final
// flush (or the system's) finds little left to do. Advice only: nothing fails
// where the file system cannot start early writes.
class WriteBackPacer {
public:
    // Bytes written between two requests.
    static constexpr std::int64_t kStep = std::int64_t{8} << 20;

    // `handle` is written from `offset` on.
    explicit WriteBackPacer(int handle, std::int64_t offset = 0)
        : handle_(handle), started_(offset) {}

    // `bytes` more were written after the ones already counted.
    void wrote(std::int64_t bytes) {
        pending_ += bytes;
        if (pending_ < kStep)
            return;
        rt::FStartWriteBack(handle_, started_, pending_);
        started_ += pending_;
        pending_ = 0;
    }

private:
    int handle_;
    std::int64_t started_;
    std::int64_t pending_ = 0;
};

} // namespace copie
