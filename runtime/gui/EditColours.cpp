#include "runtime/gui/EditColours.h"

#include "runtime/gui/PartImpl.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace rt {

namespace {
constexpr QRgb kDefaultEditBackground = qRgb(255, 255, 255);
constexpr QRgb kDefaultEditText = qRgb(0, 0, 0);
} // namespace

void applyEditColours(const XbpIWindow& part, QWidget& control) {
    QPalette pal = control.palette();
    const auto& list = part.presParamList();
    const bool ownBackground = std::any_of(list.begin(), list.end(), [](const PresParamPair& p) {
        return p.id == PP_BACKGROUND || p.id == PP_DISABLED_BACKGROUND;
    });
    const QRgb bg = ownBackground ? toQRgb(resolvedBackground(part), kDefaultEditBackground)
                                  : kDefaultEditBackground;
    const QRgb fg = toQRgb(resolvedForeground(part), kDefaultEditText);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, bg);
        pal.setColor(group, QPalette::Text, fg);
    }
    control.setPalette(pal);
}

} // namespace rt
