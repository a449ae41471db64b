#include "copie/format/ChunkCopier.h"

#include <algorithm>

namespace copie {

namespace {

// `length` rounded down to whole chunks, one chunk at least.
std::size_t wholeChunks(std::size_t length) {
    return std::max<std::size_t>(length / kChunkLength, 1) * kChunkLength;
}

} // namespace

ChunkCopier::ChunkCopier(std::size_t blockLength) : blockLength_(wholeChunks(blockLength)) {}

void ChunkCopier::setBlockLength(std::size_t blockLength) {
    blockLength_ = wholeChunks(blockLength);
}

ChunkCopier::Status ChunkCopier::copy(int source, int target, std::int64_t length,
                                      const std::function<void(std::size_t)>& onChunk) {
    constexpr auto chunk = static_cast<std::size_t>(kChunkLength);
    std::int64_t left = std::max<std::int64_t>(length, 0);
    for (;;) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(left, static_cast<std::int64_t>(blockLength_)));
        bool readFailed = false;
        const long copied = want == 0 ? 0 : rt::FCopy(source, target, want, &readFailed, &way_);
        const auto got = static_cast<std::size_t>(std::max(copied, 0L));
        if (got < want) {
            if (!readFailed && rt::FError() != 0)
                return Status::WriteFailed;
            // The source failed or ended: the whole chunks that came are
            // reported, the short one is not.
            for (std::size_t at = 0; at + chunk <= got; at += chunk)
                onChunk(chunk);
            return Status::ReadFailed;
        }
        left -= static_cast<std::int64_t>(want);
        // The block's chunks; the piece's last chunk is the one shorter than
        // 1000 bytes, empty when the piece is a multiple of 1000.
        std::size_t at = 0;
        while (want - at >= chunk) {
            onChunk(chunk);
            at += chunk;
        }
        if (left == 0) {
            onChunk(want - at);
            return Status::Ok;
        }
    }
}

} // namespace copie
