#pragma once
// Texts shown everywhere: server times in local time, coin amounts, the initial on an avatar.
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <cstdint>
#include <optional>
#include <string>

namespace md {

// REST server times carry no offset; they are UTC+7.
std::optional<QDateTime> readServerTime(const std::string& text);

// "HH:mm dd/MM" in the given zone; empty when the text is not a time.
QString formatServerTime(const std::string& text, const QTimeZone& zone, const QString& pattern = QStringLiteral("HH:mm dd/MM"));

// QDateTime::toString(pattern) with the same result, written directly for the numeric fields
// (d dd M MM yy yyyy H HH m mm s ss) and other characters that are not letters; any other
// pattern, and years outside 1..9999, go through QDateTime::toString. Lists format a time per row.
QString formatDateTime(const QDateTime& t, QStringView pattern);

// The "#,###" pattern: groups of three joined by commas; zero gives an empty text.
QString formatCoins(int64_t amount);

// "#,###", except that zero shows "0".
QString formatCoinsOrZero(int64_t amount);

// The first user-perceived character (grapheme cluster) of `name` in upper case: a letter with its
// accents, an emoji with its modifiers and joined parts, a flag; empty for an empty name.
QString initialOf(const QString& name);

}  // namespace md
