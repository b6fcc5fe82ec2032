/*
 * Turns a colour text into a QColor in one of two ways: after a '#' the hex digits are checked,
 * read as one number and cut into channels by their count; other texts are looked up as a colour
 * name. Whatever fits neither gives nullopt.
 */
#include "platform/color.h"

namespace md {

std::optional<QColor> parseHtmlColor(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    if (t.startsWith(QLatin1Char('#'))) {
        const QString hex = t.mid(1);
        // Digits only: toUInt would also take a sign, a "0x" prefix, spaces, or stop at a NUL.
        for (QChar c : hex) {
            const char16_t u = c.unicode();
            if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) return std::nullopt;
        }
        bool ok = false;
        const uint v = hex.toUInt(&ok, 16);
        if (!ok) return std::nullopt;
        switch (hex.size()) {
        // Times 17 repeats a digit, as the short form means: 8 becomes 136, which is 0x88, and F
        // becomes 255.
        case 3: return QColor(int((v >> 8) & 0xF) * 17, int((v >> 4) & 0xF) * 17, int(v & 0xF) * 17);
        case 4: return QColor(int((v >> 12) & 0xF) * 17, int((v >> 8) & 0xF) * 17, int((v >> 4) & 0xF) * 17, int(v & 0xF) * 17);
        case 6: return QColor(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
        // Alpha comes last here, while QColor's own eight-digit text form puts it first.
        case 8: return QColor(int((v >> 24) & 0xFF), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
        default: return std::nullopt;
        }
    }
    for (QChar c : t)
        if (!c.isLetter()) return std::nullopt;
    const QColor named = QColor::fromString(t);
    if (!named.isValid()) return std::nullopt;
    return named;
}

}  // namespace md
