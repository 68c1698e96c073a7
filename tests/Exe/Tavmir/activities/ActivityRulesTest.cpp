// The rules of an activity row as tables: the old type flags and the type read
// back from them, the attachment's precedence, the list text, the priority
// positions, the last type setting, the times of a new activity, the type
// change's start, the quarter hours of a meeting and the checks before a save.
#include "ActivityRules.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <optional>
#include <ostream>

namespace {

using namespace ActivityRules;

// Each of the three types maps to a pair of old flags, and TypeOfFlags must return the same type
// from that pair: a task sets only tidsfastsat, a phone call sets both flags, and a meeting sets
// neither.
TEST(ActivityRules, TheTypeWritesTheOldFlags) {
  struct Case {
    int type;
    bool tidsfastsat, telefon;
  };
  for (const Case c : {Case{Task, true, false}, Case{Phone, true, true}, Case{Meeting, false, false}}) {
    const Flags f = FlagsOfType(c.type);
    // The type is streamed into each failure so that a failing row of the table names its own
    // case.
    EXPECT_EQ(f.tidsfastsat, c.tidsfastsat) << c.type;
    EXPECT_EQ(f.telefon, c.telefon) << c.type;
    EXPECT_EQ(TypeOfFlags(f.tidsfastsat, f.telefon), c.type) << "read back";
  }
}

// All four flag combinations are covered, including telefon without tidsfastsat, which FlagsOfType
// never writes. Without tidsfastsat the row reads as a meeting whatever telefon holds; with it,
// telefon chooses a phone call over a task.
TEST(ActivityRules, AnOlderRowsTypeIsReadFromItsFlags) {
  struct Case {
    bool tidsfastsat, telefon;
    int type;
  };
  for (const Case c :
       {Case{false, false, Meeting}, Case{false, true, Meeting}, Case{true, true, Phone}, Case{true, false, Task}})
    EXPECT_EQ(TypeOfFlags(c.tidsfastsat, c.telefon), c.type) << c.tidsfastsat << c.telefon;
}

// One row of the attachment table holds the raw case number, offer and campaign values as a row
// might carry them, together with the attachment type expected from them.
struct AttachmentCase {
  const char* name;
  QVariant caseNo, offer, campaign;
  int type;
};
// Gives gtest a readable name for the parameter in failure messages instead of a byte dump of the
// struct.
void PrintTo(const AttachmentCase& c, std::ostream* os) { *os << c.name; }

// The fixture is empty; each instantiated value runs CaseBeforeOfferBeforeCampaign once.
class AttachmentTable : public ::testing::TestWithParam<AttachmentCase> {};

// The first present value wins, in the order case, offer, campaign. As the rows below show, a
// value counts as absent when it is null, blank, zero or the text "0".
TEST_P(AttachmentTable, CaseBeforeOfferBeforeCampaign) {
  const AttachmentCase& c = GetParam();
  EXPECT_EQ(AttachmentTypeOf(c.caseNo, c.offer, c.campaign), c.type);
}

// The last argument names each generated test after its case, so the names must be unique and
// valid identifiers. For example, "OfferAndCampaign" has an empty case text, offer 5 and campaign
// 3, and yields OfferAttachment. "CaseTextZeroIsNone" skips the case "0" and the null offer and
// lands on campaign 7.
INSTANTIATE_TEST_SUITE_P(
    ActivityRules, AttachmentTable,
    ::testing::Values(AttachmentCase{"AllThree", QStringLiteral("AB0000001"), 5, 3, CaseAttachment},
                      AttachmentCase{"OfferAndCampaign", QStringLiteral(""), 5, 3, OfferAttachment},
                      AttachmentCase{"CampaignAlone", QStringLiteral(""), 0, 3, CampaignAttachment},
                      AttachmentCase{"NoneOfThem", QStringLiteral(""), 0, 0, NoAttachment},
                      AttachmentCase{"NullsAndBlanks", QVariant(), QVariant(), QStringLiteral("  "), NoAttachment},
                      AttachmentCase{"CaseTextZeroIsNone", QStringLiteral("0"), QVariant(), 7, CampaignAttachment}),
    [](const auto& p) { return std::string(p.param.name); });

// The list text joins the end time, the follow-up text shortened (here to ten characters) and the
// customer with single blanks, and cuts the result to forty characters. For example, "11:00" plus
// a blank plus "Demonstrat" plus a blank is 17 characters, which leaves 23 for the customer.
TEST(ActivityRules, TheListTextIsCutToFortyCharacters) {
  const QString customer = QStringLiteral("Østergaard Maskinfabrik og Søn A/S");
  const QString withEnd = ListText(QStringLiteral("11:00"), QStringLiteral("Demonstration"), customer);
  EXPECT_EQ(withEnd, QStringLiteral("11:00 Demonstrat Østergaard Maskinfabrik"));
  EXPECT_EQ(withEnd.size(), 40);
  // With no end time, the separating blank still leads the text and is kept.
  EXPECT_EQ(ListText(QString(), QStringLiteral("Demonstration"), customer),
            QStringLiteral(" Demonstrat Østergaard Maskinfabrik o"));
  // The end time loses its leading blanks, so "  9:15" starts the text at the digit; short parts
  // are not padded out to any width.
  EXPECT_EQ(ListText(QStringLiteral("  9:15"), QStringLiteral("Møde"), QStringLiteral("Alfa")),
            QStringLiteral("9:15 Møde Alfa"))
      << "leading blanks of the end time go";
}

// PriorityValue and PriorityPosition undo each other over positions 0 to 2. Position -1, meaning
// nothing is selected, stores a Null, and a Null or blank value maps back to -1.
TEST(ActivityRules, PriorityPositionsAndValuesFollowEachOther) {
  for (int p = 0; p <= 2; ++p) {
    EXPECT_EQ(PriorityValue(p).toLong(), p);
    EXPECT_EQ(PriorityPosition(PriorityValue(p)), p);
  }
  EXPECT_TRUE(PriorityValue(-1).isNull()) << "no selection stores Null";
  EXPECT_EQ(PriorityPosition(Vb::Variant::null()), -1);
  EXPECT_EQ(PriorityPosition(Vb::Variant(QStringLiteral(" "))), -1) << "blank selects nothing";
}

// The saved last type is read as a number; text that is no number, and an empty setting, both fall
// back to a task.
TEST(ActivityRules, TheLastTypeSettingIsATaskUnlessItIsANumber) {
  EXPECT_EQ(ActTypeOfSetting(QStringLiteral("2")), Meeting);
  EXPECT_EQ(ActTypeOfSetting(QStringLiteral("1")), Phone);
  EXPECT_EQ(ActTypeOfSetting(QStringLiteral("x")), Task);
  EXPECT_EQ(ActTypeOfSetting(QString()), Task);
}

// The start result has three states: no value means the start is left alone, an invalid QVariant
// means the start is cleared, and a time means the start is set to it.
TEST(ActivityRules, ANewActivitysDayAndStart) {
  const QDate today(2026, 12, 13);
  struct Case {
    const char* name;
    QVariant dato;
    int type;
    QDate date;
    std::optional<QVariant> start;
  };
  // A dato that carries a day but a midnight time gives 08:00 for all three types, and a dato at
  // 14:30 keeps that time. Only with a zero dato, which means today, does the type decide: a phone
  // call starts at 08:00, a meeting is cleared and a task is left untouched.
  const Case cases[] = {
      {"PhoneToday", 0, Phone, today, QVariant(QTime(8, 0))},
      {"MeetingToday", 0, Meeting, today, QVariant()},
      {"TaskToday", 0, Task, today, std::nullopt},
      {"DayWithoutTimeTask", QDateTime(QDate(2026, 12, 20), QTime(0, 0)), Task, QDate(2026, 12, 20),
       QVariant(QTime(8, 0))},
      {"DayWithoutTimeMeeting", QDate(2026, 12, 20), Meeting, QDate(2026, 12, 20), QVariant(QTime(8, 0))},
      {"DayWithoutTimePhone", QDate(2026, 12, 20), Phone, QDate(2026, 12, 20), QVariant(QTime(8, 0))},
      {"DayAndTime", QDateTime(QDate(2026, 12, 20), QTime(14, 30)), Meeting, QDate(2026, 12, 20),
       QVariant(QTime(14, 30))},
  };
  for (const Case& c : cases) {
    const NewTimes t = NewActivityTimes(Vb::Variant(c.dato), c.type, today);
    EXPECT_EQ(t.date, c.date) << c.name;
    // On a mismatch ASSERT returns from the whole test, so the later cases are skipped, and the
    // dereference of t.start below never touches an empty optional.
    ASSERT_EQ(t.start.has_value(), c.start.has_value()) << c.name;
    if (c.start) {
      EXPECT_EQ(t.start->toTime(), c.start->toTime()) << c.name;
      // An empty QVariant yields a null QTime from toTime, so validity is compared on its own to
      // tell a cleared start from a set one.
      EXPECT_EQ(t.start->isValid(), c.start->isValid()) << c.name;
    }
  }
}

// Changing to a phone call sets the start to 08:00, and changing away from one clears it. A change
// from task to meeting, and phone to phone, return no value, so the start stays as it is.
TEST(ActivityRules, ATypeChangeSetsOrClearsThePhoneStart) {
  EXPECT_EQ(StartAfterTypeChange(Meeting, Phone)->toTime(), QTime(8, 0));
  EXPECT_EQ(StartAfterTypeChange(Task, Phone)->toTime(), QTime(8, 0));
  EXPECT_FALSE(StartAfterTypeChange(Phone, Meeting)->isValid()) << "cleared";
  EXPECT_FALSE(StartAfterTypeChange(Phone, Task)->isValid()) << "cleared";
  EXPECT_FALSE(StartAfterTypeChange(Task, Meeting).has_value());
  EXPECT_FALSE(StartAfterTypeChange(Phone, Phone).has_value());
}

// Start times round down and end times round up to the quarter hour. A time that already lies on a
// quarter yields no value, and so does a 23:50 end, which cannot round up within the day; a 22:59
// end rounds to 23:00.
TEST(ActivityRules, AMeetingsTimesLieOnTheQuarterHour) {
  struct Case {
    QTime typed;
    bool isEnd;
    std::optional<QTime> rounded;
  };
  const Case cases[] = {
      {QTime(10, 7), false, QTime(10, 0)}, {QTime(10, 59), false, QTime(10, 45)}, {QTime(10, 50), true, QTime(11, 0)},
      {QTime(10, 1), true, QTime(10, 15)}, {QTime(10, 45), true, std::nullopt},   {QTime(10, 45), false, std::nullopt},
      {QTime(23, 50), true, std::nullopt}, {QTime(23, 50), false, QTime(23, 45)}, {QTime(22, 59), true, QTime(23, 0)},
  };
  // Two std::optional<QTime> values compare equal when both are empty or both hold equal times.
  for (const Case& c : cases)
    EXPECT_EQ(QuarterHour(c.typed, c.isEnd), c.rounded) << c.typed.toString().toStdString() << " end " << c.isEnd;
}

// One check of the save rules: a change applied to a valid meeting row and the text key that
// CheckKey should return, which is empty when the row passes.
struct CheckCase {
  const char* name;
  std::function<void(RowValues&)> change;
  const char* key;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckTable : public ::testing::TestWithParam<CheckCase> {};

// The row starts as a meeting that passes every check and takes one change, so the key shows which
// check fails first for that change.
TEST_P(CheckTable, TheFirstFailedCheckNamesItsText) {
  RowValues row;
  row.type = Meeting;
  row.start = QTime(10, 0);
  row.end = QTime(11, 0);
  row.date = QDate(2026, 12, 13);
  row.customer = 1;
  row.followUpType = 2;
  row.user = 3;
  row.purpose = QStringLiteral("Vis nyt system");
  // currentUser equals user, so the row is the current user's own; the check on another user's
  // done row depends on this.
  row.currentUser = 3;
  GetParam().change(row);
  EXPECT_EQ(CheckKey(row), QString::fromLatin1(GetParam().key));
}

// A done activity of the user, with everything a completed one needs.
void done(RowValues& r) {
  r.done = true;
  r.result = QStringLiteral("Ordre");
  // The time used is held as typed text, so the check has to parse it as a number.
  r.timeUsed = QStringLiteral("45");
}

// The keys are compared exactly, including the lower-case "text.83". Equal start and end times
// pass, a job of 0 counts as no job, and a purpose made only of blanks and line breaks fails.
INSTANTIATE_TEST_SUITE_P(
    ActivityRules, CheckTable,
    ::testing::Values(CheckCase{"AValidMeeting", [](RowValues&) {}, ""},
                      CheckCase{"EqualStartAndEndPass", [](RowValues& r) { r.end = r.start; }, ""},
                      CheckCase{"MeetingWithoutStart", [](RowValues& r) { r.start = QVariant(); }, "Text.7"},
                      CheckCase{"StartOffTheQuarter", [](RowValues& r) { r.start = QTime(10, 7); }, "Text.4"},
                      CheckCase{"MeetingWithoutEnd", [](RowValues& r) { r.end = QVariant(); }, "Text.8"},
                      CheckCase{"EndAfterTheLastQuarter", [](RowValues& r) { r.end = QTime(23, 50); }, "Text.4"},
                      CheckCase{"EndBeforeStart", [](RowValues& r) { r.end = QTime(9, 45); },
                                "Activity.EndBeforeStart"},
                      CheckCase{"PhoneWithoutStart",
                                [](RowValues& r) {
                                  r.type = Phone;
                                  r.start = QVariant();
                                },
                                "Text.9"},
                      CheckCase{"TaskNeedsNoTimes",
                                [](RowValues& r) {
                                  r.type = Task;
                                  r.start = r.end = QVariant();
                                },
                                ""},
                      CheckCase{"NoDate", [](RowValues& r) { r.date = QVariant(); }, "Text.51"},
                      CheckCase{"NoCustomer", [](RowValues& r) { r.customer = QVariant(); }, "Text.10"},
                      CheckCase{"NoFollowUpType", [](RowValues& r) { r.followUpType = QVariant(); }, "Text.11"},
                      CheckCase{"NoUser", [](RowValues& r) { r.user = QVariant(); }, "Activity.NoUser"},
                      CheckCase{"JobWithoutCase", [](RowValues& r) { r.job = 4; }, "Text.107"},
                      CheckCase{"CaseWithoutJob", [](RowValues& r) { r.caseNo = QStringLiteral("AB1"); }, "Text.108"},
                      CheckCase{"CaseWithJobZero",
                                [](RowValues& r) {
                                  r.caseNo = QStringLiteral("AB1");
                                  r.job = 0;
                                },
                                "Text.108"},
                      CheckCase{"CaseAndJob",
                                [](RowValues& r) {
                                  r.caseNo = QStringLiteral("AB1");
                                  r.job = 4;
                                },
                                ""},
                      CheckCase{"BlankPurpose", [](RowValues& r) { r.purpose = QStringLiteral(" \r\n "); }, "text.83"},
                      CheckCase{"DoneAndComplete", done, ""},
                      CheckCase{"DoneOfAnotherUser",
                                [](RowValues& r) {
                                  // The row also has a time of 1000 and no result, yet the key is
                                  // the ownership one, so the ownership check runs before the
                                  // result and time checks.
                                  done(r);
                                  r.user = 4;
                                  r.timeUsed = QStringLiteral("1000");
                                  r.result.clear();
                                },
                                "Text.119"},
                      CheckCase{"TimeUsedTooLong",
                                [](RowValues& r) {
                                  done(r);
                                  // 1000 is one past the largest accepted value; 0 and 999 pass
                                  // below, while -5 and 9.5 fail because the time used must be a
                                  // whole number from 0 to 999.
                                  r.timeUsed = QStringLiteral("1000");
                                },
                                "Text.44"},
                      CheckCase{"TimeUsedNegative",
                                [](RowValues& r) {
                                  done(r);
                                  r.timeUsed = QStringLiteral("-5");
                                },
                                "Text.44"},
                      CheckCase{"TimeUsedNotWhole",
                                [](RowValues& r) {
                                  done(r);
                                  r.timeUsed = QStringLiteral("9.5");
                                },
                                "Text.44"},
                      CheckCase{"TimeUsedZero",
                                [](RowValues& r) {
                                  done(r);
                                  r.timeUsed = QStringLiteral("0");
                                },
                                ""},
                      CheckCase{"TimeUsedOf999",
                                [](RowValues& r) {
                                  done(r);
                                  r.timeUsed = QStringLiteral("999");
                                },
                                ""},
                      CheckCase{"DoneWithoutResult",
                                [](RowValues& r) {
                                  done(r);
                                  r.result.clear();
                                },
                                "Text.110"},
                      CheckCase{"DoneWithoutTime",
                                [](RowValues& r) {
                                  done(r);
                                  r.timeUsed.clear();
                                },
                                "Text.111"},
                      CheckCase{"PlannedNeedsNoResultOrTime", [](RowValues& r) { r.user = 4; }, ""},
                      CheckCase{"PlannedWithATimeThatIsNoNumber",
                                [](RowValues& r) { r.timeUsed = QStringLiteral("abc"); }, "Text.44"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
