#include "runtime/gui/EditModel.h"

#include "runtime/core/CodePoints.h"
#include "runtime/core/Text.h"

#include <algorithm>

namespace rt {

EditModel::EditModel(int bufferLength) : bufferLength_(bufferLength) {}

void EditModel::count(std::u32string_view chars, int sign) {
    for (const char32_t c : chars) {
        if (c >= kFirstSupplementary)
            wide_ += sign;
        else if (c == U'\r')
            returns_ += sign;
    }
}

std::string EditModel::text() const {
    return FromChars(text_);
}

void EditModel::setText(std::string_view utf8) {
    text_ = ToChars(utf8);
    wide_ = returns_ = 0;
    count(text_, 1);
    ++revision_;
    mark_ = {};
    changed_ = false;
    undoText_.clear();
    undoMark_ = {};
}

std::string EditModel::markedText() const {
    return FromChars(
        std::u32string_view(text_).substr(static_cast<std::size_t>(mark_.start() - 1),
                                          static_cast<std::size_t>(mark_.end() - mark_.start())));
}

void EditModel::setMark(int anchor, int caret) {
    const int last = length() + 1;
    mark_ = {std::clamp(anchor, 1, last), std::clamp(caret, 1, last)};
}

void EditModel::setChanged(bool c) {
    if (!c) {
        undoText_.clear();
        undoMark_ = {};
    } else if (!changed_) {
        undoText_ = text_;
        undoMark_ = mark_;
    }
    changed_ = c;
}

void EditModel::aboutToChange() {
    if (!changed_) {
        undoText_ = text_;
        undoMark_ = mark_;
        changed_ = true;
    }
}

void EditModel::replaceRange(int from, int to, std::u32string_view chars) {
    aboutToChange();
    const bool plainBefore = plain();
    const auto at = static_cast<std::size_t>(from - 1);
    const auto n = static_cast<std::size_t>(to - from);
    count(std::u32string_view(text_).substr(at, n), -1);
    count(chars, 1);
    text_.replace(at, n, chars);
    ++revision_;
    lastChange_ = {revision_, from, to - from, static_cast<int>(chars.size()), plainBefore};
    setCaret(from + static_cast<int>(chars.size()));
}

bool EditModel::type(std::u32string_view chars) {
    if (chars.empty())
        return false;
    const int kept = length() - (mark_.end() - mark_.start());
    if (bufferLength_ > 0 && kept + static_cast<int>(chars.size()) > bufferLength_)
        return false;
    replaceRange(mark_.start(), mark_.end(), chars);
    return true;
}

bool EditModel::insertFitting(std::u32string_view chars) {
    const int kept = length() - (mark_.end() - mark_.start());
    if (bufferLength_ > 0) {
        const int room = std::max(0, bufferLength_ - kept);
        chars = chars.substr(0, std::min(chars.size(), static_cast<std::size_t>(room)));
    }
    if (chars.empty())
        return false;
    replaceRange(mark_.start(), mark_.end(), chars);
    return true;
}

bool EditModel::replaceAll(std::u32string_view chars) {
    if (chars == text_) {
        setCaret(1);
        return false;
    }
    replaceRange(1, length() + 1, chars);
    setCaret(1);
    return true;
}

bool EditModel::deleteMarked() {
    if (mark_.empty())
        return false;
    replaceRange(mark_.start(), mark_.end(), {});
    return true;
}

bool EditModel::deleteRange(int from, int to) {
    const int last = length() + 1;
    from = std::clamp(from, 1, last);
    to = std::clamp(to, 1, last);
    if (to <= from)
        return false;
    replaceRange(from, to, {});
    return true;
}

bool EditModel::deleteBack(int count) {
    if (!mark_.empty())
        return deleteMarked();
    return deleteRange(mark_.caret - count, mark_.caret);
}

bool EditModel::deleteForward(int count) {
    if (!mark_.empty())
        return deleteMarked();
    return deleteRange(mark_.caret, mark_.caret + count);
}

bool EditModel::undo() {
    if (!changed_)
        return false;
    text_ = undoText_;
    wide_ = returns_ = 0;
    count(text_, 1);
    ++revision_;
    mark_ = undoMark_;
    setMark(mark_.anchor, mark_.caret);
    changed_ = false;
    undoText_.clear();
    undoMark_ = {};
    return true;
}

} // namespace rt
