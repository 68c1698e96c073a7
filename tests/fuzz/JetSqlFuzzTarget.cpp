// The fuzz target of the engine: each input goes, as one Jet SQL statement,
// through the translator, and, as the lines a user types, through the shell
// jetsql. Every statement must end in a row set, a count or a numbered engine
// error; a crash, a sanitizer report or an exception the engine does not
// number is a finding.
//
// The statements run on a small database of their own inside a transaction
// that is rolled back after each input, so no input sees what another left.
#include "JetDatabase.h"
#include "JetError.h"
#include "JetQueryDef.h"
#include "JetSqlShell.h"
#include "JetSqlTranslator.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The database is the fixture of the translator's golden tests (its
// schema.sql: tables, rows and stored queries, and the external file that
// IN 'flet.mdb' names), so the golden statements of the starting corpus bind.
struct Script {
  std::vector<std::pair<QString, QString>> queries;  // name, SQL
  QStringList main, external;
};

Script readSchemaScript(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  Script script;
  QString current, queryName;
  bool external = false;
  for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1String("-- @query "))) {
      queryName = line.mid(10).trimmed();
    } else if (line == QLatin1String("-- @external")) {
      external = true;
    } else if (!line.isEmpty() && !line.startsWith(QLatin1String("--"))) {
      current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + line;
      if (line.endsWith(u';')) {
        current.chop(1);
        if (!queryName.isEmpty())
          script.queries.emplace_back(queryName, current);
        else
          (external ? script.external : script.main) << current;
        current.clear();
        queryName.clear();
      }
    }
  }
  return script;
}

class Fixture {
 public:
  Fixture() {
    if (!dir_.isValid()) fail("no scratch folder");
    const Inside inside(*this);
    const Script script = readSchemaScript(QStringLiteral(TAVMIR_FUZZ_SCHEMA));
    if (script.main.isEmpty()) fail("cannot read " TAVMIR_FUZZ_SCHEMA);
    try {
      {
        auto external = Jet::Database::Create(dir_.filePath(QStringLiteral("flet.mdb")));
        for (const QString& sql : script.external) external->Execute(sql);
      }
      db_ = Jet::Database::Create(dir_.filePath(QStringLiteral("target.mdb")));
      for (const QString& sql : script.main) db_->Execute(sql);
      // The queries that name each other in a ring cannot be stored here; the rest can.
      for (const auto& [name, sql] : script.queries) try {
          db_->CreateQueryDef(name, sql);
        } catch (const Jet::JetError&) {
        }
      // Attached now: no file can be attached inside the transaction of an input.
      db_->attachExternal(QStringLiteral("flet.mdb"));
      // A scratch file: its journal may stay in memory and nothing waits for the disk.
      sqlite3_exec(db_->handle(), "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    } catch (const Jet::JetError& e) {
      fail(e.description().toLocal8Bit().constData());
    }
  }

  Jet::Database& db() { return *db_; }

  // While it lives, relative file names (IN '<file>') resolve inside the
  // scratch folder; the caller's working folder comes back after.
  class Inside {
   public:
    explicit Inside(const Fixture& f) : saved_(QDir::currentPath()) { QDir::setCurrent(f.dir_.path()); }
    ~Inside() { QDir::setCurrent(saved_); }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    QString saved_;
  };

  // Ends every transaction the input left open and drops what the database
  // learned from it: a changed schema at once; the caches of translations and
  // prepared statements (which must not change any outcome) now and then, so
  // that they do not grow without end.
  void reset() {
    try {
      while (db_->TransactionLevel() > 0) db_->Rollback();
      const int version = schemaVersion();
      if (version != version_ || ++runs_ % 256 == 0) {
        db_->schemaChanged();
        version_ = version;
      }
    } catch (const Jet::JetError& e) {
      fail(e.description().toLocal8Bit().constData());
    }
  }

 private:
  [[noreturn]] static void fail(const char* why) {
    std::fprintf(stderr, "jetsql fuzz fixture: %s\n", why);
    std::abort();
  }

  int schemaVersion() const {
    sqlite3_stmt* s = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db_->handle(), "PRAGMA schema_version", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      version = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return version;
  }

  QTemporaryDir dir_;
  std::shared_ptr<Jet::Database> db_;
  int version_ = -1;
  unsigned runs_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  Jet::Database& db = fixture.db();
  const Fixture::Inside inside(fixture);

  // The translator: a numbered error or a translation.
  try {
    Jet::translate(QString::fromUtf8(bytes), db, db.dialect());
  } catch (const Jet::JetError&) {
  }

  // The shell: one statement per line, on the database, undone afterwards.
  db.BeginTrans();
  QTextStream in(bytes);
  QString printed;
  QTextStream out(&printed);
  QTextStream err(&printed);
  JetSqlShell::runLines(db, in, out, err);
  fixture.reset();
  return 0;
}
