/*
 * Turns raw phone numbers, thread ids and mail addresses from settings or the server into links a
 * button can open. The phone and Zalo links share one number filter, so both refuse the same
 * input. Each link builder returns an empty string when nothing usable is left, which a caller can
 * test before opening.
 */
#include "core/contact_links.h"

#include "platform/preferences.h"

#include <QUrl>

namespace md {

namespace {
QString setting(const IPreferences& prefs, const char* key, const char* fallback) {
    const QString v = prefs.getString(QString::fromLatin1(key)).trimmed();
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}
}  // namespace

ContactSettings ContactSettings::read(const IPreferences& prefs) {
    return ContactSettings{
        setting(prefs, "contact/email", "support@matchday.example"),
        setting(prefs, "contact/zaloLink", "https://zalo.me/"),
        setting(prefs, "contact/messengerThread", "100000000000001"),
    };
}

QString dialableNumber(const QString& number) {
    QString out;
    for (const QChar c : number) {
        // digitValue() maps a digit of any script to 0..9, so the result is plain ASCII. "+84 (90)
        // 1+2" becomes "+849012": a plus counts only while nothing has been written yet.
        if (c.isDigit()) out += QChar(u'0' + c.digitValue());
        else if (c == u'+' && out.isEmpty()) out += c;
    }
    return out == QStringLiteral("+") ? QString() : out;
}

QString telLink(const QString& number) {
    const QString n = dialableNumber(number);
    return n.isEmpty() ? QString() : QStringLiteral("tel://") + n;
}

QString zaloLink(const QString& prefix, const QString& number) {
    // Only digits and a leading "+" are left, and both stand in a URL path as they are.
    const QString n = dialableNumber(number);
    return n.isEmpty() ? QString() : prefix + n;
}

QString messengerLink(const QString& threadId) {
    if (threadId.isEmpty()) return {};
    return QStringLiteral("fb-messenger://user-thread/") + QString::fromLatin1(QUrl::toPercentEncoding(threadId));
}

QString mailLink(const QString& address) {
    const QString a = address.trimmed();
    if (a.isEmpty()) return {};
    const QUrl given(a, QUrl::StrictMode);
    const QString scheme = given.scheme().toLower();
    if (scheme == QStringLiteral("mailto") || scheme == QStringLiteral("http") || scheme == QStringLiteral("https"))
        return given.isValid() ? given.toString(QUrl::FullyEncoded) : QString();
    // A colon here means some other scheme, such as "tel:a@b", which must not slip through as an
    // address.
    if (!a.contains(u'@') || a.contains(u':')) return {};
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes a "%" in the address literally and encodes it, instead of reading it as an
    // escape.
    mail.setPath(a, QUrl::DecodedMode);
    return mail.toString(QUrl::FullyEncoded);
}

}  // namespace md
