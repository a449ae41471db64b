#include "runtime/files/WinError.h"

#include <cerrno>

namespace rt {

int winErrorFromErrno(int err) {
    switch (err) {
    case 0:
        return winerr::kSuccess;
    case ENOENT:
        return winerr::kFileNotFound;
    case ENOTDIR:
        return winerr::kPathNotFound;
    case EMFILE:
    case ENFILE:
        return winerr::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
        return winerr::kAccessDenied;
    case EBADF:
        return winerr::kInvalidHandle;
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
        return winerr::kNotReady;
    case ENOSPC:
    case EDQUOT:
        return winerr::kDiskFull;
    case EFBIG:
        return winerr::kFileTooLarge;
    case EEXIST:
        return winerr::kAlreadyExists;
    case ENOTEMPTY:
        return winerr::kDirNotEmpty;
    case EINVAL:
        return winerr::kInvalidParameter;
    case ENAMETOOLONG:
        return winerr::kFilenameTooLong;
    case ELOOP:
        return winerr::kInvalidName;
    default:
        return winerr::kGenFailure;
    }
}

} // namespace rt
