// The call-result dialog's rules: the checks of a new time and date, and the day
// and start a rescheduled phone activity gets.
#include "CallResultRules.h"

#include <gtest/gtest.h>

using namespace CallResultRules;

namespace {

// One entry of the dialog with the message key and focus Check must return. An empty key with
// Focus::None means the entry passes.
struct CheckCase {
  const char* name;
  Entry entry;
  QString key;
  Focus focus;
};
// Lets gtest print a failing parameter by its name instead of its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CallResultCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(CallResultCheck, GivesTheFirstFailure) {
  // Check returns only the first failure, so each case expects exactly one key and focus.
  const auto failure = Check(GetParam().entry);
  EXPECT_EQ(failure.key, GetParam().key);
  EXPECT_EQ(failure.focus, GetParam().focus);
}

// A time alone, minutes with a time, or a date with a time pass. All three together fail with
// Text.211 on the date. A date without a time fails with Text.212 on the time. A half-typed time
// or an hour of 25 fails with Text.242 on the time.
INSTANTIATE_TEST_SUITE_P(
    Entries, CallResultCheck,
    testing::Values(
        CheckCase{"nothing", {{}, {}, kEmptyTime}, {}, Focus::None},
        CheckCase{"time alone", {{}, {}, QStringLiteral("10:00")}, {}, Focus::None},
        CheckCase{"minutes and time", {QStringLiteral("30"), {}, QStringLiteral("10:00")}, {}, Focus::None},
        CheckCase{"date and time", {{}, QStringLiteral("14-12-2026"), QStringLiteral("10:00")}, {}, Focus::None},
        CheckCase{"half a time", {{}, {}, QStringLiteral("1_:__")}, QStringLiteral("Text.242"), Focus::Time},
        CheckCase{"hour too large", {{}, {}, QStringLiteral("25:10")}, QStringLiteral("Text.242"), Focus::Time},
        CheckCase{"all three",
                  {QStringLiteral("30"), QStringLiteral("14-12-2026"), QStringLiteral("10:00")},
                  QStringLiteral("Text.211"),
                  Focus::Date},
        CheckCase{"date without time",
                  {{}, QStringLiteral("14-12-2026"), kEmptyTime},
                  QStringLiteral("Text.212"),
                  Focus::Time}),
    [](const testing::TestParamInfo<CheckCase>& p) {
      // gtest parameter names may only hold letters, digits and underscores, so blanks in the case
      // names become underscores.
      std::string n = p.param.name;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

// An hour above 23 gives Text.210 and a minute above 59 gives Text.209. "99:99" gives Text.209, so
// the minutes are tested first. A time not fully typed, or an empty one, gives no key when the box
// is left.
TEST(CallResultRules, LeavingTheTimeRefusesMinutesAndHoursOutOfRange) {
  const struct {
    QString shown, key;
  } cases[] = {
      {QStringLiteral("25:10"), QStringLiteral("Text.210")},
      {QStringLiteral("10:75"), QStringLiteral("Text.209")},
      {QStringLiteral("99:99"), QStringLiteral("Text.209")},
      {QStringLiteral("23:59"), QString()},
      {QStringLiteral("00:00"), QString()},
      {QStringLiteral("1_:__"), QString()},
      {kEmptyTime, QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(LeaveTimeKey(c.shown), c.key) << c.shown.toStdString();
}

// The minutes are added to now with the seconds dropped: 14:50:40 + 30 gives 15:20, and 23:50 + 30
// gives 00:20 the next day. "abc" counts as zero minutes, giving 9:05. A time alone, or nothing,
// gives no new start.
TEST(CallResultRules, ANewStartCountsMinutesFromNowAcrossMidnight) {
  const QDate today(2026, 12, 13);
  const struct {
    Entry entry;
    QTime now;
    std::optional<QDateTime> start;
  } cases[] = {
      {{QStringLiteral("30"), {}, kEmptyTime}, QTime(14, 50, 40), QDateTime(today, QTime(15, 20))},
      {{QStringLiteral("30"), {}, kEmptyTime}, QTime(23, 50), QDateTime(today.addDays(1), QTime(0, 20))},
      {{QStringLiteral("abc"), {}, kEmptyTime}, QTime(9, 5, 59), QDateTime(today, QTime(9, 5))},
      // Minutes win over a time without a date.
      {{QStringLiteral("10"), {}, QStringLiteral("16:00")}, QTime(9, 0), QDateTime(today, QTime(9, 10))},
      {{{}, QStringLiteral("15-12-2026"), QStringLiteral("16:30")},
       QTime(9, 0),
       QDateTime(QDate(2026, 12, 15), QTime(16, 30))},
      {{{}, {}, QStringLiteral("16:30")}, QTime(9, 0), std::nullopt},
      {{{}, {}, kEmptyTime}, QTime(9, 0), std::nullopt},
  };
  // The minutes and time are printed on failure, because the optional QDateTime alone does not
  // tell the cases apart.
  for (const auto& c : cases)
    EXPECT_EQ(NewStart(c.entry, QDateTime(today, c.now)), c.start)
        << c.entry.minutes.toStdString() << c.entry.time.toStdString();
}

}  // namespace
