#pragma once
// Why a program refuses, stops or asks again, where nothing else can say it
// (an unattended run, the cause behind a box): one line on standard error,
// "<program>: <reason>". Every such line of the programs comes from here.

#include <string_view>

namespace rt {

/// Writes "<program>: <reason>" as one line on standard error, at once.
void tellWhy(std::string_view reason);

} // namespace rt
