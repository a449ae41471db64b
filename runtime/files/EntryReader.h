#pragma once
// How the listings read the entries of an open folder: ::readdir, or a
// stand-in put in place for a test (a medium whose folder fails to read
// part-way). A listing that reads its folder through forEachEntry tells a
// whole reading from one that was cut short.

#include <dirent.h>

#include <functional>

namespace rt {

// Answers as ::readdir does: the next entry, or nullptr with errno 0 at the
// end and nullptr with errno set when the read fails.
using EntryReader = std::function<const dirent*(DIR* folder)>;

// Hands every entry of `folder` but "." and ".." to `take`, in the folder's
// order; answers 0 once the end is reached, or the errno of the read that
// failed (the entries before it were handed over).
int forEachEntry(DIR* folder, const std::function<void(const dirent& entry)>& take);

// Puts `reader` in place (an empty function: ::readdir again) and answers the
// one it replaces. Safe while other threads list: a listing already running
// goes on with the reader it started with, which lives until that listing
// ends.
EntryReader setEntryReader(EntryReader reader);

} // namespace rt
