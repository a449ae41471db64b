#pragma once
// Room kept on a copy-on-write medium while a volume's data file fills it.
// Such a file system needs new room to rewrite a file, to cut one and to name
// one, and what a cut frees stays taken while another part of the same extent
// is in use: once the data file has filled the medium, the volume planned
// again could neither rewrite its control file nor cut and name its data
// file. Where the file system keeps its own records (names, extents) apart
// from the data, those fill up too, and room in the data does not help them.
// So a file is kept that holds spare bytes of data and spare records (extended
// attributes), written before the data file while the medium has room for
// both, and erased, with the file system committed, before those last steps,
// which then have its room. A stop leaves it as an ordinary file of the
// destination folder, which the next backup clears; no program reads it.

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {
class OpenFolder;
}

namespace vaultsave {

class KeptRoom {
public:
    /// Spare bytes of data and of records kept: what a nearly full medium of
    /// this kind needs to rewrite a control file, cut a file and name one
    /// (tried on media of 160 MB and more, their records kept once or twice,
    /// apart from the data or among it).
    static constexpr std::int64_t kDataBytes = std::int64_t{4} << 20;
    static constexpr std::int64_t kRecordBytes = std::int64_t{4} << 20;

    KeptRoom() = default;
    ~KeptRoom(); // erases the file still kept
    KeptRoom(const KeptRoom&) = delete;
    KeptRoom& operator=(const KeptRoom&) = delete;

    /// Writes the file `name` in `folder` (which outlives this object) with
    /// `dataBytes` spare bytes and, as far as the file system takes them,
    /// `recordBytes` of extended attributes, and puts it on the device. A
    /// medium that cannot take the data keeps nothing: false, and no file is
    /// left.
    bool keep(const rt::OpenFolder& folder, std::string_view name,
              std::int64_t dataBytes = kDataBytes, std::int64_t recordBytes = kRecordBytes);

    /// Erases the file kept and has the file system commit, so that its room
    /// is free for what follows. True when nothing was kept, false when the
    /// erasing or the commit fails.
    bool release();

    /// The name of the room kept beside control file `controlName`
    /// ("FCTRL002.REC" gives "FCTRL002.TMP").
    static std::string nameBeside(std::string_view controlName);

private:
    const rt::OpenFolder* folder_ = nullptr;
    std::string name_; // empty while nothing is kept
};

} // namespace vaultsave
