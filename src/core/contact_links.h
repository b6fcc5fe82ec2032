#pragma once
// The support contacts' settings and the links their buttons open. Every value that ends up in a link
// comes from the server or from settings, so links are built here, never pasted together at a call site.
#include <QString>

namespace md {

class IPreferences;

// The contact settings, each with a built-in demo value used when the preference is absent or empty.
struct ContactSettings {
    QString email;            // "contact/email": the support address until the server sends one
    QString zaloPrefix;       // "contact/zaloLink": web address a Zalo number is appended to
    QString messengerThread;  // "contact/messengerThread": Messenger thread opened without a page id

    static ContactSettings read(const IPreferences& prefs);
};

// Digits (of any script, written as ASCII) and a "+" before the first of them; everything else goes.
QString dialableNumber(const QString& number);

// "tel://" and the dialable number; empty when nothing dialable is left.
QString telLink(const QString& number);

// The prefix and the dialable number; empty when nothing dialable is left.
QString zaloLink(const QString& prefix, const QString& number);

// "fb-messenger://user-thread/" and the percent-encoded thread id; empty for an empty id.
QString messengerLink(const QString& threadId);

// A mail link for a support address: a bare address becomes a "mailto:" link, a "mailto:", "http:" or
// "https:" link is opened as it is; anything else gives an empty text (nothing to open).
QString mailLink(const QString& address);

}  // namespace md
