#pragma once
// Handing a mail to the system's mail client.

#include "runtime/core/Value.h"

#include <cstdint>
#include <string>

namespace services {

// Hands one mail (one sender, one recipient, any number of attachments) to
// the mail client: with `dialog` the client shows it for the operator to
// complete and send; without, it is sent at once. `files` is an array of
// Windows paths, one path as a text, or an empty value for no attachment.
// Pauses four seconds before anything else. True when the client took the
// mail; false otherwise (no client, a failure, an attachment that cannot be
// read, an address that cannot be used). Nothing is shown or logged.
bool SENDMAIL(std::uintptr_t hwnd, const std::string& subject, const std::string& text,
              const std::string& fromName, const std::string& fromAddress,
              const std::string& toName, const std::string& toAddress, const rt::Value& files = {},
              bool dialog = true);

} // namespace services
