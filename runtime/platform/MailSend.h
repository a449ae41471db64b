#pragma once
// Simple mail sending: MAPISendMail with its Windows arguments and result
// codes. The stand-in hands the message to the user's mail programs:
//  - with MAPI_DIALOG, the mail client opens a composed message for the
//    operator to complete and send: `xdg-email --utf8 --subject S --body T
//    [--attach FILE]... [ADDRESS]...`;
//  - without it, the message is sent at once: the whole Internet message goes
//    to `/usr/sbin/sendmail -t -i` on its standard input.
// The environment variable VAULT_MAIL_COMMAND replaces the program of both
// (a command text split into words, never run by a shell); the replacement
// gets the same arguments and input as the program it replaces.
//
// The message is written to a file that only the user can read and that is
// removed when the program has ended. Header fields take no line break from
// their input; an address that could not stand in a header as it is refuses
// the send. Every attachment (a Windows path, resolved through the drive map)
// must be a readable file, or nothing is sent. Nothing of the mail is logged.

#include "runtime/platform/StructWindows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Flags.
inline constexpr ULONG MAPI_LOGON_UI = 0x1;
inline constexpr ULONG MAPI_NEW_SESSION = 0x2;
inline constexpr ULONG MAPI_DIALOG = 0x8;

// Recipient classes.
inline constexpr ULONG MAPI_ORIG = 0;
inline constexpr ULONG MAPI_TO = 1;
inline constexpr ULONG MAPI_CC = 2;
inline constexpr ULONG MAPI_BCC = 3;

// Results.
inline constexpr ULONG SUCCESS_SUCCESS = 0;
inline constexpr ULONG MAPI_E_USER_ABORT = 1;
inline constexpr ULONG MAPI_E_FAILURE = 2;
inline constexpr ULONG MAPI_E_ATTACHMENT_NOT_FOUND = 11;
inline constexpr ULONG MAPI_E_ATTACHMENT_OPEN_FAILURE = 12;
inline constexpr ULONG MAPI_E_BAD_RECIPTYPE = 15;
inline constexpr ULONG MAPI_E_INVALID_MESSAGE = 17;
inline constexpr ULONG MAPI_E_INVALID_RECIPS = 25;

// Sends `message` (see above). `session`, `uiParam` and `reserved` are
// accepted and not used. SUCCESS_SUCCESS when the mail program ended with
// exit code 0; MAPI_E_FAILURE when it could not be started or failed; the
// codes above for a message that cannot be handed over.
ULONG MAPISendMail(std::uintptr_t session, HWND uiParam, const MapiMessage* message, ULONG flags,
                   ULONG reserved);

// The command words of the mail program: VAULT_MAIL_COMMAND when set and not
// empty, else the default of the mode.
std::vector<std::string> mailCommandWords(bool dialog);

} // namespace rt
