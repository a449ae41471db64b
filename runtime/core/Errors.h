#pragma once
// Runtime errors and the error block.
//
// A runtime error is a C++ exception carrying an operating-system code, a
// general code and a description. Code that detects a failure calls
// raiseError(): the current error block (the top of a stack) decides what
// happens. A block may answer a value (raiseError returns it to the failing
// code), leave a protected sequence with breakSequence(), or end the program.
// With no block installed, raiseError throws the error itself.

#include "runtime/core/Value.h"

#include <exception>
#include <functional>
#include <string>

namespace rt {

// General codes used by the runtime layer (the values the runtime reports).
enum GenCode : int {
    EG_NONE = 0,
    EG_ARG = 1,     // argument error
    EG_BOUND = 2,   // bound error
    EG_ZERODIV = 5, // division by zero
    EG_NOMETHOD = 13,
    EG_CREATE = 20, // create error
    EG_OPEN = 21,   // open error
    EG_CLOSE = 22,
    EG_READ = 23,
    EG_WRITE = 24,
    EG_PRINT = 25,
};

class RuntimeError : public std::exception {
public:
    RuntimeError() = default;
    RuntimeError(int genCode, std::string description, int osCode = 0, std::string operation = {},
                 std::string filename = {});

    int genCode = 0;         // general code (GenCode)
    int osCode = 0;          // operating-system code (0 when none)
    int subCode = 0;         // runtime sub-code (0 when none)
    std::string description; // what went wrong, as shown to the operator
    std::string operation;   // the operation or function that failed
    std::string filename;    // the file concerned, if any
    Array args;              // the arguments of the failing operation, if any
    bool canRetry = false;
    bool canDefault = false;

    const char* what() const noexcept override;

    // One line for logs: description, operation, file and codes.
    std::string summary() const;

private:
    mutable std::string what_;
};

// A runtime error carried inside a Value (as the error object a block gets
// or a sequence recovers with). className() is "Error".
class ErrorObject : public Object {
public:
    explicit ErrorObject(RuntimeError e) : error(std::move(e)) {}
    std::string className() const override { return "Error"; }
    RuntimeError error;
};
Value errorValue(const RuntimeError& e);
// The error inside a value made by errorValue(); nullptr for any other value.
const RuntimeError* errorOf(const Value& v);

// An error block: called with the error; its answer is what raiseError returns.
using ErrorBlock = std::function<Value(const RuntimeError&)>;

// The current error block (empty when none is installed).
ErrorBlock errorBlock();
// Replaces the current (top) block and answers the previous one. Prefer
// ErrorBlockGuard, which restores the previous block automatically.
ErrorBlock setErrorBlock(ErrorBlock block);

// Installs a block for its lifetime; the previous block is current again when
// the guard goes out of scope, also when a break or exception leaves the scope.
class ErrorBlockGuard {
public:
    explicit ErrorBlockGuard(ErrorBlock block);
    ~ErrorBlockGuard();
    ErrorBlockGuard(const ErrorBlockGuard&) = delete;
    ErrorBlockGuard& operator=(const ErrorBlockGuard&) = delete;

private:
    std::size_t depth_;
};

// Hands the error to the current error block and answers the block's value.
// Throws the error when no block is installed.
Value raiseError(const RuntimeError& e);

// A block that leaves the enclosing protected sequence with the error as the
// break value (errorValue(e)). The common "on error, recover" set-up.
ErrorBlock breakOnError();

// The exception that carries a break out of a protected sequence.
class SequenceBreak : public std::exception {
public:
    explicit SequenceBreak(Value v) : value(std::move(v)) {}
    const char* what() const noexcept override { return "break"; }
    Value value;
};

// Leaves the innermost protected sequence; its recover part gets `v`.
// A break outside any sequence ends the program (runProgram treats it as Quit).
[[noreturn]] void breakSequence(Value v = {});

// BEGIN SEQUENCE body RECOVER USING v recover END: runs body; a break inside
// it (at any call depth) leaves body and runs recover with the break value.
// Answers true when body ran to its end, false when it was broken.
// Other exceptions (runtime errors, ProgramExit) pass through unchanged.
bool protectedSequence(const std::function<void()>& body,
                       const std::function<void(const Value&)>& recover = {});

} // namespace rt
