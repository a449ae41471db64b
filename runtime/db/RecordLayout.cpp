#include "runtime/db/RecordLayout.h"

#include "runtime/core/DateFormat.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace rt::db {

namespace {

[[noreturn]] void badField(const Field& f, const std::string& why) {
    throw RuntimeError(EG_ARG, "Invalid field " + f.name + ": " + why, 0, "DbCreate");
}

bool isNumeric(FieldType t) {
    return t == FieldType::Numeric || t == FieldType::Float;
}

void checkField(const Field& f) {
    if (f.name.empty() || static_cast<int>(f.name.size()) > kMaxFieldName)
        badField(f, "the name must have 1 to 10 characters");
    switch (f.type) {
    case FieldType::Character:
        if (f.length < 1 || f.length > kMaxCharacterLength)
            badField(f, "a text field holds 1 to 65535 characters");
        break;
    case FieldType::Numeric:
    case FieldType::Float:
        if (f.length < 1 || f.length > kMaxNumericLength || f.decimals < 0 ||
            (f.decimals > 0 && f.decimals > f.length - 2))
            badField(f, "wrong length or decimals for a number");
        break;
    case FieldType::Logical:
        if (f.length != kLogicalFieldLength)
            badField(f, "a logical field is 1 character long");
        break;
    case FieldType::Date:
        if (f.length != kDateFieldLength)
            badField(f, "a date field is 8 characters long");
        break;
    default:
        badField(f, "unknown type");
    }
}

} // namespace

RecordLayout::RecordLayout(std::vector<Field> fields) : fields_(std::move(fields)) {
    if (fields_.empty())
        throw RuntimeError(EG_ARG, "A table needs at least one field", 0, "DbCreate");
    std::set<std::string> names;
    for (auto& f : fields_) {
        f.name = Upper(f.name);
        checkField(f);
        if (!isNumeric(f.type))
            f.decimals = 0;
        if (!names.insert(f.name).second)
            badField(f, "the name is repeated");
        offsets_.push_back(recordLength_);
        recordLength_ += static_cast<std::size_t>(f.length);
    }
}

int RecordLayout::fieldPos(std::string_view name) const {
    const std::string wanted = Upper(AllTrim(name));
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == wanted)
            return static_cast<int>(i) + 1;
    return 0;
}

Value RecordLayout::emptyValue(int pos) const {
    if (pos < 1 || pos > static_cast<int>(fields_.size()))
        return {};
    const Field& f = fields_[static_cast<std::size_t>(pos - 1)];
    switch (f.type) {
    case FieldType::Character:
        return Value(std::string(static_cast<std::size_t>(f.length), ' '));
    case FieldType::Logical:
        return Value(false);
    case FieldType::Date:
        return Value(Date());
    default:
        return Value::number(0, f.decimals);
    }
}

Value RecordLayout::decode(std::string_view record, int pos) const {
    if (pos < 1 || pos > static_cast<int>(fields_.size()) || record.size() < recordLength_)
        return emptyValue(pos);
    const auto i = static_cast<std::size_t>(pos - 1);
    const Field& f = fields_[i];
    const std::string_view raw = record.substr(offsets_[i], static_cast<std::size_t>(f.length));
    switch (f.type) {
    case FieldType::Character:
        return Value(std::string(raw));
    case FieldType::Logical:
        return Value(raw[0] == 'T' || raw[0] == 't' || raw[0] == 'Y' || raw[0] == 'y');
    case FieldType::Date:
        return Value(SToD(std::string(raw)));
    default:
        return Value::number(Val(AllTrim(raw)), f.decimals);
    }
}

void RecordLayout::encode(char* record, int pos, const Value& v) const {
    if (pos < 1 || pos > static_cast<int>(fields_.size()))
        throw RuntimeError(EG_BOUND, "No such field", 0, "FieldPut");
    const auto i = static_cast<std::size_t>(pos - 1);
    const Field& f = fields_[i];
    std::string text;
    auto wrongKind = [&] {
        throw RuntimeError(EG_ARG, "Wrong kind of value for field " + f.name, 0, "FieldPut");
    };
    switch (f.type) {
    case FieldType::Character:
        if (!v.isText())
            wrongKind();
        text = PadR(v.text(), f.length);
        break;
    case FieldType::Logical:
        if (!v.isLogical())
            wrongKind();
        text = v.logical() ? "T" : "F";
        break;
    case FieldType::Date:
        if (!v.isDate())
            wrongKind();
        text = v.date().empty() ? std::string(kDateFieldLength, ' ') : DToS(v.date());
        break;
    default:
        if (!v.isNumber())
            wrongKind();
        text = Str(v.number(), f.length, f.decimals);
        if (static_cast<int>(text.size()) != f.length || text.find('*') != std::string::npos)
            throw RuntimeError(EG_ARG, "Number too wide for field " + f.name, 0, "FieldPut");
        break;
    }
    std::memcpy(record + offsets_[i], text.data(), static_cast<std::size_t>(f.length));
}

std::string RecordLayout::blankRecord() const {
    std::string r(recordLength_, ' ');
    r[0] = kLiveFlag;
    return r;
}

} // namespace rt::db
