#pragma once
// The wait box: a hidden dialog over the main drawing area with a heading and
// a fitted message, or a progress bar the application advances.

#include "controls/base/MyDialog.h"
#include "runtime/gui/PresParam.h"
#include "runtime/gui/XbpFont.h"

#include <memory>
#include <optional>
#include <string>

namespace windows {

struct BoxWaitOptions {
    std::string heading = "ATTENDERE!";
    std::optional<double> max; // a progress bar to max instead of the message
    double points = 14;
    std::string face = "Arial";
    bool italic = false;
    bool bold = false;
    int options = 5;
    double rows = 2;
    std::optional<int> sampleLen; // measure a sample of this length instead
};

std::shared_ptr<controls::MyDialog> CREATE_BOXWAIT(const std::string& msg,
                                                   const BoxWaitOptions& o = {});

// A number advances a progress box by that much; anything else becomes a
// text box's caption. A number on a text box changes nothing.
void REFRESH_BOXWAIT(const std::shared_ptr<controls::MyDialog>& box, const rt::Value& v);

// The height of the entry line of a combo box with these presentation
// parameters, measured on a hidden combo box made in `parent` for the call.
double FIND_HEIGHTCOMBOBOX(const rt::PartRef& parent, const rt::PresParams& pp);

// The largest font from `points` down in half points (not below 1) at which
// the sample fits the box; the dialog takes the text's width + 22. The font
// stays selected in the drawing area's presentation space. A NIL dialog is a
// runtime error (no font when an error block lets the program go on).
rt::FontRef CHECKINGDIMENSIONBOXWAIT(const std::shared_ptr<controls::MyDialog>& dlg,
                                     const std::string& sample, double points,
                                     const std::string& face, bool italic, bool bold);

} // namespace windows
