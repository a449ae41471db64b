#include "copie/backup/RootTestFile.h"

#include "copie/ReasonLine.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

#include <cstdio>
#include <string_view>

namespace vaultsave {

namespace {

constexpr const char* kCannotWrite = "Non è possibile scrivere sul supporto di destinazione.";

// The bytes a test file ever holds: none once made, the test byte once the
// unit is measured.
constexpr std::string_view kTestByte = "1";

// A test file a stopped run left under `name` in the open root: an ordinary
// file that may be written, holding nothing or the test byte.
bool leftBehind(const rt::OpenFolder& root, const std::string& name) {
    std::string bytes;
    return root.entry(name) == rt::OpenFolder::Entry::File &&
           root.readSmallFile(name, kTestByte.size(), bytes) &&
           (bytes.empty() || bytes == kTestByte);
}

} // namespace

std::string RootTestFile::name(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "RZ%02d", n);
    return text;
}

RootTestFile::RootTestFile(copie::JobUi& ui, const std::string& drive,
                           const std::function<bool()>& makeRoom) {
    if (rt::OpenFolder::open(drive + "\\", root_) != 0)
        ui.fatal(kCannotWrite);
    for (int n = 1; n <= kLastName; ++n)
        if (leftBehind(root_, name(n)))
            rt::FEraseIn(root_, name(n));
    for (int n = 1; n <= kLastName && name_.empty(); ++n)
        if (!root_.findEntry(name(n)))
            name_ = name(n);
    if (name_.empty())
        ui.fatal(kCannotWrite);
    file_ = copie::FileHandle(rt::FCreateNewIn(root_, name_));
    const bool full = !file_ && rt::FError() == rt::winerr::kDiskFull;
    const bool roomMade = full && makeRoom && makeRoom();
    if (roomMade)
        file_ = copie::FileHandle(rt::FCreateNewIn(root_, name_));
    if (!file_) {
        if (rt::FError() == rt::winerr::kDiskFull)
            copie::tellWhy("the root of drive " + drive + " has no room for the test file " +
                           name_ +
                           (roomMade ? ", also once the destination folder is cleared" : ""));
        name_.clear(); // nothing of this run stands under the name
        ui.fatal(kCannotWrite);
    }
}

RootTestFile::~RootTestFile() {
    file_.close();
    if (!name_.empty())
        rt::FEraseIn(root_, name_);
}

bool RootTestFile::writeTestByte() {
    const bool written = rt::FWrite(file_.get(), kTestByte) == static_cast<long>(kTestByte.size());
    return file_.close() && written;
}

} // namespace vaultsave
