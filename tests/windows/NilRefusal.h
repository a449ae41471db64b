#pragma once
// A window function given NIL where it needs a window: the runtime's argument
// error naming the function, and, when an error block lets the program go on,
// the call returns normally.

#include "runtime/core/Errors.h"

#include <gtest/gtest.h>

#include <string>

template <class Call>
void expectNilRefused(const Call& call, const std::string& operation, const std::string& what) {
    try {
        call();
        ADD_FAILURE() << what << ": no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.genCode, rt::EG_ARG) << what;
        EXPECT_EQ(e.operation, operation) << what;
    }
    rt::ErrorBlockGuard goOn([](const rt::RuntimeError&) { return rt::Value(); });
    call();
}
