#pragma once
// The rules of the call-result dialog that need no window: the checks of the new
// time and date, and the day and time a rescheduled phone activity gets.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace CallResultRules {

// The time field shows "__:__" when empty.
inline const QString kEmptyTime = QStringLiteral("__:__");

// The time as shown ("hh:mm", blanks as "_"): nullopt when it is not a whole time.
std::optional<QTime> TimeOf(const QString& shown);
bool TimeEmpty(const QString& shown);
// What leaving the time field says: "Text.209" for minutes above 59, "Text.210" for
// hours above 23, "" otherwise (a part not yet typed passes).
QString LeaveTimeKey(const QString& shown);

// What the user gave: call-again minutes, a new date and a new time (as shown).
struct Entry {
  QString minutes;
  QString date;
  QString time = kEmptyTime;
};
enum class Focus { None, Date, Time };
struct Failure {
  QString key;  // "" when the entry may be saved
  Focus focus = Focus::None;
  bool okOnly = false;  // an OK box rather than an error
};
// A time that is neither empty nor whole: "Text.242"; minutes, a date and a time all
// given: "Text.211"; a date without a time: "Text.212".
Failure Check(const Entry& entry);

// The new day and start of the activity, or nullopt when they stay. Minutes (a
// non-number counts as 0) count from now, across midnight into the next day;
// otherwise a date and a time together; anything else leaves them.
std::optional<QDateTime> NewStart(const Entry& entry, const QDateTime& now);

}  // namespace CallResultRules
