#pragma once
// One work area: a table in use under an alias, and the record pointer that
// moves through it in the table's controlling order.
//
// The pointer is an ordinal k in the order: 1..N on a record, N + 1 on the
// end-of-file record (whose fields read as empty values). Bof() is set by a
// skip that tried to go above the first record; Eof() while on the
// end-of-file record. An empty table is always at Bof() and Eof().

#include "runtime/db/Table.h"

#include <string>

namespace rt::db {

// The scale of DbPosition and DbGoPosition.
inline constexpr double kFirstPosition = 1;
inline constexpr double kLastPosition = 100;

class WorkArea {
public:
    WorkArea(TableRef table, std::string alias);

    const std::string& alias() const { return alias_; }
    Table& table() const { return *table_; }
    const TableRef& tableRef() const { return table_; }

    void goTop();
    void goBottom();
    // Moves to record recNo (the end-of-file record when out of range).
    void goTo(std::uint32_t recNo);
    // Moves n records in the order, as the runtime's skip: past the last
    // record onto end-of-file, above the first record stays on it with Bof().
    void skip(long long n);
    // Moves up to n records, never past the first or the last record and
    // never onto end-of-file; answers the signed count moved (0 in an
    // empty table). From end-of-file a backward skip counts the step onto
    // the last record.
    long long skipper(long long n);

    std::uint32_t recNo() const;
    bool bof() const { return bof_; }
    bool eof() const;
    bool deleted() const { return table_->deleted(recNo()); }
    Value fieldGet(int pos) const { return table_->fieldGet(recNo(), pos); }

    // Relative position on kFirstPosition..kLastPosition: 0 in an empty
    // table, kFirstPosition with one record, else linear in the ordinal
    // (end-of-file counts as the last record).
    double position() const;
    // The record at relative position p (clamped to the scale); exactly
    // reverses position() for every record.
    void goPosition(double p);

private:
    std::uint32_t count() const { return table_->recCount(); }
    TableRef table_;
    std::string alias_;
    std::uint32_t k_ = 1;
    bool bof_ = false;
};

} // namespace rt::db
