// The day calendar's rows: where meetings land, the "more" row and the marks of
// a meeting that still runs.
#include "CalendarRows.h"

#include <gtest/gtest.h>

using namespace CalendarRows;

namespace {

const QString kMore = QStringLiteral("More...");

Meeting meeting(QTime start, QTime end, int customer, int task) {
  return {start, end, end.toString(QStringLiteral("hh:mm")) + QStringLiteral(" Demo Kunde"), customer, task};
}

// The rows' texts as one line, "." for a free row.
QString texts(const std::vector<Row>& rows) {
  QStringList out;
  for (const Row& r : rows) out << (r.text.isEmpty() ? QStringLiteral(".") : r.text.left(5));
  return out.join(u' ');
}

// RowTime(first, i) is the first hour plus i half hours: (8, 19) gives 8:00 + 19 × 30 min = 17:30,
// and (14, 19) gives 23:30. EndOfListText reads the time that opens a list text, after leading
// blanks, and gives an invalid QTime when the text opens with no time.
TEST(CalendarRows, RowTimesRunInHalfHoursFromTheFirstHour) {
  EXPECT_EQ(RowTime(8, 0), QTime(8, 0));
  EXPECT_EQ(RowTime(8, 1), QTime(8, 30));
  EXPECT_EQ(RowTime(8, 19), QTime(17, 30));
  EXPECT_EQ(RowTime(14, 19), QTime(23, 30));
  EXPECT_EQ(EndOfListText(QStringLiteral(" 10:30 Besøg")), QTime(10, 30));
  EXPECT_FALSE(EndOfListText(QStringLiteral("Besøg")).isValid());
}

// With the first hour 8, the 9:00 start is row 2. The 10:30 end marks rows 3, 4 and 5 (9:30,
// 10:00, 10:30), so the end's own half hour is marked. Fill gives 20 rows, as texts() shows.
TEST(CalendarRows, AMeetingFillsItsStartRowAndMarksTheRowsToItsEnd) {
  const auto rows = Fill(8, {meeting(QTime(9, 0), QTime(10, 30), 7, 41)}, kMore);
  EXPECT_EQ(texts(rows), QStringLiteral(". . 10:30 * * * . . . . . . . . . . . . . ."));
  EXPECT_EQ(rows[2].text, QStringLiteral("10:30 Demo Kunde"));
  EXPECT_EQ(rows[2].customers, QStringLiteral("7"));
  EXPECT_EQ(rows[2].taskNo, QStringLiteral("41"));
  EXPECT_FALSE(rows[2].more);
  // A mark row carries "*" but no task number; only the start row has it.
  EXPECT_TRUE(rows[3].taskNo.isEmpty());
}

// Two meetings on the 9:00 row share it. The row's text becomes kMore and its customers are joined
// with a comma in the order the meetings were given. It has no task number, and its marks reach
// the later end, 10:00, on rows 3 and 4.
TEST(CalendarRows, TwoMeetingsStartingTogetherMakeTheMoreRow) {
  const auto rows =
      Fill(8, {meeting(QTime(9, 0), QTime(9, 30), 7, 41), meeting(QTime(9, 0), QTime(10, 0), 9, 42)}, kMore);
  EXPECT_EQ(rows[2].text, kMore);
  EXPECT_TRUE(rows[2].more);
  EXPECT_EQ(rows[2].customers, QStringLiteral("7,9"));
  EXPECT_TRUE(rows[2].taskNo.isEmpty());
  // The first 13 characters cover rows 0 to 4; "More..." is cut to "More." by texts().
  EXPECT_EQ(texts(rows).left(13), QStringLiteral(". . More. * *"));
}

TEST(CalendarRows, WhereMeetingsLandByTheirTimes) {
  // Each case gives the first hour, the meetings and the expected texts(). A 9:15 start rounds
  // down to the 9:00 row. A 7:00–8:30 meeting is above row 0, so it only marks rows 0 and 1. An
  // 18:00 start is past the last row, 17:30, when the first hour is 8, but it is row 16 when the
  // first hour is 10. A 9:30 start on a row already marked by an earlier meeting takes that row
  // and shows "09:45". An invalid end marks nothing. A one-character list text leaves a mark on
  // its start row instead of text.
  const struct {
    const char* name;
    int firstHour;
    std::vector<Meeting> meetings;
    QString rows;
  } cases[] = {
      {"a quarter past starts in its half hour",
       8,
       {meeting(QTime(9, 15), QTime(10, 30), 1, 1)},
       QStringLiteral(". . 10:30 * * * . . . . . . . . . . . . . .")},
      {"before the first row only marks",
       8,
       {meeting(QTime(7, 0), QTime(8, 30), 1, 1)},
       QStringLiteral("* * . . . . . . . . . . . . . . . . . .")},
      {"after the last row shows nothing",
       8,
       {meeting(QTime(18, 0), QTime(19, 0), 1, 1)},
       QStringLiteral(". . . . . . . . . . . . . . . . . . . .")},
      {"scrolled down it shows",
       10,
       {meeting(QTime(18, 0), QTime(19, 0), 1, 1)},
       QStringLiteral(". . . . . . . . . . . . . . . . 19:00 * * .")},
      {"a later start takes a marked row",
       8,
       {meeting(QTime(9, 0), QTime(10, 0), 1, 1), meeting(QTime(9, 30), QTime(9, 45), 2, 2)},
       QStringLiteral(". . 10:00 09:45 * . . . . . . . . . . . . . . .")},
      {"an end that is no time marks nothing",
       8,
       {{QTime(9, 0), QTime(), QStringLiteral("Besøg"), 1, 1}},
       QStringLiteral(". . Besøg . . . . . . . . . . . . . . . . .")},
      {"a list text of one character takes no row",
       8,
       {{QTime(9, 0), QTime(9, 30), QStringLiteral("x"), 1, 1}},
       QStringLiteral(". . * * . . . . . . . . . . . . . . . .")},
  };
  // The case name goes into the failure message, so a failing row says which situation broke.
  for (const auto& c : cases) EXPECT_EQ(texts(Fill(c.firstHour, c.meetings, kMore)), c.rows) << c.name;
}

}  // namespace
