#pragma once
// The layout of a backup volume, shared by the backup and the restore program.
//
// Each volume holds, in the destination folder, a control file made of fixed
// 141-byte records and a data file holding the pieces back to back. Record 1 of
// the control file is the volume's header; every further record describes one
// piece stored in the data file, in data-file order.
//
// Record layout (no padding, no terminator):
//   offset   0, 125 bytes  NameArchivio          text, blank-padded on the right
//   offset 125,   4 bytes  InitPositionArchivio  signed 32-bit, little-endian
//   offset 129,   4 bytes  InitByteArchivio      signed 32-bit, little-endian
//   offset 133,   4 bytes  Byte2WriteArchivio    signed 32-bit, little-endian
//   offset 137,   4 bytes  SizeArchivio          signed 32-bit, little-endian
//
// Header record: NameArchivio = source folder with its trailing "\",
// InitPosition = 0, InitByte = total bytes of the backup, Byte2Write = number
// of files - 1, SizeArchivio = number of piece records on this volume - 1.
// Piece record: NameArchivio = file name without folder, InitPosition = offset
// of the piece in this volume's data file, InitByte = offset of the piece in
// the file, Byte2Write = piece length, SizeArchivio = bytes of the file from
// InitByte to its end. Byte2Write == SizeArchivio marks a file's last piece.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace copie {

/// Largest size of a file, and of a backup's total, that a 32-bit field holds.
inline constexpr std::int64_t kLargestStorableSize = 2147483647;

/// Length in bytes of one control-file record (the jobs' pr_RecordLength).
inline constexpr int kRecordLength = 141;
/// Length in bytes of the name field of a record.
inline constexpr int kNameFieldLength = 125;

/// One control-file record.
struct ControlRecord {
    std::string NameArchivio;
    std::int32_t InitPositionArchivio = 0;
    std::int32_t InitByteArchivio = 0;
    std::int32_t Byte2WriteArchivio = 0;
    std::int32_t SizeArchivio = 0;

    using Bytes = std::array<char, kRecordLength>;

    /// The record's 141 bytes: the name cut to its first 125 bytes or padded
    /// with blanks to 125, then the four fields as signed 32-bit little-endian.
    Bytes encode() const;

    /// Reads a record from the first 141 bytes of `bytes` (which must hold at
    /// least 141): the name field with every NUL byte turned into a blank and
    /// leading and trailing blanks removed, the fields as signed 32-bit
    /// little-endian values.
    static ControlRecord decode(std::string_view bytes);

    bool operator==(const ControlRecord&) const = default;
};

/// The control file of volume `volume` in `folder` (which already ends with
/// "\"): folder + "FCTRL" + the number in three digits, zero-padded on the
/// left + ".REC". CONTROLFILENAME("A:\\COPIE\\", 12) is "A:\\COPIE\\FCTRL012.REC".
std::string CONTROLFILENAME(const std::string& folder, int volume);

/// The data file that the backup writes beside a control file: the folder part
/// of `controlPath` unchanged, the file name upper-cased with every "CTRL"
/// replaced by "BACK" ("A:\\CTRLDATI\\FCTRL001.REC" gives
/// "A:\\CTRLDATI\\FBACK001.REC"). Only the name changes, so a folder whose name
/// holds "CTRL" keeps the data file beside its control file.
std::string DATAFILENAME(const std::string& controlPath);

/// The data-file name of older volumes: the whole control-file path in upper
/// case with every "CTRL" replaced by "BACK", folders included
/// ("A:\\CtrlDati\\FCTRL001.REC" gives "A:\\BACKDATI\\FBACK001.REC"). Readers try
/// DATAFILENAME first and fall back to this one.
std::string LEGACY_DATAFILENAME(const std::string& controlPath);

/// A 64-bit count stored in a 32-bit field: values above 2,147,483,647 are
/// stored as 2,147,483,647 (and negatives as 0).
std::int32_t clampToField(std::int64_t value);

} // namespace copie
