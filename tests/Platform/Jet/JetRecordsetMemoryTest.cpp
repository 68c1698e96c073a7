// A dynaset holds the keys of its rows and nothing of a row it has not visited:
// a set over a million rows stays small.
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QFile>

using namespace Jet;

namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKb(const char* field) {
  // Each line of /proc/self/status reads like "VmRSS:   1234 kB", so the value is the first word
  // after the colon: 1234.
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLong();
  // -1 when the file cannot be read or has no line for the field.
  return -1;
}

// A million rows of about 200 bytes each are written through raw SQLite, then a dynaset walks to
// its last row, 1000 rows on from its first, and to position 500000, while its peak memory is
// measured.
TEST(RecordsetMemory, AMillionRowDynasetHoldsOnlyItsKeys) {
  auto dir = TestSupport::scratchDir();
  const QString path = dir->path() + QStringLiteral("/big.mdb");
  Database::Create(path)->Execute(
      QStringLiteral("CREATE TABLE Kunder (Firma_Nummer COUNTER PRIMARY KEY, Firma_Navn TEXT(50), Firma_Noter MEMO)"));
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    registerEngineFunctions(raw);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw, "INSERT INTO Kunder (Firma_Navn, Firma_Noter) VALUES ('Firma ' || ?1, ?2)", -1, &s,
                       nullptr);
    // SQLITE_STATIC is right here because note outlives every step of the loop.
    const QByteArray note(200, 'n');  // 200 MB of row data in all
    for (int i = 0; i < 1000000; ++i) {
      sqlite3_bind_int(s, 1, i);
      sqlite3_bind_text(s, 2, note.constData(), static_cast<int>(note.size()), SQLITE_STATIC);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
  }
  if (!QFile::exists(QStringLiteral("/proc/self/clear_refs"))) GTEST_SKIP() << "no /proc on this system";

  // Measure the peak from here on.
  {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to clear_refs resets VmHWM to the current resident size, so the peak read later
    // counts only from here.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) GTEST_SKIP() << "cannot reset the peak";
  }
  const long startKb = statusKb("VmRSS");
  auto db = Database::Open(path);
  auto rs = db->OpenRecordset(QStringLiteral("Kunder"), dbOpenDynaset);
  EXPECT_EQ(rs->RecordCount(), 1000000);
  rs->MoveLast();
  // The names run from "Firma 0" to "Firma 999999", so the last row holds 999999.
  EXPECT_EQ(rs->Fields(QStringLiteral("Firma_Navn")).Value().toString(), QStringLiteral("Firma 999999"));
  rs->MoveFirst();
  for (int i = 0; i < 1000; ++i) rs->MoveNext();
  // The field name is asked for in lower case and still matches.
  EXPECT_EQ(rs->Fields(QStringLiteral("firma_navn")).Value().toString(), QStringLiteral("Firma 1000"));
  rs->SetAbsolutePosition(500000);
  // Positions count from 0 and the counter from 1, so position 500000 holds 500001.
  EXPECT_EQ(rs->Fields(0).Value().toInt(), 500001);
  const long peakKb = statusKb("VmHWM");
  // 64 * 1024 kB is 64 MB, well below the 200 MB of row data.
  EXPECT_LE(peakKb - startKb, 64 * 1024) << "peak " << peakKb << " kB, start " << startKb << " kB";
  RecordProperty("PeakAboveStartKb", static_cast<int>(peakKb - startKb));
}

}  // namespace
