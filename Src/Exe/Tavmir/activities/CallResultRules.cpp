/*
 * Checks and reads the call-result dialog's masked time, optional date and call-again minutes, and
 * turns them into a new start. Check decides whether the entry may be saved, and NewStart then
 * gives the new date and time.
 */
#include "CallResultRules.h"

#include "NvtFields.h"

namespace CallResultRules {

namespace {

// The two digits of a part ("1_" and "__" are not numbers).
std::optional<int> part(const QString& text) {
  // toInt alone would accept " 1" or "+1"; the length and digit tests demand exactly two digits.
  bool ok = false;
  const int n = text.toInt(&ok);
  if (!ok || text.size() != 2 || !text.at(0).isDigit() || !text.at(1).isDigit()) return std::nullopt;
  return n;
}

bool given(const QString& text) { return !text.trimmed().isEmpty(); }

}  // namespace

bool TimeEmpty(const QString& shown) {
  QString rest = shown;
  // "__:__" and "  :  " both count as empty.
  rest.remove(u'_').remove(u':');
  return rest.trimmed().isEmpty();
}

std::optional<QTime> TimeOf(const QString& shown) {
  if (shown.size() != 5 || shown.at(2) != u':') return std::nullopt;
  const auto hours = part(shown.left(2));
  const auto minutes = part(shown.right(2));
  if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
  return QTime(*hours, *minutes);
}

QString LeaveTimeKey(const QString& shown) {
  if (shown.size() < 5) return {};
  // Minutes are tested before hours. An untyped part such as "_5" is no number, reads as 0 and
  // passes.
  if (shown.right(2).toInt() > 59) return QStringLiteral("Text.209");
  if (shown.left(2).toInt() > 23) return QStringLiteral("Text.210");
  return {};
}

Failure Check(const Entry& entry) {
  const bool timeGiven = !TimeEmpty(entry.time);
  if (timeGiven && !TimeOf(entry.time)) return {QStringLiteral("Text.242"), Focus::Time, true};
  if (given(entry.minutes) && timeGiven && given(entry.date)) return {QStringLiteral("Text.211"), Focus::Date};
  if (given(entry.date) && !timeGiven) return {QStringLiteral("Text.212"), Focus::Time};
  return {};
}

std::optional<QDateTime> NewStart(const Entry& entry, const QDateTime& now) {
  if (given(entry.minutes)) {
    const int minutes = entry.minutes.trimmed().toInt();
    // Seconds are dropped before the minutes are added: at 23:50:40, 20 minutes give 00:10 on the
    // next day.
    const QDateTime whole(now.date(), QTime(now.time().hour(), now.time().minute()));
    return whole.addSecs(qint64(minutes) * 60);
  }
  const auto time = TimeOf(entry.time);
  const auto date = nvtDateEntry::parseDate(entry.date.trimmed());
  if (time && given(entry.date) && date) return QDateTime(*date, *time);
  return std::nullopt;
}

}  // namespace CallResultRules
