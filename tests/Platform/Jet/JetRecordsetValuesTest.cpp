// The values a recordset's fields give. Sets keep what SQLite read and convert
// a field only when it is asked for (a snapshot's rows, the rows a dynaset reads
// ahead while walked); a row read alone is converted at once. Every way must
// give the same value.
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>

using namespace Jet;

namespace {

// The ways a set gives a row's values.
enum class Way { Snapshot, DynasetWalk, DynasetBackward, DynasetRowAlone };

const char* nameOf(Way w) {
  switch (w) {
    case Way::Snapshot:
      return "snapshot";
    case Way::DynasetWalk:
      return "dynaset walked forward";
    case Way::DynasetBackward:
      return "dynaset walked backward";
    case Way::DynasetRowAlone:
      return "dynaset row read alone";
  }
  return "";
}

// Every value of every row of a set, read the given way, in the set's order.
std::vector<std::vector<QVariant>> readAll(Database& db, const QString& sql, Way way) {
  auto rs = db.OpenRecordset(sql, way == Way::Snapshot ? dbOpenSnapshot : dbOpenDynaset);
  const int n = rs->FieldCount();
  std::vector<std::vector<QVariant>> rows;
  auto take = [&] {
    std::vector<QVariant> row;
    for (int c = 0; c < n; ++c) row.push_back(rs->Fields(c).Value());
    rows.push_back(std::move(row));
  };
  if (way == Way::DynasetBackward) {
    rs->MoveLast();
    while (!rs->BOF()) {
      take();
      rs->MovePrevious();
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
  }
  while (!rs->EOF()) {
    if (way == Way::DynasetRowAlone) rs->Move(0);
    take();
    rs->MoveNext();
  }
  return rows;
}

void expectSameValue(const QVariant& got, const QVariant& want, const std::string& where) {
  EXPECT_EQ(got.typeId(), want.typeId()) << where << ": " << testing::PrintToString(got);
  EXPECT_EQ(got, want) << where;
  if (want.typeId() == QMetaType::QDateTime) {
    EXPECT_EQ(got.toDateTime().time(), want.toDateTime().time()) << where;
    EXPECT_EQ(got.toDateTime().timeSpec(), want.toDateTime().timeSpec()) << where;
  }
}

sqlite3* openRaw(const QString& path) {
  sqlite3* raw = nullptr;
  EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
  registerEngineFunctions(raw);
  return raw;
}

// ---- many rows -------------------------------------------------------------------------------

TEST(RecordsetValues, ThousandsOfRowsReadBackExactlyEveryWay) {
  auto dir = TestSupport::scratchDir();
  const QString path = dir->path() + QStringLiteral("/many.mdb");
  auto db = Database::Create(path);
  db->Execute(
      QString::fromUtf8("CREATE TABLE Kunder (Firma_Nummer COUNTER PRIMARY KEY, Firma_Navn TEXT(50), "
                        "Firma_By TEXT(30), Firma_Oprettet DATETIME, Firma_Aktiv YESNO, "
                        "Firma_Omsætning CURRENCY, Firma_Noter MEMO)"));
  // More distinct dates than the engine remembers, some repeated; towns in runs
  // (a text that repeats the row before shares its bytes), empty texts, Nulls,
  // and now and then a note too long for the pieces short texts are kept in.
  const int rows = 6000;
  const QStringList towns{QString::fromUtf8("Århus"), QStringLiteral("Odense"), QString(),
                          QString::fromUtf8("København Ø")};
  std::vector<std::vector<QVariant>> want;
  sqlite3* raw = openRaw(path);
  sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(raw,
                     "INSERT INTO Kunder (Firma_Navn, Firma_By, Firma_Oprettet, Firma_Aktiv, \"Firma_Omsætning\", "
                     "Firma_Noter) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                     -1, &s, nullptr);
  auto bindText = [&](int i, const QVariant& v) {
    if (v.isNull()) {
      sqlite3_bind_null(s, i);
      return;
    }
    const QByteArray b = v.toString().toUtf8();
    sqlite3_bind_text(s, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
  };
  const QDateTime base(QDate(2025, 1, 1), QTime(6, 0));
  for (int i = 0; i < rows; ++i) {
    const QVariant name = QStringLiteral("Firma %1").arg(i);
    const QString townText = towns[(i / 3) % towns.size()];
    const QVariant town = townText.isNull() ? QVariant(QString()) : QVariant(townText);
    const QDateTime when = i % 5 == 0 ? QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9)) : base.addSecs(i * 977LL);
    const bool active = i % 2 == 0;
    // i * 1.25, as the file holds money: in ten-thousandths
    const QVariant amount = i % 7 == 0 ? QVariant() : moneyValue(static_cast<qint64>(i) * 12500);
    QVariant note;
    if (i % 997 == 0)
      note = QString(20000, QChar(u'æ')) + QString::number(i);
    else if (i % 3 != 0)
      note = QStringLiteral("Note %1").arg(i);
    bindText(1, name);
    bindText(2, town);
    bindText(3, when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    sqlite3_bind_int(s, 4, active ? 1 : 0);
    if (amount.isValid())
      sqlite3_bind_int64(s, 5, *moneyUnits(amount));
    else
      sqlite3_bind_null(s, 5);
    bindText(6, note);
    ASSERT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_reset(s);
    want.push_back({QVariant(i + 1), name, town, QVariant(when), QVariant(active), amount, note});
  }
  sqlite3_finalize(s);
  sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(raw);

  const QString sql = QStringLiteral("SELECT * FROM Kunder ORDER BY Firma_Nummer");
  for (Way way : {Way::Snapshot, Way::DynasetWalk, Way::DynasetBackward, Way::DynasetRowAlone}) {
    const auto got = readAll(*db, sql, way);
    ASSERT_EQ(got.size(), want.size()) << nameOf(way);
    for (size_t r = 0; r < want.size(); ++r)
      for (size_t c = 0; c < want[r].size(); ++c)
        expectSameValue(got[r][c], want[r][c],
                        std::string(nameOf(way)) + ", row " + std::to_string(r) + ", column " + std::to_string(c));
    if (HasFailure()) return;
  }
}

// ---- each stored kind in each column type ------------------------------------------------------

const QDateTime kStoredDate(QDate(2026, 12, 13), QTime(14, 5, 9));
const QDateTime kDayZero(QDate(1899, 12, 30), QTime(0, 0));
QVariant Null() { return QVariant(); }
QVariant T(const char* utf8) { return QString::fromUtf8(utf8); }
QVariant L(qlonglong v) { return QVariant(v); }
// Money: a whole number in a CURRENCY column is ten-thousandths (a REAL, rounded to one).
QVariant M(qlonglong units) { return moneyValue(units); }

struct StoredCase {
  const char* literal;  // the SQL literal stored in every column (SQLite's column affinity applies)
  // YESNO, LONG, CURRENCY, DOUBLE, DATETIME, TEXT, MEMO, LONGBINARY
  std::vector<QVariant> want;
};

TEST(RecordsetValues, EachStoredKindReadsAsItsColumnTypeWantsEveryWay) {
  // YESNO is required: a Null is stored there as 0.
  const std::vector<StoredCase> cases = {
      {"NULL", {false, Null(), Null(), Null(), Null(), Null(), Null(), Null()}},
      {"0", {false, 0, M(0), 0.0, kDayZero, T("0"), T("0"), QByteArray("0")}},
      {"5", {true, 5, M(5), 5.0, kDayZero.addDays(5), T("5"), T("5"), QByteArray("5")}},
      {"3000000000",
       {true, L(3000000000LL), M(3000000000LL), 3e9, QDateTime(QDate(1899, 12, 30).addDays(3000000000LL), QTime(0, 0)),
        T("3000000000"), T("3000000000"), QByteArray("3000000000")}},
      {"2.5", {true, 2, M(2), 2.5, kDayZero.addDays(2).addSecs(12 * 3600), T("2.5"), T("2.5"), QByteArray("2.5")}},
      {"-1.5",
       {true, -1, M(-2), -1.5, QDateTime(QDate(1899, 12, 29), QTime(12, 0)), T("-1.5"), T("-1.5"), QByteArray("-1.5")}},
      {"'12'", {true, 12, M(12), 12.0, kDayZero.addDays(12), T("12"), T("12"), QByteArray("12")}},
      {"'2026-12-13 14:05:09'",
       {true, 2026, T("2026-12-13 14:05:09"), T("2026-12-13 14:05:09"), kStoredDate, T("2026-12-13 14:05:09"),
        T("2026-12-13 14:05:09"), QByteArray("2026-12-13 14:05:09")}},
      {"'12/13/2026'",
       {true, 12, T("12/13/2026"), T("12/13/2026"), QDateTime(QDate(2026, 12, 13), QTime(0, 0)), T("12/13/2026"),
        T("12/13/2026"), QByteArray("12/13/2026")}},
      {"'abc'", {true, 0, T("abc"), T("abc"), T("abc"), T("abc"), T("abc"), QByteArray("abc")}},
      {"''", {false, 0, T(""), T(""), T(""), T(""), T(""), QByteArray("")}},
      {"'0'", {false, 0, M(0), 0.0, kDayZero, T("0"), T("0"), QByteArray("0")}},
      {"X'41C3A6'", {false, 0, M(0), 0.0, kDayZero, T("Aæ"), T("Aæ"), QByteArray("A\xC3\xA6")}},
  };
  auto dir = TestSupport::scratchDir();
  const QString path = dir->path() + QStringLiteral("/kinds.mdb");
  auto db = Database::Create(path);
  db->Execute(
      QStringLiteral("CREATE TABLE Vaerdier (Nr COUNTER PRIMARY KEY, Ja YESNO, Heltal LONG, Beloeb CURRENCY, "
                     "Kommatal DOUBLE, Dato DATETIME, Tekst TEXT(50), Notat MEMO, Data LONGBINARY)"));
  sqlite3* raw = openRaw(path);
  // Two rows first: a dynaset walked forward reads ahead from its third row on.
  std::vector<QByteArray> literals{"'x'", "'x'"};
  for (const StoredCase& c : cases) literals.push_back(c.literal);
  for (const QByteArray& lit : literals) {
    const QByteArray sql =
        "INSERT INTO Vaerdier (Ja, Heltal, Beloeb, Kommatal, Dato, Tekst, Notat, Data) VALUES (ifnull(" + lit +
        ", 0), " + lit + ", " + lit + ", " + lit + ", " + lit + ", " + lit + ", " + lit + ", " + lit + ")";
    ASSERT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sql.constData();
  }
  sqlite3_close(raw);

  const QString sql =
      QStringLiteral("SELECT Ja, Heltal, Beloeb, Kommatal, Dato, Tekst, Notat, Data FROM Vaerdier ORDER BY Nr");
  for (Way way : {Way::Snapshot, Way::DynasetWalk, Way::DynasetBackward, Way::DynasetRowAlone}) {
    const auto got = readAll(*db, sql, way);
    ASSERT_EQ(got.size(), cases.size() + 2) << nameOf(way);
    for (size_t r = 0; r < cases.size(); ++r)
      for (size_t c = 0; c < cases[r].want.size(); ++c)
        expectSameValue(got[r + 2][c], cases[r].want[c],
                        std::string(nameOf(way)) + ", " + cases[r].literal + " in column " + std::to_string(c));
  }
}

}  // namespace
