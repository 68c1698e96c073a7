// The offer search's rules without its window: the checks, the search's
// conditions (and the offers they find), the reports' selection formula and
// spool queries, the follow-up report's criteria row, and the journal's
// statements and totals in a chosen currency.
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetSqlTranslator.h"
#include "OfferJournal.h"
#include "OfferSearch.h"
#include "TestRows.h"
#include "WindowFixture.h"

#include <sqlite3.h>

#include <functional>

namespace {

using OfferSearch::Criteria;
using OfferSearch::Field;

// A fixed today keeps the closing creation date and the journal's open-or-closed split the same on
// every run; the expected statements write it as a month/day/year literal.
const QDate kToday(2026, 12, 13);

// Both creation bounds are filled because the checks refuse a search missing either one, so every
// test begins from criteria that pass.
Criteria defaults() {
  Criteria c;
  c.createdFrom = QDate(1990, 1, 1);
  c.createdTo = kToday;
  return c;
}

// Each test adds one status with code 10 and one customer numbered K-7 to the fixture's database;
// the status-range and customer-number cases rely on these rows.
class OfferSearchTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    exec(QStringLiteral("INSERT INTO tstatus (t_status_kode, t_status_tekst) VALUES (10, 'Sent')"));
    // The generated key is read back with MAX, and addOffer files every offer under this status
    // number until a test changes it.
    status = count(QStringLiteral("SELECT MAX(t_status_nummer) FROM tstatus"));
    exec(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, Firma_Kundenummer) VALUES ('Havblik ApS', 'K-7')"));
    customer = count(QStringLiteral("SELECT MAX(Firma_Nummer) FROM Kunder"));
  }

  // Each offer gets the next number (N1, N2 and so on), so numbers never clash within a test; an
  // empty closed value leaves the offer open.
  int addOffer(const QString& name, const QDate& created = QDate(2026, 6, 1), const QVariant& closed = QVariant(),
               int followUp = 0) {
    return Rows::Offer(customer)
        .number(QStringLiteral("N%1").arg(++offers))
        .name(name)
        .status(status)
        .created(created)
        .closed(closed)
        .followedUpBy(followUp)
        .add();
  }
  // The texts go into the statement unquoted, so a caller may pass NULL or a #month/day/year#
  // literal. The amount fills both Amount and Calc_Amount, which is why the weighted totals below
  // equal the plain ones.
  void addLine(int offer, const QString& amount, const QString& rate, const QString& item = QStringLiteral("A-100"),
               const QString& orderDate = QStringLiteral("NULL")) {
    exec(QStringLiteral("INSERT INTO Offer_Lines (Offer_no, Item_no, Amount, Calc_Amount, CurrencyRate, Order_Date) "
                        "VALUES (%1, '%2', %3, %3, %4, %5)")
             .arg(offer)
             .arg(item, amount, rate, orderDate));
  }
  // The names of the offers the journal lists for a search.
  static QStringList found(const OfferSearch::Request& r, int offerType = 2) {
    OfferJournal::State s;
    s.mode = 1;
    s.whereOffer = r.whereOffer;
    s.whereOfferline = r.whereOfferline;
    s.whereEndDate = r.whereEndDate;
    s.offerType = offerType;
    s.today = kToday;
    QStringList names;
    const auto rs = database().OpenRecordset(OfferJournal::GridSql(s, QStringLiteral("t_navn")));
    for (; !rs->EOF(); rs->MoveNext()) names << rs->Fields(QStringLiteral("t_navn")).Value().toString();
    return names;
  }

  // status and customer hold the keys found in SetUp; offers counts the offers added so far and
  // gives the next number.
  int status = 0, customer = 0, offers = 0;
};

// ---- the checks ------------------------------------------------------------------------------

struct CheckCase {
  const char* name;
  std::function<void(Criteria&)> change;
  const char* textKey;  // "" the search may run
  // The field the failure names; it is not checked when the search may run.
  Field field;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class OfferSearchChecks : public OfferSearchTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(OfferSearchChecks, RefuseWithTheirTextAndField) {
  Criteria c = defaults();
  GetParam().change(c);
  const auto failure = OfferSearch::Validate(c);
  if (QString::fromUtf8(GetParam().textKey).isEmpty()) {
    // gtest evaluates the streamed text only when the assertion fails, that is only when a failure
    // exists, so the dereference never meets an empty result.
    EXPECT_FALSE(failure) << failure->textKey.toStdString();
    return;
  }
  // Stops the case here, so an unexpected pass does not dereference an empty failure.
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->textKey, QString::fromUtf8(GetParam().textKey));
  EXPECT_EQ(failure->field, GetParam().field);
}

// A lone end date names the other end's field, a backwards range names its from field, and equal
// ends pass; the optional date pairs are never compared. A probability needs an operator followed
// by only a number, with spaces around it allowed, so ">1 OR 1=1" fails just like ">abc". The
// customer number is checked against the customers table, where only K-7 exists.
INSTANTIATE_TEST_SUITE_P(
    Table, OfferSearchChecks,
    ::testing::Values(
        CheckCase{"Defaults", [](Criteria&) {}, "", Field::CreatedFrom},
        CheckCase{"NoCreatedFrom", [](Criteria& c) { c.createdFrom = {}; }, "Text.357", Field::CreatedFrom},
        CheckCase{"NoCreatedTo", [](Criteria& c) { c.createdTo = {}; }, "Text.357", Field::CreatedTo},
        CheckCase{"EndFromAlone", [](Criteria& c) { c.endFrom = kToday; }, "Text.181", Field::EndTo},
        CheckCase{"EndToAlone", [](Criteria& c) { c.endTo = kToday; }, "Text.181", Field::EndFrom},
        CheckCase{"CreatedBackwards", [](Criteria& c) { c.createdTo = QDate(1989, 12, 31); }, "Text.182",
                  Field::CreatedFrom},
        CheckCase{"OrderBackwards",
                  [](Criteria& c) {
                    c.orderFrom = kToday;
                    c.orderTo = kToday.addDays(-1);
                  },
                  "Text.182", Field::OrderFrom},
        CheckCase{"DeliveryBackwards",
                  [](Criteria& c) {
                    c.deliveryFrom = kToday;
                    c.deliveryTo = kToday.addDays(-1);
                  },
                  "Text.182", Field::DeliveryFrom},
        CheckCase{"EndEqual",
                  [](Criteria& c) {
                    c.endFrom = kToday;
                    c.endTo = kToday;
                  },
                  "", Field::EndFrom},
        CheckCase{"OptionalDatesNotCompared",
                  [](Criteria& c) {
                    c.optionalFrom[0] = kToday;
                    c.optionalTo[0] = kToday.addDays(-5);
                  },
                  "", Field::EndFrom},
        CheckCase{"DigitsWithoutOperator", [](Criteria& c) { c.probability = QStringLiteral("50"); }, "Text.NoOperator",
                  Field::Probability},
        CheckCase{"OperatorWithoutNumber", [](Criteria& c) { c.probability = QStringLiteral(">abc"); },
                  "OfferSearch.NoNumber", Field::Probability},
        CheckCase{"OperatorAndSqlAfter", [](Criteria& c) { c.probability = QStringLiteral(">1 OR 1=1"); },
                  "OfferSearch.NoNumber", Field::Probability},
        CheckCase{"AtMost", [](Criteria& c) { c.probability = QStringLiteral("<=20"); }, "", Field::Probability},
        CheckCase{"Equal", [](Criteria& c) { c.probability = QStringLiteral(" =100 "); }, "", Field::Probability},
        CheckCase{"UnknownCustomerNumber", [](Criteria& c) { c.customerNo = QStringLiteral("K-404"); }, "Text.112",
                  Field::CustomerNo},
        CheckCase{"KnownCustomerNumber", [](Criteria& c) { c.customerNo = QStringLiteral("K-7"); }, "",
                  Field::CustomerNo}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the search's conditions ------------------------------------------------------------------

struct SqlCase {
  const char* name;
  std::function<void(Criteria&)> change;
  const char* fragment;  // the fragment before the closing creation date
  // The whole offer-line condition, empty when no line criterion is set.
  const char* lines;
};
void PrintTo(const SqlCase& c, std::ostream* os) { *os << c.name; }

class CreateSqlCases : public OfferSearchTest, public ::testing::WithParamInterface<SqlCase> {};

TEST_P(CreateSqlCases, AddTheirFragmentInsideTheCreationRange) {
  Criteria c = defaults();
  // Group 0 adds no condition, so only the OfferGroup case produces one.
  c.offerGroup = 0;
  GetParam().change(c);
  const OfferSearch::Request r = OfferSearch::CreateSQL(c);
  // The creation range always opens and closes the offer condition, with dates as #month/day/year#
  // literals and a trailing space after the closing brackets.
  EXPECT_EQ(r.whereOffer, QStringLiteral("((t_oprettelsesdato>=#01/01/1990#) AND ") +
                              QString::fromUtf8(GetParam().fragment) +
                              QStringLiteral("(t_oprettelsesdato<=#12/13/2026#)) "));
  EXPECT_EQ(r.whereOfferline, QString::fromUtf8(GetParam().lines));
  // Every statement the search makes is one the engine runs.
  EXPECT_NO_THROW(found(r));
}

// Names are trimmed, single quotes are doubled and wildcards are kept for like. Trade and target
// group share one subquery joined with AND. The status range compares the status code, not the
// status record number. Item and order date go only to the line condition, date first. Each
// optional array index maps to its own column, as selects[1] to t_select2 and users[2] to t_user3,
// while the optional date indexes name other columns. With optionalFields off, none of them
// counts.
INSTANTIATE_TEST_SUITE_P(
    Table, CreateSqlCases,
    ::testing::Values(
        SqlCase{"Defaults", [](Criteria&) {}, "", ""},
        SqlCase{"NameQuoted", [](Criteria& c) { c.name = QStringLiteral(" O'Brien* "); },
                "(t_navn like 'O''Brien*') AND ", ""},
        SqlCase{"Probability", [](Criteria& c) { c.probability = QStringLiteral(">50"); }, "(t_sandsynlighed>50) AND ",
                ""},
        SqlCase{"Trade", [](Criteria& c) { c.trade = 4; },
                "(t_peger_til_kunde in (select firma_nummer from kunder where firma_branche=4)) AND ", ""},
        SqlCase{"TargetGroup", [](Criteria& c) { c.targetGroup = 5; },
                "(t_peger_til_kunde in (select firma_nummer from kunder where firma_kategori=5)) AND ", ""},
        SqlCase{"TradeAndTargetGroup",
                [](Criteria& c) {
                  c.trade = 4;
                  c.targetGroup = 5;
                },
                "(t_peger_til_kunde in (select firma_nummer from kunder where firma_branche=4 AND firma_kategori=5)) "
                "AND ",
                ""},
        SqlCase{"OfferGroup", [](Criteria& c) { c.offerGroup = 3; }, "(t_gruppe=3) AND ", ""},
        SqlCase{"StatusRangeByCode",
                [](Criteria& c) {
                  c.statusFrom = 10;
                  c.statusTo = 20;
                },
                "(tstatus.t_status_kode>=10) AND (tstatus.t_status_kode<=20) AND ", ""},
        SqlCase{"ItemAndOrderDate",
                [](Criteria& c) {
                  c.item = QStringLiteral("A-100");
                  c.orderFrom = QDate(2026, 3, 1);
                },
                "", "(offer_lines.order_date>=#03/01/2026#) AND (offer_lines.item_no='A-100')"},
        SqlCase{"Partner", [](Criteria& c) { c.partner = 9; },
                "(Tilbud.t_recordnummer IN (SELECT Customer_Offer_link.Offer_no FROM Customer_Offer_link WHERE "
                "customer_no=9)) AND ",
                ""},
        SqlCase{"OptionalFields",
                [](Criteria& c) {
                  c.number = QStringLiteral("R*");
                  c.selects[1] = 2;
                  c.users[2] = 7;
                  c.optionalFrom[2] = QDate(2026, 1, 2);
                  c.optionalTo[3] = QDate(2026, 2, 3);
                },
                "(t_number like 'R*') AND (t_select2=2) AND (t_user3=7) AND (t_afsluttet_dato>=#01/02/2026#) AND "
                "(t_tilbudsfrist<=#02/03/2026#) AND ",
                ""},
        SqlCase{"NoOptionalFieldsBefore63",
                [](Criteria& c) {
                  c.optionalFields = false;
                  c.number = QStringLiteral("R*");
                  c.selects[0] = 2;
                  c.users[0] = 7;
                  c.optionalFrom[0] = QDate(2026, 1, 2);
                },
                "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

// Without end dates the end-date part is empty and the follow-up user is 0. The end range goes to
// its own part: a single bound ends in a space, and two bounds are joined by AND without one.
TEST_F(OfferSearchTest, DefaultsGiveNoOtherPartsAndEveryFollowUpUser) {
  const OfferSearch::Request r = OfferSearch::CreateSQL(defaults());
  EXPECT_EQ(r.whereEndDate, QString());
  EXPECT_EQ(r.followUpUser, 0);
  Criteria c = defaults();
  c.followUpBy = 6;
  c.endFrom = QDate(2026, 1, 1);
  EXPECT_EQ(OfferSearch::CreateSQL(c).followUpUser, 6);
  EXPECT_EQ(OfferSearch::CreateSQL(c).whereEndDate, QStringLiteral("(t_afsluttet>=#01/01/2026#) "));
  c.endTo = QDate(2026, 2, 1);
  EXPECT_EQ(OfferSearch::CreateSQL(c).whereEndDate,
            QStringLiteral("(t_afsluttet>=#01/01/2026#) AND (t_afsluttet<=#02/01/2026#)"));
}

// A known number becomes a condition on the customer's record number. The text carrying quotes and
// an OR clause is looked up as one whole value, matches no customer and sets unknownCustomer.
TEST_F(OfferSearchTest, CustomerNumberBecomesTheCustomerOrStopsTheSearch) {
  Criteria c = defaults();
  c.customerNo = QStringLiteral("K-7");
  const OfferSearch::Request r = OfferSearch::CreateSQL(c);
  EXPECT_FALSE(r.unknownCustomer);
  EXPECT_TRUE(r.whereOffer.contains(QStringLiteral("(t_peger_til_kunde=%1) AND ").arg(customer)))
      << r.whereOffer.toStdString();
  c.customerNo = QStringLiteral("K-404' OR '1'='1");
  EXPECT_TRUE(OfferSearch::CreateSQL(c).unknownCustomer);
}

// Only names beginning with O'Brien match: the doubled quote matches the quote itself and the star
// any rest, so "OBrien floor" and "Brien O'" fall out.
TEST_F(OfferSearchTest, QuotedNameFindsExactlyItsOffers) {
  addOffer(QStringLiteral("O'Brien roof"));
  addOffer(QStringLiteral("O'Brien walls"));
  addOffer(QStringLiteral("OBrien floor"));
  addOffer(QStringLiteral("Brien O'"));
  Criteria c = defaults();
  c.name = QStringLiteral("O'Brien*");
  EXPECT_EQ(found(OfferSearch::CreateSQL(c)), (QStringList{"O'Brien roof", "O'Brien walls"}));
}

// Both line conditions sit in one clause, so a single line must meet them together. The split
// offer has A-100 only on the line dated before the start, and the later date only on B-200, so
// adding the start drops it. The offer with no lines drops out as soon as any line criterion is
// set.
TEST_F(OfferSearchTest, LineConditionsMustAllHoldForOneLine) {
  const int both = addOffer(QStringLiteral("Both on one line"));
  addLine(both, QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("A-100"), QStringLiteral("#03/05/2026#"));
  const int split = addOffer(QStringLiteral("Split over two lines"));
  addLine(split, QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("A-100"), QStringLiteral("#01/05/2026#"));
  addLine(split, QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("B-200"), QStringLiteral("#03/05/2026#"));
  addOffer(QStringLiteral("No lines"));
  Criteria c = defaults();
  c.item = QStringLiteral("A-100");
  EXPECT_EQ(found(OfferSearch::CreateSQL(c)), (QStringList{"Both on one line", "Split over two lines"}));
  c.orderFrom = QDate(2026, 3, 1);
  EXPECT_EQ(found(OfferSearch::CreateSQL(c)), QStringList{"Both on one line"});
}

// ---- the reports -------------------------------------------------------------------------------

struct FormulaCase {
  const char* name;
  std::function<void(Criteria&)> change;
  const char* fragment;  // between the creation-date start and its end
};
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

class FormulaCases : public OfferSearchTest, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(FormulaCases, AddTheirPart) {
  Criteria c = defaults();
  GetParam().change(c);
  // The formula is optional, empty for an unknown customer, so the test asserts one exists before
  // reading it.
  const auto f = OfferSearch::ReportFormula(c);
  ASSERT_TRUE(f);
  EXPECT_EQ(*f, QStringLiteral("(({tilbud.t_oprettelsesdato}>=date(1990,1,1)) AND ") +
                    QString::fromUtf8(GetParam().fragment) +
                    QStringLiteral("({tilbud.t_oprettelsesdato}<=date(2026,12,13)))"));
}

// With no end dates the formula keeps only open offers through isnull, which the search's
// conditions do not do. The offer number is compared exactly, not with like. Inside the formula's
// double-quoted strings a double quote is doubled, while the item keeps single quotes doubled.
// Spaces in the probability are dropped. Trade and the optional fields add nothing to the formula.
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaCases,
    ::testing::Values(
        FormulaCase{"Defaults", [](Criteria&) {}, "(isnull({tilbud.t_afsluttet})) AND "},
        FormulaCase{"EndFromAlone", [](Criteria& c) { c.endFrom = QDate(2026, 2, 3); },
                    "({tilbud.t_afsluttet}>=date(2026,2,3)) AND "},
        FormulaCase{"EndRange",
                    [](Criteria& c) {
                      c.endFrom = QDate(2026, 2, 3);
                      c.endTo = QDate(2026, 11, 30);
                    },
                    "({tilbud.t_afsluttet}>=date(2026,2,3)) AND ({tilbud.t_afsluttet}<=date(2026,11,30)) AND "},
        FormulaCase{"OfferNumberIsExact", [](Criteria& c) { c.offerNo = QStringLiteral("KQ0000001"); },
                    "(isnull({tilbud.t_afsluttet})) AND ({tilbud.t_tilbudsnummer}=\"KQ0000001\") AND "},
        FormulaCase{"QuoteInNameStaysOneString", [](Criteria& c) { c.name = QStringLiteral("The \"big\" one*"); },
                    "(isnull({tilbud.t_afsluttet})) AND ({tilbud.t_navn} like \"The \"\"big\"\" one*\") AND "},
        FormulaCase{"ItemQuoted", [](Criteria& c) { c.item = QStringLiteral("O'1"); },
                    "(isnull({tilbud.t_afsluttet})) AND ({offer_lines.item_no}='O''1') AND "},
        FormulaCase{"Probability", [](Criteria& c) { c.probability = QStringLiteral(">= 50"); },
                    "(isnull({tilbud.t_afsluttet})) AND ({tilbud.t_sandsynlighed}>=50) AND "},
        FormulaCase{"OfferGroup", [](Criteria& c) { c.offerGroup = 3; },
                    "(isnull({tilbud.t_afsluttet})) AND ({tilbud.t_gruppe}=3) AND "},
        FormulaCase{"TradeAndOptionalLeftOut",
                    [](Criteria& c) {
                      c.trade = 4;
                      c.number = QStringLiteral("R*");
                      c.users[0] = 3;
                    },
                    "(isnull({tilbud.t_afsluttet})) AND "}),
    [](const auto& p) { return std::string(p.param.name); });

// An unknown customer number gives neither a formula nor a spool query, so no report is built on
// it; the known number adds a condition on the customer's record number.
TEST_F(OfferSearchTest, UnknownCustomerNumberGivesNoFormulaNorSpoolQuery) {
  Criteria c = defaults();
  c.customerNo = QStringLiteral("K-404");
  EXPECT_FALSE(OfferSearch::ReportFormula(c));
  EXPECT_FALSE(OfferSearch::FollowupSpoolQuery(c, kToday));
  EXPECT_FALSE(OfferSearch::StatisticsSpoolQuery(c, kToday));
  c.customerNo = QStringLiteral("K-7");
  EXPECT_TRUE(
      OfferSearch::ReportFormula(c)->contains(QStringLiteral("({tilbud.t_peger_til_kunde}=%1) AND ").arg(customer)));
}

// The probability goes in as operator and number, and the partner as a plain number. With the
// default offer type the statistics query keeps offers that are open or end after today. Offer
// type 1 makes the follow-up query end with offers closed by today, and an end-date start then
// comes last.
TEST_F(OfferSearchTest, SpoolQueriesTakeProbabilityAndPartnerAsNumbers) {
  Criteria c = defaults();
  c.probability = QStringLiteral(">50");
  c.partner = 12;
  EXPECT_EQ(*OfferSearch::StatisticsSpoolQuery(c, kToday),
            QStringLiteral("SELECT * FROM fsp_Spool_TilStat WHERE t_oprettelsesdato >= #01/01/1990# AND "
                           "t_oprettelsesdato <= #12/13/2026# AND ((Tilbud.t_afsluttet Is Null) OR "
                           "(Tilbud.t_afsluttet >#12/13/2026#))  AND t_sandsynlighed>50 AND customer_no = 12"));
  c.offerType = 1;
  EXPECT_TRUE(OfferSearch::FollowupSpoolQuery(c, kToday)->endsWith(
      QStringLiteral("(t_oprettelsesdato<=#12/13/2026#))  AND ((NOT Tilbud.t_afsluttet Is Null) "
                     "AND (Tilbud.t_afsluttet <=#12/13/2026#)) ")));
  c.endFrom = QDate(2026, 1, 1);
  EXPECT_TRUE(
      OfferSearch::FollowupSpoolQuery(c, kToday)->endsWith(QStringLiteral(" AND (t_afsluttet>=#01/01/2026#) ")));
}

// The picker texts come in the order created by, followed up by, customer name, district and
// contact person, with the user passed separately. The first picker text and the customer number
// are stored trimmed. An empty status is stored as an empty string, and the table holds one row
// afterwards.
TEST_F(OfferSearchTest, ReportCriteriaRowHoldsThePickersTexts) {
  Criteria c = defaults();
  c.offerNo = QStringLiteral("KQ1");
  c.customerNo = QStringLiteral(" K-7 ");
  c.orderFrom = QDate(2026, 3, 1);
  OfferSearch::WriteReportCriteria(c,
                                   {QStringLiteral(" Anna "), QStringLiteral("Bo"), QStringLiteral("Havblik ApS"),
                                    QStringLiteral("North"), QStringLiteral("Eva")},
                                   QStringLiteral("Kim"));
  // The criteria row is read from the merge database, not the working one.
  Jet::Database& merge = *DatabaseContext::instance().MergeDatabase();
  const auto rs = merge.OpenRecordset(QStringLiteral("SELECT * FROM tsystem"));
  auto col = [&](const char* name) { return rs->Fields(QString::fromUtf8(name)).Value(); };
  EXPECT_EQ(col("tu_opret_fra").toDate(), QDate(1990, 1, 1));
  EXPECT_EQ(col("tu_afslut_fra").toDate(), QDate(2026, 3, 1));
  EXPECT_TRUE(col("tu_tilbud_fra").isNull());
  EXPECT_EQ(col("tu_tilbudsnummer"), QVariant(QStringLiteral("KQ1")));
  EXPECT_EQ(col("tu_oprettet_af"), QVariant(QStringLiteral("Anna")));
  EXPECT_EQ(col("tu_følges_op_af"), QVariant(QStringLiteral("Bo")));
  EXPECT_EQ(col("tu_kundenummer"), QVariant(QStringLiteral("K-7")));
  EXPECT_EQ(col("tu_kundenavn"), QVariant(QStringLiteral("Havblik ApS")));
  EXPECT_EQ(col("tu_distrikt"), QVariant(QStringLiteral("North")));
  EXPECT_EQ(col("tu_kontaktperson"), QVariant(QStringLiteral("Eva")));
  EXPECT_EQ(col("tu_status"), QVariant(QString("")));
  EXPECT_EQ(col("tu_bruger"), QVariant(QStringLiteral("Kim")));
  EXPECT_EQ(merge.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM tsystem"))->Fields(0).Value().toInt(), 1);
}

// ---- the journal ---------------------------------------------------------------------------------

TEST_F(OfferSearchTest, JournalListsTheFollowUpUsersOpenOffers) {
  addOffer(QStringLiteral("Mine open"), QDate(2026, 6, 1), QVariant(), 5);
  addOffer(QStringLiteral("Mine ends tomorrow"), QDate(2026, 6, 2), QDate(2026, 12, 14), 5);
  addOffer(QStringLiteral("Mine closed today"), QDate(2026, 6, 3), QDate(2026, 12, 13), 5);
  addOffer(QStringLiteral("Other open"), QDate(2026, 6, 4), QVariant(), 6);
  auto list = [](OfferJournal::State s) {
    s.today = kToday;
    QStringList names;
    const auto rs = database().OpenRecordset(OfferJournal::GridSql(s, QStringLiteral("tilbud.t_oprettelsesdato desc")));
    for (; !rs->EOF(); rs->MoveNext()) names << rs->Fields(QStringLiteral("t_navn")).Value().toString();
    return names;
  };
  OfferJournal::State s;
  s.followUpUser = 5;
  EXPECT_EQ(list(s), (QStringList{"Mine ends tomorrow", "Mine open"}));
  s.offerType = 1;
  EXPECT_EQ(list(s), QStringList{"Mine closed today"});
  s.offerType = 2;
  s.followUpUser = 0;
  EXPECT_EQ(list(s).size(), 4);
  // A search's end-date range replaces the offer type.
  s.mode = 1;
  s.offerType = 0;
  s.whereEndDate = QStringLiteral("(t_afsluttet>=#12/13/2026#) ");
  // An open offer has no end date to compare, so only the two offers ending from today on are
  // listed.
  EXPECT_EQ(list(s), (QStringList{"Mine closed today", "Mine ends tomorrow"}));
}

struct TotalsCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> lines;  // Amount, CurrencyRate
  // The rate of the currency the totals are given in; 100 is the standard.
  double chosenRate;
  const char* total;
};
void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }

class JournalTotals : public OfferSearchTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(JournalTotals, SumExactlyInTheChosenCurrency) {
  const int offer = addOffer(QStringLiteral("Lines"));
  addOffer(QStringLiteral("No lines"));
  for (const auto& [amount, rate] : GetParam().lines) addLine(offer, QLatin1String(amount), QLatin1String(rate));
  OfferJournal::State s;
  s.today = kToday;
  // Compute gets 100 as the standard rate and the case's chosen rate.
  const OfferJournal::Totals t = OfferJournal::Compute(s, true, 100, GetParam().chosenRate);
  // The count is of offers listed, so the offer without lines is counted too.
  EXPECT_EQ(t.count, 2);
  EXPECT_EQ(t.total.toString(), QString::fromUtf8(GetParam().total));
  EXPECT_EQ(t.weighted.toString(), QString::fromUtf8(GetParam().total));
}

// At chosen rate 50, 100 at rate 100 and 100 at rate 50 make 150 in the standard currency, and 150
// x 100 / 50 = 300. 16777217 lies beyond what a single-precision float holds exactly. An empty
// rate counts as 100, so 12.34 + 0.01 = 12.35. And 0.1 + 0.2 gives exactly 0.3.
INSTANTIATE_TEST_SUITE_P(
    Table, JournalTotals,
    ::testing::Values(TotalsCase{"RateFifty", {{"100", "100"}, {"100", "50"}}, 50, "300"},
                      TotalsCase{"BeyondSinglePrecision", {{"16777216", "100"}, {"1", "100"}}, 100, "16777217"},
                      TotalsCase{"EmptyRateCountsHundred", {{"12.34", "NULL"}, {"0.01", "100"}}, 100, "12.35"},
                      TotalsCase{"Cents", {{"0.1", "100"}, {"0.2", "100"}}, 100, "0.3"}),
    [](const auto& p) { return std::string(p.param.name); });

// With the search's line condition only the A-100 line counts: one offer and a total of 100 rather
// than 107, whichever value the second argument has.
TEST_F(OfferSearchTest, TotalsCountOnlyTheMatchingLinesOfASearch) {
  const int offer = addOffer(QStringLiteral("Mixed"));
  addLine(offer, QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("A-100"));
  addLine(offer, QStringLiteral("7"), QStringLiteral("100"), QStringLiteral("B-200"));
  Criteria c = defaults();
  c.item = QStringLiteral("A-100");
  const OfferSearch::Request r = OfferSearch::CreateSQL(c);
  OfferJournal::State s;
  s.mode = 1;
  s.whereOffer = r.whereOffer;
  s.whereOfferline = r.whereOfferline;
  s.offerType = 2;
  s.today = kToday;
  const auto t = OfferJournal::Compute(s, true, 100, 100);
  EXPECT_EQ(t.count, 1);
  EXPECT_EQ(t.total.toString(), QStringLiteral("100"));
  EXPECT_EQ(OfferJournal::Compute(s, false, 100, 100).total.toString(), QStringLiteral("100"));
}

// The totals take the lines of the offers the grid lists and no others: not those
// of offers the user, the offer type or a search's status range leaves out, nor
// of an offer whose status is missing (the grid's join drops it), nor a line
// without its offer.
TEST_F(OfferSearchTest, TotalsTakeTheLinesOfTheListedOffersOnly) {
  // The amounts are chosen so each left-out line shows in the sum: 100; 7 at rate 50, which is
  // 3.5; 20 with no rate, counting as 100; and 3000 and 5000, which must never appear.
  addLine(addOffer(QStringLiteral("Mine open"), QDate(2026, 6, 1), QVariant(), 5), QStringLiteral("100"),
          QStringLiteral("100"));
  addLine(addOffer(QStringLiteral("Mine closed"), QDate(2026, 6, 2), QDate(2026, 12, 12), 5), QStringLiteral("7"),
          QStringLiteral("50"));
  addLine(addOffer(QStringLiteral("Other open"), QDate(2026, 6, 3), QVariant(), 6), QStringLiteral("20"),
          QStringLiteral("NULL"));
  // Every offer added after this takes this status number.
  status = 999;  // no such status
  addLine(addOffer(QStringLiteral("Mine without status"), QDate(2026, 6, 4), QVariant(), 5), QStringLiteral("3000"),
          QStringLiteral("100"));
  // No offer row has number 9999.
  addLine(9999, QStringLiteral("5000"), QStringLiteral("100"));
  // Offer type 2 lets the closed offer count, and under mode 1 the status range reaches the totals
  // through the search's offer condition.
  auto search = [](int statusFrom, int statusTo) {
    Criteria c = defaults();
    c.statusFrom = statusFrom;
    c.statusTo = statusTo;
    const OfferSearch::Request r = OfferSearch::CreateSQL(c);
    OfferJournal::State s;
    s.mode = 1;
    s.whereOffer = r.whereOffer;
    s.offerType = 2;
    return s;
  };
  struct Case {
    const char* name;
    OfferJournal::State state;
    int count;
    const char* total;
  };
  OfferJournal::State mineOpen;
  mineOpen.followUpUser = 5;
  // Copied so it differs from mineOpen only in its offer type.
  OfferJournal::State mineAll = mineOpen;
  mineAll.offerType = 2;
  OfferJournal::State everyones;
  everyones.offerType = 2;
  // Traced: 100; then 100 + 3.5 = 103.5; then 103.5 + 20 = 123.5. The status range 10 to 20 holds
  // the fixture's code 10 and keeps all three offers, while 20 to 30 keeps none.
  const Case cases[] = {
      {"the user's open offers", mineOpen, 1, "100"},
      {"the user's offers", mineAll, 2, "103.5"},
      {"every user's offers", everyones, 3, "123.5"},
      {"a search of the offers' status", search(10, 20), 3, "123.5"},
      {"a search of another status", search(20, 30), 0, "0"},
  };
  // Each case is copied so today can be set on it.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    c.state.today = kToday;
    const OfferJournal::Totals t = OfferJournal::Compute(c.state, true, 100, 100);
    EXPECT_EQ(t.count, c.count);
    EXPECT_EQ(t.total.toString(), QString::fromUtf8(c.total));
    EXPECT_EQ(t.weighted.toString(), QString::fromUtf8(c.total));
  }
}

// The totals of every offer group all the lines by rate: the lines' rate index
// gives them in that order with the amounts, so SQLite sorts none of them. The
// totals of one user's offers start from the user's offers instead.
TEST_F(OfferSearchTest, TotalsReadTheLinesInRateOrderWithoutSortingThem) {
  auto plan = [](const OfferJournal::State& s) {
    // The Jet totals statement is translated to SQLite first, since the plan comes from the
    // statement SQLite actually runs.
    const QByteArray sql = "EXPLAIN QUERY PLAN " + database().translation(OfferJournal::TotalsSql(s, true))->sql;
    sqlite3_stmt* stmt = nullptr;
    // A length of -1 reads the text up to its terminating NUL.
    EXPECT_EQ(sqlite3_prepare_v2(database().handle(), sql.constData(), -1, &stmt, nullptr), SQLITE_OK);
    QStringList steps;
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
      steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    // sqlite3_finalize accepts a null statement, so a failed prepare is tidied up too.
    sqlite3_finalize(stmt);
    return steps.join(QStringLiteral("; "));
  };
  OfferJournal::State everyones;
  everyones.offerType = 2;
  everyones.today = kToday;
  const QString all = plan(everyones);
  // A covering index means the amounts come from the index itself, and no TEMP B-TREE means SQLite
  // built no sorter.
  EXPECT_TRUE(all.contains(QStringLiteral("COVERING INDEX Offer_Lines.CurrencyRate"))) << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("TEMP B-TREE"))) << all.toStdString();
  OfferJournal::State mine = everyones;
  mine.followUpUser = 5;
  const QString own = plan(mine);
  // One user's plan names the follow-up column, which is where it starts.
  EXPECT_TRUE(own.contains(QStringLiteral("Tilbud.t_Følges_op_af"))) << own.toStdString();
}

TEST_F(OfferSearchTest, TotalTextIsWholeUnitsWithSeparators) {
  // TotalText rounds to whole units with comma separators. Scaled by ten thousand, 167772175000 is
  // 16777217.5 and shows as 16,777,218; 4999 is 0.4999 and shows 0; and -15000 is -1.5 and shows
  // -2.
  EXPECT_EQ(OfferJournal::TotalText(Vb::Currency::fromScaled(167772175000)), QStringLiteral("16,777,218"));
  EXPECT_EQ(OfferJournal::TotalText(Vb::Currency::fromScaled(4999)), QStringLiteral("0"));
  EXPECT_EQ(OfferJournal::TotalText(Vb::Currency::fromScaled(-15000)), QStringLiteral("-2"));
}

}  // namespace
