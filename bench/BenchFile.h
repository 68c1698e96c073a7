#pragma once
// The benchmarks' data files: a copy of the empty target template in a folder of
// its own (inside the program's guarded folder), filled through raw SQLite with
// the engine's functions loaded (the text columns use its collation), and raw
// SQLite's own connection to it.
#include "BenchRun.h"
#include "JetText.h"

#include <sqlite3.h>
#include <QFile>
#include <QString>
#include <functional>

namespace BenchFile {

// Opens the file through raw SQLite with the engine's functions.
inline sqlite3* openRaw(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  Jet::registerEngineFunctions(db);
  return db;
}

// A fresh copy of the template target.mdb (under the given file name).
struct TemplateCopy {
  Bench::ScratchDir dir;
  QString path;
  explicit TemplateCopy(const QString& fileName = QStringLiteral("target.mdb")) : path(dir.path() + u'/' + fileName) {
    QFile::copy(QStringLiteral(TAVMIR_TEMPLATE_DIR "/target.mdb"), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }

  // Opens the copy for filling: no journal, no syncing, one transaction begun
  // (after the extra pragmas, "PRAGMA cache_size=...;" and the like).
  sqlite3* beginFilling(const char* pragmas = "") const {
    sqlite3* db = openRaw(path);
    const QByteArray sql = QByteArray("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; ") + pragmas + " BEGIN";
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    return db;
  }
  // Commits the filling and closes. The file gets no planner statistics
  // (ANALYZE): the program never gathers them, so both sides of a pair run on
  // the file as the program would have it.
  static void endFilling(sqlite3* db) {
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
};

// Runs one statement n times, with the values `bind` gives each row.
inline void insertRows(sqlite3* db, const char* sql, int n, const std::function<void(sqlite3_stmt*, int)>& bind) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  for (int i = 0; i < n; ++i) {
    bind(s, i);
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
}

}  // namespace BenchFile
