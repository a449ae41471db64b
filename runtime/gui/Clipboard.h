#pragma once
// The system clipboard's text, for the parts' cut, copy and paste.

#include "runtime/gui/EditKeys.h"

#include <string>

namespace rt {

// The clipboard's text ("" when it holds none).
std::string clipboardText();
// Replaces the clipboard's content with a text.
void setClipboardText(const std::string& text);

// The system clipboard as the edit commands see it.
class SystemClipboard : public EditClipboard {
public:
    std::string text() const override { return clipboardText(); }
    void setText(const std::string& t) override { setClipboardText(t); }
};

} // namespace rt
