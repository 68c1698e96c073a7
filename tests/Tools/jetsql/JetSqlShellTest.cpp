// The engine's shell: statements from the command line, standard input and
// scripts; rows as TAB-separated text; errors as numbered lines.
#include "JetDatabase.h"
#include "JetQueryDef.h"
#include "JetSqlShell.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QFile>

namespace {

// The exit status of one shell run, plus everything it wrote to output and to error.
struct Run {
  int status;
  QString out;
  QString err;
};

// Input is given as standard input and both outputs land in strings, so no process is needed. args
// is the command line without a program name.
Run shell(const QStringList& args, const QString& input = {}) {
  QString in = input, out, err;
  QTextStream inStream(&in), outStream(&out), errStream(&err);
  const int status = JetSqlShell::run(args, inStream, outStream, errStream);
  return {status, out, err};
}

TEST(JetSqlShell, RunsStatementsAndPrintsRows) {
  auto dir = TestSupport::scratchDir();
  const QString file = dir->path() + QStringLiteral("/demo.mdb");
  // --new creates the file before the statement runs. A statement without rows reports its count,
  // here 0.
  auto r = shell({QStringLiteral("--new"), file,
                  QStringLiteral("CREATE TABLE T (Id COUNTER PRIMARY KEY, Navn TEXT(20), Dato DATETIME)")});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("0 rows affected\n"));

  // Each line is one statement, and blank lines are skipped. Fields are TAB-separated under a
  // header row. A TAB or line feed inside a value prints as \t or \n, and Null prints as \N, so
  // each row stays on one line. Dates always carry a time.
  r = shell({file}, QStringLiteral("INSERT INTO T (Navn, Dato) VALUES ('Ærø', #12/13/2026#)\n"
                                   "\n"
                                   "INSERT INTO T (Navn) VALUES ('tab\there' & chr(10) & 'x')\n"
                                   "SELECT Id, Navn, Dato FROM T ORDER BY Id\n"));
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("1 rows affected\n"
                                  "1 rows affected\n"
                                  "Id\tNavn\tDato\n"
                                  "1\tÆrø\t2026-12-13 00:00:00\n"
                                  "2\ttab\\there\\nx\t\\N\n"));
}

TEST(JetSqlShell, MoneyPrintsWhole) {
  auto dir = TestSupport::scratchDir();
  const QString file = dir->path() + QStringLiteral("/money.mdb");
  auto r = shell({QStringLiteral("--new"), file, QStringLiteral("CREATE TABLE T (Id LONG, Beløb CURRENCY)")});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  // Money keeps every decimal and never passes through a double. The largest amount returns to its
  // last digit, and doubling -1234567890123.4567 gives exactly -2469135780246.9134. Trailing zeros
  // go, so 12.5 doubled prints 25.
  r = shell({file}, QStringLiteral("INSERT INTO T VALUES (1, 922337203685477.5807)\n"
                                   "INSERT INTO T VALUES (2, -1234567890123.4567)\n"
                                   "INSERT INTO T VALUES (3, 12.5)\n"
                                   "SELECT Id, Beløb, Beløb * 2 AS Dobbelt FROM T WHERE Id > 1 ORDER BY Id\n"
                                   "SELECT Beløb FROM T WHERE Id = 1\n"));
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("1 rows affected\n1 rows affected\n1 rows affected\n"
                                  "Id\tBeløb\tDobbelt\n"
                                  "2\t-1234567890123.4567\t-2469135780246.9134\n"
                                  "3\t12.5\t25\n"
                                  "Beløb\n922337203685477.5807\n"));
}

TEST(JetSqlShell, ANewFileWithoutAStatementOpensAgain) {
  auto dir = TestSupport::scratchDir();
  const QString file = dir->path() + QStringLiteral("/empty.mdb");
  // --new without a statement must still leave a file that a later run can open.
  auto r = shell({QStringLiteral("--new"), file});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  r = shell({file, QStringLiteral("SELECT 1 AS x")});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("x\n1\n"));
}

// Orders text in reverse by negating the compare of the two UTF-8 strings.
int reversed(void*, int n1, const void* a, int n2, const void* b) {
  return -QString::fromUtf8(static_cast<const char*>(a), n1)
              .compare(QString::fromUtf8(static_cast<const char*>(b), n2));
}

TEST(JetSqlShell, CheckRunsTheIntegrityCheckWithTheEnginesCollation) {
  auto dir = TestSupport::scratchDir();
  const QString file = dir->path() + QStringLiteral("/check.mdb");
  ASSERT_EQ(
      shell({QStringLiteral("--new"), file}, QStringLiteral("CREATE TABLE T (Id COUNTER PRIMARY KEY, Navn TEXT(20))\n"
                                                            "CREATE INDEX Navn ON T (Navn)\n"
                                                            "INSERT INTO T (Navn) VALUES ('Ærø')\n"
                                                            "INSERT INTO T (Navn) VALUES ('beta')\n"))
          .status,
      0);
  // The stock check cannot read the text index; the engine's can.
  {
    sqlite3* raw = nullptr;
    // Read-only, so the probe cannot change the file that --check reads afterwards.
    ASSERT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // The chain stops at the first failure, so the column is read only after a row came back.
    const bool ran = sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
                     sqlite3_step(stmt) == SQLITE_ROW &&
                     QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    EXPECT_FALSE(ran);
    // sqlite3_finalize accepts the null statement left when prepare failed.
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
  }
  auto r = shell({QStringLiteral("--check"), file});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("ok\n"));
  // Rows written in another order than the engine's: the index is out of order.
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Registered under the index's collation name, it lets this raw connection update the Navn
    // index, but it files the three rows in reversed order.
    sqlite3_create_collation(raw, "JETNOCASE", SQLITE_UTF8, nullptr, &reversed);
    EXPECT_EQ(
        sqlite3_exec(raw, "INSERT INTO T (Navn) VALUES ('alfa'), ('gamma'), ('delta')", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(raw);
  }
  r = shell({QStringLiteral("--check"), file});
  // A failed check exits 1 and prints its findings instead of ok.
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(r.out.isEmpty());
  EXPECT_NE(r.out, QStringLiteral("ok\n"));
  // --check without a file is a usage error with status 2.
  EXPECT_EQ(shell({QStringLiteral("--check")}).status, 2);
}

TEST(JetSqlShell, ErrorsAreNumberedAndTheStatusIsOne) {
  auto dir = TestSupport::scratchDir();
  const QString file = dir->path() + QStringLiteral("/demo.mdb");
  ASSERT_EQ(shell({QStringLiteral("--new"), file, QStringLiteral("CREATE TABLE T (Id COUNTER PRIMARY KEY)")}).status,
            0);
  // Each case gives the arguments, the standard input and how the error line must begin. The
  // unparsable SELECT pins only the first digit of its number.
  struct Case {
    QStringList args;
    QString input;
    QString errStart;
  } cases[] = {
      {{file, QStringLiteral("SELECT * FROM Ukendt")}, {}, QStringLiteral("Error 3078: ")},
      {{file, QStringLiteral("SELECT (((")}, {}, QStringLiteral("Error 3")},
      {{file, QStringLiteral("SELECT * FROM T WHERE Id = [Hvem]")}, {}, QStringLiteral("Error 3061: ")},
      {{file}, QStringLiteral("SELECT 1\nGARBAGE\n"), QStringLiteral("Error 3129: ")},
      {{dir->path() + QStringLiteral("/none.mdb"), QStringLiteral("SELECT 1")}, {}, QStringLiteral("Error 3024: ")},
      {{QStringLiteral("--new"), file}, {}, QStringLiteral("Error 3012: ")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    auto r = shell(c.args, c.input);
    // One failing statement gives status 1 even after a good one, as SELECT 1 followed by GARBAGE
    // shows.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith(c.errStart)) << r.err.toStdString();
  }
  // No arguments at all is a usage error with status 2, distinct from the 1 of a failed statement.
  EXPECT_EQ(shell({}).status, 2);
}

TEST(JetSqlShell, ScriptsSplitOnLinesEndingWithASemicolon) {
  // Comment lines and blank lines are dropped. A statement ends on a line whose last character is
  // a semicolon, which stays in the text, and a CR before the line feed is ignored. Inner newlines
  // are kept, and a final statement without a semicolon still counts.
  EXPECT_EQ(JetSqlShell::splitScript(
                QStringLiteral("-- note\nCREATE TABLE T (\n  Id LONG\n);\n\nINSERT INTO T VALUES (1);\r\nSELECT 1")),
            (QStringList{QStringLiteral("CREATE TABLE T (\n  Id LONG\n);"), QStringLiteral("INSERT INTO T VALUES (1);"),
                         QStringLiteral("SELECT 1")}));
  auto dir = TestSupport::scratchDir();
  const QString script = dir->path() + QStringLiteral("/s.sql");
  QFile f(script);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "CREATE TABLE T (Id LONG);\nINSERT INTO T VALUES (1);\nINSERT INTO Nope VALUES (1);\nINSERT INTO T VALUES "
      "(2);\n");
  f.close();
  const QString file = dir->path() + QStringLiteral("/s.mdb");
  auto r = shell({QStringLiteral("--new"), file, QStringLiteral("--script"), script});
  EXPECT_EQ(r.status, 1);  // a script stops at its first failing statement
  EXPECT_TRUE(r.err.contains(QStringLiteral("Nope")));
  // The count is 1 because the statements before the failure kept their effect, and the insert of
  // 2 after it never ran.
  EXPECT_EQ(shell({file, QStringLiteral("SELECT Count(*) AS n FROM T")}).out, QStringLiteral("n\n1\n"));
}

TEST(JetSqlShell, CreateViewKeepsAStoredQueryThatLaterStatementsRead) {
  auto dir = TestSupport::scratchDir();
  const QString script = dir->path() + QStringLiteral("/v.sql");
  QFile f(script);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Lowercase keywords, a bracketed name with a space, and a body over two lines must all be
  // accepted.
  f.write(
      "CREATE TABLE T (Id LONG, Navn TEXT(20));\nINSERT INTO T VALUES (1, 'a');\nINSERT INTO T VALUES (2, 'b');\n"
      "create view [vBig T] AS SELECT Id, Navn\n  FROM T WHERE Id > 1;\nCREATE VIEW vAll AS SELECT * FROM T;\n");
  f.close();
  const QString file = dir->path() + QStringLiteral("/v.mdb");
  auto r = shell({QStringLiteral("--new"), file, QStringLiteral("--script"), script});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(shell({file, QStringLiteral("SELECT Navn FROM [vBig T]")}).out, QStringLiteral("Navn\nb\n"));
  EXPECT_EQ(shell({file, QStringLiteral("SELECT Count(*) AS n FROM vAll")}).out, QStringLiteral("n\n2\n"));
  const auto db = Jet::Database::Open(file);
  // The stored SQL is the body after AS, with its line break and indentation kept and the closing
  // semicolon removed.
  EXPECT_EQ(db->QueryDefs(QStringLiteral("vBig T"))->SQL(), QStringLiteral("SELECT Id, Navn\n  FROM T WHERE Id > 1"));
  // A second query of a taken name, and one the engine cannot run, are refused.
  r = shell({file, QStringLiteral("CREATE VIEW vAll AS SELECT Id FROM T")});
  EXPECT_EQ(r.status, 1);
  // A taken name fails with the same number as --new on an existing file.
  EXPECT_TRUE(r.err.startsWith(QStringLiteral("Error 3012"))) << r.err.toStdString();
  EXPECT_EQ(shell({file, QStringLiteral("CREATE VIEW vBad AS SELECT Nope FROM Nowhere")}).status, 1);
  // The query was refused when created, so no vBad exists and reading it fails too.
  EXPECT_EQ(shell({file, QStringLiteral("SELECT * FROM vBad")}).status, 1);
}

}  // namespace
