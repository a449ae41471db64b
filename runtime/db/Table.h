#pragma once
// A table of records: fields with name, type, length and decimals, records
// numbered 1..recCount() in file order, each with a deletion flag, and an
// optional controlling order (a permutation of the record numbers).
//
// A table is built in memory (Table(fields), then append) or opened
// read-only from a table file (Table::open). Values are decoded from the
// record where it lies: reading a field copies only that field.

#include "runtime/core/Value.h"
#include "runtime/db/RecordLayout.h"
#include "runtime/db/TableStore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt::db {

class Table {
public:
    // An empty table in memory; raises EG_ARG for an invalid field list.
    explicit Table(std::vector<Field> fields);
    // Opens the table file at the host path `path` read-only (".dbf" is added
    // to a name without extension). A missing file, one that is not a table,
    // a truncated or corrupted one raises a runtime error (EG_OPEN). Its text
    // is read in the code page its header names (DbfText.h).
    static std::shared_ptr<Table> open(const std::string& path);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::vector<Field>& fields() const { return layout_.fields(); }
    const RecordLayout& layout() const { return layout_; }
    int fieldPos(std::string_view name) const { return layout_.fieldPos(name); }
    std::uint32_t recCount() const;
    bool readOnly() const;

    // Field `pos` of record recNo; outside 1..recCount() (the end-of-file
    // record) the field's empty value.
    Value fieldGet(std::uint32_t recNo, int pos) const;
    bool deleted(std::uint32_t recNo) const;

    // In-memory tables only; a read-only table raises EG_WRITE.
    // Appends a blank record, then puts values[i] into field i + 1 (NIL skips).
    std::uint32_t append(const Array& values = {});
    void fieldPut(std::uint32_t recNo, int pos, const Value& v);
    void setDeleted(std::uint32_t recNo, bool deleted);
    void reserve(std::uint32_t records);

    // Controlling order. setOrder takes the record numbers in the order
    // wanted (a permutation of 1..recCount(), or EG_ARG); orderBy sorts the
    // records by a key (stable: equal keys keep file order). Appending or
    // clearOrder() puts the table back in record-number order.
    void setOrder(std::vector<std::uint32_t> recNos);
    void orderBy(const std::function<Value(std::uint32_t recNo)>& key);
    void clearOrder();
    bool hasOrder() const { return !order_.empty(); }
    // Record at `ordinal` (1..recCount()) of the controlling order, and back.
    std::uint32_t recordAt(std::uint32_t ordinal) const;
    std::uint32_t ordinalOf(std::uint32_t recNo) const;

private:
    Table(RecordLayout layout, std::unique_ptr<TableStore> store);
    char* writable(std::uint32_t recNo, const char* operation);

    RecordLayout layout_;
    std::unique_ptr<TableStore> store_;
    std::vector<std::uint32_t> order_;   // empty: record-number order
    std::vector<std::uint32_t> ordinal_; // inverse of order_
};

using TableRef = std::shared_ptr<Table>;

} // namespace rt::db
