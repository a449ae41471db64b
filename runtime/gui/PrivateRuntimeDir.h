#pragma once
// The per-user runtime folder the GUI libraries expect (XDG_RUNTIME_DIR). A
// program started without a desktop session (from a service, over ssh) has
// none; the runtime then gives it a private one, so nothing warns about it.

#include <optional>
#include <string>

#include <sys/types.h>

namespace rt {

// A folder for `uid` under `tempDir` that only that user can enter: the
// folder "vault-runtime-<uid>", made with mode 0700 when missing; when it is
// there but is not a plain folder owned by `uid` with mode 0700 (a link,
// another user's folder, a wider mode), a fresh one with a unique name is
// made instead. nullopt when no folder can be made.
std::optional<std::string> privateRuntimeDir(const std::string& tempDir, uid_t uid);

// When XDG_RUNTIME_DIR is unset or empty, sets it to privateRuntimeDir() in
// the temporary folder (TMPDIR, else /tmp) for the effective user. Called
// before the application object is made.
void ensurePrivateRuntimeDir();

} // namespace rt
