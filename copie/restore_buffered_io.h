#pragma once
// Block-buffered reading and writing over the runtime's file handles. The
// rebuild moves every piece in 1000-byte chunks; these let the chunks travel
// between the disk and one block buffer in large reads and writes, so the
// restore runs at disk speed while the chunk loop (and the progress after
// every chunk) stays as it is.

#include <cstddef>
#include <string_view>
#include <vector>

// Reads a file strictly forwards through a block buffer.
class RestoreBufferedReader {
public:
    explicit RestoreBufferedReader(int handle, std::size_t blockSize = 1 << 20);

    // The next `count` bytes of the file, or fewer when the file ended or a
    // read failed (nothing more is read after a failure). The view stays valid
    // until the next call that reads from the file; next(0) never does.
    std::string_view next(std::size_t count);
    // True when the next `count` bytes are already in the current block, so
    // that next(count) reads nothing from the file.
    bool buffered(std::size_t count) const { return end_ - begin_ >= count; }

private:
    int handle_;
    std::vector<char> buffer_;
    std::vector<char> staging_; // a view that straddles two blocks
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;

    bool refill();
};

// Appends to a file what it is handed as views, writing views that follow
// one another in memory (the chunks of one reader block) with a single write.
// The memory behind pending views must stay unchanged until flush(): flush
// before the reader moves to its next block.
class RestoreSpanWriter {
public:
    explicit RestoreSpanWriter(int handle) : handle_(handle) {}

    // Queues `data`; false when earlier data could not be written whole.
    bool append(std::string_view data);
    // Writes what is queued; false when it could not be written whole.
    bool flush();

private:
    int handle_;
    const char* begin_ = nullptr;
    std::size_t size_ = 0;
};
