#pragma once
// Windows error numbers that the file layer reports through FError() and the
// drive functions, and the mapping of a host errno onto them.

namespace rt {

namespace winerr {
constexpr int Success = 0;
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int InvalidHandle = 6;
constexpr int InvalidDrive = 15;
constexpr int BadNetPath = 53;
constexpr int NotReady = 21;
constexpr int SeekError = 25;
constexpr int WriteFault = 29;
constexpr int ReadFault = 30;
constexpr int GenFailure = 31;
constexpr int HandleDiskFull = 39;
constexpr int FileExists = 80;
constexpr int InvalidParameter = 87;
constexpr int DiskFull = 112;
constexpr int InvalidName = 123;
constexpr int NegativeSeek = 131;
constexpr int DirNotEmpty = 145;
constexpr int AlreadyExists = 183;
constexpr int FilenameTooLong = 206;
} // namespace winerr

// The Windows error number closest to a host errno (ENOENT 2, EACCES 5,
// ENOSPC 112, ENOMEDIUM 21, ...); 31 (general failure) for anything unusual.
int winErrorFromErrno(int err);

} // namespace rt
