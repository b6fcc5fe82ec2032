#pragma once
// Light or dark: the user's choice on the settings screen (stored as "ColorScheme": 0 as the
// system, 1 light, 2 dark; as the system when absent) and, for the system's, the desktop's
// preference as the XDG desktop portal gives it (org.freedesktop.appearance color-scheme).
#include "platform/preferences.h"

namespace md {

enum class ColorSchemeChoice { System = 0, Light = 1, Dark = 2 };
// The portal's values of color-scheme.
enum class DesktopScheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

inline const QString kColorSchemeKey = QStringLiteral("ColorScheme");

inline ColorSchemeChoice readColorSchemeChoice(const IPreferences& prefs) {
    const int v = prefs.getInt(kColorSchemeKey, 0);
    return v == 1 ? ColorSchemeChoice::Light : v == 2 ? ColorSchemeChoice::Dark : ColorSchemeChoice::System;
}

// A desktop without a preference gets the app's own look, the dark one.
inline bool schemeIsDark(ColorSchemeChoice choice, DesktopScheme desktop) {
    if (choice == ColorSchemeChoice::System) return desktop != DesktopScheme::PreferLight;
    return choice == ColorSchemeChoice::Dark;
}

}  // namespace md
