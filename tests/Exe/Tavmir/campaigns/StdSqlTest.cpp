// The standard record kinds' statements and captions, the date windows of
// campaigns (in SQL and in the program, on the fixture's clock of 13 December
// 2026 9:05) and the rows every list builder selects on a small fixture.
#include "DatabaseContext.h"
#include "GlobalContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "SessionState.h"
#include "TestRows.h"
#include "Translator.h"
#include "WindowFixture.h"
#include "modStdSql.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <tuple>
#include <utility>

namespace {

// Fixture for the standard SQL builders, with helpers that read a statement's rows as text and pin
// the engine's clock inside a condition.
class StdSqlTest : public WindowFixture {
 protected:
  // The rows of a statement, each row's columns joined by "|".
  QStringList rows(const QString& sql) {
    QStringList out;
    // A snapshot read; every column goes through toString, so Null cells become empty between the
    // separators.
    auto rs = database().OpenRecordset(sql, Jet::dbOpenSnapshot);
    for (; !rs->EOF(); rs->MoveNext()) {
      QStringList cols;
      for (int i = 0; i < rs->FieldCount(); ++i) cols << rs->Fields(i).Value().toString();
      out << cols.join(u'|');
    }
    return out;
  }
  // The condition with the engine's clock replaced by the fixture's.
  static QString onFixtureClock(QString condition) {
    // Only the literal texts Now() and Date() are replaced, with Jet date literals in
    // month/day/year order. Now() becomes 9:05 on 13 December and Date() becomes midnight of that
    // day. A condition spelled any other way keeps the live clock.
    return condition.replace(QStringLiteral("Now()"), QStringLiteral("#12/13/2026 09:05:00#"))
        .replace(QStringLiteral("Date()"), QStringLiteral("#12/13/2026#"));
  }
};

// One campaign window and the periods it must fall in.
struct PeriodCase {
  const char* name;
  const char* start;  // "" blank
  const char* end;
  // Digits of every period the window belongs to, so one case can sit in more than one period.
  const char* periods;  // of 1 future, 2 present, 3 historical
};

// Worked edges at 9:05 on 13 December. EndsToday ends at midnight of the 13th and still counts as
// present, so an end compares by day. StartsLaterToday begins at 10:00 and is still to come, so a
// start compares with the time.
const PeriodCase kPeriods[] = {
    {"StartsTodayAtMidnightOpenEnded", "2026-12-13 00:00:00", "", "2"},
    {"EndedYesterday", "2026-12-01 00:00:00", "2026-12-12 00:00:00", "3"},
    {"EndsToday", "2026-12-01 00:00:00", "2026-12-13 00:00:00", "2"},
    {"NoStart", "", "", "1"},
    // Without a start it is still to come, and with an end gone by it is over as well.
    {"NoStartButEnded", "", "2026-12-01 00:00:00", "13"},
    {"StartsLaterToday", "2026-12-13 10:00:00", "", "1"},
};

// Campaigns are inserted once, then each mode's SQL condition and the program's IsActiveNow are
// checked against the same windows.
TEST_F(StdSqlTest, PeriodsOfTheListsAndOfTheProgramAgree) {
  for (const auto& c : kPeriods) {
    // A blank string becomes SQL Null, anything else a Jet date literal.
    const QString start = *c.start ? QStringLiteral("#%1#").arg(QString::fromLatin1(c.start)) : QStringLiteral("Null");
    const QString end = *c.end ? QStringLiteral("#%1#").arg(QString::fromLatin1(c.end)) : QStringLiteral("Null");
    exec(QStringLiteral("INSERT INTO Camps ([Name], [Start], [End]) VALUES ('%1', %2, %3)")
             .arg(QString::fromLatin1(c.name), start, end));
  }
  // Modes 0 and 4 want every campaign; modes 1 to 3 want the cases whose digits contain the mode,
  // so mode 3 wants EndedYesterday and NoStartButEnded.
  for (int mode : {0, 1, 2, 3, 4}) {
    QStringList wanted;
    for (const auto& c : kPeriods)
      if (mode == 0 || mode == 4 || QByteArray(c.periods).contains(char('0' + mode)))
        wanted << QString::fromLatin1(c.name);
    // The condition is built on the column names passed in, here the bracketed Start and End of
    // Camps.
    const QString condition = modStdSql::SqlActiveCondition(mode, QStringLiteral("[Start]"), QStringLiteral("[End]"));
    // Ordered by Camp, the insertion order, which is also the kPeriods order the wanted list is
    // built in.
    EXPECT_EQ(rows(QStringLiteral("SELECT [Name] FROM Camps WHERE ") + onFixtureClock(condition) +
                   QStringLiteral(" ORDER BY Camp")),
              wanted)
        << "mode " << mode;
  }
  for (const auto& c : kPeriods) {
    // A blank start is passed as an explicit null Variant and a blank end as a default Variant, so
    // both forms of a missing date reach IsActiveNow.
    const Vb::Variant start =
        *c.start
            ? Vb::Variant(QDateTime::fromString(QString::fromLatin1(c.start), QStringLiteral("yyyy-MM-dd HH:mm:ss")))
            : Vb::Variant::null();
    const Vb::Variant end =
        *c.end ? Vb::Variant(QDateTime::fromString(QString::fromLatin1(c.end), QStringLiteral("yyyy-MM-dd HH:mm:ss")))
               : Vb::Variant();
    // The program's check must match the SQL's mode 2: true exactly for the cases whose digits
    // include 2.
    EXPECT_EQ(modStdSql::IsActiveNow(start, end), QByteArray(c.periods).contains('2')) << c.name;
  }
}

TEST_F(StdSqlTest, TextsOfTheKindsWithoutAStatementAndTheirCaptions) {
  // Kinds 9, 7, 15 and 2 give no statement in the modes asked for. Captions are translation keys:
  // kinds 18 and 13 are built from their number, kind 1 in mode 3 is the bare prefix, and kinds 5
  // and 4 have names of their own.
  const std::pair<QString, QString> cases[] = {
      {modStdSql::StdRecordSql(9, 1), ""},
      {modStdSql::StdRecordSql(7, 2), ""},
      {modStdSql::StdRecordSql(15, 2), ""},
      {modStdSql::StdRecordSql(2, 3), ""},
      {modStdSql::StdKindCaption(18, 1), "Caption.StdRecord(18)"},
      {modStdSql::StdKindCaption(13, 2), "Caption.StdList(13)"},
      {modStdSql::StdKindCaption(1, 3), "Caption."},
      {modStdSql::StdKindCaption(5, 2), "Caption.CCSearches"},
      {modStdSql::StdKindCaption(4, 1), "Caption.Campaign"},
      {QString::number(modStdSql::StdKindKeyType(15)), "8"},
      {QString::number(modStdSql::StdKindKeyType(2)), "3"},
  };
  for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
}

// An element's date against the fixture's clock: 1 from now on or none, 2 up to now, any other mode every one.
TEST_F(StdSqlTest, TheElementDateConditionsSelectTheirElements) {
  // Dates around the fixture's clock of 9:05; Now equals it to the minute, so the boundary is
  // tested.
  const std::pair<const char*, const char*> elements[] = {{"Yesterday", "#12/12/2026 15:00#"},
                                                          {"EarlierToday", "#12/13/2026 08:00#"},
                                                          {"Now", "#12/13/2026 09:05#"},
                                                          {"LaterToday", "#12/13/2026 10:00#"},
                                                          {"Undated", "Null"}};
  // The date text goes into the statement raw, so "Null" leaves the element undated.
  for (const auto& [name, date] : elements)
    exec(QStringLiteral("INSERT INTO CampElms (Camp, [Name], ElmDate) VALUES (1, '%1', %2)")
             .arg(QLatin1String(name), QLatin1String(date)));
  // Mode 1 takes Now and later plus the undated element, and mode 2 takes Now and earlier; Now is
  // the one instant both share.
  const std::pair<int, QStringList> cases[] = {
      {1, {"Now", "LaterToday", "Undated"}},
      {2, {"Yesterday", "EarlierToday", "Now"}},
      {3, {"Yesterday", "EarlierToday", "Now", "LaterToday", "Undated"}},
  };
  for (const auto& [mode, wanted] : cases)
    EXPECT_EQ(rows(QStringLiteral("SELECT [Name] FROM CampElms WHERE ") +
                   onFixtureClock(modStdSql::SqlDateCondition(mode, QStringLiteral("[ElmDate]"))) +
                   QStringLiteral(" ORDER BY CampElm")),
              wanted)
        << "mode " << mode;
}

TEST_F(StdSqlTest, KindsListAndDisplayTheirRecords) {
  // Zara is an ordinary user; Gone has User_brugere set and must not be listed.
  exec(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_brugere) VALUES ('ZA', 'Zara', False)"));
  exec(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_brugere) VALUES ('GO', 'Gone', True)"));
  exec(QStringLiteral("INSERT INTO Camps ([Name]) VALUES ('Kundeaften')"));
  const auto users = rows(modStdSql::StdRecordSql(1, 2));
  // Only Zara: the flagged user is left out, and the built-in administrator is not listed either.
  ASSERT_EQ(users.size(), 1) << users.join(u',').toStdString();
  // The name is matched between separators; it fills two neighbouring columns of the row.
  EXPECT_TRUE(users[0].contains(QStringLiteral("|Zara|Zara|"))) << users[0].toStdString();
  // count reads the single value of the statement, here the key of the campaign just added.
  const int camp = count(QStringLiteral("SELECT Max(Camp) FROM Camps"));
  EXPECT_EQ(modStdSql::StdRecordDisplay(camp, 4), QStringLiteral("Kundeaften"));
  // A key with no row, a kind without a display, and a key that is not a number all give an empty
  // string.
  EXPECT_EQ(modStdSql::StdRecordDisplay(camp + 1, 4), QString());
  EXPECT_EQ(modStdSql::StdRecordDisplay(camp, 9), QString());
  EXPECT_EQ(modStdSql::StdRecordDisplay(QStringLiteral("x"), 4), QString());
  // A user is shown by name when looked up by its number.
  EXPECT_EQ(modStdSql::StdRecordDisplay(value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID='ZA'")), 1),
            QStringLiteral("Zara"));
}

TEST_F(StdSqlTest, ElementListShowsTheTranslatedKindAndTheSummaryCountsTheElements) {
  // The kind's translation is changed in the translator's own database, with a doubled quote so
  // the stored text holds an apostrophe. The translator is then opened on the fixture's text file.
  NvtLib::translator().Database()->Execute(
      QStringLiteral("UPDATE [Text] SET [Text] = 'Aktivitet''s' WHERE Id = 'Caption.Activity' AND IX = 1"));
  NvtLib::translator().Open(dataPath + QStringLiteral("hobrim.mdb"));
  // Campaign 5 gets three elements: Mail ends before any element starts, and Odd has the unknown
  // type 7 and no budget. Campaign 6's element must stay out.
  exec(
      QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType, Budget, [Start], [End]) VALUES "
                     "(5, 'Call', 1, 100, #12/1/2026#, Null)"));
  exec(
      QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType, Budget, [Start], [End]) VALUES "
                     "(5, 'Mail', 3, 50.5, #12/10/2026#, #11/20/2026#)"));
  exec(QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType, [Start]) VALUES (5, 'Odd', 7, #1/5/2027#)"));
  exec(QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType) VALUES (6, 'Other', 2)"));
  const QString list = modStdSql::CampElmListSql(5);
  // Type 1 shows its translated text with the apostrophe intact, type 3 its caption, and the
  // unknown type 7 its bare number.
  EXPECT_EQ(rows(QStringLiteral("SELECT DisplayField, ElmType FROM (") + list + QStringLiteral(")")),
            (QStringList{QStringLiteral("Call|Aktivitet's"), QStringLiteral("Mail|E-mail"), QStringLiteral("Odd|7")}));
  const auto summary = rows(modStdSql::CampElmSummarySql(5));
  ASSERT_EQ(summary.size(), 1);
  const QStringList cols = summary[0].split(u'|');
  // Columns 1 to 4 are element count, earliest date, latest date and total budget; column 0 is not
  // checked.
  EXPECT_EQ(cols.value(1), QStringLiteral("3"));
  // The earliest date is Mail's end of 20 November, so the summary draws on both the Start and End
  // columns.
  EXPECT_TRUE(cols.value(2).startsWith(QStringLiteral("2026-11-20"))) << cols.value(2).toStdString();
  // The latest date is Odd's start of 5 January 2027.
  EXPECT_TRUE(cols.value(3).startsWith(QStringLiteral("2027-01-05"))) << cols.value(3).toStdString();
  // 100 + 50.5; Odd's missing budget adds nothing.
  EXPECT_EQ(cols.value(4), QStringLiteral("150.5"));
  // A campaign without elements gives no summary row at all, not a row of zeros.
  EXPECT_TRUE(rows(modStdSql::CampElmSummarySql(9)).isEmpty());
}

// Two campaigns of Lea's (one running, one over) and one of Sam's still to come, with
// participants, elements and responses; cases, offers and contact persons of the customers.
class StdSqlRows : public StdSqlTest {
 protected:
  // Rows are added in dependency order: users first, then customers and contacts, because
  // campaigns, participants and elements take their keys.
  void SetUp() override {
    StdSqlTest::SetUp();
    lea = Rows::User(QStringLiteral("LEA")).name(QStringLiteral("Lea")).add();
    sam = Rows::User(QStringLiteral("SAM")).name(QStringLiteral("Sam")).add();
    // Havblik's salesperson is Sam, while Fjordlys has an explicit Null, so grids show no user for
    // Fjordlys's rows.
    havblik = Rows::Customer(QStringLiteral("Havblik")).salesperson(sam).add();
    fjordlys = Rows::Customer(QStringLiteral("Fjordlys")).salesperson(QVariant()).add();
    Rows::Customer(QStringLiteral("Hav og Fjord")).add();  // in no campaign
    bo = Rows::Contact(QStringLiteral("Bo"), havblik).add();
    const int anne = Rows::Contact(QStringLiteral("Anne"), havblik).add();
    const int carl = Rows::Contact(QStringLiteral("Carl"), fjordlys).add();

    // Against 13 December 2026, Running started on the 1st with no end, Coming starts on 10
    // January, and Over ended on 1 December.
    running = camp(QStringLiteral("Running"), lea, QStringLiteral("#12/1/2026#"), QStringLiteral("Null"));
    coming = camp(QStringLiteral("Coming"), sam, QStringLiteral("#1/10/2027#"), QStringLiteral("Null"));
    over = camp(QStringLiteral("Over"), lea, QStringLiteral("#11/1/2026#"), QStringLiteral("#12/1/2026#"));
    const int boRunning = participant(running, havblik, bo);
    // A contact of 0 makes a customer-level participant with a Null contact.
    const int havblikRunning = participant(running, havblik, 0);
    const int carlRunning = participant(running, fjordlys, carl);
    participant(coming, havblik, anne);
    participant(over, fjordlys, 0);

    // Call is Sam's element with budget 100, and Letter has no employee and budget 50. The running
    // campaign's summary is therefore 2 elements and 150.
    exec(QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType, Employee, Budget) VALUES (%1, 'Call', 1, "
                        "%2, 100)")
             .arg(running)
             .arg(sam));
    call = count(QStringLiteral("SELECT MAX(CampElm) FROM CampElms"));
    exec(QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType, Budget) VALUES (%1, 'Letter', 2, 50)")
             .arg(running));
    const int letter = count(QStringLiteral("SELECT MAX(CampElm) FROM CampElms"));
    exec(QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType) VALUES (%1, 'Mail', 3)").arg(coming));
    // Bo and Carl take part in Call, and the customer-level Havblik participant only in Letter, so
    // Call's participant grid lists just Bo and Carl.
    const std::pair<int, int> elementsOf[] = {{boRunning, call}, {carlRunning, call}, {havblikRunning, letter}};
    for (const auto& [who, element] : elementsOf)
      exec(
          QStringLiteral("INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (%1, %2)").arg(who).arg(element));
    const int yes = response(QStringLiteral("Yes")), no = response(QStringLiteral("No"));
    // Both responses are allowed on Call.
    for (int type : {yes, no})
      exec(QStringLiteral("INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (%1, %2)").arg(call).arg(type));
    const auto answer = [&](int who, int type, bool confirmed) {
      exec(QStringLiteral("INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType, Confirmed) VALUES "
                          "(%1, %2, %3, %4)")
               .arg(who)
               .arg(call)
               .arg(type)
               .arg(confirmed ? QStringLiteral("True") : QStringLiteral("False")));
    };
    // Bo's Yes and Carl's No are confirmed, and Carl's Yes is not. The report's counts of 1 Yes
    // and 1 No therefore leave the unconfirmed answer out.
    answer(boRunning, yes, true);
    answer(carlRunning, yes, false);
    answer(carlRunning, no, true);

    exec(QStringLiteral("INSERT INTO SagsTypeKartotek (SAGNAVN) VALUES ('Service')"));
    const int service = count(QStringLiteral("SELECT MAX(nummer) FROM SagsTypeKartotek"));
    // S2 has an end date and is not open, so Havblik's open cases are S1 alone; S3 is Fjordlys's.
    const std::tuple<const char*, int, const char*> caseRows[] = {
        {"S1", havblik, "Null"}, {"S2", havblik, "#12/1/2026#"}, {"S3", fjordlys, "Null"}};
    for (const auto& [number, customer, ended] : caseRows)
      exec(QStringLiteral("INSERT INTO Sagskartotek (SAGSNUMMER, EJDNR, SAGSTYPE, SLUTDATO) VALUES ('%1', %2, %3, %4)")
               .arg(QLatin1String(number))
               .arg(customer)
               .arg(service)
               .arg(QLatin1String(ended)));

    exec(QStringLiteral("INSERT INTO tstatus (t_status_tekst) VALUES ('Sent')"));
    const int sent = count(QStringLiteral("SELECT MAX(t_status_nummer) FROM tstatus"));
    const auto offer = [&](const char* number, int customer) {
      // Every offer is Sent and created by the session's user. T2 is closed and drops out of the
      // open offers, yet is still found by its key.
      return Rows::Offer(customer).number(QString::fromLatin1(number)).status(sent).createdBy(Session().CurrentUserNo);
    };
    offer("T1", havblik).add();
    offer("T2", havblik).closed(QDate(2026, 12, 1)).add();
    offer("T3", fjordlys).add();
    // B is inserted first, so the attention list has to sort by text to give A before B.
    for (const char* text : {"Att B", "Att A"})
      exec(QStringLiteral("INSERT INTO Attention (attention_tekst) VALUES ('%1')").arg(QLatin1String(text)));
    // Two rows of every other kind, the later name first.
    for (const char* sql :
         {"INSERT INTO opfølgningstyper (Opfølgning_art) VALUES ('Visit')",
          "INSERT INTO opfølgningstyper (Opfølgning_art) VALUES ('Call back')",
          "INSERT INTO CampTypes ([Name]) VALUES ('Fair')", "INSERT INTO CampTypes ([Name]) VALUES ('Dinner')",
          "INSERT INTO Flettedokumenter (flet_kortnavn) VALUES ('Xmas')",
          "INSERT INTO Flettedokumenter (flet_kortnavn) VALUES ('Autumn')",
          "INSERT INTO JobKartotek (JOBNR, JOBNAVN) VALUES (20, 'Repair')",
          "INSERT INTO JobKartotek (JOBNR, JOBNAVN) VALUES (10, 'Montage')",
          "INSERT INTO CCQCriterias (Description) VALUES ('Trade is Retail')"})
      exec(QString::fromUtf8(sql));
    // Searches of Lea's and of Sam's, the older one first.
    exec(QStringLiteral("INSERT INTO CCQueries ([Name], Creator, Created) VALUES ('Big ones', %1, #12/1/2026 "
                        "10:00#)")
             .arg(lea));
    exec(QStringLiteral("INSERT INTO CCQueries ([Name], Creator, Created) VALUES ('Abroad', %1, #12/10/2026 "
                        "11:00#)")
             .arg(sam));
    // The user names the element grid shows come from the users the global object read.
    NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), Session().CurrentUserNo);
  }
  void TearDown() override {
    // Unbinds the global object before the base tear-down, so it holds no database from this test.
    NvtLib::globalContext().Bind(nullptr, 0);
    StdSqlTest::TearDown();
  }

  int camp(const QString& name, int leader, const QString& start, const QString& end) {
    // Start and end arrive as SQL text, either a Jet date literal or Null.
    exec(QStringLiteral("INSERT INTO Camps ([Name], Leader, [Start], [End]) VALUES ('%1', %2, %3, %4)")
             .arg(name)
             .arg(leader)
             .arg(start, end));
    // The highest key is taken as the new row's key, as in the helpers below.
    return count(QStringLiteral("SELECT MAX(Camp) FROM Camps"));
  }
  int participant(int camp, int customer, int contact) {
    // A contact of 0 is stored as Null.
    exec(QStringLiteral("INSERT INTO CampParticips (Camp, Customer, Contact) VALUES (%1, %2, %3)")
             .arg(camp)
             .arg(customer)
             .arg(contact ? QString::number(contact) : QStringLiteral("Null")));
    return count(QStringLiteral("SELECT MAX(CampParticip) FROM CampParticips"));
  }
  int response(const QString& name) {
    exec(QStringLiteral("INSERT INTO CampRespTypes ([Name]) VALUES ('%1')").arg(name));
    return count(QStringLiteral("SELECT MAX(CampRespType) FROM CampRespTypes"));
  }
  // The named columns of the rows a statement selects on the fixture's clock, each row's joined
  // by "|", in the statement's order.
  QStringList selected(const QString& sql, const QStringList& columns) {
    QStringList out;
    // The statement runs on the fixture's clock, and cells are read by column name in the order
    // asked for.
    auto rs = database().OpenRecordset(onFixtureClock(sql), Jet::dbOpenSnapshot);
    for (; !rs->EOF(); rs->MoveNext()) {
      QStringList cells;
      for (const QString& column : columns) cells << rs->Fields(column).Value().toString();
      out << cells.join(u'|');
    }
    return out;
  }

  // Keys of the rows SetUp adds, used to build statements and expected values.
  int lea = 0, sam = 0, havblik = 0, fjordlys = 0, bo = 0, running = 0, coming = 0, over = 0, call = 0;
};

TEST_F(StdSqlRows, EveryBuilderSelectsItsRows) {
  using namespace modStdSql;
  const QStringList name{"DisplayField"};
  struct Case {
    const char* name;
    QString sql;
    QStringList columns;
    QStringList selected;
  };
  // In the participants grid, Fjordlys's rows have an empty user and Havblik's customer-level row
  // an empty contact. With a user given, the element grid puts that user on every row. The
  // participant list joins contact and customer with " -  ", so a customer-level row starts with
  // it. Running's customers appear once each though Havblik has two participants. The name lookup
  // finds Havblik but not Hav og Fjord, which is in no campaign.
  const Case cases[] = {
      {"every campaign with its leader",
       CampaignListSql(Vb::Variant::null(), 0),
       {"DisplayField", "Leader"},
       {"Coming|Sam", "Over|Lea", "Running|Lea"}},
      {"the campaign list of the kinds", StdRecordSql(4, 2), name, {"Coming", "Over", "Running"}},
      {"Lea's running campaigns", CampaignListSql(lea, 2), name, {"Running"}},
      {"Lea's campaigns that are over", CampaignListSql(lea, 3), name, {"Over"}},
      {"Sam's campaigns to come", CampaignListSql(sam, 1), name, {"Coming"}},
      {"the element summary", CampElmSummarySql(running), {"Elements", "TotalBudget"}, {"2|150"}},
      {"the responses to the elements",
       CampElmResponseReportSql(running),
       {"Element", "Response", "Frequency"},
       {"Call|No|1", "Call|Yes|1"}},
      {"the elements with their employee",
       CampElmGridSql(running),
       {"DisplayField", "User_Navn"},
       {"Call|Sam", "Letter|"}},
      {"the participants with their customer's salesperson",
       CampParticipGridSql(running),
       {"Firma_Firmanavn_1", "Kontakt_navn", "User_Navn"},
       {"Fjordlys|Carl|", "Havblik||Sam", "Havblik|Bo|Sam"}},
      {"an element's participants with their customer's salesperson",
       CampElmParticipGridSql(call, Vb::Variant::null()),
       {"Firma_Firmanavn_1", "Kontakt_navn", "User_Navn"},
       {"Fjordlys|Carl|", "Havblik|Bo|Sam"}},
      {"an element's participants under one user",
       CampElmParticipGridSql(call, lea),
       {"Firma_Firmanavn_1", "Kontakt_navn", "User_Navn"},
       {"Fjordlys|Carl|Lea", "Havblik|Bo|Lea"}},
      {"the participants of a running campaign",
       CampParticipantsSql(running, 2),
       name,
       {" -  Havblik", "Bo -  Havblik", "Carl -  Fjordlys"}},
      {"a campaign to come is not running", CampParticipantsSql(coming, 2), name, {}},
      {"the participants of a campaign to come", CampParticipantsSql(coming, 1), name, {"Anne -  Havblik"}},
      {"a customer's participations",
       CustomerCampParticipSql(havblik, 0, Vb::Variant::null()),
       {"Name", "Kontakt_navn", "Leader"},
       {"Coming|Anne|Sam", "Running||Lea", "Running|Bo|Lea"}},
      {"a customer's participations in Lea's campaigns",
       CustomerCampParticipSql(havblik, 0, lea),
       {"Name", "Kontakt_navn"},
       {"Running|", "Running|Bo"}},
      {"a customer's campaigns that are over",
       CustomerCampParticipSql(fjordlys, 3, Vb::Variant::null()),
       name,
       {"Over"}},
      {"the campaigns of a customer",
       ParticipantCampaignsSql(havblik, Vb::Variant::null()),
       {"Name"},
       {"Coming", "Running"}},
      {"the campaigns of a contact person", ParticipantCampaignsSql(havblik, bo), {"Name"}, {"Running"}},
      {"the customers of a campaign", CampCustomersSql(running), name, {"Fjordlys", "Havblik"}},
      {"the customers in campaigns by name",
       QString(CampCustomerLookupSql()).replace(QStringLiteral("prm"), QStringLiteral("'Hav*'")),
       name,
       {"Havblik"}},
      {"a customer's open cases", CustomerOpenCasesSql(havblik), name, {"S1, Service"}},
      {"a customer's open offers",
       CustomerOpenOffersSql(havblik),
       {"DisplayField", "t_status_tekst", "User_ID"},
       {"T1|Sent|KQ"}},
      {"a customer's contact persons", CustomerContactListSql(havblik), name, {"Anne", "Bo"}},
      {"the users but the built-in administrator", StdRecordSql(1, 2), name, {"Lea", "Sam"}},
      {"the attentions", StdRecordSql(12, 2), name, {"Att A", "Att B"}},
  };
  for (const Case& c : cases) {
    QStringList got = selected(c.sql, c.columns);
    QStringList wanted = c.selected;
    // The text is searched anywhere in the statement, so an ORDER BY in a subquery also makes the
    // rows count as sorted.
    if (!c.sql.contains(QStringLiteral("ORDER BY"), Qt::CaseInsensitive)) {
      got.sort();  // a statement that does not sort: the rows in any order
      wanted.sort();
    }
    EXPECT_EQ(got, wanted) << c.name;
  }
}

// Every kind's list statement selects its rows in its order, and its one-record statement finds the
// display text of a key; the searches' list of everyone or of their creator.
TEST_F(StdSqlRows, EveryKindListsItsRowsAndShowsOne) {
  using namespace modStdSql;
  // Puts a Jet LIKE pattern, quotes included, where the list statement has prm.
  const auto withPrm = [](int kind, const char* like) {
    return StdRecordSql(kind, 2).replace(QStringLiteral("prm"), QLatin1String(like));
  };
  const QStringList name{"DisplayField"};
  struct ListCase {
    const char* name;
    QString sql;
    QStringList columns;
    QStringList selected;
  };
  // '*n*' matches Anne only, since neither Bo nor Carl has an n. 'Hav*' here includes Hav og
  // Fjord, unlike the campaign customer lookup. Jobs come by number, 10 before 20, though 20 was
  // inserted first.
  const ListCase lists[] = {
      {"customers by name", withPrm(2, "'Hav*'"), name, {"Hav og Fjord", "Havblik"}},
      {"contact persons by name", withPrm(3, "'*n*'"), name, {"Anne"}},
      {"the searches with their creator",
       StdRecordSql(5, 2),
       {"DisplayField", "Creator"},
       {"Abroad|Sam", "Big ones|Lea"}},
      {"the follow-up types", StdRecordSql(6, 2), name, {"Call back", "Visit"}},
      {"the campaign types", StdRecordSql(8, 2), name, {"Dinner", "Fair"}},
      {"the response types", StdRecordSql(10, 2), name, {"No", "Yes"}},
      {"the merge documents", StdRecordSql(11, 2), name, {"Autumn", "Xmas"}},
      {"the jobs by number", StdRecordSql(16, 2), {"JOBNR", "JOBNAVN"}, {"10|Montage", "20|Repair"}},
      {"every search, the newest first",
       CCQueryListSql(Vb::Variant::null()),
       {"DisplayField", "User_Navn"},
       {"Abroad|Sam", "Big ones|Lea"}},
      {"Lea's searches", CCQueryListSql(lea), name, {"Big ones"}},
  };
  // Compared in the statements' own order, so each list's sorting is checked too.
  for (const ListCase& c : lists) EXPECT_EQ(selected(c.sql, c.columns), c.selected) << c.name;

  // Runs a statement and wraps its single value as a key.
  const auto key = [](const char* sql) { return Vb::Variant(value(QString::fromUtf8(sql))); };
  // Each kind's key with its display text. Cases are keyed by their number text, and S3 shows "S3,
  // Service". Job 20 shows its number rather than its name. Closed offer T2 is still found, and a
  // criterion shows its description.
  const std::tuple<int, Vb::Variant, const char*> records[] = {
      {1, lea, "Lea"},
      {2, havblik, "Havblik"},
      {3, bo, "Bo"},
      {4, running, "Running"},
      {5, key("SELECT CCQuery FROM CCQueries WHERE [Name] = 'Abroad'"), "Abroad"},
      {6, key("SELECT Opfølgning_nummer FROM opfølgningstyper WHERE Opfølgning_art = 'Visit'"), "Visit"},
      {7, call, "Call"},
      {8, key("SELECT CampType FROM CampTypes WHERE [Name] = 'Fair'"), "Fair"},
      {10, key("SELECT CampRespType FROM CampRespTypes WHERE [Name] = 'No'"), "No"},
      {11, key("SELECT flet_nummer FROM Flettedokumenter WHERE flet_kortnavn = 'Xmas'"), "Xmas"},
      {12, key("SELECT attention_nummer FROM Attention WHERE attention_tekst = 'Att B'"), "Att B"},
      {15, QStringLiteral("S3"), "S3, Service"},
      {16, 20, "20"},
      {17, key("SELECT t_recordnummer FROM Tilbud WHERE t_tilbudsnummer = 'T2'"), "T2"},
      {18, key("SELECT MAX(Criteria) FROM CCQCriterias"), "Trade is Retail"},
  };
  for (const auto& [kind, id, display] : records)
    EXPECT_EQ(StdRecordDisplay(id, kind), QString::fromUtf8(display)) << "kind " << kind;
}

}  // namespace
