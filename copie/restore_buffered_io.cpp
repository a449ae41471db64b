#include "copie/restore_buffered_io.h"

#include "runtime/files/Files.h"

#include <algorithm>

RestoreBufferedReader::RestoreBufferedReader(int handle, std::size_t blockSize)
    : handle_(handle), buffer_(std::max<std::size_t>(blockSize, 1)) {}

bool RestoreBufferedReader::refill() {
    if (atEnd_ || failed_)
        return false;
    const long got = rt::FRead(handle_, buffer_.data(), buffer_.size());
    if (got < 0 || rt::FError() != 0)
        failed_ = true;
    begin_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    if (end_ < buffer_.size())
        atEnd_ = true;
    return end_ > 0;
}

std::string_view RestoreBufferedReader::next(std::size_t count) {
    // An empty read reads nothing: the block behind views handed out earlier
    // (and possibly not yet written) stays as it is.
    if (count == 0)
        return {};
    if (begin_ == end_)
        refill();
    if (end_ - begin_ >= count) {
        const std::string_view view(buffer_.data() + begin_, count);
        begin_ += count;
        return view;
    }
    staging_.clear();
    while (staging_.size() < count) {
        if (begin_ == end_ && !refill())
            break;
        const std::size_t take = std::min(count - staging_.size(), end_ - begin_);
        staging_.insert(staging_.end(), buffer_.data() + begin_, buffer_.data() + begin_ + take);
        begin_ += take;
    }
    return std::string_view(staging_.data(), staging_.size());
}

bool RestoreSpanWriter::append(std::string_view data) {
    if (data.empty())
        return true;
    if (size_ > 0 && data.data() == begin_ + size_) {
        size_ += data.size();
        return true;
    }
    const bool written = flush();
    begin_ = data.data();
    size_ = data.size();
    return written;
}

bool RestoreSpanWriter::flush() {
    if (size_ == 0)
        return true;
    const long written = rt::FWrite(handle_, begin_, size_);
    const bool whole = written == static_cast<long>(size_);
    begin_ = nullptr;
    size_ = 0;
    return whole;
}
