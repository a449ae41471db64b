#include "tools/ButtonsDemoForm.h"

#include "controls/buttons/IconPushButton.h"
#include "controls/buttons/My3State.h"
#include "controls/buttons/MyPushButton.h"
#include "controls/buttons/MyRadioButton.h"
#include "controls/buttons/XbpCheckGroup.h"
#include "controls/buttons/XbpRadioGroup.h"
#include "runtime/core/Settings.h"
#include "runtime/gui/Resources.h"
#include "tools/DemoScreen.h"

using namespace controls;

namespace demo {

namespace {

template <class T>
std::shared_ptr<T> place(const rt::PartRef& parent, rt::Point pos, rt::Size size,
                         const char* caption, bool enabled) {
    auto part = rt::make<T>(parent, nullptr, pos, size);
    part->caption = caption;
    part->tabStop = true;
    part->create();
    if (!enabled)
        part->disable();
    return part;
}

} // namespace

ButtonsForm buildButtonsForm() {
    declareFormColours(rt::GraMakeRGBColor(128, 128, 128));
    rt::publics().declare("p_FontPushBt", "Arial");

    auto dlg = rt::make<rt::XbpDialog>(nullptr, nullptr, rt::Point{100, 200}, rt::Size{460, 400});
    dlg->title = "Pulsanti";
    dlg->create();
    auto area = dlg->drawingArea();

    auto check = place<MyCheckBox>(area, {20, 210}, {}, "Casella (focus)", true);
    check->setData(true);
    place<MyCheckBox>(area, {240, 210}, {}, "Casella disattivata", false)->setData(true);
    auto radio = place<MyRadioButton>(area, {20, 175}, {}, "Scelta attiva", true);
    radio->setData(true);
    place<MyRadioButton>(area, {240, 175}, {}, "Scelta disattivata", false);
    place<My3State>(area, {20, 140}, {}, "Tre stati: 2", true)->setData(2);
    place<My3State>(area, {240, 140}, {}, "Tre stati disattivato", false)->setData(1);
    auto ok = place<MyPushButton>(area, {20, 80}, {100, 28}, "&Conferma", true);
    ok->initFont();
    ok->settingDimension();
    place<MyPushButton>(area, {240, 80}, {100, 28}, "Annulla", false);
    auto icon = rt::make<IconPushButton>(area, nullptr, rt::Point{20, 20}, rt::Size{80, 32});
    icon->iconCaption = rt::ICON_MAIN;
    icon->create();
    auto iconOff = rt::make<IconPushButton>(area, nullptr, rt::Point{240, 20}, rt::Size{80, 32});
    iconOff->iconCaption = rt::ICON_MAIN;
    iconOff->create();
    iconOff->disable();

    auto checks = rt::make<XbpCheckGroup>();
    checks->caption = "Archivi";
    checks->captions = {{"Clienti"}, {"Fornitori", false}, {"Magazzino"}};
    checks->create(area, nullptr, rt::Point{20, 250});
    checks->setData(rt::Array{1, 3});
    auto radios = rt::make<XbpRadioGroup>();
    radios->caption = "Periodo";
    radios->captions = {{"Giorno"}, {"Mese"}, {"Anno", false}};
    radios->create(area, nullptr, rt::Point{240, 250});
    radios->setData(2);
    return {dlg, check};
}

} // namespace demo
