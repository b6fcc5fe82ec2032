#pragma once
// The translations built from translations/*.ts (lrelease, id-based) into the resources, one
// QTranslator switched between them. The translator is installed in the application while this
// object lives, so QML's qsTrId reads the same texts; the app retranslates its QML on languageChanged.
#include "platform/translations.h"

#include <QObject>
#include <QTranslator>

namespace md {

class QtTranslations : public QObject, public ITranslations {
    Q_OBJECT
public:
    explicit QtTranslations(Language language = Language::English);
    ~QtTranslations() override;
    QString text(const char* id) const override;
    void setLanguage(Language language) override;
    Language language() const override { return language_; }

    // The resource of a language's built translations (":/i18n/matchday_vi.qm").
    static QString file(Language language);

Q_SIGNALS:
    void languageChanged();

private:
    QTranslator translator_;
    Language language_;
};

}  // namespace md
