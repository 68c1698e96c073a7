// The standard record kinds' statements and captions, the date windows of
// campaigns (in SQL and in the program, on the fixture's clock of 13 December
// 2026 9:05) and the campaign list builders, run by the engine on the template.
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "Translator.h"
#include "WindowFixture.h"
#include "modStdSql.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

namespace {

class StdSqlTest : public WindowFixture {
 protected:
  // The rows of a statement, each row's columns joined by "|".
  QStringList rows(const QString& sql) {
    QStringList out;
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
    return condition.replace(QStringLiteral("Now()"), QStringLiteral("#12/13/2026 09:05:00#"))
        .replace(QStringLiteral("Date()"), QStringLiteral("#12/13/2026#"));
  }
};

struct PeriodCase {
  const char* name;
  const char* start;  // "" blank
  const char* end;
  const char* periods;  // of 1 future, 2 present, 3 historical
};

const PeriodCase kPeriods[] = {
    {"StartsTodayAtMidnightOpenEnded", "2026-12-13 00:00:00", "", "2"},
    {"EndedYesterday", "2026-12-01 00:00:00", "2026-12-12 00:00:00", "3"},
    {"EndsToday", "2026-12-01 00:00:00", "2026-12-13 00:00:00", "2"},
    {"NoStart", "", "", "1"},
    // Without a start it is still to come, and with an end gone by it is over as well.
    {"NoStartButEnded", "", "2026-12-01 00:00:00", "13"},
    {"StartsLaterToday", "2026-12-13 10:00:00", "", "1"},
};

TEST_F(StdSqlTest, PeriodsOfTheListsAndOfTheProgramAgree) {
  for (const auto& c : kPeriods) {
    const QString start = *c.start ? QStringLiteral("#%1#").arg(QString::fromLatin1(c.start)) : QStringLiteral("Null");
    const QString end = *c.end ? QStringLiteral("#%1#").arg(QString::fromLatin1(c.end)) : QStringLiteral("Null");
    exec(QStringLiteral("INSERT INTO Camps ([Name], [Start], [End]) VALUES ('%1', %2, %3)")
             .arg(QString::fromLatin1(c.name), start, end));
  }
  for (int mode : {0, 1, 2, 3, 4}) {
    QStringList wanted;
    for (const auto& c : kPeriods)
      if (mode == 0 || mode == 4 || QByteArray(c.periods).contains(char('0' + mode)))
        wanted << QString::fromLatin1(c.name);
    const QString condition = modStdSql::SqlActiveCondition(mode, QStringLiteral("[Start]"), QStringLiteral("[End]"));
    EXPECT_EQ(rows(QStringLiteral("SELECT [Name] FROM Camps WHERE ") + onFixtureClock(condition) +
                   QStringLiteral(" ORDER BY Camp")),
              wanted)
        << "mode " << mode;
  }
  for (const auto& c : kPeriods) {
    const Vb::Variant start =
        *c.start
            ? Vb::Variant(QDateTime::fromString(QString::fromLatin1(c.start), QStringLiteral("yyyy-MM-dd HH:mm:ss")))
            : Vb::Variant::null();
    const Vb::Variant end =
        *c.end ? Vb::Variant(QDateTime::fromString(QString::fromLatin1(c.end), QStringLiteral("yyyy-MM-dd HH:mm:ss")))
               : Vb::Variant();
    EXPECT_EQ(modStdSql::IsActiveNow(start, end), QByteArray(c.periods).contains('2')) << c.name;
  }
}

TEST_F(StdSqlTest, TextsOfTheKindsAndConditions) {
  const std::pair<QString, QString> cases[] = {
      {modStdSql::StdRecordSql(8, 2),
       "SELECT CampType AS ValueField, Name AS DisplayField FROM CampTypes ORDER BY Name"},
      {modStdSql::StdRecordSql(17, 1),
       "SELECT t_recordnummer AS ValueField, t_tilbudsnummer AS DisplayField FROM Tilbud WHERE (t_recordnummer = prm)"},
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
      {modStdSql::SqlActiveCondition(2, "[Start]", "[End]"),
       "(([Start]<=Now()) AND (([End]>=Date()) OR ([End] IS Null)))"},
      {modStdSql::SqlActiveCondition(1, "C.Start", "C.End"), "((C.Start>Now()) OR (C.Start IS Null))"},
      {modStdSql::SqlActiveCondition(3, "[Start]", "[End]"), "([End]<Date())"},
      {modStdSql::SqlDateCondition(1, "[ElmDate]"), "([ElmDate]>=Now()) OR ([ElmDate] IS Null)"},
      {modStdSql::SqlDateCondition(2, "[ElmDate]"), "([ElmDate]<=Now())"},
      {modStdSql::SqlDateCondition(3, "[ElmDate]"), "(1=1)"},
      {modStdSql::CampElmResponseReportSql(12),
       "SELECT Camp, CampElm, ElmName AS Element, RespName AS Response, Frequency, Average FROM vReportCampElmResps "
       "WHERE Camp = 12"},
      {modStdSql::CampaignListSql(7, 3),
       "SELECT C.Camp AS ValueField, C.Name AS DisplayField, C.Name, C.Start, C.End FROM Camps AS C WHERE "
       "([End]<Date()) AND (Leader = 7)"},
      {modStdSql::ParticipantCampaignsSql(3, Vb::Variant::null()),
       "SELECT DISTINCT Camps.Camp AS ValueField, Camps.Name, ((Camps.Start<=Now()) AND ((Camps.End>=Date()) OR "
       "(Camps.End IS Null))) AS [Active ?] FROM Camps INNER JOIN CampParticips ON Camps.Camp = CampParticips.Camp "
       "WHERE (Customer = 3) ORDER BY Camps.Name;"},
  };
  for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
}

TEST_F(StdSqlTest, KindsListAndDisplayTheirRecords) {
  exec(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_brugere) VALUES ('ZA', 'Zara', False)"));
  exec(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_brugere) VALUES ('GO', 'Gone', True)"));
  exec(QStringLiteral("INSERT INTO Camps ([Name]) VALUES ('Kundeaften')"));
  const auto users = rows(modStdSql::StdRecordSql(1, 2));
  ASSERT_EQ(users.size(), 1) << users.join(u',').toStdString();
  EXPECT_TRUE(users[0].contains(QStringLiteral("|Zara|Zara|"))) << users[0].toStdString();
  const int camp = count(QStringLiteral("SELECT Max(Camp) FROM Camps"));
  EXPECT_EQ(modStdSql::StdRecordDisplay(camp, 4), QStringLiteral("Kundeaften"));
  EXPECT_EQ(modStdSql::StdRecordDisplay(camp + 1, 4), QString());
  EXPECT_EQ(modStdSql::StdRecordDisplay(camp, 9), QString());
  EXPECT_EQ(modStdSql::StdRecordDisplay(QStringLiteral("x"), 4), QString());
  EXPECT_EQ(modStdSql::StdRecordDisplay(value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID='ZA'")), 1),
            QStringLiteral("Zara"));
}

TEST_F(StdSqlTest, ElementListShowsTheTranslatedKindAndTheSummaryCountsTheElements) {
  NvtLib::translator().Database()->Execute(
      QStringLiteral("UPDATE [Text] SET [Text] = 'Aktivitet''s' WHERE Id = 'Caption.Activity' AND IX = 1"));
  NvtLib::translator().Open(dataPath + QStringLiteral("hobrim.mdb"));
  exec(
      QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType, Budget, [Start], [End]) VALUES "
                     "(5, 'Call', 1, 100, #12/1/2026#, Null)"));
  exec(
      QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType, Budget, [Start], [End]) VALUES "
                     "(5, 'Mail', 3, 50.5, #12/10/2026#, #11/20/2026#)"));
  exec(QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType, [Start]) VALUES (5, 'Odd', 7, #1/5/2027#)"));
  exec(QStringLiteral("INSERT INTO CampElms (Camp, [Name], CampElmType) VALUES (6, 'Other', 2)"));
  const QString list = modStdSql::CampElmListSql(5);
  EXPECT_EQ(rows(QStringLiteral("SELECT DisplayField, ElmType FROM (") + list + QStringLiteral(")")),
            (QStringList{QStringLiteral("Call|Aktivitet's"), QStringLiteral("Mail|E-mail"), QStringLiteral("Odd|7")}));
  const auto summary = rows(modStdSql::CampElmSummarySql(5));
  ASSERT_EQ(summary.size(), 1);
  const QStringList cols = summary[0].split(u'|');
  EXPECT_EQ(cols.value(1), QStringLiteral("3"));
  EXPECT_TRUE(cols.value(2).startsWith(QStringLiteral("2026-11-20"))) << cols.value(2).toStdString();
  EXPECT_TRUE(cols.value(3).startsWith(QStringLiteral("2027-01-05"))) << cols.value(3).toStdString();
  EXPECT_EQ(cols.value(4), QStringLiteral("150.5"));
  EXPECT_TRUE(rows(modStdSql::CampElmSummarySql(9)).isEmpty());
}

// Every builder gives a statement the engine runs on the template's tables.
TEST_F(StdSqlTest, EveryBuilderRuns) {
  const QString statements[] = {
      modStdSql::CampaignListSql(Vb::Variant::null(), 0),
      modStdSql::CampaignListSql(1, 2),
      modStdSql::CampElmSummarySql(1),
      modStdSql::CampElmResponseReportSql(1),
      modStdSql::CampElmGridSql(1),
      modStdSql::CampParticipGridSql(1),
      modStdSql::CampElmParticipGridSql(1, Vb::Variant::null()),
      modStdSql::CampElmParticipGridSql(1, 1),
      modStdSql::CampParticipantsSql(1, 2),
      modStdSql::CampParticipantsSql(1, 0),
      modStdSql::CustomerCampParticipSql(1, 0, 1),
      modStdSql::CustomerCampParticipSql(1, 3, Vb::Variant::null()),
      modStdSql::ParticipantCampaignsSql(1, 2),
      modStdSql::CampCustomersSql(1),
      modStdSql::CustomerOpenCasesSql(1),
      modStdSql::CustomerOpenOffersSql(1),
      modStdSql::CustomerContactListSql(1),
      modStdSql::StdRecordSql(1, 2),
      modStdSql::StdRecordSql(4, 2),
      modStdSql::StdRecordSql(12, 2),
  };
  for (const QString& sql : statements) {
    EXPECT_NO_THROW(database().OpenRecordset(sql, Jet::dbOpenSnapshot)) << sql.toStdString();
  }
  EXPECT_NO_THROW(database().OpenRecordset(
      QString(modStdSql::CampCustomerLookupSql()).replace(QStringLiteral("prm"), QStringLiteral("'a*'")),
      Jet::dbOpenSnapshot));
}

}  // namespace
