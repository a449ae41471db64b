#pragma once
// The mark of one backup run. Every volume a run writes holds, beside its
// control and data file, an empty file whose name carries the run's mark:
// "FMARK" + 16 hexadecimal digits (64 random bits) + ".RUN". Two runs of one
// folder over files of the same sizes write control files that are the same
// byte for byte; the mark tells their volumes apart without a byte of either
// file changed and without taking room on the medium (an empty file takes no
// allocation unit), and a plain copy of the volume keeps it. Volumes written
// before runs were marked hold no mark.
//
// A folder's mark is read from the names in it: no name of the form
// FMARK*.RUN (in any letter case) is an unmarked volume; exactly one, well
// formed, is that run's mark; anything else (the marks of two runs, as a
// folder holding the files of both would, or a malformed one) tells no
// single run, and such a volume belongs to none.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {
class OpenFolder;
}

namespace copie {

/// The names a run mark's file may have, as a mask of the runtime's
/// listings: any name of this form in a volume's folder is taken for a mark.
inline constexpr std::string_view kRunMarkMask = "FMARK*.RUN";

class RunMark {
public:
    enum class Kind {
        None,    // no mark: a volume written before runs were marked
        One,     // the mark of one run
        Unknown, // names of marks that tell no single run
    };

    /// No mark.
    RunMark() = default;

    /// A new run's mark, 64 bits from std::random_device.
    static RunMark fresh();

    /// The mark that `names`, the names of the files in a volume's folder,
    /// carry.
    static RunMark among(const std::vector<std::string>& names);

    /// The mark of the volume folder `winFolder` ("A:\COPIE\", "A:\"; a
    /// separator is added when it does not end with one); Unknown when the
    /// folder cannot be listed.
    static RunMark ofFolder(std::string_view winFolder);

    Kind kind() const { return kind_; }

    /// The name of the mark's file, "FMARK0123456789ABCDEF.RUN"; "" unless
    /// the kind is One.
    const std::string& fileName() const { return fileName_; }

    /// True when the folder holds a name of a mark, whatever its kind: the
    /// volume was written by a run that marks its volumes.
    bool marked() const { return kind_ != Kind::None; }

    /// True when a volume with this mark belongs to the run whose volume 1
    /// has the mark `first`: neither has one, or both have the one same mark
    /// (letter case aside). An Unknown mark belongs to no run.
    bool sameRunAs(const RunMark& first) const;

    /// Creates the mark's file, empty, in `folder`; false when it cannot be
    /// made (or there is no mark of one run to write).
    bool write(const rt::OpenFolder& folder) const;

private:
    RunMark(Kind kind, std::string fileName) : kind_(kind), fileName_(std::move(fileName)) {}

    Kind kind_ = Kind::None;
    std::string fileName_; // upper-cased
};

} // namespace copie
