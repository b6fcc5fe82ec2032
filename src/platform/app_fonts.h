#pragma once
// The fonts the interface draws, named by the app itself: a fontconfig configuration of its own
// that holds only the Noto Sans files and Noto Color Emoji, with the system's rules for hinting,
// antialiasing and sub-pixel order. The system's configuration lists every installed font (some 300
// here): reading that list and matching each new font engine against it was over a third of the
// instructions to the first frame, for text drawn with one family.
//
// Text in a script Noto Sans lacks (CJK, Thai, Arabic, ...) then has no fallback: the setting
// `fonts/system=1` or the environment variable MATCHDAY_SYSTEM_FONTS=1 keeps the system's fonts.
#include <QString>
#include <QStringList>

namespace md {

// The font files of the app's configuration (absolute paths), found in the system's font folders:
// Noto Sans regular and bold, and its italics and Noto Color Emoji where installed. Empty when
// regular or bold is missing (another system, Android): the system's fonts then serve.
QStringList appFontFiles();

// Makes the app's configuration fontconfig's current one; to be called before anything asks Qt for a
// font. True when it did; nothing changes when MATCHDAY_SYSTEM_FONTS=1 is set, when a file is
// missing or when the app is built without fontconfig. (The caller checks the setting.)
bool useAppFonts();

}  // namespace md
