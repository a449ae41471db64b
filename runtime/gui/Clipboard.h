#pragma once
// The system clipboard's text, for the parts' cut, copy and paste.

#include <string>

namespace rt {

// The clipboard's text ("" when it holds none).
std::string clipboardText();
// Replaces the clipboard's content with a text.
void setClipboardText(const std::string& text);

} // namespace rt
