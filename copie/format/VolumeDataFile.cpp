#include "copie/format/VolumeDataFile.h"

#include "copie/format/ControlRecord.h"
#include "runtime/files/Files.h"
#include "runtime/files/OpenFolder.h"

namespace copie {

VolumeDataFile::~VolumeDataFile() {
    file_.close();
    if (folder_ && !temporary_.empty())
        folder_->erase(temporary_);
}

std::string VolumeDataFile::temporaryName(std::string_view controlName) {
    const std::string name = DATAFILENAME(std::string(controlName));
    return name.substr(0, name.rfind('.')) + ".TMP";
}

bool VolumeDataFile::create(const rt::OpenFolder& folder, std::string_view controlName) {
    folder_ = &folder;
    name_ = DATAFILENAME(std::string(controlName));
    const auto standing = folder.entry(name_);
    if (standing != rt::OpenFolder::Entry::None && standing != rt::OpenFolder::Entry::File)
        return false;
    temporary_ = temporaryName(controlName);
    file_ = FileHandle(rt::FCreateIn(folder, temporary_));
    if (!file_)
        temporary_.clear(); // nothing of this run stands under the name
    return static_cast<bool>(file_);
}

std::int64_t VolumeDataFile::size() const {
    const auto state = rt::FState(file_.get());
    return state ? state->size : -1;
}

bool VolumeDataFile::cut(std::int64_t length) {
    return rt::FTruncate(file_.get(), length);
}

bool VolumeDataFile::complete() {
    if (!file_ || !rt::FCommit(file_.get()) || !file_.close() ||
        !folder_->rename(temporary_, name_))
        return false;
    temporary_.clear();
    if (folder_->sync())
        return true;
    // Named, but perhaps not on the device: the volume is not taken for whole.
    folder_->erase(name_);
    return false;
}

} // namespace copie
