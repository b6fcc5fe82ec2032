#pragma once
#include <QColor>
#include <QString>
#include <optional>

namespace md {

// HTML colour texts: #RGB, #RRGGBB, #RRGGBBAA or a colour name; nullopt when it does not parse.
std::optional<QColor> parseHtmlColor(const QString& text);

}  // namespace md
