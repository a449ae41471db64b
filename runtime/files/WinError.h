#pragma once
// Windows error numbers that the file layer reports through FError() and the
// drive functions, and the mapping of a host errno onto them.

namespace rt {

namespace winerr {
constexpr int kSuccess = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kInvalidHandle = 6;
constexpr int kInvalidDrive = 15;
constexpr int kBadNetPath = 53;
constexpr int kNotReady = 21;
constexpr int kSeekError = 25;
constexpr int kWriteFault = 29;
constexpr int kReadFault = 30;
constexpr int kGenFailure = 31;
constexpr int kHandleDiskFull = 39;
constexpr int kFileExists = 80;
constexpr int kInvalidParameter = 87;
constexpr int kDiskFull = 112;
constexpr int kInvalidName = 123;
constexpr int kNegativeSeek = 131;
constexpr int kDirNotEmpty = 145;
constexpr int kAlreadyExists = 183;
constexpr int kFilenameTooLong = 206;
constexpr int kFileTooLarge = 223;
} // namespace winerr

// The Windows error number closest to a host errno (ENOENT 2, EACCES 5,
// ENOSPC 112, ENOMEDIUM 21, ...); 31 (general failure) for anything unusual.
int winErrorFromErrno(int err);

} // namespace rt
