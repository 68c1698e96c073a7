#pragma once
// Dates and times as the engine stores them: text "YYYY-MM-DD HH:MM:SS",
// always 19 characters; a time alone lies on 1899-12-30 (the day zero).
#include <QDateTime>
#include <QString>
#include <optional>

namespace Jet::DateText {

inline const QDate kDayZero(1899, 12, 30);

QString fromDateTime(const QDateTime& dt);
QString fromDate(const QDate& d);
QString fromTime(const QTime& t);

// Parses the stored form, and also "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS]",
// "YYYY-MM-DDTHH:MM:SS", "HH:MM[:SS]" (on the day zero) and the US form of Jet's
// date literals "M/D/YYYY [H:MM[:SS] [AM|PM]]". Nothing for anything else.
std::optional<QDateTime> parse(const QString& text);

// The stored form alone, from its UTF-8 bytes; nothing for anything else. Cheap
// for dates read again and again.
std::optional<QDateTime> parseStored(const char* utf8, qsizetype bytes);

// The text inside Jet's #...# literal (US order, month/day/year) in the stored form.
std::optional<QString> fromJetLiteral(const QString& inner);

// Every date read is made in local time. With TZ unset, the C library looks at
// the system's zone file again for each local time it makes (a file-status call
// per date read); this names that file in TZ, so that it is read once, as for a
// session that sets TZ. A program calls it at start, before it starts threads.
// Nothing when TZ is set.
void loadLocalTimeZoneOnce();

// Jet's date serial: days since the day zero, the time as the fraction.
double toSerial(const QDateTime& dt);
QDateTime fromSerial(double serial);

}  // namespace Jet::DateText
