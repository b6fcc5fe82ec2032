// HTML colour texts: only #RGB, #RGBA, #RRGGBB, #RRGGBBAA of hex digits and letter-only names are
// accepted, and a hex colour gives back the digits it was written with.
#include "fuzz_check.h"
#include "platform/color.h"

namespace {

// Compares UTF-16 code units with the ASCII ranges, so full-width digits and other Unicode digits
// count as non-hex. An empty string passes, which leaves the caller's length check to reject a
// lone "#".
bool hexDigits(const QString& s) {
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QColor> c = md::parseHtmlColor(text);
    if (!c) return 0;
    const std::string shown = text.toStdString();
    FUZZ_CHECK(c->isValid(), "an invalid colour from: " + shown);
    // The parser gets the text untrimmed, so surrounding whitespace has to come off here before
    // the form can be judged.
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('#'))) {
        const QString hex = t.mid(1);
        FUZZ_CHECK(hexDigits(hex), "a colour from a text that is not hex digits: " + shown);
        const qsizetype n = hex.size();
        FUZZ_CHECK(n == 3 || n == 4 || n == 6 || n == 8, "a colour from a hex text of another length: " + shown);
        QString full;  // RRGGBBAA
        if (n <= 4) {
            // The short forms double each digit: "#1a2" becomes "11aa22", and the missing alpha is
            // then filled in as "ff", giving "11aa22ff".
            for (QChar d : hex) full += QString(2, d);
        } else {
            full = hex;
        }
        if (full.size() == 6) full += QStringLiteral("ff");
        // QColor writes alpha first and in lower case, so "11aa22ff" is expected back as
        // "#ff11aa22".
        const QString expected = QLatin1Char('#') + full.mid(6, 2) + full.left(6);  // #AARRGGBB
        FUZZ_CHECK(c->name(QColor::HexArgb) == expected.toLower(),
                   "colour " + c->name(QColor::HexArgb).toStdString() + " from " + shown);
    } else {
        for (QChar ch : t) FUZZ_CHECK(ch.isLetter(), "a named colour with a non-letter: " + shown);
    }
    return 0;
}
