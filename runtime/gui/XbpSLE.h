#pragma once
// The single-line entry part, shown in a Qt line edit (see EditPart.h).

#include "runtime/gui/EditPart.h"

namespace rt {

inline constexpr int XBPSLE_LEFT = 1;
inline constexpr int XBPSLE_RIGHT = 2;
inline constexpr int XBPSLE_CENTER = 3;
// bufferLength of a new single-line part.
inline constexpr int XBPSLE_DEFAULT_BUFFERLENGTH = 32;

class XbpSLE : public EditPart {
    RT_PART_CLASS(XbpSLE, EditPart)

public:
    XbpSLE() : EditPart(XBPSLE_DEFAULT_BUFFERLENGTH) {}

    int align = XBPSLE_LEFT; // read at create

protected:
    QWidget* makeControl(QWidget* box) override;
    void applyToWidget() override;
    EditKeyOptions keyOptions() const override { return {}; }
    void showModel() override;
    bool controlMark(QString& text, int& anchor, int& caret) const override;
};

} // namespace rt
