// The hint that shows a cell's whole text when the cell is too narrow for it.
#include "controls/browse/MyBrowse.h"

#include "controls/base/AbsolutePosition.h"
#include "controls/browse/BrowseSizing.h"
#include "controls/browse/CellHint.h"
#include "controls/browse/MyBrowseShared.h"
#include "runtime/core/Settings.h"
#include "runtime/core/Text.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/TextMetrics.h"
#include "services/TextHelpers.h"

using namespace rt;
using namespace services;

namespace controls {

namespace {

constexpr double kHintPoints = 8;

} // namespace

PresParams MyBrowse::hintPresParams() const {
    const Value face = publics().get("p_FontMessage");
    const std::string font = std::to_string(static_cast<int>(kHintPoints * rappWin())) + "." +
                             MASTER_CHAR(face.isText() ? face.text() : std::string());
    return {{PP_FOREGROUND, publics().get("p_ColFGMess")},
            {PP_BACKGROUND, publics().get("p_ColBGMess")},
            {PP_FONT, Value(font)}};
}

MyBrowse& MyBrowse::hideHint() {
    if (xbpHint)
        xbpHint->hide();
    return *this;
}

MyBrowse& MyBrowse::checkDrawHint(const std::shared_ptr<XbpColumn>& column) {
    if (!column || !xbpHint)
        return *this;
    const Value value = column->getRow(rowPos());
    const ColumnKinds kinds = columnKinds(*column);
    if (value.isNil() || kinds.check || kinds.radio)
        return *this;
    const auto text = cellHintText(value);
    if (!text)
        return *this;
    const Font hintFont = xbpHint->font();
    const double textW = textMetrics().textSize(font(), *text).w;
    const auto cell = column->dataArea ? column->dataArea->cellRect(rowPos(), true) : std::nullopt;
    if (!cell || !(textW > cell->x2 - cell->x1))
        return *this;

    CellHintInput in;
    in.browsePos = currentPos();
    in.browseWidth = currentSize().w;
    in.columnWidths = columnWidths();
    in.colPos = colPos();
    in.leftColFroz = leftColFroz;
    // Without a horizontal scroll bar: no offset and no height.
    in.hScrollOffset = horizScrollBar ? horizScrollBar->getData() : 0;
    in.hScrollHeight = horizScrollBar ? horizScrollBar->currentSize().h : 0;
    in.hScroll = hScroll;
    in.columnY = column->currentPos().y;
    if (auto f = column->footing ? column->footing->cellRect(1) : std::nullopt)
        in.footingTop = f->y2;
    in.cellTop = cell->y2;
    const std::string shown = " " + AllTrim(*text);
    in.textSize = textMetrics().textSize(hintFont, shown);
    const CellHintBox box = placeCellHint(in);

    const Point origin = CALCOLATEABSOLUTEPOSITION(self());
    xbpHint->setPosAndSize({origin.x + box.pos.x, origin.y + box.pos.y}, box.size);
    xbpHint->show();
    xbpHint->toFront();
    xbpHint->setCaption(Value(shown));
    hintText_ = *text;
    auto ps = xbpHint->lockPS();
    GraBox(ps, {0, 0}, {box.size.w - 1, box.size.h - 1}); // the four frame lines
    xbpHint->unlockPS(ps);
    return *this;
}

void MyBrowse::hideStaleHint() {
    if (!xbpHint || !xbpHint->isVisible())
        return;
    auto column = getColumn(colPos());
    const auto text = column ? cellHintText(column->getRow(rowPos())) : std::nullopt;
    if (!text || *text != hintText_)
        hideHint();
}

} // namespace controls
