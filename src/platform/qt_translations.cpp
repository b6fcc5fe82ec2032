/*
 * Looks up interface texts by id in one QTranslator, which the constructor loads and setLanguage()
 * reloads in place.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>

// The policy texts (data/data.qrc) are resources of this static library.
static void initDataResource() { Q_INIT_RESOURCE(data); }

namespace md {

QString QtTranslations::file(Language language) {
    // Every language other than Vietnamese gets the English file.
    return language == Language::Vietnamese ? QStringLiteral(":/i18n/matchday_vi.qm") : QStringLiteral(":/i18n/matchday_en.qm");
}

QtTranslations::QtTranslations(Language language) : language_(language) {
    initDataResource();
    if (!translator_.load(file(language_))) qWarning("matchday: no translations in %s", qPrintable(file(language_)));
    // Without an application object text() still works, since it asks the translator directly.
    if (QCoreApplication::instance()) QCoreApplication::installTranslator(&translator_);
}

QtTranslations::~QtTranslations() {
    if (QCoreApplication::instance()) QCoreApplication::removeTranslator(&translator_);
}

QString QtTranslations::text(const char* id) const {
    const QString t = translator_.translate(nullptr, id);
    // An id without a translation is shown as the id itself.
    return t.isEmpty() ? QString::fromUtf8(id) : t;
}

void QtTranslations::setLanguage(Language language) {
    language_ = language;
    if (!translator_.load(file(language_))) qWarning("matchday: no translations in %s", qPrintable(file(language_)));
    // Emitted after the load, so listeners that read texts again get the new language.
    Q_EMIT languageChanged();
}

}  // namespace md
