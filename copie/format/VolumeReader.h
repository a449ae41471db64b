#pragma once
// Reading a volume's control file record by record, for both programs: the
// backup reads back the control file it has just written to fill the data
// file, the restore reads every volume it is given. The control file's handle
// is owned by the reader.

#include "copie/format/ControlRecord.h"
#include "copie/format/FileHandle.h"

#include <functional>
#include <optional>
#include <string>

namespace copie {

class VolumeReader {
public:
    enum class Read {
        Record,  // a whole record was read
        End,     // the control file has ended
        Damaged, // a read failure or a partial record
    };

    /// Opens the control file; false when it cannot be opened.
    bool open(const std::string& controlPath);
    /// Reads from the control file already open as `control`.
    bool open(FileHandle control);

    /// Reads the next record (the header first).
    Read next(ControlRecord& record);

    /// The header record of a control file; nullopt when the file cannot be
    /// opened or holds less than one whole record.
    static std::optional<ControlRecord> readHeader(const std::string& controlPath);

    /// The data file to read for `controlPath`: the name vaultsave writes
    /// (DATAFILENAME) when a file of that name exists, otherwise the older
    /// whole-path form (LEGACY_DATAFILENAME) when that one exists, otherwise
    /// the current name again, so that a failing open is reported under it.
    /// A volume that carries a run mark (`markedVolume`) was written with the
    /// data file beside its control file: its data file is the current name
    /// whatever else exists, never a file of another folder.
    static std::string dataFileName(const std::string& controlPath, bool markedVolume,
                                    const std::function<bool(const std::string&)>& fileExists);

private:
    FileHandle control_;
};

} // namespace copie
