#include "platform/app_fonts.h"

#include <QDir>
#include <QFileInfo>

#ifdef MATCHDAY_APP_FONTS
#include <fontconfig/fontconfig.h>
#endif

namespace md {

namespace {

// Where distributions commonly put the Noto fonts (Debian's first).
const char* const kFolders[] = {
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/noto",
    "/usr/share/fonts/google-noto",
    "/usr/share/fonts/google-noto-vf",
    "/usr/share/fonts/google-noto-color-emoji-fonts",
    "/usr/share/fonts/truetype",
    "/usr/share/fonts/TTF",
};

// The text family's regular and bold (the interface draws those two), then what is taken where
// present: its italics, so that no style is ever synthesised, and the colour emoji, the text family's
// fallback for emoji.
const char* const kRequired[] = {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"};
const char* const kOptional[] = {"NotoSans-Italic.ttf", "NotoSans-BoldItalic.ttf", "NotoColorEmoji.ttf"};

QString find(const char* file) {
    for (const char* folder : kFolders) {
        QString candidate = QString::fromLatin1(folder) + QLatin1Char('/') + QLatin1String(file);
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    return {};
}

}  // namespace

QStringList appFontFiles() {
    QStringList found;
    for (const char* file : kRequired) {
        const QString path = find(file);
        if (path.isEmpty()) return {};
        found << path;
    }
    for (const char* file : kOptional)
        if (const QString path = find(file); !path.isEmpty()) found << path;
    return found;
}

bool useAppFonts() {
#ifdef MATCHDAY_APP_FONTS
    if (qEnvironmentVariableIntValue("MATCHDAY_SYSTEM_FONTS") == 1) return false;
    const QStringList files = appFontFiles();
    if (files.isEmpty()) return false;
    FcConfig* config = FcConfigCreate();
    if (!config) return false;
    // The system's rendering rules only: hinting, antialiasing, sub-pixel order and LCD filter (the
    // conf.d files numbered 10 and 11 by fontconfig's convention), none of its font lists or aliases.
    const QString confDir =
        qEnvironmentVariableIsSet("FONTCONFIG_PATH") ? qEnvironmentVariable("FONTCONFIG_PATH") : QStringLiteral("/etc/fonts");
    const QFileInfoList rules =
        QDir(confDir + QStringLiteral("/conf.d"))
            .entryInfoList({QStringLiteral("10-*.conf"), QStringLiteral("11-*.conf")}, QDir::Files, QDir::Name);
    for (const QFileInfo& rule : rules)
        FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(rule.absoluteFilePath().toUtf8().constData()), FcFalse);
    for (const QString& file : files) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.toUtf8().constData()))) {
            FcConfigDestroy(config);
            return false;
        }
    }
    // The current configuration holds its own reference from here on.
    const bool set = FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return set;
#else
    return false;
#endif
}

}  // namespace md
