#include "runtime/gui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace rt {

bool installQtTranslation() {
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    const QString name = QString::fromLatin1(kQtTranslationName);
    // The translator is a child of the application, known by its name.
    if (app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(name);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace rt
