#pragma once
// Which data file vaultload reads beside a control file.

#include <functional>
#include <string>

// The data file to read for `controlFileName`: the name vaultsave writes
// (DATAFILENAME) when a file of that name exists, otherwise the older
// whole-path form (LEGACY_DATAFILENAME) when that one exists, otherwise the
// current name again, so that a failing open is reported under it.
std::string restoreDataFileName(const std::string& controlFileName,
                                const std::function<bool(const std::string&)>& fileExists);
