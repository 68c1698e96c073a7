// Databases, action statements, transactions, query definitions, properties
// and table definitions, over real files.
#include "JetDatabase.h"
#include "JetQueryDef.h"
#include "JetRecordset.h"
#include "JetText.h"
#include "JetTransaction.h"
#include "JetWorkspace.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

using namespace Jet;

namespace {

// Runs f and returns the number of the JetError it throws, or 0 if f returns normally; any other
// exception propagates to the test.
int errorNumberOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const JetError& e) {
    return e.number();
  }
  return 0;
}

// The one value of a one-row, one-column query.
QVariant scalar(Database& db, const QString& sql) {
  auto r = db.Select(sql);
  // Throwing here fails the test with the statement's text instead of indexing a missing row or
  // column.
  if (r.rows.size() != 1 || r.rows[0].empty()) throw std::runtime_error("not one value: " + sql.toStdString());
  return r.rows[0][0];
}

// What the file holds, read past the engine.
QString rawText(const QString& file, const QString& sql) {
  // Opens the file read-only with sqlite directly, so values show how they are stored, not how the
  // engine converts them. It returns the first column of the first row as text, or an empty string
  // when preparing fails or there is no row.
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  registerEngineFunctions(db);  // text columns are declared with the engine's collation
  sqlite3_stmt* s = nullptr;
  QString out;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

// Each test gets a fresh file holding Kunder: a counter primary key, a required TEXT(30) name with
// a unique index, and one column for each of several field kinds.
class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The temporary folder lives as long as the fixture, so every file made in it is removed after
    // the test.
    dir = TestSupport::scratchDir();
    path = dir->path() + QStringLiteral("/target.mdb");
    db = Database::Create(path);
    db->Execute(QStringLiteral(
        "CREATE TABLE Kunder (Firma_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Firma_Navn TEXT(30) NOT NULL, "
        "Firma_Ændret_Af TEXT(10), Firma_Oprettet DATETIME, Firma_Aktiv YESNO, Firma_Omsætning CURRENCY, "
        "Firma_Note MEMO)"));
    db->Execute(QStringLiteral("CREATE UNIQUE INDEX firma_navn ON Kunder (Firma_Navn)"));
  }
  std::unique_ptr<QTemporaryDir> dir;
  QString path;
  std::shared_ptr<Database> db;
};

TEST_F(DatabaseTest, OpeningAndCreatingFilesGiveTheEngineErrors) {
  EXPECT_EQ(errorNumberOf([&] { Database::Open(dir->path() + QStringLiteral("/none.mdb")); }), Err::FileNotFound);
  // SetUp has already created this path, so creating it again is a duplicate.
  EXPECT_EQ(errorNumberOf([&] { Database::Create(path); }), Err::DuplicateObject);
  EXPECT_EQ(errorNumberOf([&] { Database::Create(dir->path() + QStringLiteral("/no/such/folder/x.mdb")); }),
            Err::InvalidPath);
  const QString junk = dir->path() + QStringLiteral("/junk.mdb");
  QFile f(junk);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // 4096 bytes of 'x' form a file that exists but is not in the engine's format.
  f.write(QByteArray(4096, 'x'));
  f.close();
  EXPECT_EQ(errorNumberOf([&] { Database::Open(junk); }), Err::UnrecognizedFormat);
  // An empty file is no database of this engine, and opening it leaves it empty.
  const QString empty = dir->path() + QStringLiteral("/empty.mdb");
  ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
  EXPECT_EQ(errorNumberOf([&] { Database::Open(empty); }), Err::UnrecognizedFormat);
  // With the second argument set as well, the error is the same, and the size check below shows
  // nothing was written.
  EXPECT_EQ(errorNumberOf([&] { Database::Open(empty, true); }), Err::UnrecognizedFormat);
  EXPECT_EQ(QFileInfo(empty).size(), 0);
  // A path written with backslashes (as stored by older installations) opens too.
  QString windowsStyle = path;
  windowsStyle.replace(u'/', u'\\');
  // The first replacement turns the leading '/' into '\', and this step puts it back; for example,
  // "/tmp/a/target.mdb" becomes "/tmp\a\target.mdb".
  windowsStyle.replace(0, 1, u'/');
  EXPECT_NO_THROW(Database::Open(windowsStyle));
}

TEST_F(DatabaseTest, ANewFileClosedUntouchedOpensAgainAndIsKeptFromOtherAccounts) {
  const QString fresh = dir->path() + QStringLiteral("/fresh.mdb");
  // The file is created and closed with no table in it, yet it must be non-empty and must open
  // again.
  Database::Create(fresh)->Close();
  EXPECT_GT(QFileInfo(fresh).size(), 0);
  auto again = Database::Open(fresh);
  EXPECT_TRUE(again->TableDefNames().isEmpty());
  // Shared by the installation's users through the folder's group, by nobody else.
  for (const QString& file : {fresh, path}) {
    const QFileDevice::Permissions mode = QFile::permissions(file);
    // Both the fresh file and the fixture's file must give the group read and write, and give
    // others no access at all.
    EXPECT_TRUE(mode.testFlag(QFileDevice::ReadGroup) && mode.testFlag(QFileDevice::WriteGroup)) << file.toStdString();
    EXPECT_FALSE(mode & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther))
        << file.toStdString();
  }
  // A link where the new file belongs is not followed.
  const QString target = dir->path() + QStringLiteral("/elsewhere.mdb");
  const QString link = dir->path() + QStringLiteral("/linked.mdb");
  // The link points to a file that does not exist, so a create that followed it would make that
  // file; the create must fail and the target must stay absent.
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_NE(errorNumberOf([&] { Database::Create(link); }), 0);
  EXPECT_FALSE(QFileInfo::exists(target));
}

// Defaults written as text or numbers are converted to the column's kind when stored, or are
// refused if they cannot be converted.
TEST_F(DatabaseTest, DefaultsAreStoredInTheFieldsKind) {
  db->Execute(
      QStringLiteral("CREATE TABLE Std (Id COUNTER PRIMARY KEY, A LONG DEFAULT '12', B YESNO DEFAULT 'yes', "
                     "C DATETIME DEFAULT '3/15/2024', T TEXT(5) DEFAULT 7)"));
  db->Execute(QStringLiteral("ALTER TABLE Std ADD COLUMN H SHORT DEFAULT '-3'"));
  db->Execute(QStringLiteral("INSERT INTO Std (Id) VALUES (1)"));
  // The raw file holds '12' as integer 12 and '-3' as integer -3. 'yes' is stored as 1, the date
  // as ISO text with midnight, and the number 7 as text because T is TEXT.
  EXPECT_EQ(rawText(path, QStringLiteral("SELECT typeof(A) || ':' || A || ' ' || typeof(H) || ':' || H || ' ' || B || "
                                         "' ' || C || ' ' || typeof(T) FROM Std")),
            QStringLiteral("integer:12 integer:-3 1 2024-03-15 00:00:00 text"));
  // A recordset and a criterion read the same stored value.
  EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM Std WHERE A = 12 AND H = -3 AND B = True AND "
                                       "C = #3/15/2024# AND T = '7'"))
                .toInt(),
            1);
  auto rs = db->OpenRecordset(QStringLiteral("Std"));
  EXPECT_EQ(rs->Fields(QStringLiteral("A")).Value(), QVariant(12));
  // 'abc' cannot become a LONG; the check below shows that table Bad was not left behind.
  EXPECT_EQ(errorNumberOf([&] { db->Execute(QStringLiteral("CREATE TABLE Bad (A LONG DEFAULT 'abc')")); }),
            Err::DataTypeConversion);
  // BYTE holds 0..255, so a default of 256 overflows.
  EXPECT_EQ(errorNumberOf([&] { db->Execute(QStringLiteral("ALTER TABLE Std ADD COLUMN Y BYTE DEFAULT 256")); }),
            Err::NumericFieldOverflow);
  EXPECT_FALSE(db->TableDefNames().contains(QStringLiteral("Bad")));
}

TEST_F(DatabaseTest, ASubqueryForOneValueThatGivesSeveralChangesNoRow) {
  for (const char* name : {"Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"})
    db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('%1')").arg(QLatin1String(name)));
  // The six rows get keys 1 to 6. Each statement uses a subquery as a single value while it yields
  // several rows; the first one yields 5 and 6 inside an IN list.
  const char* statements[] = {
      "DELETE FROM Kunder WHERE Firma_Nummer IN (1, (SELECT Firma_Nummer FROM Kunder WHERE Firma_Nummer > 4))",
      "DELETE FROM Kunder WHERE Firma_Nummer = (SELECT Firma_Nummer FROM Kunder WHERE Firma_Nummer > 3)",
      "UPDATE Kunder SET Firma_Ændret_Af = (SELECT Firma_Navn FROM Kunder) WHERE Firma_Nummer = 1",
      "UPDATE Kunder SET Firma_Ændret_Af = 'x' WHERE Firma_Nummer >= (SELECT Firma_Nummer FROM Kunder WHERE "
      "Firma_Nummer > 1)",
  };
  for (const char* sql : statements) {
    EXPECT_EQ(errorNumberOf([&] { db->Execute(QString::fromUtf8(sql)); }), Err::SubqueryRows) << sql;
    // Inside a transaction the error is the same, and the transaction stays open for CommitTrans.
    db->BeginTrans();
    EXPECT_EQ(errorNumberOf([&] { db->Execute(QString::fromUtf8(sql)); }), Err::SubqueryRows) << sql;
    db->CommitTrans();
  }
  // All six rows still have no Firma_Ændret_Af and none were deleted, so no failing statement
  // changed a row.
  EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM Kunder WHERE Firma_Ændret_Af IS NULL")).toInt(), 6);
  EXPECT_EQ(errorNumberOf([&] { db->Select(QStringLiteral("SELECT (SELECT Firma_Nummer FROM Kunder) AS v")); }),
            Err::SubqueryRows);
  // One row or none is a value; a list after IN is no value.
  EXPECT_EQ(scalar(*db, QStringLiteral("SELECT (SELECT Firma_Navn FROM Kunder WHERE Firma_Nummer = 2) AS v")),
            QVariant(QStringLiteral("Beta")));
  EXPECT_TRUE(
      scalar(*db, QStringLiteral("SELECT (SELECT Firma_Navn FROM Kunder WHERE Firma_Nummer = 99) AS v")).isNull());
  // A subquery standing alone after IN is a list, so this deletes keys 5 and 6: two rows.
  db->Execute(
      QStringLiteral("DELETE FROM Kunder WHERE Firma_Nummer IN (SELECT Firma_Nummer FROM Kunder WHERE "
                     "Firma_Nummer > 4)"));
  EXPECT_EQ(db->RecordsAffected(), 2);
}

TEST_F(DatabaseTest, ActionStatementsCountTheRowsTheyTouch) {
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_Aktiv) VALUES ('Alfa', True)"));
  EXPECT_EQ(db->RecordsAffected(), 1);
  // Double-quoted text is accepted as a literal.
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_Aktiv) VALUES (\"Beta\", False)"));
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Gamma')"));
  // Gamma was inserted without Firma_Aktiv and still matches False, so both Beta and Gamma are
  // updated.
  db->Execute(QStringLiteral("UPDATE Kunder SET Firma_Ændret_Af = 'ADM' WHERE Firma_Aktiv = False"));
  EXPECT_EQ(db->RecordsAffected(), 2);
  // The DELETE * form is taken, and both the column name and 'adm' match without regard to case.
  db->Execute(QStringLiteral("DELETE * FROM Kunder WHERE firma_ændret_af = 'adm'"));
  EXPECT_EQ(db->RecordsAffected(), 2);
  EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM Kunder")).toInt(), 1);
  // Execute does not take a statement that returns rows.
  EXPECT_EQ(errorNumberOf([&] { db->Execute(QStringLiteral("SELECT * FROM Kunder")); }), 3065);
}

TEST_F(DatabaseTest, StorageRulesHoldInTheFile) {
  db->Execute(
      QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_Oprettet, Firma_Aktiv, Firma_Omsætning, Firma_Note) "
                     "VALUES ('Ærø Is', #12/13/2026 14:05:09#, True, 1234.5, '00123')"));
  // A time-only value is stored on the fixed base day shown below, plus its time.
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_Oprettet) VALUES ('Tid', timevalue(#14:05:09#))"));
  // Closing first ensures the raw reads below see what the engine wrote.
  db->Close();
  EXPECT_EQ(rawText(path, QStringLiteral("SELECT Firma_Oprettet FROM Kunder WHERE Firma_Navn='Ærø Is'")),
            QStringLiteral("2026-12-13 14:05:09"));
  EXPECT_EQ(rawText(path, QStringLiteral("SELECT Firma_Oprettet FROM Kunder WHERE Firma_Navn='Tid'")),
            QStringLiteral("1899-12-30 14:05:09"));
  EXPECT_EQ(rawText(path, QStringLiteral("SELECT Firma_Aktiv FROM Kunder WHERE Firma_Navn='Ærø Is'")),
            QStringLiteral("1"));
  // A YESNO left out of the insert is stored as 0.
  EXPECT_EQ(rawText(path, QStringLiteral("SELECT Firma_Aktiv FROM Kunder WHERE Firma_Navn='Tid'")),
            QStringLiteral("0"));
  // The memo '00123' stays text, so its leading zeros survive.
  EXPECT_EQ(rawText(path, QStringLiteral("SELECT typeof(Firma_Note) FROM Kunder WHERE Firma_Navn='Ærø Is'")),
            QStringLiteral("text"));

  auto again = Database::Open(path);
  auto r =
      again->Select(QStringLiteral("SELECT Firma_Oprettet, Firma_Aktiv, Firma_Omsætning, Firma_Note FROM Kunder "
                                   "WHERE Firma_Navn = 'ærø is'"));
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0][0].toDateTime(), QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9)));
  // The stored 1 comes back as a Bool, not an integer.
  EXPECT_EQ(r.rows[0][1].typeId(), QMetaType::Bool);
  EXPECT_TRUE(r.rows[0][1].toBool());
  EXPECT_DOUBLE_EQ(r.rows[0][2].toDouble(), 1234.5);
  EXPECT_EQ(r.rows[0][3].toString(), QStringLiteral("00123"));
}

TEST_F(DatabaseTest, ConstraintFailuresCarryJetNumbers) {
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Alfa')"));
  struct Case {
    const char* sql;
    int number;
  } cases[] = {
      {"INSERT INTO Kunder (Firma_Navn) VALUES ('ALFA')", Err::DuplicateKey},  // unique index ignores case
      {"INSERT INTO Kunder (Firma_Ændret_Af) VALUES ('x')", Err::FieldRequired},
      {"INSERT INTO Kunder (Firma_Navn) VALUES ('0123456789012345678901234567890')", Err::FieldTooSmall},
      {"INSERT INTO Kunderne (Firma_Navn) VALUES ('x')", Err::TableNotFound},
      {"UPDATE Kunder SET Firma_Navn = 'x' WHERE Firma_Ukendt = 1", Err::TooFewParameters},
      {"SELEKT * FROM Kunder", Err::InvalidStatement},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(errorNumberOf([&] { db->Execute(QString::fromUtf8(c.sql)); }), c.number);
    // The engine's error list holds the same number first.
    ASSERT_FALSE(Engine::Errors().empty());
    EXPECT_EQ(Engine::Errors().front().number, c.number);
  }
  // Every case failed, so only Alfa remains.
  EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM Kunder")).toInt(), 1);
}

TEST_F(DatabaseTest, TransactionsNestAndRollBack) {
  db->BeginTrans();
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Ydre')"));
  db->BeginTrans();
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Indre')"));
  EXPECT_EQ(db->TransactionLevel(), 2);
  // The rollback undoes only the inner level (Indre), and the commit keeps the outer insert
  // (Ydre).
  db->Rollback();
  db->CommitTrans();
  auto r = db->Select(QStringLiteral("SELECT Firma_Navn FROM Kunder"));
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("Ydre"));

  db->BeginTrans();
  db->Execute(QStringLiteral("DELETE FROM Kunder"));
  db->Rollback();
  EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM Kunder")).toInt(), 1);
  // At level zero, both committing and rolling back are errors.
  EXPECT_EQ(errorNumberOf([&] { db->CommitTrans(); }), Err::TransactionNotStarted);
  EXPECT_EQ(errorNumberOf([&] { db->Rollback(); }), Err::TransactionNotStarted);

  // The workspace runs one transaction over all of its databases.
  auto& ws = Workspace::Default();
  // A database opened through the workspace is covered by the workspace's transaction, so the
  // rollback removes Arbejdsrum.
  auto a = ws.OpenDatabase(path);
  ws.BeginTrans();
  a->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Arbejdsrum')"));
  ws.Rollback();
  EXPECT_EQ(scalar(*a, QStringLiteral("SELECT Count(*) FROM Kunder")).toInt(), 1);
}

TEST_F(DatabaseTest, TransactionGuardCommitsOrRollsBackItsOwnWork) {
  auto count = [&] { return scalar(*db, QStringLiteral("SELECT Count(*) FROM Kunder")).toInt(); };
  {
    // The guard commits only on Commit(); leaving scope without it rolls back, as the 'Glemt'
    // block shows.
    Transaction tx(*db);
    db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Beholdt')"));
    tx.Commit();
  }
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(rawText(path, QStringLiteral("SELECT Firma_Navn FROM Kunder")), QStringLiteral("Beholdt"));
  {
    Transaction tx(*db);
    db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Glemt')"));
  }
  EXPECT_EQ(count(), 1);
  // A failure leaves the scope: the guard's work is undone.
  EXPECT_EQ(errorNumberOf([&] {
              Transaction tx(*db);
              db->Execute(QStringLiteral("DELETE FROM Kunder"));
              db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES (Null)"));
              tx.Commit();
            }),
            Err::FieldRequired);
  EXPECT_EQ(count(), 1);

  // Inside the caller's transaction a guard undoes only its own work, and what
  // it commits stays the caller's to keep or drop.
  db->BeginTrans();
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Ydre')"));
  {
    // This guard rolls back only Indre, leaving Beholdt and Ydre: 2 rows.
    Transaction tx(*db);
    db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Indre')"));
  }
  EXPECT_EQ(count(), 2);
  {
    Transaction tx(*db);
    db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Indre')"));
    tx.Commit();
  }
  EXPECT_EQ(count(), 3);
  // The outer rollback drops both Ydre and the Indre that the guard committed, leaving 1 row.
  db->Rollback();
  EXPECT_EQ(count(), 1);
}

// The thread's write transactions, by guard or BeginTrans, form one nest whose
// listener hears each end once the file has taken it.
TEST_F(DatabaseTest, TheThreadsNestTellsItsListenerEachEnd) {
  // Each entry is the end plus stillOpen*100 + rows; for example, an inner rollback with one level
  // still open and one row gives 101.
  std::vector<std::pair<Transaction::End, int>> heard;
  bool closing = false;
  Transaction::Listen([&](Transaction::End end, int stillOpen) {
    // The outcome is in the file when the listener hears it.
    const int rows = closing ? 0 : scalar(*db, QStringLiteral("SELECT Count(*) FROM Kunder")).toInt();
    heard.emplace_back(end, stillOpen * 100 + rows);
  });
  using E = Transaction::End;
  {
    Transaction tx(*db);
    EXPECT_EQ(Transaction::OpenOnThisThread(), 1);
    db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Ydre')"));
    {
      Transaction inner(*db);
      EXPECT_EQ(Transaction::OpenOnThisThread(), 2);
      db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Indre')"));
    }
    {
      Transaction inner(*db);
      inner.Commit();
    }
    tx.Commit();
  }
  {
    Transaction lost(*db);
    db->Execute(QStringLiteral("DELETE FROM Kunder"));
  }
  db->BeginTrans();
  db->BeginTrans();
  db->Rollback();
  db->CommitTrans();
  {
    Transaction reading(*db, Transaction::Read);
    // A read transaction is not counted in the nest and is not heard by the listener.
    EXPECT_EQ(Transaction::OpenOnThisThread(), 0) << "a read is not part of the nest";
    reading.Commit();
  }
  db->BeginTrans();
  closing = true;
  // The transaction still open here rolls back and is heard with 0 levels open.
  db->Close();  // closing rolls back what is open
  Transaction::Listen(nullptr);
  EXPECT_EQ(Transaction::OpenOnThisThread(), 0);
  // Inner guard rolled back (101), inner committed (101), outer committed (1); the lost DELETE
  // rolled back with Ydre kept (1); Rollback at level 2 (101), then CommitTrans (1); the close
  // (0).
  const std::vector<std::pair<E, int>> expected{{E::RolledBack, 101}, {E::Committed, 101},
                                                {E::Committed, 1},   // the guards: inner, inner, outer
                                                {E::RolledBack, 1},  // the lost DELETE
                                                {E::RolledBack, 101}, {E::Committed, 1},  // BeginTrans twice
                                                {E::RolledBack, 0}};                      // the close
  EXPECT_EQ(heard, expected);
}

TEST_F(DatabaseTest, StoredQueriesKeepTheirTextAndTakeNamedParameters) {
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_Aktiv) VALUES ('Alfa', True)"));
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_Aktiv) VALUES ('Beta', False)"));
  auto q = db->CreateQueryDef(QStringLiteral("qKunde"),
                              QStringLiteral("PARAMETERS [prm] Text(255); SELECT Firma_Nummer AS ValueField, "
                                             "Firma_Navn AS DisplayField FROM Kunder WHERE Firma_Navn LIKE [prm]"));
  EXPECT_EQ(q->ParameterCount(), 1);
  EXPECT_EQ(q->ParameterName(0), QStringLiteral("prm"));
  EXPECT_EQ(errorNumberOf([&] { q->SetParameter(QStringLiteral("andet"), 1); }), Err::ItemNotFound);
  // Query names clash regardless of case.
  EXPECT_EQ(errorNumberOf([&] { db->CreateQueryDef(QStringLiteral("QKUNDE"), QStringLiteral("SELECT 1")); }),
            Err::DuplicateObject);

  db->Close();
  db = Database::Open(path);
  // After reopening, the name keeps the case it was created with.
  EXPECT_EQ(db->QueryDefNames(), QStringList{QStringLiteral("qKunde")});
  auto stored = db->QueryDefs(QStringLiteral("qkunde"));
  EXPECT_EQ(stored->Name(), QStringLiteral("qKunde"));
  // The name matches with brackets and any case, and 'b*' matches Beta only.
  stored->SetParameter(QStringLiteral("[PRM]"), QStringLiteral("b*"));
  auto rows = db->Select(stored->SQL(), stored->parameterValues());
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0][1].toString(), QStringLiteral("Beta"));

  // A stored query serves as a table in another statement.
  db->CreateQueryDef(QStringLiteral("qAktive"), QStringLiteral("SELECT * FROM Kunder WHERE Firma_Aktiv = True"));
  // A stored query is found by name as a table, ignoring case.
  EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM qaktive")).toInt(), 1);
  EXPECT_EQ(errorNumberOf([&] { db->Select(QStringLiteral("SELECT Count(*) FROM qPassive")); }), Err::TableNotFound);
  db->DeleteQueryDef(QStringLiteral("QAKTIVE"));
  // The first delete removed it, so deleting or fetching it again finds no item.
  EXPECT_EQ(errorNumberOf([&] { db->DeleteQueryDef(QStringLiteral("qAktive")); }), Err::ItemNotFound);
  EXPECT_EQ(errorNumberOf([&] { db->QueryDefs(QStringLiteral("qAktive")); }), Err::ItemNotFound);
}

TEST_F(DatabaseTest, TemporaryAndActionQueries) {
  // An empty name makes a temporary query, which is never stored.
  auto q = db->CreateQueryDef(QString(), QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_Oprettet) "
                                                        "VALUES ([navn], [dato])"));
  EXPECT_TRUE(q->IsTemporary());
  q->SetParameter(QStringLiteral("navn"), QStringLiteral("Delta"));
  // Index 1 is the second parameter, [dato].
  q->SetParameter(1, QDate(2026, 1, 2));
  q->Execute();
  EXPECT_EQ(q->RecordsAffected(), 1);
  EXPECT_TRUE(db->QueryDefNames().isEmpty());
  // The date is stored at midnight, and 'delta' finds 'Delta'.
  EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Firma_Oprettet FROM Kunder WHERE Firma_Navn = 'delta'")).toDateTime(),
            QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
  // Too few parameters when a name resolves to no column.
  EXPECT_EQ(errorNumberOf([&] { db->Select(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn = [Hvem]")); }),
            Err::TooFewParameters);
}

TEST_F(DatabaseTest, PropertiesAreCreatedAsTextAndPersist) {
  EXPECT_FALSE(db->HasProperty(QStringLiteral("DbVersion")));
  EXPECT_EQ(errorNumberOf([&] { db->Property(QStringLiteral("DbVersion")); }), Err::PropertyNotFound);
  EXPECT_EQ(errorNumberOf([&] { db->SetProperty(QStringLiteral("DbVersion"), QStringLiteral("6.4")); }),
            Err::PropertyNotFound);
  db->CreateProperty(QStringLiteral("DbVersion"), dbPropText, QStringLiteral("6.3"));
  // Property names clash regardless of case.
  EXPECT_EQ(errorNumberOf([&] { db->CreateProperty(QStringLiteral("dbversion"), dbPropText, QStringLiteral("x")); }),
            3367);
  db->SetProperty(QStringLiteral("dbversion"), QStringLiteral("6.4"));
  db->Close();
  db = Database::Open(path);
  EXPECT_EQ(db->Property(QStringLiteral("DbVersion")).toString(), QStringLiteral("6.4"));
  // Name gives the file's path, and the Version property cannot be set.
  EXPECT_EQ(db->Property(QStringLiteral("Name")).toString(), path);
  EXPECT_EQ(db->Version(), QStringLiteral("4.0"));
  EXPECT_EQ(errorNumberOf([&] { db->SetProperty(QStringLiteral("Version"), QStringLiteral("3.0")); }),
            Err::InvalidOperation);
}

TEST_F(DatabaseTest, TableDefinitionsReportJetTypesAndSizes) {
  auto t = db->TableDef(QStringLiteral("kunder"));
  EXPECT_EQ(t.name, QStringLiteral("Kunder"));
  struct Case {
    const char* name;
    DataType type;
    int size;
  } cases[] = {
      {"firma_nummer", dbLong, 4},   {"FIRMA_NAVN", dbText, 30},    {"firma_ændret_af", dbText, 10},
      {"Firma_Oprettet", dbDate, 8}, {"Firma_Aktiv", dbBoolean, 1}, {"Firma_Omsætning", dbCurrency, 8},
      {"Firma_Note", dbMemo, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Column lookup ignores case, including for æ.
    const ColumnInfo* col = t.column(QString::fromUtf8(c.name));
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->type, c.type);
    EXPECT_EQ(col->size, c.size);
  }
  EXPECT_TRUE(t.column(QStringLiteral("Firma_Nummer"))->autoIncrement);
  EXPECT_TRUE(t.column(QStringLiteral("Firma_Navn"))->required);
  auto primary = std::find_if(t.indexes.begin(), t.indexes.end(), [](const IndexInfo& i) { return i.primary; });
  ASSERT_NE(primary, t.indexes.end());
  EXPECT_EQ(primary->columns, QStringList{QStringLiteral("Firma_Nummer")});
  auto byName = std::find_if(t.indexes.begin(), t.indexes.end(),
                             [](const IndexInfo& i) { return i.name == QStringLiteral("firma_navn"); });
  ASSERT_NE(byName, t.indexes.end());
  EXPECT_TRUE(byName->unique);
  EXPECT_EQ(errorNumberOf([&] { db->TableDef(QStringLiteral("Ingen")); }), Err::ItemNotFound);

  db->Execute(QStringLiteral("ALTER TABLE Kunder ADD COLUMN Firma_Web TEXT(100)"));
  EXPECT_EQ(db->TableDef(QStringLiteral("Kunder")).column(QStringLiteral("firma_web"))->size, 100);
  // Dropping the only table leaves the file with none.
  db->Execute(QStringLiteral("DROP TABLE Kunder"));
  EXPECT_TRUE(db->TableDefNames().isEmpty());
}

TEST_F(DatabaseTest, SelectIntoAnotherFileKeepsTypesAndFallsBackWhenTheTableExists) {
  db->Execute(
      QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_Oprettet, Firma_Aktiv) VALUES ('Alfa', #1/2/2026#, True)"));
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_Aktiv) VALUES ('Beta', False)"));
  const QString merge = dir->path() + QStringLiteral("/flet.mdb");
  Database::Create(merge)->Close();

  // SELECT INTO with IN creates the table in the other file, taking each column's kind and size
  // from Kunder.
  db->Execute(QStringLiteral("SELECT Firma_Nummer, Firma_Navn, Firma_Oprettet INTO Spool_Test IN '%1' FROM Kunder "
                             "WHERE Firma_Aktiv = True")
                  .arg(merge));
  EXPECT_EQ(db->RecordsAffected(), 1);
  EXPECT_EQ(errorNumberOf([&] {
              // Running it again finds the table already there; the fallback is INSERT INTO with
              // IN, below.
              db->Execute(QStringLiteral("SELECT Firma_Navn INTO Spool_Test IN '%1' FROM Kunder").arg(merge));
            }),
            Err::DuplicateTable);
  db->Execute(QStringLiteral("INSERT INTO Spool_Test (Firma_Navn) IN '%1' SELECT Firma_Navn FROM Kunder "
                             "WHERE Firma_Aktiv = False")
                  .arg(merge));
  EXPECT_EQ(db->RecordsAffected(), 1);

  auto m = Database::Open(merge);
  auto t = m->TableDef(QStringLiteral("Spool_Test"));
  EXPECT_EQ(t.column(QStringLiteral("Firma_Navn"))->type, dbText);
  // The TEXT(30) size carries over into the new file.
  EXPECT_EQ(t.column(QStringLiteral("Firma_Navn"))->size, 30);
  EXPECT_EQ(t.column(QStringLiteral("Firma_Oprettet"))->type, dbDate);
  EXPECT_EQ(t.column(QStringLiteral("Firma_Nummer"))->type, dbLong);
  auto rows = m->Select(QStringLiteral("SELECT Firma_Navn, Firma_Oprettet FROM Spool_Test ORDER BY Firma_Navn"));
  ASSERT_EQ(rows.rows.size(), 2u);
  EXPECT_EQ(rows.rows[0][1].toDateTime(), QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
  // Beta had no date, so its value is null; Beta sorts after Alfa.
  EXPECT_TRUE(rows.rows[1][1].isNull());
}

// Builds a text literal the way the program's SQL helpers do: quotes doubled,
// and "|", CR and LF spliced in as chr() terms.
QString spliceLiteral(const QString& text) {
  // Quotes are doubled before any splice, so the quotes the splices add are not doubled; for
  // example, "a|b" becomes 'a' & chr(124) & 'b' and O'Brien becomes 'O''Brien'.
  QString s = text;
  s.replace(u'\'', QStringLiteral("''"));
  s.replace(u'|', QStringLiteral("' & chr(124) & '"));
  s.replace(u'\r', QStringLiteral("' & chr(13) & '"));
  s.replace(u'\n', QStringLiteral("' & chr(10) & '"));
  return u'\'' + s + u'\'';
}

TEST(DatabaseLiterals, SplicedTextLiteralsReadBackExactly) {
  auto dir = TestSupport::scratchDir();
  auto db = Database::Create(dir->path() + QStringLiteral("/lit.mdb"));
  db->Execute(QStringLiteral("CREATE TABLE T (Id COUNTER PRIMARY KEY, V MEMO)"));
  std::vector<QString> texts;
  QString ascii;
  // Every character 1..127 is included, but not NUL.
  for (int c = 1; c < 128; ++c) ascii += QChar(c);
  texts.push_back(ascii);
  texts.push_back(QString());
  texts.push_back(QStringLiteral("O'Brien"));
  texts.push_back(QStringLiteral("a|b"));
  texts.push_back(QStringLiteral("x\r\ny"));
  texts.push_back(QStringLiteral("'; DROP TABLE T; --"));
  texts.push_back(QStringLiteral("\" OR 1=1 OR \""));
  texts.push_back(QStringLiteral("#12/13/2026# [x] * ? %"));
  texts.push_back(QStringLiteral("Æble Øl Å ü ß 日本 🙂"));
  // A fixed seed makes the same 300 strings each run.
  QRandomGenerator rng(20261214);
  const char32_t alphabet[] = {U'a', U'Z', U'\'', U'"', U'|', U'\r', U'\n', U'\t', U'&',  U'#', U'[', U']',
                               U'*', U'?', U';',  U'-', U' ', U'æ',  U'Ø',  U'€',  U'\\', U'%', U'_', U'🙂'};
  for (int i = 0; i < 300; ++i) {
    QString s;
    const int len = rng.bounded(0, 40);
    // bounded(n) gives 0..n-1, so any alphabet entry can be picked; fromUcs4 turns the emoji into
    // two UTF-16 units.
    for (int k = 0; k < len; ++k) s += QString::fromUcs4(&alphabet[rng.bounded(int(std::size(alphabet)))], 1);
    texts.push_back(s);
  }
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    const QString literal = spliceLiteral(text);
    // Emptying T first makes the select below see only this text's row.
    db->Execute(QStringLiteral("DELETE FROM T"));
    db->Execute(QStringLiteral("INSERT INTO T (V) VALUES (%1)").arg(literal));
    ASSERT_EQ(db->RecordsAffected(), 1);
    // The literal is used both as a selected value and in the WHERE, so both ways of reading it
    // must give the text back.
    auto r = db->Select(QStringLiteral("SELECT V, %1 AS Direct FROM T WHERE V = %1").arg(literal));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].toString(), text);
    EXPECT_EQ(r.rows[0][1].toString(), text);
  }
  // Texts that look like statements stayed text: T is still the only table.
  EXPECT_EQ(db->TableDefNames(), QStringList{QStringLiteral("T")});
}

}  // namespace
