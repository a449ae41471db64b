// Qt's own texts speak Italian once the application is made, whatever the
// locale: the standard buttons of every Qt dialog (the folder dialog too).

#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/QtTranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(QtTranslation, StandardButtonsOfQtDialogsAreItalian) {
    QLocale::setDefault(QLocale(QLocale::English)); // the locale has no say
    rt::ensureGuiApplication();
    ASSERT_TRUE(rt::installQtTranslation());
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Ok |
                             QDialogButtonBox::Cancel | QDialogButtonBox::Retry |
                             QDialogButtonBox::Ignore | QDialogButtonBox::Abort);
    const std::vector<std::pair<QDialogButtonBox::StandardButton, QString>> expected = {
        {QDialogButtonBox::Yes, QString::fromUtf8("&Sì")},
        {QDialogButtonBox::No, "&No"},
        {QDialogButtonBox::Ok, "OK"},
        {QDialogButtonBox::Cancel, "Annulla"},
        {QDialogButtonBox::Retry, "Riprova"},
        {QDialogButtonBox::Ignore, "Ignora"},
        {QDialogButtonBox::Abort, "Interrompi"},
    };
    for (const auto& [which, text] : expected)
        EXPECT_EQ(buttons.button(which)->text(), text);
}

TEST(QtTranslation, LoadedOnce) {
    rt::ensureGuiApplication();
    EXPECT_TRUE(rt::installQtTranslation());
    EXPECT_TRUE(rt::installQtTranslation());
    EXPECT_EQ(qApp->findChildren<QTranslator*>(rt::kQtTranslationName).size(), 1);
}

} // namespace
