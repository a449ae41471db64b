#include "runtime/db/Table.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Text.h"
#include "runtime/db/DbfStore.h"
#include "runtime/db/MemoryStore.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace rt::db {

namespace {

// The file a table name stands for: ".dbf" is added to a name without
// extension, and the extension matches in any case, as paths do ("Tabella",
// "Tabella.dbf" and "Tabella.DBF" all open "Tabella.Dbf").
std::string readerPath(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p(path);
    if (!p.has_extension())
        p += ".dbf";
    if (Upper(p.extension().string()) != ".DBF")
        throw RuntimeError(EG_OPEN, "A table file name ends in .dbf", 0, "DbUseArea", path);
    std::error_code ec;
    if (fs::exists(p, ec))
        return p.string();
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string stem = p.stem().string();
    std::vector<std::string> matches;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const fs::path name = entry.path().filename();
        if (name.stem().string() == stem && Upper(name.extension().string()) == ".DBF")
            matches.push_back(entry.path().string());
    }
    if (matches.empty())
        return p.string();
    return *std::min_element(matches.begin(), matches.end()); // the same file every time
}

bool valueLess(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber())
        return a.number() < b.number();
    if (a.isDate() && b.isDate())
        return a.date() < b.date();
    if (a.isLogical() && b.isLogical())
        return !a.logical() && b.logical();
    if (a.isText() && b.isText())
        return a.text() < b.text();
    return a.type() < b.type();
}

} // namespace

Table::Table(std::vector<Field> fields)
    : layout_(std::move(fields)), store_(std::make_unique<MemoryStore>(layout_.recordLength())) {}

Table::Table(RecordLayout layout, std::unique_ptr<TableStore> store)
    : layout_(std::move(layout)), store_(std::move(store)) {}

Table::~Table() = default;

std::shared_ptr<Table> Table::open(const std::string& path) {
    const std::string file = readerPath(path);
    auto store = std::make_unique<DbfStore>(file);
    RecordLayout layout;
    try {
        layout = RecordLayout(store->header().fields);
    } catch (const RuntimeError& e) {
        throw RuntimeError(EG_OPEN, "Not a valid table file: " + e.description, 0, "DbUseArea",
                           file);
    }
    return std::shared_ptr<Table>(new Table(std::move(layout), std::move(store)));
}

std::uint32_t Table::recCount() const {
    return store_->count();
}
bool Table::readOnly() const {
    return store_->readOnly();
}

Value Table::fieldGet(std::uint32_t recNo, int pos) const {
    if (recNo < 1 || recNo > recCount())
        return layout_.emptyValue(pos);
    const Value v = layout_.decode(store_->record(recNo, "FieldGet"), pos);
    return v.isText() ? Value(store_->text(v.text())) : v;
}

bool Table::deleted(std::uint32_t recNo) const {
    if (recNo < 1 || recNo > recCount())
        return false;
    return store_->record(recNo, "Deleted")[0] == kDeletedFlag;
}

char* Table::writable(std::uint32_t recNo, const char* operation) {
    if (store_->readOnly())
        throw RuntimeError(EG_WRITE, "The table is read-only", 0, operation);
    char* r = store_->writableRecord(recNo);
    if (!r)
        throw RuntimeError(EG_BOUND, "No such record", 0, operation);
    return r;
}

std::uint32_t Table::append(const Array& values) {
    if (store_->readOnly())
        throw RuntimeError(EG_WRITE, "The table is read-only", 0, "DbAppend");
    // Encode into a scratch record first: a bad value appends nothing.
    std::string rec = layout_.blankRecord();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i].isNil())
            layout_.encode(rec.data(), static_cast<int>(i) + 1, values[i]);
    const std::uint32_t n = store_->append(rec);
    if (!order_.empty()) {
        order_.clear();
        ordinal_.clear();
    }
    return n;
}

void Table::fieldPut(std::uint32_t recNo, int pos, const Value& v) {
    layout_.encode(writable(recNo, "FieldPut"), pos, v);
}

void Table::setDeleted(std::uint32_t recNo, bool deleted) {
    writable(recNo, "DbDelete")[0] = deleted ? kDeletedFlag : kLiveFlag;
}

void Table::reserve(std::uint32_t records) {
    if (auto* mem = dynamic_cast<MemoryStore*>(store_.get()))
        mem->reserve(records);
}

void Table::setOrder(std::vector<std::uint32_t> recNos) {
    const std::uint32_t n = recCount();
    if (recNos.size() != n)
        throw RuntimeError(EG_ARG, "An order must list every record once", 0, "OrdSetFocus");
    std::vector<std::uint32_t> inverse(n, 0);
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint32_t r = recNos[k];
        if (r < 1 || r > n || inverse[r - 1] != 0)
            throw RuntimeError(EG_ARG, "An order must list every record once", 0, "OrdSetFocus");
        inverse[r - 1] = k + 1;
    }
    order_ = std::move(recNos);
    ordinal_ = std::move(inverse);
}

void Table::orderBy(const std::function<Value(std::uint32_t)>& key) {
    const std::uint32_t n = recCount();
    std::vector<Value> keys;
    keys.reserve(n);
    for (std::uint32_t r = 1; r <= n; ++r)
        keys.push_back(key(r));
    std::vector<std::uint32_t> recNos(n);
    std::iota(recNos.begin(), recNos.end(), 1u);
    std::stable_sort(recNos.begin(), recNos.end(), [&](std::uint32_t a, std::uint32_t b) {
        return valueLess(keys[a - 1], keys[b - 1]);
    });
    setOrder(std::move(recNos));
}

void Table::clearOrder() {
    order_.clear();
    ordinal_.clear();
}

std::uint32_t Table::recordAt(std::uint32_t ordinal) const {
    if (ordinal < 1 || ordinal > recCount())
        return recCount() + 1;
    return order_.empty() ? ordinal : order_[ordinal - 1];
}

std::uint32_t Table::ordinalOf(std::uint32_t recNo) const {
    if (recNo < 1 || recNo > recCount())
        return recCount() + 1;
    return ordinal_.empty() ? recNo : ordinal_[recNo - 1];
}

} // namespace rt::db
