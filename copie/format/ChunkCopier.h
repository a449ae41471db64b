#pragma once
// The copy of one piece between two files, in the 1000-byte chunks the jobs
// count their progress in, for both programs: the backup copies a piece of a
// source file into the volume's data file, the restore a piece of the data
// file into its target.
//
// The chunks are the logical unit: after every 1000 bytes (and after the
// piece's last, shorter chunk, which is empty when the length is a multiple of
// 1000) the caller is told how many bytes the chunk held. Underneath, the
// bytes move a block at a time, never past the piece, inside the kernel where
// the file systems allow it (rt::FCopy): memory stays flat whatever the data,
// and the chunks of a block are reported once the block has reached the
// target. A copier copies between the files of two folders (a volume's data
// file and the files it holds): once the kernel has refused to copy between
// their file systems, as it does between a removable medium and the disk, it
// reads and writes for the rest of its copies without asking again.

#include "runtime/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace copie {

/// Bytes of one chunk, the unit the progress bar advances by.
inline constexpr std::int64_t kChunkLength = 1000;

class ChunkCopier {
public:
    /// Size of a block: a whole number of chunks and of 4096-byte
    /// pages, so that no chunk straddles two blocks.
    static constexpr std::size_t kBlockLength = 1024000;

    enum class Status {
        Ok,
        ReadFailed, // a read failed, or the source ended before the piece did
        WriteFailed // the target took fewer bytes than it was given; FError()
                    // tells why (112: its medium is full)
    };

    explicit ChunkCopier(std::size_t blockLength = kBlockLength);

    /// Moves blocks of `blockLength` bytes from now on; the way the bytes
    /// move stays what the copies so far found.
    void setBlockLength(std::size_t blockLength);

    /// Copies `length` bytes from `source`'s position to `target`'s position
    /// (runtime handles), calling `onChunk(bytes)` once for each chunk that
    /// reached the target, in order. When the source ends early, the whole
    /// chunks that came are written and reported, the short one is not; when
    /// a write fails, the chunks of that block are not reported. The bytes of
    /// a short last chunk may have reached the target all the same.
    Status copy(int source, int target, std::int64_t length,
                const std::function<void(std::size_t)>& onChunk);

private:
    std::size_t blockLength_;
    rt::CopyWay way_ = rt::CopyWay::Kernel;
};

} // namespace copie
