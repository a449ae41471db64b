#include "runtime/core/Errors.h"

#include <vector>

namespace rt {

namespace {
std::vector<ErrorBlock>& blockStack() {
    static std::vector<ErrorBlock> stack;
    return stack;
}
} // namespace

RuntimeError::RuntimeError(int gen, std::string desc, int os, std::string op, std::string file)
    : genCode(gen), osCode(os), description(std::move(desc)), operation(std::move(op)),
      filename(std::move(file)) {}

const char* RuntimeError::what() const noexcept {
    try {
        what_ = summary();
        return what_.c_str();
    } catch (...) {
        return "runtime error";
    }
}

std::string RuntimeError::summary() const {
    std::string s = description.empty() ? std::string("Runtime error") : description;
    if (!operation.empty())
        s += "; operation: " + operation;
    if (!filename.empty())
        s += "; file: " + filename;
    s += "; general code: " + std::to_string(genCode);
    s += "; OS code: " + std::to_string(osCode);
    if (subCode != 0)
        s += "; sub-code: " + std::to_string(subCode);
    return s;
}

Value errorValue(const RuntimeError& e) {
    return Value(std::make_shared<ErrorObject>(e));
}

const RuntimeError* errorOf(const Value& v) {
    auto o = v.as<ErrorObject>();
    return o ? &o->error : nullptr;
}

ErrorBlock errorBlock() {
    const auto& s = blockStack();
    return s.empty() ? ErrorBlock{} : s.back();
}

ErrorBlock setErrorBlock(ErrorBlock block) {
    auto& s = blockStack();
    if (s.empty()) {
        s.push_back(std::move(block));
        return {};
    }
    ErrorBlock old = std::move(s.back());
    s.back() = std::move(block);
    return old;
}

ErrorBlockGuard::ErrorBlockGuard(ErrorBlock block) : depth_(blockStack().size()) {
    blockStack().push_back(std::move(block));
}

ErrorBlockGuard::~ErrorBlockGuard() {
    auto& s = blockStack();
    if (s.size() > depth_)
        s.resize(depth_);
}

Value raiseError(const RuntimeError& e) {
    // A copy: the block may replace itself while it runs.
    ErrorBlock block = errorBlock();
    if (!block)
        throw e;
    return block(e);
}

ErrorBlock breakOnError() {
    return [](const RuntimeError& e) -> Value { breakSequence(errorValue(e)); };
}

void breakSequence(Value v) {
    throw SequenceBreak(std::move(v));
}

bool protectedSequence(const std::function<void()>& body,
                       const std::function<void(const Value&)>& recover) {
    Value broken;
    try {
        body();
        return true;
    } catch (SequenceBreak& b) {
        broken = std::move(b.value);
    }
    // The recover part runs outside the handler, so a break or error inside
    // it goes to the enclosing sequence as usual.
    if (recover)
        recover(broken);
    return false;
}

} // namespace rt
