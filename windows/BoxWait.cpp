#include "windows/BoxWait.h"

#include "controls/base/MyStatic.h"
#include "controls/base/ProgressBar.h"
#include "controls/entry/MyComboBox.h"
#include "runtime/core/Settings.h"
#include "runtime/gui/PresSpace.h"
#include "services/NumberHelpers.h"
#include "windows/BoxWaitFitting.h"
#include "windows/DialogWindows.h"
#include "windows/FontNames.h"
#include "windows/WindowPlacement.h"

#include <algorithm>

using namespace rt;
using namespace services;
using namespace controls;

namespace windows {

namespace {

constexpr double kBoxWidthPct = 70;
constexpr double kProgressRows = 0.7;
constexpr double kRowPadding = 6;   // added to the entry height, times rappWin
constexpr double kSecondRow = 22;   // times rappWin
constexpr double kComboPoints = 11; // one less on screens that are not enlarged
constexpr double kTextMarginDa = 14;
constexpr double kTextMarginMain = 10;
constexpr double kBoxExtraWidth = 22;
constexpr double kTextBottom = 4;
constexpr double kProgressBottom = 3;
// The hidden combo box that measures the entry line.
constexpr int kMeasuringBuffer = 10;
constexpr Point kMeasuringPos{200, 200};
constexpr double kMeasuringHeight = 100; // times rappWin
constexpr int kBoxChild = 1;

std::string fontScreen() {
    const Value v = publics().get("p_FontScreen");
    return v.isText() ? v.text() : defaultFont().face;
}

} // namespace

double FIND_HEIGHTCOMBOBOX(const PartRef& parent, const PresParams& pp) {
    auto combo = std::make_shared<MyComboBox>();
    combo->bufferLength = kMeasuringBuffer;
    combo->create(parent, nullptr, kMeasuringPos, Size{1, kMeasuringHeight * screenScale()}, pp,
                  false);
    const double h = combo->sleSize().h;
    combo->destroy();
    return h;
}

FontRef CHECKINGDIMENSIONBOXWAIT(const std::shared_ptr<MyDialog>& dlg, const std::string& sample,
                                 double points, const std::string& face, bool italic, bool bold) {
    if (!partGiven(dlg, "CHECKINGDIMENSIONBOXWAIT"))
        return nullptr;
    const auto da = dlg->drawingArea();
    const PresSpaceRef ps = da->lockPS();
    const PartRef main = mainDrawingArea();
    const double mainW = main ? main->currentSize().w : 0;
    const double limit = std::max(da->currentSize().w - kTextMarginDa, mainW - kTextMarginMain);
    auto font = std::make_shared<XbpFont>(ps);
    font->familyName = face;
    font->italic = italic;
    font->bold = bold;
    const auto widthAt = [&](double p) {
        font->nominalPointSize = p;
        font->create();
        GraSetFont(ps, font->font());
        const auto box = GraQueryTextBox(ps, sample);
        return box[2].x - box[0].x;
    };
    const FittedFont fit = fitBoxWaitFont(widthAt, points, limit);
    font->nominalPointSize = fit.points;
    GraSetFont(ps, font->font());
    dlg->setSize({fit.width + kBoxExtraWidth, dlg->currentSize().h});
    da->unlockPS(ps);
    return font;
}

std::shared_ptr<MyDialog> CREATE_BOXWAIT(const std::string& msg, const BoxWaitOptions& o) {
    const PartRef main = mainDrawingArea();
    const PartRef mainWindow = publics().get("p_MainWindow").as<XbpIWindow>();
    auto dlg = CREATE_DIALOGWIN(main, mainWindow, std::nullopt, std::nullopt, false, msg, false,
                                false, false);
    const auto da = dlg->drawingArea();
    const double rw = screenScale();
    const PresParams comboPP{{PP_FOREGROUND, GraMakeRGBColor(8, 8, 250)},
                             {PP_FONT, CREA_CAR(kComboPoints - (rw <= 1 ? 1 : 0), fontScreen())}};
    const double h = FIND_HEIGHTCOMBOBOX(da, comboPP);
    DIMENSION_WIN(da, main ? main : PartRef(dlg), kBoxWidthPct, o.max ? kProgressRows : o.rows, 0,
                  h + kRowPadding * rw, kSecondRow * rw);
    const std::string text = o.heading + "  " + msg;
    SETPOSWINDOW(dlg, "C", "C");
    if (!o.max) {
        const std::string sample = o.sampleLen ? MAKETRYSTRING(text, *o.sampleLen) : text;
        const FontRef font =
            CHECKINGDIMENSIONBOXWAIT(dlg, sample, o.points, o.face, o.italic, o.bold);
        SETPOSWINDOW(dlg, "C", "C");
        auto st = std::make_shared<MyStatic>();
        st->init();
        st->options = o.options;
        st->caption = text;
        st->setFont(font->font());
        st->setColorFG(GraMakeRGBColor(140, 15, 15));
        st->setName(kBoxChild);
        const Size s = da->currentSize();
        st->create(da, nullptr, Point{0, kTextBottom}, Size{s.w, s.h - kTextBottom}, std::nullopt,
                   true);
    } else {
        auto bar = std::make_shared<ProgressBar>();
        bar->init();
        bar->minimum(0);
        bar->maximum(*o.max);
        bar->setName(kBoxChild);
        bar->create(da, nullptr, Point{0, kProgressBottom},
                    Size{da->currentSize().w, MY_DIVISION(h, 2)});
    }
    return dlg;
}

void REFRESH_BOXWAIT(const std::shared_ptr<MyDialog>& box, const Value& v) {
    if (!box)
        return;
    const PartRef child = box->drawingArea()->childFromName(kBoxChild);
    if (v.isNumber()) {
        if (const auto bar = std::dynamic_pointer_cast<ProgressBar>(child)) {
            const Value cur = bar->current();
            bar->display((cur.isNumber() ? cur.number() : 0) + v.number());
        }
    } else if (const auto st = std::dynamic_pointer_cast<XbpStatic>(child)) {
        st->setCaption(v);
    }
}

} // namespace windows
