// Opening recordsets and executing SQL on the main and merge databases, with
// the exact messages and log lines of their failures; the search query's tries;
// copying a table into the merge database and its fall-backs; field and
// property helpers.
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetQueryDef.h"
#include "JetRecordset.h"
#include "ProgramInfo.h"
#include "SessionFixture.h"
#include "SessionState.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"

#include <sqlite3.h>

using Vb::Variant;

namespace {

class ExecutorTest : public SessionFixture {
 protected:
  // Reads the current user's log file from the data folder; an empty result means nothing was
  // logged for that user.
  QByteArray userLog() const { return readFile(dataPath + QStringLiteral("KQ.log")); }
  // The program-wide log, named after the program's file name, which ExecutorFailures checks
  // alongside the user log.
  QByteArray programLog() const { return readFile(dataPath + ProgramInfo::FileName() + QStringLiteral(".log")); }
  Jet::Database& main() const { return *DatabaseContext::instance().Database(); }
  Jet::Database& merge() const { return *DatabaseContext::instance().MergeDatabase(); }
  // Builds one expected log line: the constant time stamp prefix, a tab, the text in UTF-8 and a
  // CRLF ending, as every logged line here is compared byte for byte.
  static QByteArray line(const QString& text) { return "13-12-26 9:05\t" + text.toUtf8() + "\r\n"; }
  // "Err #<n> - <description>" and the engine's first error, as the report writes them.
  static QString engineError() {
    // Takes the first entry of the engine's error collection, so it must be called right after the
    // failing call, before anything else can replace the errors.
    const auto& e = Jet::Engine::Errors().front();
    // The same number and description appear twice: once after Err and once after BaseErr on the
    // following line.
    return QStringLiteral("Err #%1 - %2\r\nBaseErr #%1 - %2").arg(e.number).arg(e.description);
  }
  int count(Jet::Database& db, const QString& table) {
    // Returns the first column of the first row of the Count(*) result as the table's row count.
    return db.Select(QStringLiteral("SELECT Count(*) FROM ") + table).rows.at(0).at(0).toInt();
  }
};

// The recordset type follows only readOnly, for both a full SELECT and a bare table name and for
// both databases: false gives a dynaset, true a snapshot.
TEST_F(ExecutorTest, OpenersGiveDynasetsAndSnapshots) {
  struct Case {
    bool merge;
    QString sql;
    bool readOnly;
    int type;
  };
  // Table names and SELECT statements alternate across the two databases, so neither the form of
  // the text nor the database decides the type.
  const Case cases[] = {
      {false, QStringLiteral("SELECT * FROM [user]"), false, Jet::dbOpenDynaset},
      {false, QStringLiteral("user"), true, Jet::dbOpenSnapshot},
      {true, QStringLiteral("tsystem"), false, Jet::dbOpenDynaset},
      {true, QStringLiteral("SELECT tu_status FROM tsystem"), true, Jet::dbOpenSnapshot},
  };
  for (const Case& c : cases) {
    // merge picks nvtMergeOpenRs instead of nvtOpenRs; the case's text goes to the opener
    // unchanged.
    auto rs = c.merge ? modNvtDbFuncs::nvtMergeOpenRs(c.sql, c.readOnly) : modNvtDbFuncs::nvtOpenRs(c.sql, c.readOnly);
    ASSERT_TRUE(rs) << c.sql.toStdString();
    EXPECT_EQ(rs->Type(), c.type);
    // Each source has at least one row, so the new set is not at EOF.
    EXPECT_FALSE(rs->EOF());
  }
  // Successful opens write nothing to the user log.
  EXPECT_TRUE(userLog().isEmpty());
}

// On an unknown table both openers return an empty handle and each appends one line to the user
// log: procedure name, the sql in quotes, a tab, then the engine error.
TEST_F(ExecutorTest, OpenerFailuresAreReportedAndGiveNothing) {
  const QString bad = QStringLiteral("SELECT * FROM NoSuchTable");
  EXPECT_FALSE(modNvtDbFuncs::nvtOpenRs(bad));
  // engineError is read right after the failing call, so it quotes the error that this call left.
  QByteArray expected =
      line(QStringLiteral("nvtOpenRs, retrieving records '") + bad + QStringLiteral("': \t") + engineError());
  // The merge opener is called read-only here; its log line differs from the main one only in the
  // procedure name.
  EXPECT_FALSE(modNvtDbFuncs::nvtMergeOpenRs(bad, true));
  expected +=
      line(QStringLiteral("nvtMergeOpenRs, retrieving records '") + bad + QStringLiteral("': \t") + engineError());
  // The whole log must equal the two lines in order, so no other line is written by either
  // failure.
  EXPECT_EQ(userLog(), expected);
}

// Two bracketed names that are not columns become parameters with no values; the report then adds
// a further line naming only the first of them.
TEST_F(ExecutorTest, TooFewParametersNamesTheMissingOne) {
  const QString sql = QStringLiteral("SELECT * FROM [user] WHERE User_ID = [Which user] AND User_Navn = [Name]");
  EXPECT_FALSE(modNvtDbFuncs::nvtOpenRs(sql, true));
  const QByteArray log = userLog();
  // chopped(2) drops the CRLF, so only the start of the first line, up to and including the error
  // number, is compared; the engine's description is left out of the check.
  EXPECT_TRUE(log.startsWith(
      line(QStringLiteral("nvtOpenRs, retrieving records '") + sql + QStringLiteral("': \tErr #3061 - ")).chopped(2)))
      << log.toStdString();
  // The log ends with the line naming the missing parameter, Which user; the second unknown name
  // is not mentioned.
  EXPECT_TRUE(log.endsWith(line(QStringLiteral("The missing parameter is: Which user")))) << log.toStdString();
}

// After logOff there is no open database; DataPath and CurrentUserId are set so the user log is
// still written under the same name in the fixture's data folder.
TEST_F(ExecutorTest, OpenersWithoutADatabaseReport) {
  logOff();
  Session().DataPath = dataPath;
  Session().CurrentUserId = QStringLiteral("KQ");
  // nvtOpenRs reports the absent database with the unset-object message and returns nothing.
  EXPECT_FALSE(modNvtDbFuncs::nvtOpenRs(QStringLiteral("user")));
  // DBExecuteSql also fails, but quiet is true, so it adds nothing; the expected log holds only
  // the opener's line.
  EXPECT_FALSE(modNvtDbFuncs::DBExecuteSql(QStringLiteral("DELETE FROM [user]"), true));
  EXPECT_EQ(userLog(),
            line(QStringLiteral(
                "nvtOpenRs, retrieving records 'user': \tErr #91 - Object variable or With block variable not set")));
}

// Both executors return true on success; the main database then reports one affected row for the
// single matching user.
TEST_F(ExecutorTest, ExecutorsSucceed) {
  EXPECT_TRUE(
      modNvtDbFuncs::DBExecuteSql(QStringLiteral("UPDATE [user] SET User_Stilling = 'Chef' WHERE User_ID = 'KQ'")));
  EXPECT_EQ(main().RecordsAffected(), 1);
  // The merge update is checked through a direct Select on the merge database, not through the
  // executor's result alone.
  EXPECT_TRUE(modNvtDbFuncs::MergeDBExecuteSql(QStringLiteral("UPDATE tsystem SET tu_status = 'x'"), true));
  EXPECT_EQ(merge().Select(QStringLiteral("SELECT tu_status FROM tsystem")).rows.at(0).at(0).toString(),
            QStringLiteral("x"));
  // Successful statements leave the user log empty.
  EXPECT_TRUE(userLog().isEmpty());
}

// A failing statement: quiet shows and writes nothing; loud shows the message and logs it.
TEST_F(ExecutorTest, ExecutorFailures) {
  // The procedure name and the while phrase differ between the two executors; the rest of the
  // message layout is shared.
  struct Case {
    bool merge;
    const char* procedure;
    const char* whileText;
  };
  const Case cases[] = {
      {false, "DBExecuteSql", "(while executing db sql '"},
      {true, "MergeDBExecuteSql", "(while executing merge db sql '"},
  };
  // The table does not exist, so both executors fail when the statement runs.
  const QString sql = QStringLiteral("DELETE FROM NoSuchTable WHERE a = 1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procedure);
    // quiet selects between the silent and the reporting path of the chosen executor.
    auto run = [&](bool quiet) {
      return c.merge ? modNvtDbFuncs::MergeDBExecuteSql(sql, quiet) : modNvtDbFuncs::DBExecuteSql(sql, quiet);
    };
    // Both logs and the recorded dialogs are reset for each case, so the second case's checks do
    // not see the first case's output.
    QFile::remove(dataPath + QStringLiteral("KQ.log"));
    QFile::remove(dataPath + ProgramInfo::FileName() + QStringLiteral(".log"));
    dialogs.clear();
    // Quiet failure: false, no dialog, and nothing in either log.
    EXPECT_FALSE(run(true));
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(userLog().isEmpty());
    EXPECT_TRUE(programLog().isEmpty());

    // The reporting path shows exactly one message box; the dialog stub answers it with Ok.
    dialogs.expectMessageBox(Desktop::MsgResult::Ok);
    EXPECT_FALSE(run(false));
    // Read after the loud call so the number and description belong to this failure.
    const auto& e = Jet::Engine::Errors().front();
    // head holds the procedure, "Problem encountered", the upper-case ERR line closed by ")", then
    // the while phrase and the sql; the box and the logs each append their own ending.
    const QString head = QStringLiteral("%1 Problem encountered\r\nERR #%2 - %3)\r\n%4")
                             .arg(QLatin1String(c.procedure))
                             .arg(e.number)
                             .arg(e.description, QLatin1String(c.whileText)) +
                         sql;
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // In the box the sql is followed by ".." and the closing quote; in the logs only by the quote.
    EXPECT_EQ(dialogs.asked()[0].text, head + QStringLiteral("..'"));
    EXPECT_EQ(dialogs.asked()[0].buttons, Desktop::MsgButtons::Ok);
    EXPECT_EQ(dialogs.asked()[0].title, ProgramInfo::Title());
    EXPECT_EQ(userLog(), line(head + u'\''));
    // The program log line has the user id in brackets and a tab before the same text as the user
    // log.
    EXPECT_EQ(programLog(), line(QStringLiteral("[KQ]\t") + head + u'\''));
  }
}

// On success the field's value is stored in the out variant and the call returns true.
TEST_F(ExecutorTest, RetrieveSqlField) {
  Variant value;
  EXPECT_TRUE(modNvtDbFuncs::RetrieveSqlField(value, QStringLiteral("User_Navn"),
                                              QStringLiteral("SELECT User_Navn FROM [user] WHERE User_ID = 'KQ'")));
  EXPECT_EQ(value, Variant(QStringLiteral("GOBNAK")));

  struct Case {
    QString field;
    QString sql;
  };
  // Three ways to fail: a WHERE that matches no row, a field name the result does not have, and a
  // statement that does not parse.
  const Case failures[] = {
      {QStringLiteral("User_Navn"), QStringLiteral("SELECT User_Navn FROM [user] WHERE User_ID = 'ZZ'")},  // no row
      {QStringLiteral("Nothing"), QStringLiteral("SELECT User_Navn FROM [user]")},                         // no field
      {QStringLiteral("x"), QStringLiteral("SELECT FROM")},  // no statement
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.sql.toStdString());
    QFile::remove(dataPath + QStringLiteral("KQ.log"));
    dialogs.clear();
    // On every failure the out variant must keep its earlier value of 7.
    Variant untouched(7);
    // With quiet as the fourth argument the call returns false, logs nothing and leaves the value
    // alone.
    EXPECT_FALSE(modNvtDbFuncs::RetrieveSqlField(untouched, c.field, c.sql, true));
    EXPECT_TRUE(userLog().isEmpty());
    EXPECT_EQ(untouched, Variant(7));

    // Without quiet, one box shows field and sql joined by ": " inside the while phrase, and one
    // user-log line is written with the engine error.
    dialogs.expectMessageBox(Desktop::MsgResult::Ok);
    EXPECT_FALSE(modNvtDbFuncs::RetrieveSqlField(untouched, c.field, c.sql));
    const auto& e = Jet::Engine::Errors().front();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              QStringLiteral("Problem encountered\r\n(while retrieving field '%1: %2'\r\nERR #%3 - %4)")
                  .arg(c.field, c.sql)
                  .arg(e.number)
                  .arg(e.description));
    EXPECT_EQ(userLog(), line(QStringLiteral("RetrieveSqlField %1: %2: \t").arg(c.field, c.sql) + engineError()));
  }
}

// ---- the search query's tries ----------------------------------------------------

TEST_F(ExecutorTest, OpenSearchQueryTries) {
  // A table made for this test; each case fills it so that Code and Name hold the same text.
  main().Execute(QStringLiteral("CREATE TABLE Names (Code TEXT(20), Name TEXT(40))"));
  // exact compares Code with =, like matches Name with LIKE; both take one text parameter p, and
  // each case passes or withholds them.
  auto exact =
      main().CreateQueryDef(QString(), QStringLiteral("PARAMETERS p TEXT; SELECT * FROM Names WHERE Code = p"));
  auto like =
      main().CreateQueryDef(QString(), QStringLiteral("PARAMETERS p TEXT; SELECT * FROM Names WHERE Name LIKE p"));
  struct Case {
    QStringList names;  // the rows (Code = Name)
    QString text;
    bool first;
    bool second;
    QString finalText;  // the last pattern tried
    int rows;           // -1: no set at all
  };
  // Traced from the cases: with exact, "abc" over the row abc is found by the first query;
  // otherwise the like query tries abc, then abc*, then *abc*, and text ends as the last pattern
  // tried; a text that already has a "*" is tried once more at most and skips the exact query.
  const Case cases[] = {
      {{QStringLiteral("abc")}, QStringLiteral("abc"), true, true, QStringLiteral("abc"), 1},  // the first query finds
                                                                                               // it
      {{QStringLiteral("abcdef")}, QStringLiteral("abc"), false, true, QStringLiteral("abc*"), 1},  // second: abc, abc*
      {{QStringLiteral("xxabcx")}, QStringLiteral("abc"), false, true, QStringLiteral("*abc*"), 1},  // then *abc*
      {{}, QStringLiteral("abc"), false, true, QStringLiteral("*abc*"), 0},  // the last set, empty
      {{QStringLiteral("xabc")}, QStringLiteral("abc*"), false, true, QStringLiteral("abc*"), 0},    // stops after one
                                                                                                     // try
      {{QStringLiteral("xabcx")}, QStringLiteral("*abc"), false, true, QStringLiteral("*abc*"), 1},  // never "**abc*"
      {{QStringLiteral("ab*c")}, QStringLiteral("ab*c"), true, false, QStringLiteral("ab*c"), -1},   // "*": no first
                                                                                                     // query
      {{QStringLiteral("abc")}, QStringLiteral("ab"), true, false, QStringLiteral("ab"), 0},         // first query only
      {{QStringLiteral("abc")}, QStringLiteral("ABC"), true, false, QStringLiteral("ABC"), 1},
      {{}, QStringLiteral("abc"), false, false, QStringLiteral("abc"), -1},  // no query
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " over " + c.names.join(u',').toStdString());
    // The table is emptied before each case so only that case's rows exist.
    main().Execute(QStringLiteral("DELETE FROM Names"));
    for (const QString& n : c.names)
      main().Execute(QStringLiteral("INSERT INTO Names (Code, Name) VALUES (%1, %1)").arg(modDBUtil::SqlQuote(n)));
    QString text = c.text;
    // text is passed by reference and comes back as the last pattern used; the final false asks
    // for a read-only set.
    auto rs = modDBUtil::OpenSearchQuery(text, c.first ? exact : nullptr, c.second ? like : nullptr, false);
    EXPECT_EQ(text, c.finalText);
    // rows of -1 stands for no recordset at all: no query given, or only exact given with a text
    // it skips.
    if (c.rows < 0) {
      EXPECT_FALSE(rs);
    } else {
      ASSERT_TRUE(rs);
      // Every set returned here is a snapshot because the last argument is false.
      EXPECT_EQ(rs->Type(), Jet::dbOpenSnapshot);
      // An exact query that finds nothing still returns its empty set, as the "ab" case shows;
      // "ABC" finding abc shows the equality ignores case.
      EXPECT_EQ(rs->RecordCount(), c.rows);
    }
  }
  QString text = QStringLiteral("abc");
  // With the last argument true the same exact search opens a dynaset instead.
  auto editable = modDBUtil::OpenSearchQuery(text, exact, nullptr, true);
  ASSERT_TRUE(editable);
  EXPECT_EQ(editable->Type(), Jet::dbOpenDynaset);
}

// ---- copying into the merge database ---------------------------------------------------

class CopyToMergeTest : public ExecutorTest {
 protected:
  // Each copy test starts from a Src table in the main database with Nr 1 to 5 and Navn n1 to n5.
  void SetUp() override {
    ExecutorTest::SetUp();
    main().Execute(QStringLiteral("CREATE TABLE Src (Nr LONG, Navn TEXT(20))"));
    for (int i = 1; i <= 5; ++i) main().Execute(QStringLiteral("INSERT INTO Src (Nr, Navn) VALUES (%1, 'n%1')").arg(i));
  }
  // Reads Nr of the named merge table in ascending order, for comparing with the expected lists.
  QList<int> numbers(const QString& table) {
    QList<int> out;
    for (const auto& row : merge().Select(QStringLiteral("SELECT Nr FROM %1 ORDER BY Nr").arg(table)).rows)
      out << row.at(0).toInt();
    return out;
  }
};

// CopyTableToMergeDb takes destination, source, field list and condition; only rows meeting the
// condition are copied, here Nr 3, 4 and 5.
TEST_F(CopyToMergeTest, MakesTheTable) {
  EXPECT_TRUE(modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("Kopi"), QStringLiteral("Src"),
                                                QStringLiteral("Nr, Navn"), QStringLiteral("Nr > 2")));
  EXPECT_EQ(numbers(QStringLiteral("Kopi")), (QList<int>{3, 4, 5}));
  // "*" copies all fields and a condition of only spaces is treated as none, so all five rows
  // arrive.
  EXPECT_TRUE(modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("Alle"), QStringLiteral("Src"), QStringLiteral("*"),
                                                QStringLiteral("  ")));
  EXPECT_EQ(numbers(QStringLiteral("Alle")), (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(userLog().isEmpty());
}

// A second copy to an existing name replaces the table: only the second condition's rows remain
// and the columns are those of the second field list.
TEST_F(CopyToMergeTest, ReplacesAnExistingTable) {
  ASSERT_TRUE(modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("Kopi"), QStringLiteral("Src"), QStringLiteral("Nr"),
                                                QStringLiteral("Nr > 3")));
  EXPECT_TRUE(modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("Kopi"), QStringLiteral("Src"),
                                                QStringLiteral("Nr, Navn"), QStringLiteral("Nr < 3")));
  EXPECT_EQ(numbers(QStringLiteral("Kopi")), (QList<int>{1, 2}));
  EXPECT_EQ(merge().TableDef(QStringLiteral("Kopi")).columns.size(), 2u);  // made anew
  EXPECT_TRUE(userLog().isEmpty());
}

// A table that cannot be dropped (as when another user holds it open) is emptied
// and filled through a temporary table; nothing is shown or logged.
TEST_F(CopyToMergeTest, FillsATableThatCannotBeDroppedThroughATemporaryTable) {
  // The first copy makes Kopi holding rows 4 and 5.
  ASSERT_TRUE(modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("Kopi"), QStringLiteral("Src"),
                                                QStringLiteral("Nr, Navn"), QStringLiteral("Nr > 3")));
  // The merge database's connection may not drop Kopi.
  sqlite3_set_authorizer(
      merge().handle(),
      [](void*, int action, const char* table, const char*, const char*, const char*) {
        // Denies only DROP TABLE on Kopi, compared without case; every other action, including
        // dropping the temporary table, stays allowed.
        return action == SQLITE_DROP_TABLE && QByteArray(table).compare("Kopi", Qt::CaseInsensitive) == 0 ? SQLITE_DENY
                                                                                                          : SQLITE_OK;
      },
      nullptr);
  // The copy still returns true, and Kopi ends with rows 1 and 2 only, so its old rows were
  // removed rather than kept.
  EXPECT_TRUE(modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("Kopi"), QStringLiteral("Src"),
                                                QStringLiteral("Nr, Navn"), QStringLiteral("Nr <= 2")));
  // The authorizer is removed before reading back, so the checks run without it.
  sqlite3_set_authorizer(merge().handle(), nullptr, nullptr);
  EXPECT_EQ(numbers(QStringLiteral("Kopi")), (QList<int>{1, 2}));
  // The temporary table is gone again.
  for (const QString& t : merge().TableDefNames()) EXPECT_FALSE(t.startsWith(QStringLiteral("tmp"))) << t.toStdString();
  // The fall-back path writes nothing to the user log.
  EXPECT_TRUE(userLog().isEmpty());
}

// The copy returns false when neither making, dropping nor emptying the destination works.
TEST_F(CopyToMergeTest, FailsWhenNothingWorks) {
  // No such source: the table is not made, cannot be dropped and cannot be emptied.
  EXPECT_FALSE(modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("Kopi"), QStringLiteral("NoSource"),
                                                 QStringLiteral("*"), QString()));
  // An existing table emptied, but the copy itself fails: False, and the table stays empty.
  ASSERT_TRUE(modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("Kopi"), QStringLiteral("Src"), QStringLiteral("Nr"),
                                                QString()));
  // This authorizer denies every DROP TABLE, so the existing Kopi cannot be dropped and can only
  // be emptied.
  sqlite3_set_authorizer(
      merge().handle(),
      [](void*, int action, const char*, const char*, const char*, const char*) {
        return action == SQLITE_DROP_TABLE ? SQLITE_DENY : SQLITE_OK;
      },
      nullptr);
  // NoColumn is not a field of Src, so the copy fails after Kopi was emptied and the call returns
  // false.
  EXPECT_FALSE(modNvtDbFuncs::CopyTableToMergeDb(QStringLiteral("Kopi"), QStringLiteral("Src"),
                                                 QStringLiteral("NoColumn"), QString()));
  sqlite3_set_authorizer(merge().handle(), nullptr, nullptr);
  // Kopi keeps zero rows: the emptying is not undone when the copy fails.
  EXPECT_EQ(count(merge(), QStringLiteral("Kopi")), 0);
  // None of these failures is written to the user log.
  EXPECT_TRUE(userLog().isEmpty());
}

// ---- fields and properties -------------------------------------------------------------

TEST_F(ExecutorTest, FieldsByName) {
  // A dynaset, so the row can be edited further down.
  auto rs = main().OpenRecordset(QStringLiteral("SELECT User_ID, User_Navn FROM [user]"), Jet::dbOpenDynaset);
  // GetField finds a field by name without regard to case.
  EXPECT_EQ(modDBUtil::GetField(*rs, QStringLiteral("user_navn")).Value().toString(), QStringLiteral("GOBNAK"));
  EXPECT_TRUE(modDBUtil::FieldExists(*rs, QStringLiteral("USER_ID")));
  EXPECT_FALSE(modDBUtil::FieldExists(*rs, QStringLiteral("User_Password")));
  // An unknown name throws a JetError numbered ItemNotFound; if nothing is thrown, ADD_FAILURE
  // records the failure.
  try {
    modDBUtil::GetField(*rs, QStringLiteral("Nothing"));
    ADD_FAILURE() << "GetField should throw";
  } catch (const Jet::JetError& e) {
    EXPECT_EQ(e.number(), Jet::Err::ItemNotFound);
  }
  // SetFieldValue matches the name without case too; Edit before and Update after are needed for
  // the value to be stored.
  rs->Edit();
  modDBUtil::SetFieldValue(*rs, QStringLiteral("user_navn"), Variant(QStringLiteral("Kirsten")));
  rs->Update();
  EXPECT_EQ(main().Select(QStringLiteral("SELECT User_Navn FROM [user]")).rows.at(0).at(0).toString(),
            QStringLiteral("Kirsten"));
}

TEST_F(ExecutorTest, PropertiesAndLookups) {
  // A property that does not exist yet reads as an empty string.
  EXPECT_EQ(modDBUtil::GetDaoProperty(main(), QStringLiteral("DbNote")), QString());
  // The first set creates the property and the second overwrites it; each read returns the latest
  // value.
  modDBUtil::SetDaoProperty(main(), QStringLiteral("DbNote"), QStringLiteral("first"));
  EXPECT_EQ(modDBUtil::GetDaoProperty(main(), QStringLiteral("DbNote")), QStringLiteral("first"));
  modDBUtil::SetDaoProperty(main(), QStringLiteral("DbNote"), QStringLiteral("second"));
  EXPECT_EQ(modDBUtil::GetDaoProperty(main(), QStringLiteral("DbNote")), QStringLiteral("second"));
  // The call returns normally, so the refusal does not reach the test as an exception.
  modDBUtil::SetDaoProperty(main(), QStringLiteral("Name"), QStringLiteral("refused"));  // swallowed
  // Built-in properties are read as well: Version equals Database::Version().
  EXPECT_EQ(modDBUtil::GetDaoProperty(main(), QStringLiteral("Version")), main().Version());

  // The lookup runs the query with the value as its parameter and returns the column aliased
  // DisplayField.
  auto lookup = main().CreateQueryDef(
      QString(),
      QStringLiteral("PARAMETERS prm TEXT; SELECT User_Navn AS DisplayField FROM [user] WHERE User_ID = prm"));
  EXPECT_EQ(modDBUtil::LookupDisplayField(Variant(QStringLiteral("KQ")), lookup), QStringLiteral("GOBNAK"));
  // A value matching no row gives an empty string.
  EXPECT_EQ(modDBUtil::LookupDisplayField(Variant(QStringLiteral("ZZ")), lookup), QString());
  // A query without a DisplayField column also gives an empty string, and nothing is written to
  // the log.
  auto broken = main().CreateQueryDef(
      QString(), QStringLiteral("PARAMETERS prm TEXT; SELECT User_Navn FROM [user] WHERE User_ID = prm"));
  EXPECT_EQ(modDBUtil::LookupDisplayField(Variant(QStringLiteral("KQ")), broken), QString());
  EXPECT_TRUE(userLog().isEmpty());
}

TEST(modDBUtil, DaoTypeToVarTypeAndReplaceText) {
  // Pairs of input code and expected variant type, checked one by one; 9, 11 and 0 all give 1.
  const std::pair<int, int> types[] = {{1, 11}, {2, 17}, {3, 2},  {4, 3},  {5, 6},   {6, 4}, {7, 5},  {8, 7},
                                       {22, 7}, {10, 8}, {12, 8}, {18, 8}, {20, 14}, {9, 1}, {11, 1}, {0, 1}};
  for (const auto& [dao, var] : types) EXPECT_EQ(modDBUtil::DaoTypeToVarType(dao), var) << dao;

  QString text = QStringLiteral("a-b-A-b");
  // ReplaceText matches case-sensitively: both b become xy while the capital A stays; it returns
  // the result and also changes text in place.
  EXPECT_EQ(modDBUtil::ReplaceText(text, QStringLiteral("b"), QStringLiteral("xy")), QStringLiteral("a-xy-A-xy"));
  EXPECT_EQ(text, QStringLiteral("a-xy-A-xy"));
  // An empty search text leaves the string unchanged.
  EXPECT_EQ(modDBUtil::ReplaceText(text, QString(), QStringLiteral("z")), QStringLiteral("a-xy-A-xy"));
}

}  // namespace
