#pragma once
// The copy of one piece from its source file to the data file, chunk by chunk.
//
// The copy step hands the piece on in chunks of 1000 bytes (and shows the
// progress after each of them); underneath, the bytes go through one block
// buffer: the source is read a block at a time, never past the piece, and each
// block is written to the data file straight from that buffer once its chunks
// have been taken. The buffer has a fixed size, so memory does not grow with
// the data, and the file system sees a few large reads and writes.

#include <cstddef>
#include <cstdint>
#include <vector>

/// Size of the block buffer: a whole number of 1000-byte chunks and of 4096-byte
/// pages, so that chunks rarely straddle two blocks.
inline constexpr std::size_t kCopyBlock = 1024000;

class PieceCopy {
public:
    enum class Status { Ok, ReadFailed, WriteFailed };

    /// The piece: `length` bytes from `source`'s position, appended to
    /// `target`. `buffer` (at least one byte) may be shared by the pieces of
    /// one volume.
    PieceCopy(int source, int target, std::int64_t length, std::vector<char>& buffer);

    /// Takes the next `count` bytes of the piece; `taken` receives how many
    /// came, fewer only when the source ended early or a read failed
    /// (ReadFailed). WriteFailed when a block could not be written whole.
    Status next(std::size_t count, std::size_t& taken);

    /// Writes the bytes taken and not yet written. Ok or WriteFailed.
    Status finish();

private:
    bool writePending();

    int source_;
    int target_;
    std::int64_t left_; // bytes of the piece not yet read from the source
    std::vector<char>& buffer_;
    std::size_t filled_ = 0;  // bytes of the current block in the buffer
    std::size_t taken_ = 0;   // bytes of the current block handed out
    std::size_t written_ = 0; // bytes of the current block written
    bool readFailed_ = false;
};
