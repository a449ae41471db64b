#pragma once
// The default error handler's box: a runtime error shown in an ownerless
// confirmation box (OK, error icon), answered and transcribed like any other
// box.

#include "runtime/core/Errors.h"

#include <string>

namespace rt {

// The box's title.
inline constexpr const char* kErrorBoxTitle = "Runtime error";

// The box's text: the description, then the operation, the file and the
// codes, one a line.
std::string errorBoxText(const RuntimeError& error);

// Shows the error in the box.
void presentErrorInBox(const RuntimeError& error);

// Makes presentErrorInBox the presenter of the default error handler
// (rt::setErrorPresenter). The GUI start-up calls it once the application
// object exists.
void installMessageBoxErrorPresenter();

} // namespace rt
