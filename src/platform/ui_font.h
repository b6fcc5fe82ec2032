#pragma once
// The interface's text font, named here once: QML reads it through the Appearance singleton
// (Theme.font), and C++ that measures text as the interface draws it (the chat ticker) builds its
// QFont from it.
#include <QString>

namespace md {

inline QString uiFontFamily() { return QStringLiteral("Noto Sans"); }

}  // namespace md
