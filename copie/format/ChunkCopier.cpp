#include "copie/format/ChunkCopier.h"

#include "runtime/files/Files.h"

#include <algorithm>

namespace copie {

ChunkCopier::ChunkCopier(std::size_t blockLength)
    : buffer_(std::max<std::size_t>(blockLength / kChunkLength, 1) * kChunkLength) {}

ChunkCopier::Status ChunkCopier::copy(int source, int target, std::int64_t length,
                                      const std::function<void(std::size_t)>& onChunk) {
    std::int64_t left = std::max<std::int64_t>(length, 0);
    for (;;) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(left, static_cast<std::int64_t>(buffer_.size())));
        const long got = want == 0 ? 0 : rt::FRead(source, buffer_.data(), want);
        if (got < 0 || static_cast<std::size_t>(got) < want) {
            // The whole chunks that came still go to the target; the short
            // one does not.
            const std::size_t whole = static_cast<std::size_t>(std::max(got, 0L)) /
                                      static_cast<std::size_t>(kChunkLength) *
                                      static_cast<std::size_t>(kChunkLength);
            if (whole > 0 && rt::FWrite(target, buffer_.data(), whole) == static_cast<long>(whole))
                for (std::size_t at = 0; at < whole; at += static_cast<std::size_t>(kChunkLength))
                    onChunk(static_cast<std::size_t>(kChunkLength));
            return Status::ReadFailed;
        }
        if (want > 0 && rt::FWrite(target, buffer_.data(), want) != static_cast<long>(want))
            return Status::WriteFailed;
        left -= static_cast<std::int64_t>(want);
        // The block's chunks; the piece's last chunk is the one shorter than
        // 1000 bytes, empty when the piece is a multiple of 1000.
        std::size_t at = 0;
        while (want - at >= static_cast<std::size_t>(kChunkLength)) {
            onChunk(static_cast<std::size_t>(kChunkLength));
            at += static_cast<std::size_t>(kChunkLength);
        }
        if (left == 0) {
            onChunk(want - at);
            return Status::Ok;
        }
    }
}

} // namespace copie
