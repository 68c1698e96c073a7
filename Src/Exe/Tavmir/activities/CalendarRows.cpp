/*
 * Builds the day calendar's twenty half-hour rows from the user's open meetings. MeetingsSql gives
 * the statement, ReadMeetings turns the set opened on it into Meeting values, and Fill lays those
 * onto rows, so the calls go in that order. The rows are computed afresh on each Fill; nothing is
 * kept between calls.
 */
#include "CalendarRows.h"

#include "JetRecordset.h"
#include "modDBUtil.h"

namespace CalendarRows {

namespace {

// Minutes since midnight with the seconds dropped: 09:15:40 gives 555.
int minutes(const QTime& t) { return t.hour() * 60 + t.minute(); }

// A Null key becomes an empty string, so the row of a meeting without a customer holds "".
QString keyText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

// Row 3 from hour 8 is 09:30. Past hour 23 the time is invalid, and that ends Fill's loops early:
// from hour 15, row 18 would be hour 24.
QTime RowTime(int firstHour, int row) { return QTime(firstHour + row / 2, (row % 2) * 30); }

QTime EndOfListText(const QString& listText) {
  return QTime::fromString(listText.trimmed().left(5), QStringLiteral("hh:mm"));
}

// Each meeting is placed in two passes: first the row holding its start, then "*" over free rows
// up to its end. A start may replace "*", but "*" never replaces text, so a later meeting's start
// wins over an earlier meeting's running mark.
std::vector<Row> Fill(int firstHour, const std::vector<Meeting>& meetings, const QString& moreText) {
  std::vector<Row> rows(kRows);
  for (const Meeting& m : meetings) {
    if (!m.start.isValid()) continue;
    const int start = minutes(m.start);
    const QString text = m.listText.trimmed();
    for (int r = 0; r < kRows; ++r) {
      const QTime time = RowTime(firstHour, r);
      if (!time.isValid()) break;
      const int at = minutes(time);
      // Example: a 09:15 start (555) from hour 8 matches only row 2, at 540, because 555 lies in
      // 540 to 569.
      if (start >= at && start < at + 30 && m.listText.size() > 1) {
        Row& row = rows[r];
        if (row.text.isEmpty() || row.text == kRunning) {
          row = {text, keyText(m.customer), keyText(m.taskNo), false};
        } else {
          row.text = moreText;
          row.customers += u',' + keyText(m.customer);
          // A "more" row stands for several meetings, so no single task number is kept for it.
          row.taskNo.clear();
          row.more = true;
        }
      }
    }
    // A meeting without an end marks no row as running.
    if (!m.end.isValid()) continue;
    const int end = minutes(m.end);
    for (int r = 0; r < kRows; ++r) {
      const QTime time = RowTime(firstHour, r);
      if (!time.isValid()) break;
      const int at = minutes(time);
      // The start row itself is not marked: 09:15 to 10:00 marks 09:30 and 10:00 (570 and 600) but
      // not 09:00, because 540 < 555.
      if (at >= start && at <= end && rows[r].text.isEmpty()) rows[r].text = kRunning;
    }
  }
  return rows;
}

QString MeetingsSql(const QDate& day, const QVariant& user, bool from62, const QTime& startInRow) {
  QString sql = QStringLiteral("SELECT * FROM TASKS WHERE ((task_dato=") +
                modDBUtil::SqlValue(Vb::Variant(QVariant(day))) + QStringLiteral(")  AND ") +
                modDBUtil::SqlIdCondition(QStringLiteral("task_bruger"), Vb::Variant(user)) +
                QStringLiteral("  And (task_udført=False)") +
                (from62 ? QStringLiteral(" And (task_type=2))") : QStringLiteral(" And (task_tidsfastsat=False))"));
  // The half hour runs from startInRow inclusive to thirty minutes later exclusive.
  if (startInRow.isValid())
    sql += QStringLiteral(" AND (task_start>=") + modDBUtil::SqlValue(Vb::Variant(QVariant(startInRow))) +
           QStringLiteral(") AND (task_start<") +
           modDBUtil::SqlValue(Vb::Variant(QVariant(startInRow.addSecs(30 * 60)))) + QStringLiteral(")");
  return sql;
}

QString DayNoteSql(int user, const QDate& day) {
  return QStringLiteral("SELECT * FROM kalender WHERE (Kalender_Bruger = ") + modDBUtil::SqlValue(Vb::Variant(user)) +
         QStringLiteral(") AND (Kalender_Dato = ") + modDBUtil::SqlValue(Vb::Variant(QVariant(day))) +
         QStringLiteral(")");
}

std::vector<Meeting> ReadMeetings(Jet::Recordset& set, bool from62) {
  std::vector<Meeting> meetings;
  // The field objects are taken once before the loop and read again for each row the set moves to.
  Jet::Field start = set.Fields(QStringLiteral("task_start")), end = set.Fields(QStringLiteral("Task_End")),
             list = set.Fields(QStringLiteral("Task_Tekst")), customer = set.Fields(QStringLiteral("task_kundenummer")),
             task = set.Fields(QStringLiteral("task_nummer"));
  for (; !set.EOF(); set.MoveNext()) {
    Meeting m;
    m.start = start.Value().toDateTime().time();
    m.listText = list.Value().toString();
    // Before 6.2 the end is the "hh:mm" the list text begins with, and it is invalid when the text
    // does not begin with one.
    m.end = from62 ? end.Value().toDateTime().time() : EndOfListText(m.listText);
    m.customer = customer.Value();
    m.taskNo = task.Value();
    meetings.push_back(std::move(m));
  }
  return meetings;
}

}  // namespace CalendarRows
