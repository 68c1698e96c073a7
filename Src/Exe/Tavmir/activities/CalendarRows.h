#pragma once
// The rows of the day calendar: twenty half hours from a first hour, each free,
// holding one meeting that starts in it, several ("more"), or a mark ("*") for a
// meeting that started earlier and still runs.
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <vector>

namespace Jet {
class Recordset;
}

namespace CalendarRows {

inline constexpr int kRows = 20;
inline const QString kRunning = QStringLiteral("*");

// A meeting of the day: its start, its end (invalid when unknown) and its list text.
struct Meeting {
  QTime start;
  QTime end;
  QString listText;
  QVariant customer;
  QVariant taskNo;
};

struct Row {
  QString text;
  QString customers;  // the customer of a meeting; those of a "more" row joined by ","
  QString taskNo;     // the meeting's number; "" for a free, "more" or "*" row
  bool more = false;
};

// The time of row r when the rows begin at firstHour: 08:00, 08:30, ... for 8.
QTime RowTime(int firstHour, int row);
// The end a list text begins with ("hh:mm"); invalid when it does not.
QTime EndOfListText(const QString& listText);

// Fills the rows with the meetings in their order. A meeting lands in the row whose
// half hour holds its start (09:15 in the 09:00 row) when its list text is longer
// than one character; a row that already holds one becomes the "more" row with
// moreText. Each free row from the start to the end (both in whole minutes) gets "*".
std::vector<Row> Fill(int firstHour, const std::vector<Meeting>& meetings, const QString& moreText);

// The open meetings of the user (blank: nobody) on the day; from database version 6.2 a
// meeting is task type 2, before it an activity without a fixed time. With a row time,
// only those starting in that half hour.
QString MeetingsSql(const QDate& day, const QVariant& user, bool from62, const QTime& startInRow = {});
// The user's note row of the day (table kalender).
QString DayNoteSql(int user, const QDate& day);
// The meetings of a set opened on MeetingsSql; the end from Task_End from 6.2, else
// from the list text.
std::vector<Meeting> ReadMeetings(Jet::Recordset& set, bool from62);

}  // namespace CalendarRows
