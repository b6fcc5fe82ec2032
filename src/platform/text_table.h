#pragma once
// The two-language text table, read from the app's texts file.
#include "platform/texts.h"

#include <QHash>
#include <QObject>

namespace md {

class TextTable : public QObject, public ITextTable {
    Q_OBJECT
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(int revision READ revision NOTIFY languageChanged)
public:
    // Reads {"key": {"English": "...", "VietNamese": "..."}, ...}; an unreadable file leaves it empty.
    explicit TextTable(const QString& path = QStringLiteral(":/data/texts.json"));
    Q_INVOKABLE QString text(const QString& key) const override;
    void setLanguage(const QString& language) override;
    QString language() const override { return language_; }
    int revision() const { return revision_; }
    QString text(const QString& key, const QString& language) const;

Q_SIGNALS:
    void languageChanged();

private:
    QHash<QString, QHash<QString, QString>> texts_;
    QString language_ = QStringLiteral("English");
    int revision_ = 0;
};

void initMatchdayResources();

}  // namespace md
