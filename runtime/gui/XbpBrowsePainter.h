#pragma once
// Draws a browse: headings, the visible rows of the data area, footings, the
// grid and the cell cursor, from the browse's cursor and geometry. Only the
// rows of the window and the columns in view are drawn; nothing is read from
// the data source. Qt coordinates: the browse's top-left corner at {0, 0}.

#include "runtime/gui/BrowseCursor.h"
#include "runtime/gui/BrowseGeometry.h"

#include <QColor>
#include <QFont>
#include <string>
#include <vector>

class QPainter;

namespace rt {

struct BrowseLook {
    QFont font;
    QColor foreground{Qt::black};
    QColor background{Qt::white};
    QColor headingBackground{QColor(224, 224, 224)};
    QColor grid{QColor(160, 160, 160)};
    QColor cursorForeground{Qt::white};
    QColor cursorBackground{QColor(0, 84, 166)};
    std::vector<std::string> headings; // per column ("" none)
    std::vector<std::string> footings;
};

void paintBrowse(QPainter& p, const BrowseGeometry& g, const BrowseCursor& cursor,
                 const BrowseLook& look);

} // namespace rt
