#include "runtime/core/Value.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Text.h"

namespace rt {

bool Object::isDerivedFrom(const std::string& name) const {
    return Upper(name) == Upper(className());
}

bool Object::hasMethod(const std::string&) const {
    return false;
}

Value Object::send(const std::string& method, const std::vector<Value>&) {
    RuntimeError e(EG_NOMETHOD, "No exported method", 0, Upper(method));
    return raiseError(e);
}

char Value::type() const {
    switch (v_.index()) {
    case 0:
        return 'U';
    case 1:
        return 'L';
    case 2:
        return 'N';
    case 3:
        return 'C';
    case 4:
        return 'D';
    case 5:
        return 'A';
    case 6:
        return 'B';
    default:
        return 'O';
    }
}

bool Value::logical() const {
    const bool* b = std::get_if<bool>(&v_);
    return b ? *b : false;
}

double Value::number() const {
    const double* d = std::get_if<double>(&v_);
    return d ? *d : 0.0;
}

const std::string& Value::text() const {
    static const std::string empty;
    const std::string* s = std::get_if<std::string>(&v_);
    return s ? *s : empty;
}

Date Value::date() const {
    const Date* d = std::get_if<Date>(&v_);
    return d ? *d : Date{};
}

const Array& Value::array() const {
    static const Array empty;
    const auto* a = std::get_if<std::shared_ptr<Array>>(&v_);
    return (a && *a) ? **a : empty;
}

Array& Value::array() {
    auto* a = std::get_if<std::shared_ptr<Array>>(&v_);
    if (!a || !*a) {
        // A value that is not an array becomes an empty one, so the caller
        // gets a real, shared array to fill.
        v_ = std::make_shared<Array>();
        a = std::get_if<std::shared_ptr<Array>>(&v_);
    }
    return **a;
}

const Block* Value::block() const {
    const auto* b = std::get_if<std::shared_ptr<Block>>(&v_);
    return (b && *b && **b) ? b->get() : nullptr;
}

ObjectRef Value::object() const {
    const auto* o = std::get_if<ObjectRef>(&v_);
    return o ? *o : ObjectRef{};
}

Value Value::eval(const std::vector<Value>& args) const {
    if (!block())
        return Value{};
    // The block is held for as long as it runs: it may clear the member or
    // slot that holds it (a hook that destroys its own part does).
    const auto running = std::get<std::shared_ptr<Block>>(v_);
    return (*running)(args);
}

bool Value::empty() const {
    switch (v_.index()) {
    case 0:
        return true;
    case 1:
        return !std::get<bool>(v_);
    case 2:
        return std::get<double>(v_) == 0.0;
    case 3:
        return std::get<std::string>(v_).find_first_not_of(" \t\r\n") == std::string::npos;
    case 4:
        return std::get<Date>(v_).empty();
    case 5:
        return array().empty();
    case 6:
        return block() == nullptr;
    default:
        return object() == nullptr;
    }
}

Value Value::number(double n, int decimals) {
    Value v(n);
    v.decimals_ = decimals < 0 ? -1 : decimals;
    return v;
}

bool Value::operator==(const Value& other) const {
    if (v_.index() != other.v_.index())
        return false;
    switch (v_.index()) {
    case 0:
        return true;
    case 1:
        return std::get<bool>(v_) == std::get<bool>(other.v_);
    case 2:
        return std::get<double>(v_) == std::get<double>(other.v_);
    case 3:
        return std::get<std::string>(v_) == std::get<std::string>(other.v_);
    case 4:
        return std::get<Date>(v_) == std::get<Date>(other.v_);
    case 5:
        return std::get<std::shared_ptr<Array>>(v_) == std::get<std::shared_ptr<Array>>(other.v_);
    case 6:
        return std::get<std::shared_ptr<Block>>(v_) == std::get<std::shared_ptr<Block>>(other.v_);
    default:
        return std::get<ObjectRef>(v_) == std::get<ObjectRef>(other.v_);
    }
}

Value emptyOfType(const Value& v) {
    switch (v.type()) {
    case 'C':
        return Value(std::string());
    case 'N':
        return Value(0.0);
    case 'L':
        return Value(false);
    case 'D':
        return Value(Date{});
    case 'A':
        return Value(Array{});
    default:
        return Value{};
    }
}

} // namespace rt
