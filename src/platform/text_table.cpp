/*
 * Loads a JSON object of per-language texts into a nested hash at construction; lookups read that
 * hash and fall back to the key.
 */
#include "platform/text_table.h"

#include "platform/json.h"

#include <QFile>

// Stays outside the namespace because Q_INIT_RESOURCE declares an external function, which inside
// md would get the wrong name and fail to link.
static void initDataResource() { Q_INIT_RESOURCE(data); }

namespace md {

void initMatchdayResources() { initDataResource(); }

TextTable::TextTable(const QString& path) {
    initMatchdayResources();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    // With exceptions off, malformed JSON gives a discarded value, which the is_object() check
    // turns away.
    const Json j = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it->is_object()) continue;
        auto& entry = texts_[QString::fromStdString(it.key())];
        for (auto lang = it->begin(); lang != it->end(); ++lang)
            if (lang->is_string()) entry[QString::fromStdString(lang.key())] = QString::fromStdString(lang->get<std::string>());
    }
}

QString TextTable::text(const QString& key) const { return text(key, language_); }

QString TextTable::text(const QString& key, const QString& language) const {
    auto it = texts_.constFind(key);
    if (it == texts_.constEnd()) return key;
    auto t = it->constFind(language);
    if (t == it->constEnd()) return key;
    return *t;
}

void TextTable::setLanguage(const QString& language) {
    language_ = language;
    // Raised before the signal, so slots that read the revision already see the new number.
    ++revision_;
    Q_EMIT languageChanged();
}

}  // namespace md
