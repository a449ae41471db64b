#pragma once
// The scripted operator's two files, VAULT_OPERATOR (the answers, read) and
// VAULT_TRANSCRIPT (the boxes, appended): both must be ordinary files. They
// are opened without blocking and checked once open, so that a pipe, a device
// or a folder under either name is an error at once, never a wait for ever or
// a read without end; the answers file is read only up to a bound.

#include <cstddef>
#include <optional>
#include <string>

namespace rt {

// The most an answers file may hold (far more than any run asks).
inline constexpr std::size_t kOperatorScriptLimit = 1 << 20;

// Reads the answers file at `path` into `text`; the reason when it cannot be
// read, is no ordinary file or is larger than kOperatorScriptLimit.
std::optional<std::string> readOperatorScript(const std::string& path, std::string& text);

// The reason the transcript at `path` cannot be used: something other than an
// ordinary file stands under the name, the file cannot be appended to, or,
// for a name not there yet (the first box creates it), its folder is missing
// or takes no new file. Nullopt when the boxes can be written there.
std::optional<std::string> transcriptProblem(const std::string& path);

// Opens the transcript for appending, created when missing: a host file
// descriptor, -1 when it cannot be opened or is no ordinary file.
int openTranscript(const std::string& path);

} // namespace rt
