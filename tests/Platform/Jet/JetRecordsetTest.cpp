// Recordsets over real files: positions, clones and bookmarks, finding and
// seeking, filter and sort, editing with other connections at work, fields,
// and the registry of open objects.
#include "JetDatabase.h"
#include "JetQueryDef.h"
#include "JetRecordset.h"
#include "JetRegistry.h"
#include "JetRowSet.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace Jet;

namespace {

int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const JetError& e) {
    return e.number();
  }
  return 0;
}

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

class RecordsetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TestSupport::scratchDir();
    path = dir->path() + QStringLiteral("/target.mdb");
    db = Database::Create(path);
    db->Execute(
        S("CREATE TABLE Kunder (Firma_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, "
          "Firma_Navn TEXT(50), Firma_Ændret_Af TEXT(10), Oprettet DATETIME, Aktiv YESNO)"));
    db->Execute(QStringLiteral("CREATE UNIQUE INDEX firma_navn ON Kunder (Firma_Navn)"));
    db->Execute(
        QStringLiteral("CREATE TABLE Kontakter (Kontakt_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, "
                       "Firma_Nummer LONG, Kontakt_Navn TEXT(50))"));
  }

  // Adds customers with the given names, active unless the name starts with "-".
  void addCustomers(const QStringList& names) {
    for (const QString& n : names) {
      const bool active = !n.startsWith(u'-');
      const QString name = active ? n : n.mid(1);
      db->Execute(S("INSERT INTO Kunder (Firma_Navn, Firma_Ændret_Af, Oprettet, Aktiv) VALUES (prmNavn, 'ab', prmDato, "
                    "prmAktiv)"),
                  {name, QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9)), active});
    }
  }

  std::shared_ptr<Recordset> dynaset(
      const QString& sql = QStringLiteral("SELECT * FROM Kunder ORDER BY Firma_Nummer")) {
    return db->OpenRecordset(sql, dbOpenDynaset, dbSeeChanges);
  }

  static QString name(const std::shared_ptr<Recordset>& rs) {
    return rs->Fields(QStringLiteral("Firma_Navn")).Value().toString();
  }

  std::unique_ptr<QTemporaryDir> dir;
  QString path;
  std::shared_ptr<Database> db;
};

// ---- positions ------------------------------------------------------------------------

struct Step {
  const char* op;  // N next, P previous, F first, L last, +n/-n Move(n), =n AbsolutePosition, D delete, R read
  int error;       // the error the step raises, 0 for none
  bool bof;
  bool eof;
  long long position;
  long long count;
};

struct PositionCase {
  const char* title;
  int rows;
  std::vector<Step> steps;
};

void runStep(Recordset& rs, const QString& op) {
  const QChar c = op.at(0);
  if (c == u'N')
    rs.MoveNext();
  else if (c == u'P')
    rs.MovePrevious();
  else if (c == u'F')
    rs.MoveFirst();
  else if (c == u'L')
    rs.MoveLast();
  else if (c == u'+' || c == u'-')
    rs.Move(op.toLongLong());
  else if (c == u'=')
    rs.SetAbsolutePosition(op.mid(1).toLongLong());
  else if (c == u'D')
    rs.Delete();
  else if (c == u'R')
    rs.Fields(1).Value();
  else
    FAIL() << "unknown step";
}

TEST_F(RecordsetTest, PositionsFollowEachMoveAsTheEngineDefinesThem) {
  const std::vector<PositionCase> cases = {
      {"empty set",
       0,
       {{"R", Err::NoCurrentRecord, true, true, -1, 0},
        {"N", Err::NoCurrentRecord, true, true, -1, 0},
        {"P", Err::NoCurrentRecord, true, true, -1, 0},
        {"F", Err::NoCurrentRecord, true, true, -1, 0},
        {"L", Err::NoCurrentRecord, true, true, -1, 0},
        {"+0", Err::NoCurrentRecord, true, true, -1, 0},
        {"=0", Err::InvalidArgument, true, true, -1, 0}}},
      {"one row",
       1,
       {{"R", 0, false, false, 0, 1},
        {"N", 0, false, true, -1, 1},
        {"R", Err::NoCurrentRecord, false, true, -1, 1},
        {"N", Err::NoCurrentRecord, false, true, -1, 1},
        {"P", 0, false, false, 0, 1},
        {"P", 0, true, false, -1, 1},
        {"P", Err::NoCurrentRecord, true, false, -1, 1},
        {"N", 0, false, false, 0, 1},
        {"D", 0, false, false, -1, 0},
        {"R", Err::RecordDeleted, false, false, -1, 0},
        {"N", 0, true, true, -1, 0}}},
      {"three rows",
       3,
       {{"N", 0, false, false, 1, 3},
        {"N", 0, false, false, 2, 3},
        {"N", 0, false, true, -1, 3},
        {"P", 0, false, false, 2, 3},
        {"-2", 0, false, false, 0, 3},
        {"-1", 0, true, false, -1, 3},
        {"+2", Err::NoCurrentRecord, true, false, -1, 3},
        {"F", 0, false, false, 0, 3},
        {"+5", 0, false, true, -1, 3},
        {"L", 0, false, false, 2, 3},
        {"=1", 0, false, false, 1, 3},
        {"=3", Err::InvalidArgument, false, false, 1, 3},
        {"+0", 0, false, false, 1, 3}}},
      {"delete of the last row",
       3,
       {{"L", 0, false, false, 2, 3},
        {"D", 0, false, false, -1, 2},
        {"R", Err::RecordDeleted, false, false, -1, 2},
        {"+0", Err::RecordDeleted, false, false, -1, 2},
        {"N", 0, false, true, -1, 2},
        {"P", 0, false, false, 1, 2},
        {"N", 0, false, true, -1, 2}}},
      {"delete in the middle",
       3,
       {{"N", 0, false, false, 1, 3},
        {"D", 0, false, false, -1, 2},
        {"N", 0, false, false, 1, 2},
        {"P", 0, false, false, 0, 2},
        {"=1", 0, false, false, 1, 2},
        {"L", 0, false, false, 1, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    db->Execute(QStringLiteral("DELETE FROM Kunder"));
    QStringList names;
    for (int i = 0; i < c.rows; ++i) names << QStringLiteral("Firma %1").arg(i);
    addCustomers(names);
    for (int type : {dbOpenDynaset, dbOpenSnapshot}) {
      if (type == dbOpenSnapshot &&
          std::any_of(c.steps.begin(), c.steps.end(), [](const Step& s) { return s.op[0] == 'D'; }))
        continue;
      SCOPED_TRACE(type == dbOpenDynaset ? "dynaset" : "snapshot");
      auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Kunder ORDER BY Firma_Nummer"), type);
      EXPECT_EQ(rs->BOF(), c.rows == 0);
      EXPECT_EQ(rs->EOF(), c.rows == 0);
      EXPECT_EQ(rs->AbsolutePosition(), c.rows == 0 ? -1 : 0);
      for (const Step& s : c.steps) {
        SCOPED_TRACE(s.op);
        EXPECT_EQ(errorOf([&] { runStep(*rs, QString::fromLatin1(s.op)); }), s.error);
        EXPECT_EQ(rs->BOF(), s.bof);
        EXPECT_EQ(rs->EOF(), s.eof);
        EXPECT_EQ(rs->AbsolutePosition(), s.position);
        EXPECT_EQ(rs->RecordCount(), s.count);
      }
    }
  }
}

TEST_F(RecordsetTest, RowsAreReadWhenVisitedAndMoveByZeroReadsTheRowAgain) {
  addCustomers({QStringLiteral("Alfa"), QStringLiteral("Beta")});
  auto rs = dynaset();
  auto snap = db->OpenRecordset(QStringLiteral("SELECT * FROM Kunder ORDER BY Firma_Nummer"), dbOpenSnapshot);
  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));

  auto other = Database::Open(path);
  other->Execute(QStringLiteral("UPDATE Kunder SET Firma_Navn = 'Alfa 2' WHERE Firma_Navn = 'Alfa'"));
  other->Execute(QStringLiteral("UPDATE Kunder SET Firma_Navn = 'Beta 2' WHERE Firma_Navn = 'Beta'"));
  other->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Gamma')"));

  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));  // the row as it was read
  rs->Move(0);
  EXPECT_EQ(name(rs), QStringLiteral("Alfa 2"));
  rs->MoveNext();  // a row not visited before shows as it is now
  EXPECT_EQ(name(rs), QStringLiteral("Beta 2"));
  EXPECT_EQ(rs->RecordCount(), 2);
  rs->Requery();
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(rs->AbsolutePosition(), 0);
  rs->MoveLast();
  EXPECT_EQ(name(rs), QStringLiteral("Gamma"));

  // A snapshot keeps what it read at open, until it is read again.
  snap->Move(0);
  EXPECT_EQ(name(snap), QStringLiteral("Alfa"));
  EXPECT_EQ(snap->RecordCount(), 2);
  snap->Requery();
  EXPECT_EQ(snap->RecordCount(), 3);
  EXPECT_EQ(name(snap), QStringLiteral("Alfa 2"));
}

TEST_F(RecordsetTest, WalkingReadsAheadButSeesWritesAndDeletedRows) {
  QStringList names;
  for (int i = 0; i < 300; ++i) names << QStringLiteral("Firma %1").arg(i, 3, 10, QChar(u'0'));
  addCustomers(names);
  auto rs = dynaset();
  auto other = Database::Open(path);
  int seen = 0;
  int deleted = 0;
  while (!rs->EOF()) {
    const long long pos = rs->AbsolutePosition();
    if (pos == 100) {
      // Written through this connection: the rows read ahead are read again.
      db->Execute(QStringLiteral("UPDATE Kunder SET Firma_Navn = 'Ændret' WHERE Firma_Navn = 'Firma 101'"));
    }
    const int err = errorOf([&] { (void)name(rs); });
    if (pos == 101) {
      EXPECT_EQ(name(rs), S("Ændret"));
    } else if (err == 0) {
      EXPECT_EQ(name(rs), names[static_cast<int>(pos)]);
    } else {
      EXPECT_EQ(err, Err::RecordDeleted);
      ++deleted;
    }
    if (pos == 200) other->Execute(QStringLiteral("DELETE FROM Kunder WHERE Firma_Navn = 'Firma 201'"));
    ++seen;
    rs->MoveNext();
  }
  EXPECT_EQ(seen, 300);
  // Walking back reads the rows in the other direction just as well.
  rs->MovePrevious();
  for (int i = 299; i > 250; --i) {
    EXPECT_EQ(name(rs), names[i]);
    rs->MovePrevious();
  }
  // A row deleted by another user while it was read ahead shows as deleted at the
  // latest when it is read again.
  rs->SetAbsolutePosition(201);
  EXPECT_EQ(errorOf([&] { rs->Move(0); }), Err::RecordDeleted);
  EXPECT_LE(deleted, 1);
}

// The rows read ahead keep only the columns read so far: a column read for the
// first time in the middle of a walk, of a table and of a join, of every kind,
// with Null and long memo values; edits, clones and Requery in between.
TEST_F(RecordsetTest, AColumnReadFirstInTheMiddleOfAWalkShowsItsValues) {
  db->Execute(
      S("CREATE TABLE Notater (Notat_Nummer COUNTER PRIMARY KEY, Emne TEXT(50), Tekst MEMO, "
        "Dato DATETIME, Beløb CURRENCY, Aktiv YESNO, Firma_Nummer LONG)"));
  addCustomers({QStringLiteral("Alfa"), QStringLiteral("Beta")});
  constexpr int kRows = 700;  // several blocks of rows read ahead
  auto text = [](int i) { return S("Notat %1: ").arg(i) + QString(2000 + i % 7, QChar(u'æ')); };
  auto date = [](int i) { return QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(8, 0).addSecs(i)); };
  // Every third row has Null in its memo, its date and its amount.
  auto nulls = [](int i) { return i % 3 == 0; };
  db->BeginTrans();
  for (int i = 0; i < kRows; ++i)
    db->Execute(
        S("INSERT INTO Notater (Emne, Tekst, Dato, Beløb, Aktiv, Firma_Nummer) "
          "VALUES (prmEmne, prmTekst, prmDato, prmBeløb, prmAktiv, prmFirma)"),
        {QStringLiteral("Emne %1").arg(i), nulls(i) ? QVariant() : QVariant(text(i)),
         nulls(i) ? QVariant() : QVariant(date(i)), nulls(i) ? QVariant() : QVariant(i * 1.5), i % 2 == 0, 1 + i % 2});
  db->CommitTrans();
  const QStringList columns{QStringLiteral("Tekst"), QStringLiteral("Dato"), S("Beløb"), QStringLiteral("Aktiv")};
  auto expected = [&](int i, const QString& column) -> QVariant {
    if (column == QStringLiteral("Emne")) return QStringLiteral("Emne %1").arg(i);
    if (column == QStringLiteral("Aktiv")) return i % 2 == 0;
    if (column == QStringLiteral("Firma")) return i % 2 == 0 ? QStringLiteral("Alfa") : QStringLiteral("Beta");
    if (nulls(i)) return QVariant();
    if (column == QStringLiteral("Tekst")) return text(i);
    if (column == QStringLiteral("Dato")) return date(i);
    return moneyValue(static_cast<qint64>(i) * 15000);  // i * 1.5
  };
  auto walk = [&](const std::shared_ptr<Recordset>& rs, const QString& first, int from, bool forward) {
    // One column until the row `from`, then a new one every 50 rows.
    QStringList reading{first};
    int row = forward ? 0 : kRows - 1;
    forward ? rs->MoveFirst() : rs->MoveLast();
    for (; !(forward ? rs->EOF() : rs->BOF()); forward ? rs->MoveNext() : rs->MovePrevious(), row += forward ? 1 : -1) {
      const int walked = forward ? row : kRows - 1 - row;
      if (walked >= from && (walked - from) % 50 == 0 && (walked - from) / 50 < columns.size())
        reading << columns[(walked - from) / 50];
      for (const QString& c : reading)
        ASSERT_EQ(rs->Fields(c).Value(), expected(row, c)) << c.toStdString() << " of row " << row;
    }
    EXPECT_EQ(row, forward ? kRows : -1);
  };
  const QString table = QStringLiteral("SELECT * FROM Notater ORDER BY Notat_Nummer");
  auto rs = dynaset(table);
  walk(rs, QStringLiteral("Emne"), 130, true);
  // Back again from the end: the set already reads these columns; one it does not.
  walk(rs, QStringLiteral("Emne"), 300, false);
  // A clone reads its own columns over the same rows.
  auto clone = rs->Clone();
  walk(clone, QStringLiteral("Aktiv"), 10, true);

  // After Requery and after an edit in the middle of a block, a column read
  // for the first time shows the row as stored.
  rs->Requery();
  for (int i = 0; i < 400; ++i) {
    ASSERT_EQ(rs->Fields(QStringLiteral("Emne")).Value(), expected(i, QStringLiteral("Emne")));
    rs->MoveNext();
  }
  rs->Edit();
  EXPECT_EQ(rs->Fields(QStringLiteral("Tekst")).OriginalValue(), expected(400, QStringLiteral("Tekst")));
  rs->Fields(QStringLiteral("Emne")).SetValue(QStringLiteral("Ny"));
  rs->Update();
  EXPECT_EQ(rs->Fields(QStringLiteral("Emne")).Value(), QStringLiteral("Ny"));
  rs->MoveNext();
  rs->MoveNext();
  EXPECT_EQ(rs->Fields(QStringLiteral("Emne")).Value(), expected(402, QStringLiteral("Emne")));
  auto other = Database::Open(path);
  other->Execute(S("UPDATE Notater SET Beløb = 7 WHERE Notat_Nummer = 405"));  // the row 404
  rs->MoveNext();
  rs->MoveNext();
  EXPECT_EQ(rs->Fields(QStringLiteral("Emne")).Value(), expected(404, QStringLiteral("Emne")));
  EXPECT_EQ(rs->Fields(S("Beløb")).Value(), moneyValue(70000));
  // A row deleted by another user since the rows were read ahead shows as
  // deleted when a column not read before is asked for.
  other->Execute(QStringLiteral("DELETE FROM Notater WHERE Notat_Nummer = 407"));
  rs->MoveNext();
  rs->MoveNext();
  EXPECT_EQ(errorOf([&] { (void)rs->Fields(QStringLiteral("Dato")).Value(); }), Err::RecordDeleted);
  rs->MoveNext();
  EXPECT_EQ(rs->Fields(QStringLiteral("Dato")).Value(), expected(407, QStringLiteral("Dato")));

  // A join reads its rows one by one, keeping the same columns.
  auto join =
      dynaset(QStringLiteral("SELECT n.Emne, n.Tekst, n.Dato, n.Beløb, n.Aktiv, f.Firma_Navn AS Firma "
                             "FROM Notater AS n INNER JOIN Kunder AS f ON n.Firma_Nummer = f.Firma_Nummer "
                             "WHERE n.Notat_Nummer < 400 ORDER BY n.Notat_Nummer"));
  int row = 0;
  for (; !join->EOF(); join->MoveNext(), ++row) {
    ASSERT_EQ(join->Fields(QStringLiteral("Emne")).Value(), expected(row, QStringLiteral("Emne")));
    if (row >= 300) {
      ASSERT_EQ(join->Fields(QStringLiteral("Firma")).Value(), expected(row, QStringLiteral("Firma")));
      ASSERT_EQ(join->Fields(QStringLiteral("Tekst")).Value(), expected(row, QStringLiteral("Tekst")));
    }
  }
  EXPECT_EQ(row, 399);
}

// ---- clones and bookmarks -------------------------------------------------------------

TEST_F(RecordsetTest, ClonesShareRowsAndBookmarksButNotThePosition) {
  addCustomers({QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
  auto rs = dynaset();
  auto clone = rs->Clone();
  EXPECT_EQ(clone->RecordCount(), 3);

  rs->MoveLast();
  const QByteArray last = rs->Bookmark();
  clone->SetBookmark(last);
  EXPECT_EQ(name(clone), QStringLiteral("Gamma"));
  EXPECT_EQ(clone->Bookmark(), last);
  clone->MoveFirst();
  EXPECT_EQ(name(rs), QStringLiteral("Gamma"));  // the original did not move
  EXPECT_NE(clone->Bookmark(), last);

  // A row added through the clone is in the original, at the end.
  clone->AddNew();
  clone->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Delta"));
  clone->Update();
  EXPECT_EQ(rs->RecordCount(), 4);
  rs->SetBookmark(clone->LastModified());
  EXPECT_EQ(name(rs), QStringLiteral("Delta"));
  EXPECT_EQ(rs->AbsolutePosition(), 3);

  // A row deleted through the original is deleted in the clone.
  rs->MoveFirst();
  const QByteArray first = rs->Bookmark();
  rs->Delete();
  EXPECT_EQ(clone->RecordCount(), 3);
  EXPECT_EQ(errorOf([&] { clone->SetBookmark(first); }), Err::RecordDeleted);
  clone->MoveFirst();
  EXPECT_EQ(name(clone), QStringLiteral("Beta"));

  EXPECT_EQ(errorOf([&] { clone->SetBookmark(QByteArray("nonsense")); }), 3159);
  // A clone of a clone still shares the rows.
  auto third = clone->Clone();
  third->SetBookmark(clone->Bookmark());
  EXPECT_EQ(name(third), QStringLiteral("Beta"));

  // Requery gives the set its own rows again; the clone keeps the rows it had.
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Epsilon')"));
  rs->Requery();
  EXPECT_EQ(rs->RecordCount(), 4);
  EXPECT_EQ(clone->RecordCount(), 3);
}

TEST_F(RecordsetTest, SnapshotBookmarksAndClones) {
  addCustomers({QStringLiteral("Alfa"), QStringLiteral("Beta")});
  auto snap = db->OpenRecordset(QStringLiteral("Kunder"), dbOpenSnapshot);
  snap->MoveLast();
  auto clone = snap->Clone();
  clone->SetBookmark(snap->Bookmark());
  EXPECT_EQ(name(clone), QStringLiteral("Beta"));
  EXPECT_EQ(errorOf([&] { clone->SetBookmark(QByteArray(8, '\x7f')); }), 3159);
}

// ---- finding and seeking ----------------------------------------------------------------

TEST_F(RecordsetTest, FindWithJetCriteriaAndNoMatch) {
  addCustomers({S("Ærø Rejser"), S("Østergaard"), S("Hansen & Co"), S("-hansen ApS"), S("Åbyhøj Auto")});
  const QString sql =
      S("SELECT Firma_Nummer, Firma_Navn, Aktiv, Firma_Navn & '!' AS Udråb FROM Kunder ORDER BY Firma_Nummer");
  for (int type : {dbOpenDynaset, dbOpenSnapshot}) {
    SCOPED_TRACE(type);
    auto rs = db->OpenRecordset(sql, type);
    rs->FindFirst(QStringLiteral("Firma_Navn LIKE 'HANSEN*'"));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(name(rs), S("Hansen & Co"));
    rs->FindNext(QStringLiteral("Firma_Navn LIKE 'hansen*'"));
    ASSERT_FALSE(rs->NoMatch());
    EXPECT_EQ(name(rs), S("hansen ApS"));
    rs->FindNext(QStringLiteral("Firma_Navn LIKE 'hansen*'"));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(name(rs), S("hansen ApS"));  // the position stays
    rs->FindPrevious(QStringLiteral("Aktiv = True"));
    EXPECT_EQ(name(rs), S("Hansen & Co"));
    rs->FindLast(QStringLiteral("Aktiv = True"));
    EXPECT_EQ(name(rs), S("Åbyhøj Auto"));
    // Letters beyond a to z compare without regard to case too.
    rs->FindFirst(S("Firma_Navn = 'ØSTERGAARD'"));
    EXPECT_EQ(name(rs), S("Østergaard"));
    rs->FindFirst(S("[firma_navn] LIKE 'æ*'"));
    EXPECT_EQ(name(rs), S("Ærø Rejser"));
    // A computed column is searched too.
    rs->FindFirst(S("Udråb = 'åbyhøj auto!'"));
    EXPECT_FALSE(rs->NoMatch());
    EXPECT_EQ(name(rs), S("Åbyhøj Auto"));
    rs->FindFirst(S("Firma_Navn = 'Ingen'"));
    EXPECT_TRUE(rs->NoMatch());
    EXPECT_EQ(name(rs), S("Åbyhøj Auto"));
    EXPECT_EQ(errorOf([&] { rs->FindFirst(QStringLiteral("Ukendt = 1")); }), 3070);
  }
}

TEST_F(RecordsetTest, FindSkipsRowsDeletedThroughTheSet) {
  addCustomers({QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")});
  auto rs = dynaset();
  rs->MoveNext();
  rs->Delete();
  rs->FindFirst(QStringLiteral("Firma_Navn LIKE 'A*'"));
  EXPECT_EQ(name(rs), QStringLiteral("A1"));
  rs->FindNext(QStringLiteral("Firma_Navn LIKE 'A*'"));
  EXPECT_EQ(name(rs), QStringLiteral("A3"));
}

TEST_F(RecordsetTest, SeekOnTheIndexOfATableTypeSet) {
  addCustomers({QStringLiteral("Delta"), QStringLiteral("Alfa"), QStringLiteral("Charlie")});
  auto rs = db->OpenRecordset(QStringLiteral("Kunder"), dbOpenTable);
  EXPECT_EQ(rs->Type(), dbOpenTable);
  EXPECT_EQ(errorOf([&] { rs->Seek(QStringLiteral("="), {2}); }), 3019);
  EXPECT_EQ(errorOf([&] { rs->SetIndex(QStringLiteral("nothing")); }), 3800);

  rs->SetIndex(QStringLiteral("PrimaryKey"));
  rs->Seek(QStringLiteral("="), {2});
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));
  rs->Seek(QStringLiteral("="), {99});
  EXPECT_TRUE(rs->NoMatch());

  rs->SetIndex(QStringLiteral("Firma_Navn"));
  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));  // the index orders the rows
  rs->MoveLast();
  EXPECT_EQ(name(rs), QStringLiteral("Delta"));
  rs->Seek(QStringLiteral(">="), {QStringLiteral("b")});
  EXPECT_EQ(name(rs), QStringLiteral("Charlie"));
  rs->Seek(QStringLiteral("<"), {QStringLiteral("CHARLIE")});
  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));
  rs->Seek(QStringLiteral("="), {QStringLiteral("delta")});
  EXPECT_EQ(name(rs), QStringLiteral("Delta"));
  rs->Seek(QStringLiteral(">"), {QStringLiteral("Delta")});
  EXPECT_TRUE(rs->NoMatch());

  EXPECT_EQ(errorOf([&] { dynaset()->Seek(QStringLiteral("="), {1}); }), Err::NotSupported);
  EXPECT_EQ(errorOf([&] { db->OpenRecordset(QStringLiteral("SELECT * FROM Kunder"), dbOpenTable); }),
            Err::InvalidOperation);
}

TEST_F(RecordsetTest, ADescendingIndexKeepsItsDirection) {
  addCustomers({QStringLiteral("Delta"), QStringLiteral("Alfa"), QStringLiteral("Charlie")});
  db->Execute(QStringLiteral("CREATE INDEX NavnNed ON Kunder (Firma_Navn DESC)"));
  const TableInfo table = db->TableDef(QStringLiteral("Kunder"));
  for (const IndexInfo& i : table.indexes)
    if (i.name == QLatin1String("NavnNed")) {
      EXPECT_EQ(i.descending, std::vector<bool>{true});
    }
  auto rs = db->OpenRecordset(QStringLiteral("Kunder"), dbOpenTable);
  rs->SetIndex(QStringLiteral("NavnNed"));
  EXPECT_EQ(name(rs), QStringLiteral("Delta"));  // from the highest down
  rs->MoveLast();
  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));
  // ">=" and "<" follow the index's order: after "d" come Charlie and Alfa.
  rs->Seek(QStringLiteral(">="), {QStringLiteral("d")});
  EXPECT_EQ(name(rs), QStringLiteral("Charlie"));
  rs->Seek(QStringLiteral(">"), {QStringLiteral("charlie")});
  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));
  rs->Seek(QStringLiteral("<"), {QStringLiteral("Alfa")});
  EXPECT_EQ(name(rs), QStringLiteral("Charlie"));
  rs->Seek(QStringLiteral("<="), {QStringLiteral("E")});
  EXPECT_TRUE(rs->NoMatch());
  rs->Seek(QStringLiteral("="), {QStringLiteral("alfa")});
  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));
}

// ---- filter, sort ------------------------------------------------------------------------

TEST_F(RecordsetTest, FilterAndSortTakeEffectInASetOpenedFromTheSet) {
  addCustomers({QStringLiteral("Bravo"), QStringLiteral("-Alfa"), QStringLiteral("Delta"), QStringLiteral("Charlie")});
  auto rs = dynaset();
  rs->SetFilter(QStringLiteral("Aktiv = True"));
  rs->SetSort(QStringLiteral("Firma_Navn DESC"));
  EXPECT_EQ(rs->RecordCount(), 4);  // the set itself is unchanged
  auto sorted = rs->OpenRecordset();
  EXPECT_EQ(sorted->Type(), dbOpenDynaset);
  EXPECT_TRUE(sorted->Updatable());
  QStringList order;
  for (; !sorted->EOF(); sorted->MoveNext()) order << name(sorted);
  EXPECT_EQ(order, (QStringList{QStringLiteral("Delta"), QStringLiteral("Charlie"), QStringLiteral("Bravo")}));

  // The sorted set edits the same rows.
  sorted->MoveFirst();
  sorted->Edit();
  sorted->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Delta 2"));
  sorted->Update();
  rs->FindFirst(QStringLiteral("Firma_Navn = 'Delta 2'"));
  EXPECT_FALSE(rs->NoMatch());

  // A filter alone keeps the set's own order; a filter of a filtered set narrows it.
  rs->SetSort(QString());
  auto filtered = rs->OpenRecordset();
  order.clear();
  for (; !filtered->EOF(); filtered->MoveNext()) order << name(filtered);
  EXPECT_EQ(order, (QStringList{QStringLiteral("Bravo"), QStringLiteral("Delta 2"), QStringLiteral("Charlie")}));
  filtered->SetFilter(QStringLiteral("Firma_Navn LIKE 'C*'"));
  EXPECT_EQ(filtered->OpenRecordset()->RecordCount(), 1);
  filtered->Requery();
  EXPECT_EQ(filtered->RecordCount(), 3);

  // A snapshot gives a snapshot; a sort on a computed column gives rows read at open.
  auto snap = db->OpenRecordset(QStringLiteral("SELECT Firma_Navn, Len(Firma_Navn) AS L FROM Kunder"), dbOpenSnapshot);
  snap->SetSort(QStringLiteral("L, Firma_Navn"));
  auto bySize = snap->OpenRecordset();
  EXPECT_EQ(bySize->Type(), dbOpenSnapshot);
  EXPECT_EQ(name(bySize), QStringLiteral("Alfa"));
  auto computed = db->OpenRecordset(QStringLiteral("SELECT Firma_Navn, Len(Firma_Navn) AS L FROM Kunder"));
  computed->SetFilter(QStringLiteral("L = 7"));
  auto five = computed->OpenRecordset();
  EXPECT_EQ(five->RecordCount(), 2);
  EXPECT_FALSE(five->Updatable());
  computed->SetFilter(QStringLiteral("Nothing = 5"));
  EXPECT_EQ(errorOf([&] { computed->OpenRecordset(); }), Err::TooFewParameters);
}

// ---- editing -----------------------------------------------------------------------------

TEST_F(RecordsetTest, AddNewEditUpdateCancelAndDeleteWithEditModeAndLastModified) {
  addCustomers({QStringLiteral("Alfa"), QStringLiteral("Beta")});
  auto rs = dynaset();
  EXPECT_TRUE(rs->Updatable());
  EXPECT_EQ(rs->EditMode(), dbEditNone);
  EXPECT_EQ(errorOf([&] { rs->Update(); }), Err::UpdateWithoutEdit);
  EXPECT_EQ(errorOf([&] { rs->CancelUpdate(); }), Err::UpdateWithoutEdit);
  EXPECT_EQ(errorOf([&] { rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("x")); }),
            Err::UpdateWithoutEdit);

  rs->MoveNext();
  rs->AddNew();
  EXPECT_EQ(rs->EditMode(), dbEditAdd);
  EXPECT_FALSE(rs->Fields(QStringLiteral("Firma_Navn")).Value().isValid());
  EXPECT_EQ(errorOf([&] { rs->Fields(QStringLiteral("Firma_Nummer")).SetValue(7); }), Err::FieldNotUpdatable);
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Gamma"));
  rs->Fields(QStringLiteral("Oprettet")).SetValue(QDate(2026, 1, 2));
  rs->Fields(QStringLiteral("Aktiv")).SetValue(true);
  EXPECT_EQ(rs->Fields(QStringLiteral("Firma_Navn")).Value().toString(), QStringLiteral("Gamma"));
  rs->Update();
  EXPECT_EQ(rs->EditMode(), dbEditNone);
  EXPECT_EQ(name(rs), QStringLiteral("Beta"));  // back on the row that was current
  EXPECT_EQ(rs->RecordCount(), 3);
  rs->SetBookmark(rs->LastModified());
  EXPECT_EQ(name(rs), QStringLiteral("Gamma"));
  EXPECT_EQ(rs->AbsolutePosition(), 2);
  EXPECT_EQ(rs->Fields(QStringLiteral("Firma_Nummer")).Value().toInt(), 3);  // the counter the engine gave it
  EXPECT_EQ(rs->Fields(QStringLiteral("Oprettet")).Value().toDateTime(), QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
  EXPECT_EQ(rs->Fields(QStringLiteral("Aktiv")).Value(), QVariant(true));

  // AddNew then CancelUpdate: nothing is stored, the position stays.
  rs->MoveFirst();
  rs->AddNew();
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Never"));
  rs->CancelUpdate();
  EXPECT_EQ(rs->EditMode(), dbEditNone);
  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));
  EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn = 'Never'")).rows.size(), 0u);

  // Edit then CancelUpdate, and Edit then Update; a move drops a pending edit.
  rs->Edit();
  EXPECT_EQ(rs->EditMode(), dbEditInProgress);
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Alfa X"));
  EXPECT_EQ(rs->Fields(QStringLiteral("Firma_Navn")).OriginalValue().toString(), QStringLiteral("Alfa"));
  rs->CancelUpdate();
  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));
  rs->Edit();
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Alfa Y"));
  rs->MoveNext();
  EXPECT_EQ(rs->EditMode(), dbEditNone);
  rs->MovePrevious();
  EXPECT_EQ(name(rs), QStringLiteral("Alfa"));
  rs->Edit();
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Alfa Z"));
  rs->Update();
  EXPECT_EQ(name(rs), QStringLiteral("Alfa Z"));
  EXPECT_EQ(rs->LastModified(), rs->Bookmark());

  // Delete: the row is gone from the file and from the set.
  rs->Delete();
  EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn = 'Alfa Z'")).rows.size(), 0u);
  EXPECT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(errorOf([&] { rs->Edit(); }), Err::RecordDeleted);
  EXPECT_EQ(errorOf([&] { rs->Delete(); }), Err::RecordDeleted);
}

TEST_F(RecordsetTest, AddingToAnEmptySetAndUpdatesInsideATransaction) {
  auto rs = dynaset();
  ASSERT_TRUE(rs->BOF() && rs->EOF());
  rs->AddNew();
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Første"));
  rs->Update();
  EXPECT_EQ(rs->RecordCount(), 1);
  EXPECT_TRUE(rs->BOF());
  EXPECT_FALSE(rs->EOF());
  rs->SetBookmark(rs->LastModified());
  EXPECT_EQ(name(rs), QStringLiteral("Første"));

  db->BeginTrans();
  rs->Edit();
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Rullet tilbage"));
  rs->Update();
  db->Rollback();
  rs->Move(0);
  EXPECT_EQ(name(rs), QStringLiteral("Første"));
}

TEST_F(RecordsetTest, UpdatesWriteOnlyChangedFieldsAndDetectOtherUsersChanges) {
  addCustomers({QStringLiteral("Alfa"), QStringLiteral("Beta")});
  auto other = Database::Open(path);
  auto rs = dynaset();

  // Another user changes another row meanwhile: no conflict, and that row keeps the change.
  rs->Edit();
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Alfa 2"));
  other->Execute(S("UPDATE Kunder SET Firma_Ændret_Af = 'other' WHERE Firma_Navn = 'Beta'"));
  rs->Update();
  EXPECT_EQ(rs->Fields(QStringLiteral("Firma_Navn")).Value().toString(), QStringLiteral("Alfa 2"));

  // Another user changes another field of the same row: 3197; updating again
  // writes over it, and only the field that was changed here is written.
  rs->Edit();
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Alfa 3"));
  other->Execute(S("UPDATE Kunder SET Firma_Ændret_Af = 'other' WHERE Firma_Navn = 'Alfa 2'"));
  EXPECT_EQ(errorOf([&] { rs->Update(); }), Err::RecordChanged);
  EXPECT_EQ(rs->EditMode(), dbEditInProgress);
  rs->Update();
  auto stored = other->Select(S("SELECT Firma_Navn, Firma_Ændret_Af FROM Kunder WHERE Firma_Nummer = 1"));
  ASSERT_EQ(stored.rows.size(), 1u);
  EXPECT_EQ(stored.rows[0][0].toString(), QStringLiteral("Alfa 3"));
  EXPECT_EQ(stored.rows[0][1].toString(), QStringLiteral("other"));

  // Deleted by another user: reading, editing and updating give 3167.
  rs->MoveNext();
  rs->Edit();
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Beta 2"));
  other->Execute(QStringLiteral("DELETE FROM Kunder WHERE Firma_Navn = 'Beta'"));
  EXPECT_EQ(errorOf([&] { rs->Update(); }), Err::RecordDeleted);
  rs->CancelUpdate();
  EXPECT_EQ(errorOf([&] { rs->Move(0); }), Err::RecordDeleted);
  EXPECT_EQ(errorOf([&] { rs->Edit(); }), Err::RecordDeleted);
  EXPECT_EQ(errorOf([&] { rs->Delete(); }), Err::RecordDeleted);
}

TEST_F(RecordsetTest, TheEnginesErrorsWhenStoringARow) {
  addCustomers({QStringLiteral("Alfa")});
  auto rs = dynaset();
  rs->AddNew();
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("ALFA"));
  EXPECT_EQ(errorOf([&] { rs->Update(); }), Err::DuplicateKey);
  EXPECT_EQ(rs->EditMode(), dbEditAdd);  // left for correction
  EXPECT_EQ(rs->RecordCount(), 1);
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Beta"));
  rs->Fields(S("Firma_Ændret_Af")).SetValue(QStringLiteral("far too long"));
  EXPECT_EQ(errorOf([&] { rs->Update(); }), Err::FieldTooSmall);
  rs->Fields(S("Firma_Ændret_Af")).SetValue(QStringLiteral("ok"));
  rs->Update();
  EXPECT_EQ(rs->RecordCount(), 2);
  rs->AddNew();
  EXPECT_EQ(errorOf([&] { rs->Fields(QStringLiteral("Oprettet")).SetValue(QStringLiteral("not a date")); }), 3421);
  rs->CancelUpdate();
}

TEST_F(RecordsetTest, SnapshotsAndUnkeyableSetsRefuseEdits) {
  addCustomers({QStringLiteral("Alfa"), QStringLiteral("-Beta")});
  auto snap = db->OpenRecordset(QStringLiteral("Kunder"), dbOpenSnapshot);
  EXPECT_FALSE(snap->Updatable());
  EXPECT_EQ(snap->Type(), dbOpenSnapshot);
  EXPECT_EQ(errorOf([&] { snap->AddNew(); }), Err::ReadOnlyDatabase);
  EXPECT_EQ(errorOf([&] { snap->Edit(); }), Err::ReadOnlyDatabase);
  EXPECT_EQ(errorOf([&] { snap->Delete(); }), Err::ReadOnlyDatabase);

  auto grouped = dynaset(QStringLiteral("SELECT Aktiv, Count(*) AS N FROM Kunder GROUP BY Aktiv ORDER BY Aktiv"));
  EXPECT_EQ(grouped->Type(), dbOpenDynaset);
  EXPECT_FALSE(grouped->Updatable());
  EXPECT_EQ(grouped->RecordCount(), 2);
  EXPECT_EQ(grouped->Fields(QStringLiteral("N")).Value().toInt(), 1);
  EXPECT_EQ(errorOf([&] { grouped->Edit(); }), Err::ReadOnlyDatabase);

  auto readOnly = db->OpenRecordset(QStringLiteral("Kunder"), dbOpenDynaset, dbReadOnly);
  EXPECT_FALSE(readOnly->Updatable());
}

TEST_F(RecordsetTest, OnlyPlainSelectsOpenAndParametersMustHaveValues) {
  addCustomers({QStringLiteral("Alfa"), QStringLiteral("Beta")});
  for (const QString& sql : {QStringLiteral("DELETE FROM Kunder"), QStringLiteral("UPDATE Kunder SET Aktiv = False"),
                             QStringLiteral("SELECT * INTO Kopi FROM Kunder")}) {
    SCOPED_TRACE(sql.toStdString());
    EXPECT_EQ(errorOf([&] { db->OpenRecordset(sql); }), Err::InvalidOperation);
  }
  EXPECT_EQ(db->Select(QStringLiteral("SELECT Count(*) FROM Kunder WHERE Aktiv = True")).rows[0][0].toInt(), 2);
  EXPECT_FALSE(db->TableDefNames().contains(QStringLiteral("Kopi")));

  const QString sql = QStringLiteral("PARAMETERS prmNavn Text; SELECT * FROM Kunder WHERE Firma_Navn = prmNavn");
  EXPECT_EQ(errorOf([&] { db->OpenRecordset(sql); }), Err::TooFewParameters);
  auto q = db->CreateQueryDef(QStringLiteral("KundeMedNavn"), sql);
  EXPECT_EQ(errorOf([&] { db->OpenRecordset(QStringLiteral("KundeMedNavn")); }), Err::TooFewParameters);
  q->SetParameter(QStringLiteral("prmNavn"), QStringLiteral("beta"));
  auto rs = q->OpenRecordset();
  ASSERT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(rs->Name(), QStringLiteral("KundeMedNavn"));
  rs->Edit();
  rs->Fields(QStringLiteral("Aktiv")).SetValue(false);
  rs->Update();
  rs->Requery();  // with the same parameter value
  EXPECT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(rs->Fields(QStringLiteral("Aktiv")).Value(), QVariant(false));
}

TEST_F(RecordsetTest, JoinDynasetsEditTheirTablesAndMapColumnsToTheirSources) {
  addCustomers({QStringLiteral("Alfa"), QStringLiteral("Beta")});
  db->Execute(QStringLiteral("INSERT INTO Kontakter (Firma_Nummer, Kontakt_Navn) VALUES (1, 'Anna')"));
  db->Execute(QStringLiteral("INSERT INTO Kontakter (Firma_Nummer, Kontakt_Navn) VALUES (2, 'Bo')"));
  db->Execute(QStringLiteral("INSERT INTO Kontakter (Firma_Nummer, Kontakt_Navn) VALUES (1, 'Carl')"));
  auto rs = dynaset(
      QStringLiteral("SELECT k.Kontakt_Nummer, k.Kontakt_Navn, k.Firma_Nummer, f.Firma_Navn AS Firma, "
                     "k.Kontakt_Navn & ' / ' & f.Firma_Navn AS Begge FROM Kontakter AS k INNER JOIN Kunder AS f "
                     "ON k.Firma_Nummer = f.Firma_Nummer ORDER BY k.Kontakt_Navn"));
  EXPECT_TRUE(rs->Updatable());
  ASSERT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(rs->Fields(QStringLiteral("Firma")).SourceTable(), QStringLiteral("Kunder"));
  EXPECT_EQ(rs->Fields(QStringLiteral("Firma")).SourceField(), QStringLiteral("Firma_Navn"));
  EXPECT_EQ(rs->Fields(QStringLiteral("Kontakt_Navn")).SourceTable(), QStringLiteral("Kontakter"));
  EXPECT_TRUE(rs->Fields(QStringLiteral("Begge")).SourceTable().isEmpty());
  EXPECT_EQ(rs->Fields(QStringLiteral("Begge")).Value().toString(), QStringLiteral("Anna / Alfa"));

  // Fields of the contact go to the contact's row.
  rs->MoveLast();
  rs->Edit();
  EXPECT_EQ(errorOf([&] { rs->Fields(QStringLiteral("Begge")).SetValue(QStringLiteral("x")); }),
            Err::FieldNotUpdatable);
  rs->Fields(QStringLiteral("Kontakt_Navn")).SetValue(QStringLiteral("Carla"));
  rs->Update();
  EXPECT_EQ(
      db->Select(QStringLiteral("SELECT Kontakt_Navn FROM Kontakter WHERE Kontakt_Nummer = 3")).rows[0][0].toString(),
      QStringLiteral("Carla"));
  EXPECT_EQ(rs->Fields(QStringLiteral("Begge")).Value().toString(), QStringLiteral("Carla / Alfa"));

  // Finding over a join, on a column of either table.
  rs->FindFirst(QStringLiteral("Firma = 'beta'"));
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Fields(QStringLiteral("Kontakt_Navn")).Value().toString(), QStringLiteral("Bo"));
  rs->FindFirst(QStringLiteral("Begge LIKE 'carla*'"));
  EXPECT_FALSE(rs->NoMatch());

  // A new contact joins its customer.
  rs->AddNew();
  rs->Fields(QStringLiteral("Kontakt_Navn")).SetValue(QStringLiteral("Dora"));
  rs->Fields(QStringLiteral("Firma_Nummer")).SetValue(2);
  rs->Update();
  rs->SetBookmark(rs->LastModified());
  EXPECT_EQ(rs->Fields(QStringLiteral("Firma")).Value().toString(), QStringLiteral("Beta"));
  EXPECT_EQ(rs->RecordCount(), 4);

  // Deleting removes the contact, not the customer.
  rs->Delete();
  EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM Kontakter")).rows.size(), 3u);
  EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM Kunder")).rows.size(), 2u);

  // Sorted by a column of the other table, still editable.
  rs->SetSort(QStringLiteral("Firma DESC, Kontakt_Navn"));
  auto sorted = rs->OpenRecordset();
  EXPECT_TRUE(sorted->Updatable());
  EXPECT_EQ(sorted->Fields(QStringLiteral("Kontakt_Navn")).Value().toString(), QStringLiteral("Bo"));
}

// A table joined by LEFT JOIN on its own key (a customer's trade) is looked up
// from the customer's row: the set is keyed on the customers alone. It must
// read, count, find, filter and edit exactly as a set keyed on both tables.
TEST_F(RecordsetTest, ALookedUpTableOfAJoinReadsAndEditsAsTheJoin) {
  db->Execute(
      QStringLiteral("CREATE TABLE Brancher (Branche_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, "
                     "Branche TEXT(40))"));
  db->Execute(QStringLiteral("ALTER TABLE Kunder ADD COLUMN Firma_Branche LONG"));
  db->Execute(QStringLiteral("INSERT INTO Brancher (Branche) VALUES ('Byg')"));
  db->Execute(QStringLiteral("INSERT INTO Brancher (Branche) VALUES ('Handel')"));
  addCustomers({QStringLiteral("Hansen"), QStringLiteral("Holm"), QStringLiteral("Jensen"), QStringLiteral("Hald")});
  db->Execute(QStringLiteral("UPDATE Kunder SET Firma_Branche = 2 WHERE Firma_Navn IN ('Hansen', 'Hald')"));
  db->Execute(QStringLiteral("UPDATE Kunder SET Firma_Branche = 1 WHERE Firma_Navn = 'Jensen'"));
  db->Execute(QStringLiteral("UPDATE Kunder SET Firma_Branche = 9 WHERE Firma_Navn = 'Holm'"));  // no such trade
  // The trade's table first in FROM: a row of the set is deleted from it.
  const QString sql = QStringLiteral(
      "SELECT DISTINCTROW Kunder.*, Brancher.Branche FROM Brancher RIGHT JOIN Kunder "
      "ON Brancher.Branche_Nummer = Kunder.Firma_Branche WHERE Kunder.Firma_Navn LIKE 'h*' ORDER BY Firma_Navn");
  const Translation t = *db->translation(sql);
  ASSERT_EQ(t.lookupParts, (std::vector<bool>{true, false}));

  auto rs = dynaset(sql);
  auto snapshot = db->OpenRecordset(sql, dbOpenSnapshot);
  ASSERT_EQ(rs->RecordCount(), 3);
  for (; !snapshot->EOF(); snapshot->MoveNext(), rs->MoveNext())
    for (int f = 0; f < snapshot->FieldCount(); ++f)
      EXPECT_EQ(rs->Fields(f).Value(), snapshot->Fields(f).Value()) << snapshot->Fields(f).Name().toStdString();
  EXPECT_TRUE(rs->EOF());
  rs->MoveFirst();
  EXPECT_EQ(name(rs), QStringLiteral("Hald"));
  EXPECT_EQ(rs->Fields(QStringLiteral("Branche")).Value().toString(), QStringLiteral("Handel"));
  EXPECT_TRUE(rs->Updatable());
  EXPECT_TRUE(rs->Fields(QStringLiteral("Branche")).DataUpdatable());
  EXPECT_EQ(rs->Fields(QStringLiteral("Branche")).SourceTable(), QStringLiteral("Brancher"));

  // Finding and bookmarks, on a column of either table.
  rs->FindFirst(QStringLiteral("Branche IS NULL"));
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(name(rs), QStringLiteral("Holm"));
  const QByteArray holm = rs->Bookmark();
  rs->FindFirst(QStringLiteral("Branche = 'handel' AND Firma_Navn > 'hald'"));
  EXPECT_EQ(name(rs), QStringLiteral("Hansen"));
  rs->SetBookmark(holm);
  EXPECT_EQ(name(rs), QStringLiteral("Holm"));
  rs->SetFilter(QStringLiteral("Branche = 'Handel'"));
  auto filtered = rs->OpenRecordset();
  EXPECT_EQ(filtered->RecordCount(), 2);
  EXPECT_TRUE(filtered->Updatable());

  // A trade's field goes to the trade's row, a customer's to the customer's.
  rs->FindFirst(QStringLiteral("Firma_Navn = 'Hansen'"));
  rs->Edit();
  rs->Fields(QStringLiteral("Branche")).SetValue(QStringLiteral("Handel og service"));
  rs->Fields(QStringLiteral("Firma_Ændret_Af")).SetValue(QStringLiteral("cd"));
  rs->Update();
  EXPECT_EQ(db->Select(QStringLiteral("SELECT Branche FROM Brancher WHERE Branche_Nummer = 2")).rows[0][0].toString(),
            QStringLiteral("Handel og service"));
  EXPECT_EQ(db->Select(QStringLiteral("SELECT Firma_Ændret_Af FROM Kunder WHERE Firma_Navn = 'Hansen'")).rows[0][0],
            QVariant(QStringLiteral("cd")));
  EXPECT_EQ(rs->LastModified(), rs->Bookmark());
  rs->MoveFirst();  // Hald shares the trade
  EXPECT_EQ(rs->Fields(QStringLiteral("Branche")).Value().toString(), QStringLiteral("Handel og service"));

  // A customer moved to another trade shows that trade's fields, and an edit of
  // them goes to its row.
  rs->Edit();
  rs->Fields(QStringLiteral("Firma_Branche")).SetValue(1);
  rs->Update();
  EXPECT_EQ(rs->Fields(QStringLiteral("Branche")).Value().toString(), QStringLiteral("Byg"));
  rs->Edit();
  rs->Fields(QStringLiteral("Branche")).SetValue(QStringLiteral("Byggeri"));
  rs->Update();
  EXPECT_EQ(db->Select(QStringLiteral("SELECT Branche FROM Brancher WHERE Branche_Nummer = 1")).rows[0][0].toString(),
            QStringLiteral("Byggeri"));
  // Without a trade there is no row to write a trade's field to.
  rs->SetBookmark(holm);
  rs->Edit();
  rs->Fields(QStringLiteral("Branche")).SetValue(QStringLiteral("Ny"));
  EXPECT_EQ(errorOf([&] { rs->Update(); }), Err::RecordDeleted);
  rs->CancelUpdate();

  // A new customer joins the set with its trade.
  rs->AddNew();
  rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Hviid"));
  rs->Fields(QStringLiteral("Firma_Branche")).SetValue(2);
  rs->Update();
  EXPECT_EQ(rs->RecordCount(), 4);
  rs->SetBookmark(rs->LastModified());
  EXPECT_EQ(name(rs), QStringLiteral("Hviid"));
  EXPECT_EQ(rs->Fields(QStringLiteral("Branche")).Value().toString(), QStringLiteral("Handel og service"));
  rs->MoveFirst();
  rs->FindFirst(QStringLiteral("Firma_Navn = 'Hviid' AND Branche LIKE 'handel*'"));
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Bookmark(), rs->LastModified());

  // Deleting removes the row of the table the RIGHT JOIN keeps whole, the
  // customer; the trade other customers share stays.
  rs->Delete();
  EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM Brancher WHERE Branche_Nummer = 2")).rows.size(), 1u);
  EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn = 'Hviid'")).rows.size(), 0u);
  EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM Kunder")).rows.size(), 4u);
  rs->SetBookmark(holm);  // a customer without a trade goes as well
  rs->Delete();
  EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn = 'Holm'")).rows.size(), 0u);
  EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM Brancher")).rows.size(), 2u);
}

// A row of a join is deleted from the table the join keeps whole: the left
// table of an INNER or LEFT JOIN, the right one of a RIGHT JOIN.
TEST_F(RecordsetTest, ARowOfAJoinIsDeletedFromTheTableTheJoinKeepsWhole) {
  db->Execute(QStringLiteral("CREATE TABLE Grupper (Nr LONG, Navn TEXT(20))"));
  db->Execute(QStringLiteral("CREATE TABLE Medlemmer (Gruppe LONG, Navn TEXT(20))"));
  db->Execute(QStringLiteral("INSERT INTO Grupper (Nr, Navn) VALUES (1, 'A')"));
  db->Execute(QStringLiteral("INSERT INTO Medlemmer (Gruppe, Navn) VALUES (1, 'x')"));
  struct Case {
    const char* from;
    const char* gone;
  };
  for (const Case& c : {Case{"Grupper RIGHT JOIN Medlemmer ON Grupper.Nr = Medlemmer.Gruppe", "Medlemmer"},
                        Case{"Medlemmer LEFT JOIN Grupper ON Grupper.Nr = Medlemmer.Gruppe", "Medlemmer"},
                        Case{"Grupper INNER JOIN Medlemmer ON Grupper.Nr = Medlemmer.Gruppe", "Grupper"},
                        Case{"(Grupper RIGHT JOIN Medlemmer ON Grupper.Nr = Medlemmer.Gruppe) LEFT JOIN Kunder "
                             "ON Kunder.Firma_Navn = Medlemmer.Navn",
                             "Medlemmer"}}) {
    SCOPED_TRACE(c.from);
    auto rs = dynaset(QStringLiteral("SELECT Grupper.Navn, Medlemmer.Navn FROM ") + QString::fromUtf8(c.from));
    ASSERT_FALSE(rs->EOF());
    rs->Delete();
    const QString kept = QString::fromUtf8(c.gone) == QStringLiteral("Grupper") ? QStringLiteral("Medlemmer")
                                                                                : QStringLiteral("Grupper");
    EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM ") + QString::fromUtf8(c.gone)).rows.size(), 0u);
    EXPECT_EQ(db->Select(QStringLiteral("SELECT * FROM ") + kept).rows.size(), 1u);
    db->Execute(QStringLiteral("INSERT INTO ") + QString::fromUtf8(c.gone) +
                (QString::fromUtf8(c.gone) == QStringLiteral("Grupper")
                     ? QStringLiteral(" (Nr, Navn) VALUES (1, 'A')")
                     : QStringLiteral(" (Gruppe, Navn) VALUES (1, 'x')")));
  }
}

// ---- fields --------------------------------------------------------------------------------

TEST_F(RecordsetTest, FieldsByNameWithoutRegardToCaseAndByIndex) {
  addCustomers({QStringLiteral("Alfa")});
  auto rs = dynaset();
  ASSERT_EQ(rs->FieldCount(), 5);
  EXPECT_EQ(rs->Fields(S("firma_ændret_af")).Name(), S("Firma_Ændret_Af"));
  EXPECT_EQ(rs->Fields(S("FIRMA_ÆNDRET_AF")).Value().toString(), QStringLiteral("ab"));
  EXPECT_EQ(rs->Fields(2).Name(), S("Firma_Ændret_Af"));
  EXPECT_EQ(errorOf([&] { rs->Fields(QStringLiteral("Nothing")); }), Err::ItemNotFound);
  EXPECT_EQ(errorOf([&] { rs->Fields(5); }), Err::ItemNotFound);

  struct Expect {
    const char* name;
    DataType type;
    int size;
    QVariant value;
  };
  const std::vector<Expect> expected = {
      {"Firma_Nummer", dbLong, 4, QVariant(1)},
      {"Firma_Navn", dbText, 50, QVariant(QStringLiteral("Alfa"))},
      {"Oprettet", dbDate, 8, QVariant(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9)))},
      {"Aktiv", dbBoolean, 1, QVariant(true)},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.name);
    Field f = rs->Fields(QString::fromLatin1(e.name));
    EXPECT_EQ(f.Type(), e.type);
    EXPECT_EQ(f.Size(), e.size);
    EXPECT_EQ(f.Value(), e.value);
    EXPECT_EQ(f.SourceTable(), QStringLiteral("Kunder"));
    EXPECT_EQ(f.SourceField(), QString::fromLatin1(e.name));
  }
  // A field follows the set's position.
  addCustomers({QStringLiteral("Beta")});
  rs->Requery();
  Field navn = rs->Fields(QStringLiteral("Firma_Navn"));
  rs->MoveLast();
  EXPECT_EQ(navn.Value().toString(), QStringLiteral("Beta"));
}

TEST_F(RecordsetTest, AClosedSetIsNoLongerUsable) {
  addCustomers({QStringLiteral("Alfa")});
  auto rs = dynaset();
  auto clone = rs->Clone();
  rs->Close();
  EXPECT_EQ(errorOf([&] { rs->MoveFirst(); }), Err::ObjectInvalid);
  EXPECT_EQ(name(clone), QStringLiteral("Alfa"));
}

// ---- the registry ------------------------------------------------------------------------------

TEST_F(RecordsetTest, TheRegistryListsOpenDatabasesAndRecordsets) {
  addCustomers({QStringLiteral("Alfa"), QStringLiteral("Beta")});
  auto mine = [&] {
    std::vector<Registry::RecordsetEntry> out;
    for (const auto& e : Registry::openRecordsets())
      if (e.database == path) out.push_back(e);
    return out;
  };
  const size_t before = mine().size();
  auto rs = dynaset();
  rs->MoveNext();
  auto snap = db->OpenRecordset(QStringLiteral("Kunder"), dbOpenSnapshot);
  auto entries = mine();
  ASSERT_EQ(entries.size(), before + 2);
  auto it = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.type == dbOpenDynaset; });
  ASSERT_NE(it, entries.end());
  EXPECT_EQ(it->recordCount, 2);
  EXPECT_EQ(it->position, 1);
  EXPECT_TRUE(it->description().contains(QStringLiteral("Dynaset")));

  auto dbs = Registry::openDatabases();
  auto d = std::find_if(dbs.begin(), dbs.end(), [&](const auto& e) { return e.name == path; });
  ASSERT_NE(d, dbs.end());
  EXPECT_EQ(d->recordsets, static_cast<int>(before) + 2);

  snap->Close();
  rs.reset();
  EXPECT_EQ(mine().size(), before);
}

// ---- the keys past the first ----------------------------------------------------------------------

class LargeSetTest : public RecordsetTest {
 protected:
  // More customers than a dynaset reads keys of at open, named "Firma 0000" ..
  // in the order of their names; every seventh in the file is an "Anden" that
  // the sets leave out. Each "Firma" has two contacts.
  static constexpr int kRows = static_cast<int>(detail::kFirstKeys) * 2 + 50;
  void SetUp() override {
    RecordsetTest::SetUp();
    db->Execute(
        QStringLiteral("CREATE TABLE Brancher (Branche_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, "
                       "Branche TEXT(40))"));
    db->Execute(QStringLiteral("ALTER TABLE Kunder ADD COLUMN Firma_Branche LONG"));
    db->Execute(QStringLiteral("INSERT INTO Brancher (Branche) VALUES ('Handel')"));
    sqlite3* h = db->handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Kunder (Firma_Navn, Aktiv, Firma_Branche) VALUES (?1, 1, ?2)", -1, &s, nullptr);
    sqlite3_stmt* c = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Kontakter (Firma_Nummer, Kontakt_Navn) VALUES (?1, 'A'), (?1, 'B')", -1, &c,
                       nullptr);
    // The names go in out of their order, so that a set's keys are not the file's.
    for (int j = 0, i = 0; i < kRows; ++j) {
      const QByteArray n =
          j % 7 == 3 ? "Anden " + QByteArray::number(j) : QString::asprintf("Firma %04d", (i++ * 37) % kRows).toUtf8();
      sqlite3_bind_text(s, 1, n.constData(), -1, SQLITE_TRANSIENT);
      if (j % 2)
        sqlite3_bind_int(s, 2, 1);
      else
        sqlite3_bind_null(s, 2);
      sqlite3_step(s);
      sqlite3_reset(s);
      if (n.startsWith("Firma")) {
        sqlite3_bind_int64(c, 1, sqlite3_last_insert_rowid(h));
        sqlite3_step(c);
        sqlite3_reset(c);
      }
    }
    sqlite3_finalize(s);
    sqlite3_finalize(c);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    for (int i = 0; i < kRows; ++i) names << QString::asprintf("Firma %04d", i);
  }
  QStringList names;
};

// Every way of going past the keys read at open reads the others: the set then
// has the rows, the count and the positions of one read whole. The count at
// open is that of the same rows.
TEST_F(LargeSetTest, TheKeysPastTheFirstAreReadWhenASetGoesThere) {
  struct Statement {
    QString sql;
    bool adds;  // a new customer is a row of the set
  };
  const Statement statements[] = {
      {QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn LIKE 'Firma*' ORDER BY Firma_Navn"), true},
      // a looked-up table: the keys and the count come from the customers alone
      {QStringLiteral("SELECT DISTINCTROW Kunder.*, Brancher.Branche FROM Brancher RIGHT JOIN Kunder ON "
                      "Brancher.Branche_Nummer = Kunder.Firma_Branche WHERE Firma_Navn LIKE 'Firma*' ORDER BY "
                      "Firma_Navn"),
       true},
      // the rows of a join grouped by the customer: counted as the key statement's rows
      {QStringLiteral("SELECT DISTINCTROW Kunder.* FROM Kunder INNER JOIN Kontakter ON Kontakter.Firma_Nummer = "
                      "Kunder.Firma_Nummer WHERE Firma_Navn LIKE 'Firma*' ORDER BY Firma_Navn"),
       false},
  };
  const QString last = names.back();
  struct Way {
    const char* title;
    std::function<void(Recordset&)> go;
    QString added = {};  // the row the way adds at the end of the set
  };
  QByteArray lastBookmark;
  const std::vector<Way> ways = {
      {"MoveLast", [](Recordset& rs) { rs.MoveLast(); }},
      {"MoveNext to the end",
       [](Recordset& rs) {
         while (!rs.EOF()) rs.MoveNext();
         rs.MovePrevious();
       }},
      {"Move", [](Recordset& rs) { rs.Move(kRows - 4); }},
      {"Move past the end",
       [](Recordset& rs) {
         rs.Move(kRows + 5);
         EXPECT_TRUE(rs.EOF());
         rs.MovePrevious();
       }},
      {"AbsolutePosition", [](Recordset& rs) { rs.SetAbsolutePosition(kRows - 1); }},
      {"FindLast", [](Recordset& rs) { rs.FindLast(QStringLiteral("Firma_Navn LIKE 'F*'")); }},
      {"FindNext",
       [&](Recordset& rs) {
         rs.FindNext(QStringLiteral("Firma_Navn = '") + last + u'\'');
         EXPECT_FALSE(rs.NoMatch());
       }},
      {"a bookmark of another set", [&](Recordset& rs) { rs.SetBookmark(lastBookmark); }},
      {"AddNew",
       [](Recordset& rs) {
         rs.AddNew();
         rs.Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Firma 0000 ny"));
         rs.Update();
         rs.SetBookmark(rs.LastModified());
         EXPECT_EQ(rs.AbsolutePosition(), kRows);  // after every row of the set
         EXPECT_EQ(rs.Fields(QStringLiteral("Firma_Navn")).Value(), QVariant(QStringLiteral("Firma 0000 ny")));
         rs.MovePrevious();
       },
       QStringLiteral("Firma 0000 ny")},
  };
  for (const Statement& statement : statements) {
    const QString& sql = statement.sql;
    SCOPED_TRACE(sql.toStdString());
    {
      auto whole = dynaset(sql);
      whole->MoveLast();
      lastBookmark = whole->Bookmark();
    }
    for (const Way& way : ways) {
      if (!way.added.isEmpty() && !statement.adds) continue;
      SCOPED_TRACE(way.title);
      auto rs = dynaset(sql);
      EXPECT_EQ(rs->RecordCount(), kRows);
      EXPECT_EQ(name(rs), names.front());
      rs->SetAbsolutePosition(3);
      EXPECT_EQ(name(rs), names[3]);
      const QByteArray third = rs->Bookmark();
      way.go(*rs);
      EXPECT_EQ(rs->AbsolutePosition(), kRows - 1);
      EXPECT_EQ(name(rs), last);
      EXPECT_EQ(rs->RecordCount(), kRows + (way.added.isEmpty() ? 0 : 1));
      rs->SetBookmark(third);
      EXPECT_EQ(rs->AbsolutePosition(), 3);
      rs->MoveFirst();
      QStringList seen;
      for (; !rs->EOF(); rs->MoveNext()) seen << name(rs);
      EXPECT_EQ(seen, way.added.isEmpty() ? names : names + QStringList{way.added});
      if (!way.added.isEmpty())
        db->Execute(QStringLiteral("DELETE FROM Kunder WHERE Firma_Navn = '%1'").arg(way.added));
    }
  }
}

// Rows that other users add, change or delete before a set reads its other keys:
// the rows it holds keep their places, the others follow in the set's order as
// the file has them then.
TEST_F(LargeSetTest, TheRowsHeldKeepTheirPlacesWhenTheFileChangedBeforeTheRestIsRead) {
  auto rs = dynaset(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn LIKE 'Firma*' ORDER BY Firma_Navn"));
  auto clone = rs->Clone();
  EXPECT_EQ(clone->RecordCount(), kRows);
  rs->SetAbsolutePosition(10);
  const QByteArray tenth = rs->Bookmark();
  const int held = static_cast<int>(detail::kFirstKeys);
  auto other = Database::Open(path);
  other->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Firma 0000a')"));  // among the rows held
  other->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Firma zzz')"));    // after every row
  other->Execute(QStringLiteral("UPDATE Kunder SET Firma_Navn = 'Anden 5' WHERE Firma_Navn = 'Firma 0005'"));
  other->Execute(
      QStringLiteral("UPDATE Kunder SET Firma_Navn = 'Anden x' WHERE Firma_Navn = '%1'").arg(names[held + 5]));
  other->Execute(QStringLiteral("DELETE FROM Kunder WHERE Firma_Navn = '%1'").arg(names[held + 6]));
  EXPECT_EQ(rs->RecordCount(), kRows);  // as counted before
  clone->MoveLast();
  EXPECT_EQ(name(clone), QStringLiteral("Firma zzz"));
  EXPECT_EQ(rs->RecordCount(), kRows);  // one added among the rows held, one after; one changed, one deleted
  EXPECT_EQ(name(rs), names[10]);
  rs->SetBookmark(tenth);
  EXPECT_EQ(rs->AbsolutePosition(), 10);
  rs->SetAbsolutePosition(5);
  EXPECT_EQ(name(rs), QStringLiteral("Anden 5"));  // held: it shows as it is now
  QStringList expected = names.mid(0, held);
  expected[5] = QStringLiteral("Anden 5");
  expected << QStringLiteral("Firma 0000a") << names.mid(held);
  expected.removeAll(names[held + 5]);
  expected.removeAll(names[held + 6]);
  expected << QStringLiteral("Firma zzz");
  QStringList seen;
  for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext()) seen << name(rs);
  EXPECT_EQ(seen, expected);
}

// A set whose statement sorts its rows (the contacts by their names, which no
// index gives) and whose rows an index counts asks for its first rows alone. The others are read when a walk
// first goes past them, as the file has them then: a row another user added
// meanwhile follows the rows held, in the set's order, and a walk back gives
// the same rows.
TEST_F(LargeSetTest, ASetWhoseStatementSortsItsRowsReadsTheOthersWhenAWalkReachesThem) {
  const QString sql = QStringLiteral(
      "SELECT Kunder.Firma_Navn, Kontakt_Navn FROM Kunder INNER JOIN Kontakter ON Kontakter.Firma_Nummer = "
      "Kunder.Firma_Nummer ORDER BY Kontakt_Navn DESC, Kunder.Firma_Navn");
  EXPECT_EQ(dynaset(sql)->RecordCount(), 2 * kRows);  // read whole: without an index, a count reads every row
  // An index of the contacts' customers counts the rows of the join.
  db->Execute(QStringLiteral("CREATE INDEX KontaktFirma ON Kontakter (Firma_Nummer)"));
  auto rs = dynaset(sql);
  auto other = Database::Open(path);
  other->Execute(
      QStringLiteral("INSERT INTO Kontakter (Firma_Nummer, Kontakt_Navn) SELECT Firma_Nummer, 'C' FROM "
                     "Kunder WHERE Firma_Navn = 'Firma 0001'"));
  QStringList expected;
  for (const char* contact : {"B", "A"})
    for (const QString& n : names) expected << n + u' ' + QLatin1String(contact);
  expected.insert(static_cast<qsizetype>(detail::kFirstKeys), QStringLiteral("Firma 0001 C"));
  auto row = [&] { return name(rs) + u' ' + rs->Fields(QStringLiteral("Kontakt_Navn")).Value().toString(); };
  QStringList seen;
  for (; !rs->EOF(); rs->MoveNext()) seen << row();
  EXPECT_EQ(seen, expected);
  QStringList back;
  for (rs->MoveLast(); !rs->BOF(); rs->MovePrevious()) back.prepend(row());
  EXPECT_EQ(back, expected);
  EXPECT_EQ(rs->RecordCount(), 2 * kRows + 1);
}

// A set whose statement sorts its rows but can be counted only by reading them
// (the customers that have contacts, each once, by trade and name) reads every
// key with its first, as sorting them has read them all: a row another user
// adds afterwards is not among them.
TEST_F(LargeSetTest, ASortedSetCountedByItsRowsHoldsThemFromItsOpening) {
  auto rs = dynaset(
      QStringLiteral("SELECT DISTINCTROW Kunder.* FROM Kunder INNER JOIN Kontakter ON Kontakter.Firma_Nummer = "
                     "Kunder.Firma_Nummer WHERE Firma_Navn LIKE 'Firma*' ORDER BY Firma_Branche DESC, Firma_Navn"));
  auto other = Database::Open(path);
  other->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn, Firma_Branche) VALUES ('Firma 0000a', 1)"));
  other->Execute(
      QStringLiteral("INSERT INTO Kontakter (Firma_Nummer, Kontakt_Navn) SELECT Firma_Nummer, 'A' FROM Kunder "
                     "WHERE Firma_Navn = 'Firma 0000a'"));
  QStringList seen;
  for (; !rs->EOF(); rs->MoveNext()) seen << name(rs);
  seen.sort();
  EXPECT_EQ(seen, names);
  EXPECT_EQ(rs->RecordCount(), kRows);
}

// Rows that sort alike (the customers by a trade that half of them have) come
// once each, in the set's order, however the first rows asked for and the
// whole statement order them among themselves.
TEST_F(LargeSetTest, RowsThatSortAlikeComeOnceEach) {
  for (const char* order : {"Firma_Branche", "Firma_Branche DESC"}) {
    SCOPED_TRACE(order);
    auto rs = dynaset(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn LIKE 'Firma*' ORDER BY ") +
                      QLatin1String(order));
    QStringList seen;
    QList<bool> traded;
    for (; !rs->EOF(); rs->MoveNext()) {
      seen << name(rs);
      traded << !rs->Fields(QStringLiteral("Firma_Branche")).Value().isNull();
    }
    EXPECT_EQ(rs->RecordCount(), kRows);
    QStringList sorted = seen;
    sorted.sort();
    EXPECT_EQ(sorted, names);
    // Null first going up, last going down.
    QList<bool> inOrder = traded;
    std::stable_sort(inOrder.begin(), inOrder.end());
    if (QByteArray(order).endsWith("DESC")) std::reverse(inOrder.begin(), inOrder.end());
    EXPECT_EQ(traded, inOrder);
  }
}

// MoveLast on a set that holds only its first keys finds its row when the set
// is next asked where it is or what it holds; a clone moved there to count the
// set reads no key. Each step starts on a new set, just moved to the last row.
TEST_F(LargeSetTest, TheLastRowOfMoveLastIsFoundWhenTheSetIsAskedForIt) {
  const QString sql = QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn LIKE 'Firma*' ORDER BY Firma_Navn");
  const QString last = names.back();
  struct Ask {
    const char* title;
    std::function<void(const std::shared_ptr<Recordset>&)> go;
  };
  const std::vector<Ask> steps = {
      {"where it is",
       [&](const std::shared_ptr<Recordset>& rs) {
         EXPECT_FALSE(rs->BOF());
         EXPECT_FALSE(rs->EOF());
         EXPECT_EQ(rs->RecordCount(), kRows);
         EXPECT_EQ(rs->AbsolutePosition(), kRows - 1);
         EXPECT_EQ(name(rs), last);
       }},
      {"MovePrevious", [&](const std::shared_ptr<Recordset>& rs) {
         rs->MovePrevious();
         EXPECT_EQ(name(rs), names[kRows - 2]);
       }},
      {"MoveNext", [&](const std::shared_ptr<Recordset>& rs) {
         rs->MoveNext();
         EXPECT_TRUE(rs->EOF());
         rs->MovePrevious();
         EXPECT_EQ(name(rs), last);
       }},
      {"Move back", [&](const std::shared_ptr<Recordset>& rs) {
         rs->Move(-2);
         EXPECT_EQ(name(rs), names[kRows - 3]);
       }},
      {"a bookmark", [&](const std::shared_ptr<Recordset>& rs) {
         const QByteArray mark = rs->Bookmark();
         rs->MoveFirst();
         rs->SetBookmark(mark);
         EXPECT_EQ(name(rs), last);
       }},
      {"Edit", [&](const std::shared_ptr<Recordset>& rs) {
         rs->Edit();
         rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Firma zzz"));
         rs->Update();
         EXPECT_EQ(dynaset(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn = 'Firma zzz'"))->RecordCount(), 1);
         EXPECT_EQ(dynaset(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn = '%1'").arg(last))->RecordCount(), 0);
       }},
      {"Delete", [&](const std::shared_ptr<Recordset>& rs) {
         rs->Delete();
         EXPECT_EQ(dynaset(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn = '%1'").arg(last))->RecordCount(), 0);
         rs->MovePrevious();
         EXPECT_EQ(name(rs), names[kRows - 2]);
       }},
      {"AddNew", [&](const std::shared_ptr<Recordset>& rs) {
         // The new row goes after every row; the set stays where it was.
         rs->AddNew();
         rs->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Firma 0000 ny"));
         rs->Update();
         EXPECT_EQ(name(rs), last);
         rs->MoveLast();
         EXPECT_EQ(name(rs), QStringLiteral("Firma 0000 ny"));
       }},
      {"a row added through a clone", [&](const std::shared_ptr<Recordset>& rs) {
         auto clone = rs->Clone();
         clone->AddNew();
         clone->Fields(QStringLiteral("Firma_Navn")).SetValue(QStringLiteral("Firma 0000 ny"));
         clone->Update();
         EXPECT_EQ(name(rs), last);
         EXPECT_EQ(rs->RecordCount(), kRows + 1);
       }},
      {"a row another user adds", [&](const std::shared_ptr<Recordset>& rs) {
         // Not yet read: the row is the file's last when the set is asked.
         Database::Open(path)->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Firma zzz')"));
         EXPECT_EQ(name(rs), QStringLiteral("Firma zzz"));
         EXPECT_EQ(rs->AbsolutePosition(), kRows);
       }},
  };
  for (const Ask& step : steps) {
    SCOPED_TRACE(step.title);
    auto rs = dynaset(sql);
    rs->MoveLast();
    step.go(rs);
    db->Execute(QStringLiteral("DELETE FROM Kunder WHERE Firma_Navn IN ('Firma 0000 ny', 'Firma zzz')"));
    if (dynaset(QStringLiteral("SELECT * FROM Kunder WHERE Firma_Navn = '%1'").arg(last))->EOF())
      db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn, Aktiv) VALUES ('%1', True)").arg(last));
  }
  // A grid's count: a clone walks to the end, the count comes from the file,
  // and no key past the first is read (a row added after is in the set).
  auto rs = dynaset(sql);
  rs->Clone()->MoveLast();
  EXPECT_EQ(rs->RecordCount(), kRows);
  Database::Open(path)->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Firma zzz')"));
  rs->MoveLast();
  EXPECT_EQ(name(rs), QStringLiteral("Firma zzz"));
  EXPECT_EQ(rs->RecordCount(), kRows + 1);
}

// A set without ORDER BY whose key statement reads the table in its rowid order
// goes on from the last key it holds, reading the next rows' keys with their
// values; any other set reads the rest of its keys by its key statement.
TEST_F(LargeSetTest, OnlyASetReadInRowidOrderGoesOnFromItsLastKey) {
  struct Case {
    const char* sql;
    bool goesOn;
  };
  const Case cases[] = {
      {"SELECT * FROM Kunder WHERE Firma_Ændret_Af Is Null", true},      // the table read from its start
      {"SELECT * FROM Kunder WHERE Firma_Nummer > 10 AND Aktiv", true},  // from a rowid on
      {"SELECT Firma_Navn FROM Kunder WHERE Firma_Ændret_Af Is Null ORDER BY Firma_Navn", false},
      {"SELECT * FROM Kunder WHERE Firma_Ændret_Af Is Null ORDER BY Firma_Nummer DESC", false},  // read backwards
      {"SELECT * FROM Kunder WHERE Firma_Navn >= 'Firma'", false},  // by the index of the names
      {"SELECT * FROM Kunder", false},                              // the keys alone, from an index
      {"SELECT TOP 300 * FROM Kunder WHERE Firma_Ændret_Af Is Null", false},
      {"SELECT Kunder.Firma_Navn, Kontakt_Navn FROM Kunder INNER JOIN Kontakter ON Kontakter.Firma_Nummer = "
       "Kunder.Firma_Nummer WHERE Firma_Ændret_Af Is Null",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    detail::Definition def;
    def.t = db->translation(QString::fromUtf8(c.sql));
    detail::RowSet rows(db, def);
    rows.load(true);
    ASSERT_FALSE(rows.complete);
    EXPECT_EQ(rows.continuesByRowid(), c.goesOn);
    if (c.goesOn) {
      // Reading on past the last row leaves the set whole.
      rows.readKeysAfter(2 * kRows);
      EXPECT_TRUE(rows.complete);
      EXPECT_GT(rows.size(), detail::kFirstKeys);
    }
  }
}

// Going on from the last key gives the rows the statement gives, in the file's
// order, under its WHERE and parameters: walked reading every row, only
// moving, and back again; rows other users delete or add on the way are
// left out or come at the end.
TEST_F(LargeSetTest, AWalkInTheFilesOrderGivesEveryRowOnce) {
  const QString sql = QStringLiteral(
      "PARAMETERS Stem Text; SELECT * FROM Kunder WHERE Firma_Navn LIKE [Stem] AND Firma_Ændret_Af Is Null");
  QStringList fileOrder;
  for (int i = 0; i < kRows; ++i) fileOrder << names[(i * 37) % kRows];
  auto open = [&] {
    auto q = db->CreateQueryDef(QString(), sql);
    q->SetParameter(QStringLiteral("Stem"), QStringLiteral("Firma*"));
    return q->OpenRecordset(dbOpenDynaset);
  };
  {
    auto rs = open();
    QStringList seen;
    for (; !rs->EOF(); rs->MoveNext()) seen << name(rs);
    EXPECT_EQ(seen, fileOrder);
    EXPECT_EQ(rs->RecordCount(), kRows);
    QStringList back;
    for (rs->MoveLast(); !rs->BOF(); rs->MovePrevious()) back.prepend(name(rs));
    EXPECT_EQ(back, fileOrder);
  }
  {
    auto rs = open();
    int moves = 0;
    for (; !rs->EOF(); rs->MoveNext()) ++moves;
    EXPECT_EQ(moves, kRows);
    rs->MovePrevious();
    EXPECT_EQ(name(rs), fileOrder.back());
  }
  {
    auto rs = open();
    const int held = static_cast<int>(detail::kFirstKeys);
    for (int i = 0; i < held + 10; ++i) rs->MoveNext();
    EXPECT_EQ(name(rs), fileOrder[held + 10]);
    auto other = Database::Open(path);
    // A row past the keys the set holds now (its first and the next few hundred).
    static_assert(kRows - 3 >= 2 * static_cast<int>(detail::kFirstKeys));
    other->Execute(QStringLiteral("DELETE FROM Kunder WHERE Firma_Navn = '%1'").arg(fileOrder[kRows - 3]));
    other->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('Firma ny')"));
    QStringList seen;
    for (; !rs->EOF(); rs->MoveNext()) seen << name(rs);
    QStringList expected = fileOrder.mid(held + 10);
    expected.removeAll(fileOrder[kRows - 3]);
    expected << QStringLiteral("Firma ny");
    EXPECT_EQ(seen, expected);
  }
  {
    // MoveLast, then a clone's walk reads on to the end: the set is on the
    // last row the statement gave.
    auto rs = open();
    rs->MoveLast();
    auto clone = rs->Clone();
    for (; !clone->EOF(); clone->MoveNext()) {
    }
    EXPECT_EQ(name(rs), QStringLiteral("Firma ny"));  // added above, one row deleted
    EXPECT_EQ(rs->AbsolutePosition(), kRows - 1);
  }
}

// ---- a large set ---------------------------------------------------------------------------------

// Runs an INSERT through raw SQLite once for each of the numbers 0 .. rows - 1
// (its ?1), in one transaction.
void insertNumbered(sqlite3* h, const char* sql, int rows) {
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
  for (int i = 0; i < rows; ++i) {
    sqlite3_bind_int(s, 1, i);
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

TEST_F(RecordsetTest, ALargeDynasetOpensAndMovesToItsLastRowQuickly) {
  constexpr int kRows = 200000;
  insertNumbered(db->handle(), "INSERT INTO Kunder (Firma_Navn, Aktiv) VALUES ('Firma ' || ?1, 1)", kRows);
  auto rs = dynaset(QStringLiteral("Kunder"));
  rs->MoveLast();
  EXPECT_EQ(name(rs), QStringLiteral("Firma %1").arg(kRows - 1));
  EXPECT_EQ(rs->RecordCount(), kRows);
  EXPECT_EQ(rs->AbsolutePosition(), kRows - 1);
  rs->FindFirst(QStringLiteral("Firma_Nummer = 150000"));
  EXPECT_EQ(rs->AbsolutePosition(), 149999);
}

// A set whose statement sorts a hundred thousand rows (by a column without an
// index), when an index can count them, sorts only its first rows at open, and
// a grid that counts it by a clone's walk to the last row sorts none: the count
// comes from the file. The rows past the first are those of the file when the
// set reaches them, after the rows it holds. A set that a count would have to
// read row by row (here for the WHERE) sorts them all once, at open, and holds
// the rows of that moment.
TEST_F(RecordsetTest, ALargeSortedSetSortsItsFirstRowsWhenAnIndexCountsTheRest) {
  constexpr int kRows = 100000;
  insertNumbered(db->handle(),
                 "INSERT INTO Kunder (Firma_Navn, Oprettet, Aktiv) VALUES ('Firma ' || ?1, "
                 "printf('2026-%02d-%02d 00:00:00', 1 + ?1 % 12, 1 + ?1 % 28), 1)",
                 kRows);
  const QByteArray firstRows = " LIMIT " + QByteArray::number(detail::kFirstKeys + 1);
  for (const bool counted : {true, false}) {
    SCOPED_TRACE(counted ? "an index counts the rows" : "the rows are counted one by one");
    const QString where = counted ? QString() : QStringLiteral(" WHERE Aktiv");
    // Every statement run to open, count and show the set.
    std::vector<QByteArray> run;
    sqlite3_trace_v2(
        db->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* seen, void*, void* sql) {
          static_cast<std::vector<QByteArray>*>(seen)->emplace_back(static_cast<const char*>(sql));
          return 0;
        },
        &run);
    auto rs = dynaset(QStringLiteral("SELECT * FROM Kunder") + where + QStringLiteral(" ORDER BY Oprettet DESC, Firma_Nummer"));
    EXPECT_EQ(name(rs), QStringLiteral("Firma 83"));  // 28 December, the first of that day
    rs->Clone()->MoveLast();
    EXPECT_EQ(rs->RecordCount(), kRows);
    sqlite3_trace_v2(db->handle(), 0, nullptr, nullptr);
    const auto sorts = [](const QByteArray& sql) { return sql.contains("ORDER BY"); };
    const auto counts = [](const QByteArray& sql) { return sql.contains("count(*)"); };
    ASSERT_EQ(std::count_if(run.begin(), run.end(), sorts), 1);
    EXPECT_EQ(std::find_if(run.begin(), run.end(), sorts)->endsWith(firstRows), counted);
    EXPECT_EQ(std::count_if(run.begin(), run.end(), counts), counted ? 1 : 0);

    auto other = Database::Open(path);
    other->Execute(S("INSERT INTO Kunder (Firma_Navn, Oprettet, Aktiv) VALUES ('Firma ny', #12/31/2026#, True)"));
    other->Execute(S("INSERT INTO Kunder (Firma_Navn, Oprettet, Aktiv) VALUES ('Firma gammel', #1/1/2020#, True)"));
    rs->MoveLast();
    if (counted) {
      EXPECT_EQ(name(rs), QStringLiteral("Firma gammel"));
      EXPECT_EQ(rs->AbsolutePosition(), kRows + 1);
      rs->MovePrevious();
    }
    EXPECT_EQ(name(rs), QStringLiteral("Firma 99960"));  // 1 January, the last of that day
    rs->SetAbsolutePosition(static_cast<long long>(detail::kFirstKeys));
    if (counted) {
      EXPECT_EQ(name(rs), QStringLiteral("Firma ny"));  // the newest, after the rows held
    }
    EXPECT_EQ(rs->RecordCount(), counted ? kRows + 2 : kRows);
    db->Execute(QStringLiteral("DELETE FROM Kunder WHERE Firma_Navn IN ('Firma ny', 'Firma gammel')"));
  }
}

}  // namespace
