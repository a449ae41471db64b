#pragma once
// The test file the backup makes in the root of a medium, for the two steps
// that need one: the check made before the destination is cleared (the
// medium's root can take it) and the measure of the allocation unit
// (FIND_NUMBERBYTECLUSTER). It is the first of "RZ01" ... "RZ99" that nothing
// stands under, in any letter case; it is erased on every way out.
//
// A run that was killed between making and erasing it leaves it behind: an
// ordinary file of exactly its name holding nothing or the one test byte "1".
// Such files are erased before a name is picked, so that stopped runs never
// pile up in the root. Anything else under those names (a file holding other
// bytes, a read-only file, another letter case, a link, a folder) is not the
// backup's and is left as it is.

#include "copie/JobUi.h"
#include "copie/format/FileHandle.h"
#include "runtime/files/OpenFolder.h"

#include <functional>
#include <string>

namespace vaultsave {

class RootTestFile {
public:
    /// Makes the test file, empty, in the root of `drive` ("A:"), once the
    /// test files stopped runs left there are erased. A root that refuses it
    /// for lack of room (the medium is full) is given `makeRoom`, when there
    /// is one, and the file is tried once more when it answers true. When it
    /// cannot be made (every name taken, a root that cannot be written or
    /// reached, still no room) the medium cannot be written: `ui` says so and
    /// the program ends; a full medium has its reason on standard error.
    RootTestFile(copie::JobUi& ui, const std::string& drive,
                 const std::function<bool()>& makeRoom = {});
    ~RootTestFile(); // erases it
    RootTestFile(const RootTestFile&) = delete;
    RootTestFile& operator=(const RootTestFile&) = delete;

    /// Writes the test byte into the test file and closes it; false when
    /// either fails.
    bool writeTestByte();

    /// The test file's names, "RZ01" ... "RZ99" (n from 1 to kLastName).
    static std::string name(int n);
    static constexpr int kLastName = 99;

private:
    rt::OpenFolder root_;
    std::string name_;
    copie::FileHandle file_;
};

} // namespace vaultsave
