#pragma once
// The runtime's dynamic value: NIL, logical, number, text, date, array, block
// or object. Used only where a caller may pass any kind of value; typed C++ is
// used everywhere else.

#include "runtime/core/Date.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace rt {

class Value;
using Array = std::vector<Value>;

// A code block: called with its arguments, answers a value.
using Block = std::function<Value(const std::vector<Value>& args)>;

// Base of every object a Value can hold (GUI parts among them). Class names
// are compared without regard to case.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    virtual std::string className() const { return "Object"; }
    // True when this object's class is `name` or derives from it (any case).
    virtual bool isDerivedFrom(const std::string& name) const;
    // Late-bound method test: true when the object answers `method`.
    virtual bool hasMethod(const std::string& method) const;
    // Late-bound send; the default raises a runtime error for an unknown method.
    virtual class Value send(const std::string& method, const std::vector<Value>& args);
};
using ObjectRef = std::shared_ptr<Object>;

struct Nil {
    bool operator==(const Nil&) const = default;
};

class Value {
public:
    using Storage = std::variant<Nil, bool, double, std::string, Date, std::shared_ptr<Array>,
                                 std::shared_ptr<Block>, ObjectRef>;

    Value() = default;
    Value(Nil) {}
    Value(bool b) : v_(b) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(long n) : v_(static_cast<double>(n)) {}
    Value(long long n) : v_(static_cast<double>(n)) {}
    Value(unsigned n) : v_(static_cast<double>(n)) {}
    Value(unsigned long n) : v_(static_cast<double>(n)) {}
    Value(unsigned long long n) : v_(static_cast<double>(n)) {}
    Value(double n) : v_(n) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(Date d) : v_(d) {}
    Value(Array a) : v_(std::make_shared<Array>(std::move(a))) {}
    Value(Block b) : v_(std::make_shared<Block>(std::move(b))) {}
    Value(ObjectRef o) : v_(std::move(o)) {}
    template <class T>
    requires std::is_base_of_v<Object, T> Value(std::shared_ptr<T> o)
        : v_(ObjectRef(std::move(o))) {}

    // A number shown with `decimals` decimals wherever the runtime shows it
    // in its default form: a table field's number keeps its field's decimals.
    static Value number(double n, int decimals);

    bool isNil() const { return std::holds_alternative<Nil>(v_); }
    bool isLogical() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isDate() const { return std::holds_alternative<Date>(v_); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(v_); }
    bool isBlock() const { return std::holds_alternative<std::shared_ptr<Block>>(v_); }
    bool isObject() const { return std::holds_alternative<ObjectRef>(v_); }

    // Type letter as the runtime reports it: U L N C D A B O.
    char type() const;

    // Accessors; a wrong kind answers the kind's empty value (false, 0, "",
    // the empty date, an empty array, no block, no object).
    bool logical() const;
    // True only for the logical false: NIL, numbers and texts are not false.
    bool isFalse() const { return isLogical() && !logical(); }
    double number() const;
    // The decimals a number is shown with (see number(n, decimals)); -1 when
    // it has none of its own (a number shows the decimals its value has).
    int decimals() const { return isNumber() ? decimals_ : -1; }
    const std::string& text() const;
    Date date() const;
    const Array& array() const;
    Array& array(); // shared: arrays are references, as in the runtime
    const Block* block() const;
    ObjectRef object() const;
    template <class T> std::shared_ptr<T> as() const {
        return std::dynamic_pointer_cast<T>(object());
    }

    // Evaluates a block with the arguments; NIL for anything that is not a block.
    // The block lives until it returns, even when it clears the value holding it.
    Value eval(const std::vector<Value>& args = {}) const;

    // The runtime's emptiness: NIL, "", blanks only, 0, false, an empty array
    // and the empty date are empty.
    bool empty() const;

    // The runtime's exact equality ("=="): same kind and same value; arrays,
    // blocks and objects by identity.
    bool operator==(const Value& other) const;

    const Storage& storage() const { return v_; }

private:
    Storage v_;
    int decimals_ = -1;
};

// The empty value of a value's type (for data links): "" for text, 0, false,
// the empty date, an empty array, NIL otherwise.
Value emptyOfType(const Value& v);

} // namespace rt
