#include "runtime/db/DbfText.h"

#include "runtime/core/Text.h"

#include <array>
#include <utility>

namespace rt::db {

namespace {

// The language-driver bytes and the code pages they name. The DOS ones name
// a country as well (several countries share a code page).
constexpr std::pair<unsigned char, CodePage> kLanguageDrivers[] = {
    {0x01, CodePage::Dos437},      {0x02, CodePage::Dos850},      {0x03, CodePage::Windows1252},
    {0x08, CodePage::Dos865},      {0x09, CodePage::Dos437},      {0x0A, CodePage::Dos850},
    {0x0B, CodePage::Dos437},      {0x0D, CodePage::Dos437},      {0x0E, CodePage::Dos850},
    {0x0F, CodePage::Dos437},      {0x10, CodePage::Dos850},      {0x11, CodePage::Dos437},
    {0x12, CodePage::Dos850},      {0x14, CodePage::Dos850},      {0x15, CodePage::Dos437},
    {0x16, CodePage::Dos850},      {0x17, CodePage::Dos865},      {0x18, CodePage::Dos437},
    {0x19, CodePage::Dos437},      {0x1A, CodePage::Dos850},      {0x1B, CodePage::Dos437},
    {0x1C, CodePage::Dos863},      {0x1D, CodePage::Dos850},      {0x1F, CodePage::Dos852},
    {0x22, CodePage::Dos852},      {0x23, CodePage::Dos852},      {0x24, CodePage::Dos860},
    {0x25, CodePage::Dos850},      {0x26, CodePage::Dos866},      {0x37, CodePage::Dos850},
    {0x40, CodePage::Dos852},      {0x50, CodePage::Windows874},  {0x58, CodePage::Windows1252},
    {0x59, CodePage::Windows1252}, {0x64, CodePage::Dos852},      {0x65, CodePage::Dos866},
    {0x66, CodePage::Dos865},      {0x67, CodePage::Dos861},      {0x6A, CodePage::Dos737},
    {0x6B, CodePage::Dos857},      {0x6C, CodePage::Dos863},      {0x7C, CodePage::Windows874},
    {0x7D, CodePage::Windows1255}, {0x7E, CodePage::Windows1256}, {0x86, CodePage::Dos737},
    {0x87, CodePage::Dos852},      {0x88, CodePage::Dos857},      {0xC8, CodePage::Windows1250},
    {0xC9, CodePage::Windows1251}, {0xCA, CodePage::Windows1254}, {0xCB, CodePage::Windows1253},
    {0xCC, CodePage::Windows1257},
};

} // namespace

DbfText::DbfText(unsigned char languageDriver) {
    for (const auto& [driver, cp] : kLanguageDrivers)
        if (driver == languageDriver)
            codePage_ = cp;
}

std::string DbfText::toUtf8(std::string_view stored) const {
    if (codePage_)
        return fromCodePage(stored, *codePage_);
    if (isUtf8(stored))
        return std::string(stored);
    return fromCodePage(stored, CodePage::Windows1252);
}

} // namespace rt::db
