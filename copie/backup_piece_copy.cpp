#include "copie/backup_piece_copy.h"

#include "runtime/files/Files.h"

#include <algorithm>

PieceCopy::PieceCopy(int source, int target, std::int64_t length, std::vector<char>& buffer)
    : source_(source), target_(target), left_(std::max<std::int64_t>(length, 0)), buffer_(buffer) {}

bool PieceCopy::writePending() {
    if (taken_ == written_)
        return true;
    const std::size_t count = taken_ - written_;
    const long written = rt::FWrite(target_, buffer_.data() + written_, count);
    written_ = taken_;
    return written == static_cast<long>(count);
}

PieceCopy::Status PieceCopy::next(std::size_t count, std::size_t& taken) {
    taken = 0;
    while (taken < count) {
        if (taken_ == filled_) {
            if (!writePending())
                return Status::WriteFailed;
            if (left_ == 0 || readFailed_)
                break;
            const auto want = static_cast<std::size_t>(
                std::min<std::int64_t>(left_, static_cast<std::int64_t>(buffer_.size())));
            const long got = rt::FRead(source_, buffer_.data(), want);
            const bool failed = got < 0 || rt::FError() != 0;
            filled_ = got > 0 ? static_cast<std::size_t>(got) : 0;
            taken_ = written_ = 0;
            // A short block ends the piece early: the file has become shorter.
            left_ = filled_ < want ? 0 : left_ - static_cast<std::int64_t>(filled_);
            readFailed_ = failed;
            if (filled_ == 0)
                break;
        }
        const std::size_t n = std::min(count - taken, filled_ - taken_);
        taken_ += n;
        taken += n;
    }
    return taken < count ? Status::ReadFailed : Status::Ok;
}

PieceCopy::Status PieceCopy::finish() {
    return writePending() ? Status::Ok : Status::WriteFailed;
}
