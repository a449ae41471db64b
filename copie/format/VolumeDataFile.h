#pragma once
// The data file of a volume while the backup writes it. It is made under a
// temporary name beside the volume's control file and takes its own name
// only once it is complete: every piece in it, every source checked, its
// bytes on the device. A volume whose writing stopped (an error, a full
// medium, a signal, a crash) so holds a control file and no data file, and a
// restore that reaches it stops there, before it rebuilds anything of it.
// Where the program still runs the temporary is erased; one that a killed run
// left is an ordinary file of the destination folder, which the next backup
// clears, and no program ever reads it.

#include "copie/format/FileHandle.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {
class OpenFolder;
}

namespace copie {

class VolumeDataFile {
public:
    VolumeDataFile() = default;
    ~VolumeDataFile(); // erases the temporary unless the file was completed
    VolumeDataFile(const VolumeDataFile&) = delete;
    VolumeDataFile& operator=(const VolumeDataFile&) = delete;

    /// Creates, empty, the temporary of the data file that goes with the
    /// control file `controlName` in `folder` (which outlives this object).
    /// False when the data file's name holds anything but an ordinary file
    /// that may be written (as creating it would refuse), or when the
    /// temporary cannot be made.
    bool create(const rt::OpenFolder& folder, std::string_view controlName);

    /// The runtime handle of the temporary, for the pieces to be written.
    int handle() const { return file_.get(); }

    /// The bytes written so far; -1 when they cannot be told.
    std::int64_t size() const;

    /// Cuts the file to its first `length` bytes (a volume planned again
    /// within what its medium took); false on failure.
    bool cut(std::int64_t length);

    /// Puts the complete file on the device, closes it, gives it the data
    /// file's name and puts the folder's entries on the device. False on any
    /// failure, after which the folder holds no data file of this volume.
    bool complete();

    /// The temporary name of the data file of control file `controlName`
    /// ("FCTRL002.REC" gives "FBACK002.TMP").
    static std::string temporaryName(std::string_view controlName);

private:
    const rt::OpenFolder* folder_ = nullptr;
    std::string name_;      // the data file's name
    std::string temporary_; // its name while it is written; empty once named
    FileHandle file_;
};

} // namespace copie
