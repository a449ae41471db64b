#include "runtime/gui/BrowseCursor.h"

#include "runtime/core/ToInt.h"
#include "runtime/gui/EventCodes.h"

#include <algorithm>

namespace rt {

int browseNavForKey(int nKey) {
    switch (nKey) {
    case KEY_UP:
        return NAV_UP;
    case KEY_DOWN:
        return NAV_DOWN;
    case KEY_PGUP:
        return NAV_PAGEUP;
    case KEY_PGDN:
        return NAV_PAGEDOWN;
    case KEY_CTRL + KEY_PGUP:
    case KEY_CTRL + KEY_HOME:
        return NAV_TOP;
    case KEY_CTRL + KEY_PGDN:
    case KEY_CTRL + KEY_END:
        return NAV_BOTTOM;
    case KEY_HOME:
        return NAV_HOME;
    case KEY_END:
        return NAV_END;
    // Ctrl with an arrow moves as the arrow alone.
    case KEY_CTRL + KEY_UP:
        return NAV_UP;
    case KEY_CTRL + KEY_DOWN:
        return NAV_DOWN;
    case KEY_LEFT:
    case KEY_CTRL + KEY_LEFT:
        return NAV_LEFT;
    case KEY_RIGHT:
    case KEY_CTRL + KEY_RIGHT:
        return NAV_RIGHT;
    default:
        return 0;
    }
}

void BrowseCursor::setSource(BrowseSource source) {
    source_ = std::move(source);
    stable_ = false;
}

void BrowseCursor::addColumn(ColumnBlock block) {
    blocks_.push_back(std::move(block));
    for (auto& r : rows_)
        r.cells.resize(blocks_.size());
    if (colPos_ < 1)
        colPos_ = 1;
    stable_ = false;
}

void BrowseCursor::setColumnBlock(int col, ColumnBlock block) {
    if (col >= 1 && col <= colCount()) {
        blocks_[static_cast<std::size_t>(col - 1)] = std::move(block);
        stable_ = false;
    }
}

void BrowseCursor::removeColumn(int col) {
    if (col < 1 || col > colCount())
        return;
    blocks_.erase(blocks_.begin() + (col - 1));
    for (auto& r : rows_)
        r.cells.erase(r.cells.begin() + (col - 1));
    colPos_ = std::clamp(colPos_, 1, std::max(1, colCount()));
}

void BrowseCursor::setRowCount(int rows) {
    rows = std::max(0, rows);
    if (rows == rowCount_)
        return;
    rowCount_ = rows;
    rows_.resize(static_cast<std::size_t>(rows));
    filled_ = std::min(filled_, rows); // no row read before lies beyond the window now
    for (auto& r : rows_)
        r.cells.resize(blocks_.size());
    stable_ = false;
}

Value BrowseCursor::cell(int row, int col) const {
    if (row < 1 || row > filled_ || col < 1 || col > colCount())
        return {};
    return rows_[static_cast<std::size_t>(row - 1)].cells[static_cast<std::size_t>(col - 1)];
}

Value BrowseCursor::phyPosOf(int row) const {
    if (row < 1 || row > filled_)
        return {};
    return rows_[static_cast<std::size_t>(row - 1)].phyPos;
}

void BrowseCursor::readRow(int row) {
    Row& r = rows_[static_cast<std::size_t>(row - 1)];
    r.cells.resize(blocks_.size());
    for (std::size_t c = 0; c < blocks_.size(); ++c)
        r.cells[c] = blocks_[c] ? blocks_[c]() : Value();
    r.phyPos = source_.doPhyPos();
}

void BrowseCursor::clearRows(int from) {
    for (int i = std::max(from, 1); i <= rowCount_; ++i) {
        Row& r = rows_[static_cast<std::size_t>(i - 1)];
        std::fill(r.cells.begin(), r.cells.end(), Value());
        r.phyPos = Value();
    }
}

// Fills the window around the source's current row, which ends at wanted
// row when the rows below and above allow it; the window is kept full when
// the source has enough rows. Column blocks run for the shown rows only.
void BrowseCursor::fill(int wanted) {
    stable_ = true;
    if (rowCount_ == 0 || source_.empty()) {
        filled_ = 0;
        rowPos_ = 1;
        clearRows(1);
        return;
    }
    wanted = std::clamp(wanted, 1, rowCount_);
    const long long below = std::max(0LL, source_.doSkip(rowCount_ - wanted));
    const long long above = std::max(0LL, -source_.doSkip(-(rowCount_ - 1)));
    rowPos_ = static_cast<int>(1 + above - below);
    int n = static_cast<int>(above) + 1;
    int read = 0;
    for (int i = 1; i <= n; ++i) {
        readRow(i);
        read = i;
        if (i < n && source_.doSkip(1) != 1)
            break; // the source shrank meanwhile
    }
    filled_ = read;
    rowPos_ = std::clamp(rowPos_, 1, filled_);
    source_.doSkip(rowPos_ - filled_);
    clearRows(filled_ + 1);
}

bool BrowseCursor::forceStable() {
    if (!stable_)
        fill(rowPos_);
    return true;
}

void BrowseCursor::refreshAll() {
    fill(rowPos_);
}

void BrowseCursor::refreshCurrent() {
    if (!stable_) {
        fill(rowPos_);
        return;
    }
    if (rowPos_ >= 1 && rowPos_ <= filled_)
        readRow(rowPos_);
}

bool BrowseCursor::marked(int oldRow, int oldCol, bool scrolled) {
    const bool changed = scrolled || oldRow != rowPos_ || oldCol != colPos_;
    if (changed && itemMarked)
        itemMarked(rowPos_, colPos_);
    return changed;
}

bool BrowseCursor::down() {
    forceStable();
    if (filled_ == 0 || source_.doSkip(1) != 1)
        return false;
    const int oldRow = rowPos_;
    if (rowPos_ < filled_) {
        ++rowPos_;
    } else if (filled_ < rowCount_) { // the source grew below the last row
        rowPos_ = ++filled_;
        readRow(rowPos_);
    } else {
        std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
        readRow(rowCount_);
        return marked(oldRow, colPos_, true);
    }
    return marked(oldRow, colPos_, false);
}

bool BrowseCursor::up() {
    forceStable();
    if (filled_ == 0 || source_.doSkip(-1) != -1)
        return false;
    const int oldRow = rowPos_;
    if (rowPos_ > 1) {
        --rowPos_;
        return marked(oldRow, colPos_, false);
    }
    std::rotate(rows_.rbegin(), rows_.rbegin() + 1, rows_.rend());
    filled_ = std::min(filled_ + 1, rowCount_);
    readRow(1);
    return marked(oldRow, colPos_, true);
}

bool BrowseCursor::pageDown() {
    forceStable();
    if (filled_ == 0)
        return false;
    const int oldRow = rowPos_;
    const long long moved = source_.doSkip(rowCount_);
    if (moved == 0)
        return false;
    fill(moved < rowCount_ ? rowCount_ : rowPos_);
    return marked(oldRow, colPos_, true);
}

bool BrowseCursor::pageUp() {
    forceStable();
    if (filled_ == 0)
        return false;
    const int oldRow = rowPos_;
    const long long moved = source_.doSkip(-rowCount_);
    if (moved == 0)
        return false;
    fill(-moved < rowCount_ ? 1 : rowPos_);
    return marked(oldRow, colPos_, true);
}

bool BrowseCursor::goTop() {
    const int oldRow = rowPos_;
    source_.doGoTop();
    fill(1);
    return marked(oldRow, colPos_, true);
}

bool BrowseCursor::goBottom() {
    const int oldRow = rowPos_;
    source_.doGoBottom();
    fill(rowCount_);
    return marked(oldRow, colPos_, true);
}

bool BrowseCursor::goPosition(double position) {
    const int oldRow = rowPos_;
    source_.doGoPos(position);
    fill(rowPos_);
    return marked(oldRow, colPos_, true);
}

bool BrowseCursor::scrollRows(long long n) {
    forceStable();
    if (filled_ == 0 || n == 0)
        return false;
    // From the window's edge in the direction of the move, the rows beyond
    // it: as many as there are, up to n.
    const long long toEdge = n > 0 ? filled_ - rowPos_ : 1 - rowPos_;
    const long long atEdge = source_.doSkip(toEdge);
    const long long beyond = filled_ < rowCount_ && n > 0 ? 0 : source_.doSkip(n);
    source_.doSkip(-atEdge);
    if (beyond == 0)
        return false;
    const int oldRow = rowPos_;
    fill(oldRow);
    return marked(oldRow, colPos_, true);
}

bool BrowseCursor::left() {
    if (colPos_ <= 1)
        return false;
    const int oldCol = colPos_--;
    return marked(rowPos_, oldCol, false);
}

bool BrowseCursor::right() {
    if (colPos_ >= colCount())
        return false;
    const int oldCol = colPos_++;
    return marked(rowPos_, oldCol, false);
}

bool BrowseCursor::firstColumn(int first) {
    const int oldCol = colPos_;
    colPos_ = std::clamp(first, 1, std::max(1, colCount()));
    return marked(rowPos_, oldCol, false);
}

bool BrowseCursor::lastColumn() {
    const int oldCol = colPos_;
    colPos_ = std::max(1, colCount());
    return marked(rowPos_, oldCol, false);
}

bool BrowseCursor::gotoCell(int row, int col) {
    forceStable();
    if (row < 1 || row > filled_ || col < 1 || col > colCount())
        return false;
    const int oldRow = rowPos_, oldCol = colPos_;
    setRowPos(row);
    colPos_ = col;
    return marked(oldRow, oldCol, false);
}

bool BrowseCursor::navigate(int code, const Value& data) {
    switch (code) {
    case NAV_UP:
        return up();
    case NAV_DOWN:
        return down();
    case NAV_PAGEUP:
        return pageUp();
    case NAV_PAGEDOWN:
        return pageDown();
    case NAV_TOP:
        return goTop();
    case NAV_BOTTOM:
        return goBottom();
    case NAV_HOME:
        return firstColumn(data.isNumber() ? toInt(data.number()) : 1);
    case NAV_END:
        return lastColumn();
    case NAV_LEFT:
        return left();
    case NAV_RIGHT:
        return right();
    case NAV_POSITION:
        return data.isNumber() && goPosition(data.number());
    case NAV_CELL:
        if (data.isArray() && data.array().size() >= 2)
            return gotoCell(toInt(data.array()[0].number()), toInt(data.array()[1].number()));
        return false;
    case NAV_ROWS:
        return data.isNumber() && scrollRows(toInt<long long>(data.number()));
    default:
        return false;
    }
}

void BrowseCursor::setRowPos(int row) {
    forceStable();
    if (filled_ == 0)
        return;
    row = std::clamp(row, 1, filled_);
    rowPos_ += static_cast<int>(source_.doSkip(row - rowPos_));
}

void BrowseCursor::setColPos(int col) {
    colPos_ = std::clamp(col, 1, std::max(1, colCount()));
}

bool BrowseCursor::hilite() {
    if (hilited_)
        return false;
    hilited_ = true;
    return true;
}

bool BrowseCursor::deHilite() {
    if (!hilited_)
        return false;
    hilited_ = false;
    return true;
}

} // namespace rt
