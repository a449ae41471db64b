#pragma once
// What a restore has written so far, and what it may still write: the files
// of this run with the bytes each holds, so that no piece recreates, skips
// into or rewrites a file the run restored, and the run ends with success only
// when the volumes' totals are met.
//
// Files are told apart as the target folder tells them apart: by their
// volume name key (letter case folded), so that "A.DBF" and "a.dbf" are one.

#include <cstdint>
#include <map>
#include <string>

namespace vaultload {

class RestoreLedger {
public:
    enum class Piece {
        NewFile,   // the file's first piece: the target is created
        Continues, // the piece continues the file at the size it has
        Refused    // the piece cannot belong to the backup: a damaged volume
    };

    enum class End {
        Complete,    // every file is whole and the totals are met
        NextVolume,  // files or bytes are missing: the next volume holds them
        Inconsistent // more files or bytes than the backup holds: a damaged volume
    };

    /// What a piece of `name` starting at file offset `offset`, with `rest`
    /// bytes of the file from there to its end, would do. A file not yet met
    /// starts at 0, and only when every file started before is complete; a started file continues
    /// exactly at the bytes written to it (also 0, after an empty first piece) and keeps the size
    /// its first piece gave; a completed file is never written again.
    Piece admit(const std::string& name, std::int64_t offset, std::int64_t rest) const;

    /// Records a piece written: `length` bytes of `name` at `offset`, `rest`
    /// bytes of the file from there to its end.
    void record(const std::string& name, std::int64_t offset, std::int64_t length,
                std::int64_t rest);

    /// Files completed in this run.
    std::int64_t completedFiles() const { return completed_; }

    /// Where the run stands after a volume, for a backup of `files` files and
    /// `bytes` bytes as the volumes' header says (a total stored as the
    /// largest field value may stand for more).
    End afterVolume(std::int64_t files, std::int64_t bytes) const;

private:
    struct File {
        std::int64_t written = 0;
        std::int64_t size = 0; // offset + rest of its first piece
        bool complete = false;
    };
    std::map<std::string, File> files_;
    std::int64_t completed_ = 0;
    std::int64_t bytes_ = 0;
};

} // namespace vaultload
