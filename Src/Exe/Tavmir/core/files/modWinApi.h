#pragma once
// Regional settings as the program has always asked for them (profile values of
// section "intl" and numbered locale items), answered from the user's locale
// (QLocale(): the system locale, or the default a test sets), and the desktop's
// view of a folder.
#include <QString>

class QWidget;

namespace modWinApi {

// Locale items answered.
inline constexpr int LOCALE_IDEFAULTLANGUAGE = 0x09;  // the language code as 4 hex digits ("0406")
inline constexpr int LOCALE_SDECIMAL = 0x0E;
inline constexpr int LOCALE_STHOUSAND = 0x0F;
inline constexpr int LOCALE_SDATE = 0x1D;       // the date separator
inline constexpr int LOCALE_STIME = 0x1E;       // the time separator
inline constexpr int LOCALE_SSHORTDATE = 0x1F;  // the short date format ("dd-MM-yyyy")
inline constexpr int LOCALE_ITIME = 0x23;       // "1" 24-hour clock, "0" AM/PM

// Section "intl": sShortDate, sDate, sTime, iTime, sDecimal, sThousand (names in any case);
// any other section or key gives the default. At most 255 characters.
QString GetWinIniString(const QString& section, const QString& key, const QString& defaultValue);
// A locale item of the user's locale; "" for an item not answered.
QString GetUserLocaleInfo(int item);
// A locale item of a numbered locale (1030 Danish, 1031 German, 1053 Swedish, 1033 US English,
// 2057 British English; any other number: the user's locale). At most 99 characters.
QString GetLocaleValue(int localeId, int item);
// Shows the folder in the desktop's file manager; errors are ignored.
void ShellFind(const QString& folder, QWidget* owner = nullptr);

}  // namespace modWinApi
