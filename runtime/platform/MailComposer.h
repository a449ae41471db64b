#pragma once
// Composing a mail as an Internet message (headers and MIME parts) from its
// fields, with header fields that can never carry a line break from their
// input.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct MailAttachment {
    std::string name;    // the file name shown to the recipient
    std::string content; // the file's bytes
};

struct MailRecipient {
    std::string name;
    std::string address;
};

struct MailContent {
    std::string subject;
    std::string text;
    std::optional<MailRecipient> from;
    std::vector<MailRecipient> to;
    std::vector<MailRecipient> cc;
    std::vector<MailRecipient> bcc;
    std::vector<MailAttachment> attachments;
};

// The text on one line: every control character (line breaks included)
// becomes a blank.
std::string mailOneLine(std::string_view text);

// A header text on one line: every control character (line breaks included)
// becomes a blank; a text with non-ASCII characters becomes UTF-8
// encoded-words.
std::string mailHeaderText(std::string_view text);

// True for an address that can stand in a header and on a command line as it
// is: not empty, no blank, control character, quote, comma, semicolon or angle
// bracket, and not starting with "-".
bool mailAddressUsable(std::string_view address);

// "name <address>" with the name quoted or encoded as needed; the bare
// address when the name is empty.
std::string mailMailbox(const MailRecipient& r);

// Standard base64 in lines of 76 characters, each ended by "\n".
std::string mailBase64(std::string_view bytes);

// The whole message, lines ended by "\n", ready for a mail transfer program
// that reads recipients from the headers. The addresses must be usable.
std::string composeMail(const MailContent& mail);

} // namespace rt
