#include "runtime/files/WinError.h"

#include <cerrno>

namespace rt {

int winErrorFromErrno(int err) {
    switch (err) {
    case 0:
        return winerr::Success;
    case ENOENT:
        return winerr::FileNotFound;
    case ENOTDIR:
        return winerr::PathNotFound;
    case EMFILE:
    case ENFILE:
        return winerr::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
        return winerr::AccessDenied;
    case EBADF:
        return winerr::InvalidHandle;
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
        return winerr::NotReady;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return winerr::DiskFull;
    case EEXIST:
        return winerr::AlreadyExists;
    case ENOTEMPTY:
        return winerr::DirNotEmpty;
    case EINVAL:
        return winerr::InvalidParameter;
    case ENAMETOOLONG:
        return winerr::FilenameTooLong;
    case ELOOP:
        return winerr::InvalidName;
    default:
        return winerr::GenFailure;
    }
}

} // namespace rt
