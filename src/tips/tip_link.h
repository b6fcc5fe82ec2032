#pragma once
// Links that open a tip from outside the app (a launcher, a browser, a kick-off reminder):
// matchday://tip/<id>, the id a positive decimal number.
#include <QString>
#include <cstdint>
#include <optional>

namespace md {

inline const QString kLinkScheme = QStringLiteral("matchday");

// The link of the tip `id`.
QString tipLink(int64_t id);
// The tip a link opens; none for anything but matchday://tip/ and a positive decimal id that fits
// 64 bits (no sign, space, further path, query or fragment). Scheme and host are read in any case.
std::optional<int64_t> parseTipLink(const QString& link);

}  // namespace md
