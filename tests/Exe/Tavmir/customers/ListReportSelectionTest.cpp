// The customer and contact list selections: the checks and the formula of each
// set of choices as tables, the developer's spool statements, and the capped
// retry of a report step.
#include "JetError.h"
#include "ListReportSelection.h"
#include "SessionFixture.h"
#include "modTavmirLog.h"

#include <QFile>
#include <functional>
#include <ostream>

namespace {

using namespace ListReportSelection;

// The creation-date condition that the default choices produce; passing rows append their own
// conditions to it, so each expected formula shows only what its change adds.
const QString kDefaultPeriod =
    QStringLiteral("{kunder.firma_oprettet}>=date(2024,2,15) and {kunder.firma_oprettet}<=date(2024,5,15)");

// The window's defaults for user 3 on 15 May 2024.
CustomerChoices customerDefaults() {
  CustomerChoices c;
  c.salesperson = 3;
  c.salespersonName = QStringLiteral("Lis Holm");
  c.from = QDate(2024, 2, 15);
  c.to = QDate(2024, 5, 15);
  return c;
}

// The activity period starts out equal to the creation period, which is why kLastActivity repeats
// the same bounds as kContactPeriod.
ContactChoices contactDefaults() {
  ContactChoices c;
  c.salesperson = 3;
  c.salespersonName = QStringLiteral("Lis Holm");
  c.from = QDate(2024, 2, 15);
  c.to = QDate(2024, 5, 15);
  c.activityFrom = QDate(2024, 2, 15);
  c.activityTo = QDate(2024, 5, 15);
  return c;
}

// One row of the customer table. `change` edits a fresh copy of the defaults. A non-empty
// `failure` means a check must refuse the choices with that key and focus field, and `report` and
// `formula` are then ignored. An empty `failure` means the checks pass and `report` and `formula`
// are compared.
struct CustomerCase {
  const char* name;
  std::function<void(CustomerChoices&)> change;
  QString failure;  // the message key of the failing check, or "" when it prints
  std::optional<Field> focus;
  int report = kCustomerListReport;
  QString formula;
};
// gtest finds this overload and prints a failing parameter by its row name instead of dumping the
// struct's bytes.
void PrintTo(const CustomerCase& c, std::ostream* os) { *os << c.name; }

class CustomerListTable : public ::testing::TestWithParam<CustomerCase> {};

TEST_P(CustomerListTable, ChecksAndFormula) {
  const CustomerCase& t = GetParam();
  CustomerChoices c = customerDefaults();
  // Each row changes its own copy of the defaults, so no row's change reaches another row.
  t.change(c);
  const auto failure = CheckCustomerChoices(c);
  // For a refused row the test returns after comparing key and field, so no report or formula is
  // built from choices the checks rejected. `*t.focus` is read only here, so every refusing row
  // must set `focus`.
  if (!t.failure.isEmpty()) {
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->textKey, t.failure);
    EXPECT_EQ(failure->field, *t.focus);
    return;
  }
  // gtest evaluates the streamed message only when the assertion fails, that is when a failure is
  // present, so `failure->` is never reached on an empty optional.
  ASSERT_FALSE(failure.has_value()) << failure->textKey.toStdString();
  // In these rows the report number is 5 only where `withContacts` is set, and 4 otherwise.
  EXPECT_EQ(CustomerReport(c), t.report);
  EXPECT_EQ(CustomerFormula(c), t.formula);
}

const CustomerCase kCustomerCases[] = {
    {"Defaults",
     [](CustomerChoices&) {},
     {},
     {},
     4,
     QStringLiteral("{kunder.firma_peger_til_sælger}=3 and ") + kDefaultPeriod},
    {"PeriodEndsBeforeItStarts",
     [](CustomerChoices& c) { c.to = QDate(2024, 2, 14); },
     QStringLiteral("Text.182"),
     Field::PeriodFrom,
     4,
     {}},
    {"OneDayPeriodPasses",
     [](CustomerChoices& c) { c.from = c.to; },
     {},
     {},
     4,
     QStringLiteral("{kunder.firma_peger_til_sælger}=3 and {kunder.firma_oprettet}>=date(2024,5,15) and "
                    "{kunder.firma_oprettet}<=date(2024,5,15)")},
    {"EmployeesTenToFive",
     [](CustomerChoices& c) {
       // An employee range from 10 down to 5 is refused with Text.183, and the focus goes to the
       // employees-from field.
       c.employeesFrom = QStringLiteral("10");
       c.employeesTo = QStringLiteral("5");
     },
     QStringLiteral("Text.183"),
     Field::EmployeesFrom,
     4,
     {}},
    {"EmployeesComparedAsNumbers",
     [](CustomerChoices& c) {
       // Compared as text, "9" would sort after "10" and be refused. The passing row shows the
       // check compares the values as numbers.
       c.employeesFrom = QStringLiteral("9");
       c.employeesTo = QStringLiteral("10");
     },
     {},
     {},
     4,
     QStringLiteral("{kunder.firma_peger_til_sælger}=3 and ") + kDefaultPeriod +
         QStringLiteral(" and {kunder.firma_antal_ansatte}>=9 and {kunder.firma_antal_ansatte}<=10")},
    {"PostalCodes9000To1000",
     [](CustomerChoices& c) {
       c.postalFrom = QStringLiteral("9000");
       c.postalTo = QStringLiteral("1000");
     },
     QStringLiteral("Text.184"),
     Field::PostalFrom,
     4,
     {}},
    {"PostalCodesAsNumbersInTheFormula",
     [](CustomerChoices& c) {
       // The formula wraps the postal code in Val(), so the bounds are numeric. 900 <= 1000 holds
       // here, although as text "900" sorts after "1000".
       c.postalFrom = QStringLiteral("900");
       c.postalTo = QStringLiteral("1000");
     },
     {},
     {},
     4,
     QStringLiteral("{kunder.firma_peger_til_sælger}=3 and ") + kDefaultPeriod +
         QStringLiteral(" and Val({kunder.firma_postnummer})>=900 and Val({kunder.firma_postnummer})<=1000")},
    {"OnlyTheChangedEndOfARange",
     [](CustomerChoices& c) { c.postalTo = QStringLiteral("8000"); },
     {},
     {},
     4,
     QStringLiteral("{kunder.firma_peger_til_sælger}=3 and ") + kDefaultPeriod +
         QStringLiteral(" and Val({kunder.firma_postnummer})<=8000")},
    {"PriorityM",
     [](CustomerChoices& c) { c.priority = QStringLiteral("M"); },
     QStringLiteral("text.158"),
     Field::Priority,
     4,
     {}},
    {"PriorityCWithAllPrioritiesUnticked",
     [](CustomerChoices& c) {
       // The priority adds a condition only while all priorities is unticked. The value is wrapped
       // in TrimLeft and quoted.
       c.priority = QStringLiteral("C");
       c.allPriorities = false;
     },
     {},
     {},
     4,
     QStringLiteral("{kunder.firma_peger_til_sælger}=3 and ") + kDefaultPeriod +
         QStringLiteral(" and {kunder.firma_prio}=TrimLeft(\"C\")")},
    {"PriorityIgnoredWhileAllPrioritiesTicked",
     [](CustomerChoices& c) { c.priority = QStringLiteral("C"); },
     {},
     {},
     4,
     QStringLiteral("{kunder.firma_peger_til_sælger}=3 and ") + kDefaultPeriod},
    {"EmptyDate", [](CustomerChoices& c) { c.to = QDate(); }, QStringLiteral("Text.181"), Field::PeriodFrom, 4, {}},
    {"TheFirstFailingCheckWins",
     [](CustomerChoices& c) {
       // The employees, priority and postal checks would all fail here. The expected key is the
       // employees one (Text.183), not text.158 or Text.184, so the employees check runs before
       // the priority and postal checks.
       c.priority = QStringLiteral("M");
       c.employeesFrom = QStringLiteral("10");
       c.employeesTo = QStringLiteral("5");
       c.postalFrom = QStringLiteral("9000");
       c.postalTo = QStringLiteral("1000");
     },
     QStringLiteral("Text.183"),
     Field::EmployeesFrom,
     4,
     {}},
    {"ChangedDate",
     [](CustomerChoices& c) { c.changed = true; },
     {},
     {},
     4,
     QStringLiteral("{kunder.firma_peger_til_sælger}=3 and {kunder.firma_ændret}>=date(2024,2,15) and "
                    "{kunder.firma_ændret}<=date(2024,5,15)")},
    {"CodesAndAQuotedGroup",
     [](CustomerChoices& c) {
       // Branch and category are matched by their numbers. The group is matched by its text with
       // IN, and each double quote inside that text is doubled.
       c.branch = {12, QStringLiteral("Trade")};
       c.category = {4, QStringLiteral("A customers")};
       c.group = {7, QStringLiteral("Big \"A\"")};
     },
     {},
     {},
     4,
     QStringLiteral("{kunder.firma_peger_til_sælger}=3 and ") + kDefaultPeriod +
         QStringLiteral(" and {kunder.firma_branche}=12 and {kunder.firma_kategori}=4 and \"Big \"\"A\"\"\" IN "
                        "{kunder.firma_gruppe}")},
    {"WithContactsNamesTheSalesperson",
     [](CustomerChoices& c) {
       // With contact persons the report is 5, and the salesperson is matched by name on the
       // contact table, with inner quotes doubled.
       c.withContacts = true;
       c.salespersonName = QStringLiteral("Jens \"JJ\" Berg");
     },
     {},
     {},
     5,
     QStringLiteral("{kontakt.kontakt_sælger}=\"Jens \"\"JJ\"\" Berg\" and ") + kDefaultPeriod},
    {"LevelRangeWithoutSalesperson",
     [](CustomerChoices& c) {
       // With no salesperson, the level's last two values become the lower and upper bounds (1 and
       // 3). The first value does not appear in the formula.
       c.salesperson = QVariant();
       c.level = {2, 1, 3};
     },
     {},
     {},
     4,
     QStringLiteral("{user.user_brugerniveau}>=1 and {user.user_brugerniveau}<=3 and ") + kDefaultPeriod},
    {"LevelRangeWithSalesperson",
     [](CustomerChoices& c) {
       // While a salesperson is chosen, the level adds nothing to the formula.
       c.level = {2, 1, 3};
     },
     {},
     {},
     4,
     QStringLiteral("{kunder.firma_peger_til_sælger}=3 and ") + kDefaultPeriod},
    {"NoSalespersonNoLevel", [](CustomerChoices& c) { c.salesperson = QVariant(); }, {}, {}, 4, kDefaultPeriod},
};
// The row name becomes the test name, so names must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CustomerListTable, ::testing::ValuesIn(kCustomerCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Contact rows carry no report number; only the checks and the formula are compared.
struct ContactCase {
  const char* name;
  std::function<void(ContactChoices&)> change;
  QString failure;
  std::optional<Field> focus;
  QString formula;
};
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

class ContactListTable : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ContactListTable, ChecksAndFormula) {
  const ContactCase& t = GetParam();
  ContactChoices c = contactDefaults();
  t.change(c);
  const auto failure = CheckContactChoices(c);
  if (!t.failure.isEmpty()) {
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->textKey, t.failure);
    EXPECT_EQ(failure->field, *t.focus);
    return;
  }
  ASSERT_FALSE(failure.has_value()) << failure->textKey.toStdString();
  EXPECT_EQ(ContactFormula(c), t.formula);
}

const QString kContactPeriod =
    QStringLiteral("{kontakt.kontakt_oprettet}>=date(2024,2,15) and {kontakt.kontakt_oprettet}<=date(2024,5,15)");
// Starts with " and " because it always follows the creation-period condition.
const QString kLastActivity =
    QStringLiteral(" and {kontakt.kontakt_last}>=date(2024,2,15) and {kontakt.kontakt_last}<=date(2024,5,15)");

const ContactCase kContactCases[] = {
    {"Defaults",
     [](ContactChoices&) {},
     {},
     {},
     QStringLiteral("{kontakt.Kontakt_Peger_til_sælger}=3 and ") + kContactPeriod + kLastActivity},
    {"BeforeVersion57ByName",
     [](ContactChoices& c) { c.salespersonByNumber = false; },
     {},
     {},
     QStringLiteral("{kontakt.kontakt_sælger}=\"Lis Holm\" and ") + kContactPeriod + kLastActivity},
    {"NoActivity",
     [](ContactChoices& c) {
       // With no activity, the activity dates are ignored and replaced by isnull tests on both the
       // last and the next activity.
       c.activity = Activity::None;
       c.activityFrom = c.activityTo = QDate(2001, 1, 1);
     },
     {},
     {},
     QStringLiteral("{kontakt.Kontakt_Peger_til_sælger}=3 and ") + kContactPeriod +
         QStringLiteral(" and isnull({kontakt.kontakt_last}) and isnull({kontakt.kontakt_next})")},
    {"NextActivityChanged",
     [](ContactChoices& c) {
       // Next switches the activity condition to kontakt_next, and `changed` switches the period
       // to the changed date.
       c.activity = Activity::Next;
       c.changed = true;
       c.activityTo = QDate(2024, 12, 31);
     },
     {},
     {},
     QStringLiteral("{kontakt.Kontakt_Peger_til_sælger}=3 and {kontakt.kontakt_ændret}>=date(2024,2,15) and "
                    "{kontakt.kontakt_ændret}<=date(2024,5,15) and {kontakt.kontakt_next}>=date(2024,2,15) and "
                    "{kontakt.kontakt_next}<=date(2024,12,31)")},
    {"MaterialAndResponsibilityTrimmedAndQuoted",
     [](ContactChoices& c) {
       // Surrounding spaces are trimmed before quoting, inner double quotes are doubled, and the
       // match uses a lowercase `in`.
       c.material = {2, QStringLiteral(" Brochure \"B\" ")};
       c.responsibility = {5, QStringLiteral("IT ")};
     },
     {},
     {},
     QStringLiteral("{kontakt.Kontakt_Peger_til_sælger}=3 and ") + kContactPeriod + kLastActivity +
         QStringLiteral(
             " and \"Brochure \"\"B\"\"\" in {kontakt.kontakt_materiale} and \"IT\" in {kontakt.kontakt_ansvar}")},
    {"LevelRangeWithoutSalesperson",
     [](ContactChoices& c) {
       // As for customers, only the level's last two values are used as bounds, here 0 and 2.
       c.salesperson = QVariant();
       c.level = {1, 0, 2};
     },
     {},
     {},
     QStringLiteral("{user.user_brugerniveau}>=0 and {user.user_brugerniveau}<=2 and ") + kContactPeriod +
         kLastActivity},
    {"PeriodEndsBeforeItStarts",
     [](ContactChoices& c) { c.from = QDate(2024, 6, 1); },
     QStringLiteral("Text.12"),
     Field::PeriodFrom,
     {}},
    {"ActivityEndsBeforeItStarts",
     [](ContactChoices& c) { c.activityTo = QDate(2024, 1, 1); },
     QStringLiteral("Text.12"),
     Field::ActivityFrom,
     {}},
    {"EmptyPeriod", [](ContactChoices& c) { c.from = QDate(); }, QStringLiteral("Text.181"), Field::PeriodFrom, {}},
    {"EmptyActivity",
     [](ContactChoices& c) { c.activityTo = QDate(); },
     QStringLiteral("Text.181"),
     Field::ActivityFrom,
     {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ContactListTable, ::testing::ValuesIn(kContactCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The spool statements carry the same conditions as the formulas, written as literals. Dates take
// the form #MM/DD/YYYY#, single quotes in a name are doubled, and the group is matched with LIKE.
TEST(ListReportSpool, StatementsCarryTheSameConditionsAsLiterals) {
  CustomerChoices c = customerDefaults();
  // The apostrophe shows the doubling of single quotes in the User_Navn literal.
  c.salespersonName = QStringLiteral("O'Brien");
  // The trailing * is written as [*] in the LIKE pattern, so it matches a literal asterisk and not
  // any text.
  c.group = {7, QStringLiteral("Big*")};
  c.postalFrom = QStringLiteral("900");
  c.priority = QStringLiteral("C");
  c.allPriorities = false;
  // The statement puts this character in front of the group column and on both sides of the group
  // name in the pattern. The name must therefore be bounded by it, and the prefix lets an entry at
  // the start of the column match as well.
  const QString sep(QChar(0x00CA));
  EXPECT_EQ(
      CustomerSpoolStatement(c),
      QStringLiteral("SELECT * FROM fsp_Spool_RKunder_UK WHERE User_Navn = 'O''Brien' AND kunder.firma_oprettet >= "
                     "#02/15/2024# AND kunder.firma_oprettet <= #05/15/2024# AND ('") +
          sep + QStringLiteral("' & Firma_gruppe) LIKE '*") + sep + QStringLiteral("Big[*]") + sep +
          QStringLiteral("*' AND Val(Firma_Postnummer) >= 900 AND Firma_prio = 'C'"));
  // With contact persons the table changes to fsp_Spool_Rkunder. With no salesperson the level
  // bounds replace the User_Navn condition.
  c.withContacts = true;
  c.salesperson = QVariant();
  c.level = {2, 1, 3};
  c.group = {};
  // A postal start of "0" adds no condition at all, as the expected statement shows. The emptied
  // group adds none either.
  c.postalFrom = QStringLiteral("0");
  c.allPriorities = true;
  EXPECT_EQ(
      CustomerSpoolStatement(c),
      QStringLiteral("SELECT * FROM fsp_Spool_Rkunder WHERE user_brugerniveau >= 1 AND user_brugerniveau <= 3 AND "
                     "kunder.firma_oprettet >= #02/15/2024# AND kunder.firma_oprettet <= #05/15/2024#"));
  // The filter map goes to the spool window alongside the statement. An empty User stands for all
  // salespersons, and KunKmedK is true here, where `withContacts` is set.
  const QVariantMap filter = CustomerSpoolFilter(c);
  EXPECT_EQ(filter.value(QStringLiteral("User")).toString(), QString()) << "all salespersons";
  EXPECT_TRUE(filter.value(QStringLiteral("KunKmedK")).toBool());
  EXPECT_EQ(filter.value(QStringLiteral("Date_To")).toDate(), QDate(2024, 5, 15));

  // Branch and category go in by number, and both employee bounds appear. Only the postal upper
  // bound appears, because the start is still "0".
  c.branch = {12, QStringLiteral("Trade")};
  c.category = {4, QStringLiteral("A")};
  c.employeesFrom = QStringLiteral("10");
  c.employeesTo = QStringLiteral("50");
  c.postalTo = QStringLiteral("8000");
  c.changed = true;
  EXPECT_EQ(
      CustomerSpoolStatement(c),
      QStringLiteral("SELECT * FROM fsp_Spool_Rkunder WHERE user_brugerniveau >= 1 AND user_brugerniveau <= 3 AND "
                     "kunder.firma_ændret >= #02/15/2024# AND kunder.firma_ændret <= #05/15/2024# AND "
                     "Firma_branche = 12 AND Firma_Kategori = 4 AND Firma_antal_ansatte >= 10 AND "
                     "Firma_antal_ansatte <= 50 AND Val(Firma_Postnummer) <= 8000"));
  // The filter carries the branch's text, while the statement carries its number.
  EXPECT_EQ(CustomerSpoolFilter(c).value(QStringLiteral("Branche")).toString(), QStringLiteral("Trade"));

  // With no salesperson and the default level, the contact statement has no user condition. Next
  // puts the activity bounds on kontakt_next, and the material is trimmed both in the LIKE pattern
  // and in the filter.
  ContactChoices k = contactDefaults();
  k.activity = Activity::Next;
  k.material = {2, QStringLiteral(" Brochure ")};
  k.salesperson = QVariant();
  EXPECT_EQ(
      ContactSpoolStatement(k),
      QStringLiteral("SELECT * FROM fsp_Spool_Kontakt WHERE kontakt_oprettet >= #02/15/2024# AND kontakt_oprettet "
                     "<= #05/15/2024# AND kontakt_next >= #02/15/2024# AND kontakt_next <= #05/15/2024# AND ('") +
          sep + QStringLiteral("' & kontakt.kontakt_materiale) LIKE '*") + sep + QStringLiteral("Brochure") + sep +
          QStringLiteral("*'"));
  EXPECT_EQ(ContactSpoolFilter(k).value(QStringLiteral("Materiale")).toString(), QStringLiteral("Brochure"));
  // With a salesperson set, the contact statement filters on User_Navn by name. No activity turns
  // into ISNULL tests on both columns.
  k = contactDefaults();
  k.activity = Activity::None;
  EXPECT_EQ(ContactSpoolStatement(k),
            QStringLiteral("SELECT * FROM fsp_Spool_Kontakt WHERE User_Navn = 'Lis Holm' AND kontakt_oprettet >= "
                           "#02/15/2024# AND kontakt_oprettet <= #05/15/2024# AND ISNULL(kontakt_last) AND "
                           "ISNULL(kontakt_next)"));
  EXPECT_TRUE(ContactSpoolFilter(k).value(QStringLiteral("NoActivity")).toBool());
}

// The retry after a write conflict ends after three attempts and is logged.
class ListReportStep : public SessionFixture {};

// RunStep returns false once the step has thrown RecordChanged on three attempts. The log then
// holds a line of the form "error number: message i step name".
TEST_F(ListReportStep, AWriteConflictIsTriedAgainAtMostThreeTimes) {
  int calls = 0;
  EXPECT_FALSE(RunStep(
      [&] {
        ++calls;
        throw Jet::JetError(Jet::Err::RecordChanged, QStringLiteral("changed by another user"));
      },
      QStringLiteral("rkontakt.command3d1.click")));
  EXPECT_EQ(calls, 3);
  const QString log = QString::fromUtf8(readFile(modTavmirLog::ProgramLogFile()));
  EXPECT_TRUE(log.contains(QStringLiteral("3197: changed by another user i rkontakt.command3d1.click")))
      << log.toStdString();

  // The conflict clears on the second attempt, so RunStep returns true after exactly two calls.
  calls = 0;
  EXPECT_TRUE(RunStep(
      [&] {
        if (++calls < 2) throw Jet::JetError(Jet::Err::RecordChanged, QStringLiteral("changed"));
      },
      QStringLiteral("x")));
  EXPECT_EQ(calls, 2) << "a conflict that clears runs the step once more only";

  // A JetError with a number other than RecordChanged ends the step after one call, with false.
  calls = 0;
  EXPECT_FALSE(RunStep(
      [&] {
        ++calls;
        throw Jet::JetError(3022, QStringLiteral("duplicate"));
      },
      QStringLiteral("x")));
  EXPECT_EQ(calls, 1) << "other errors are not tried again";
}

}  // namespace
