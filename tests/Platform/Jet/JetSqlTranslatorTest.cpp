// The Jet SQL translator: golden cases (Jet SQL -> SQLite SQL, or the error
// number for what must be refused) over the fixture of golden/schema.sql, and
// the parts of a translation the golden lines do not show.
#include "JetDatabase.h"
#include "JetDateTime.h"
#include "JetError.h"
#include "JetFunctionTable.h"
#include "JetQueryDef.h"
#include "JetSchema.h"
#include "JetSqlParser.h"
#include "JetSqlTranslator.h"
#include "JetText.h"
#include "JetTypes.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <memory>

namespace {

using namespace Jet;

QString sqlText(const QByteArray& b) { return QString::fromUtf8(b); }

QString goldenPath(const QString& name) {
  return TestSupport::sourcePath(QStringLiteral("tests/Platform/Jet/golden/") + name);
}

// ---------------------------------------------------------------------------
// The fixture: golden/schema.sql made into a real file (and an external one,
// attached as jet_ext the way the engine attaches IN '<file>'), read back
// through FileSchema.

void execOrThrow(sqlite3* db, const QByteArray& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
    const std::string msg = std::string(err ? err : "?") + " in: " + sql.toStdString();
    sqlite3_free(err);
    throw std::runtime_error(msg);
  }
}

// The engine's own collation and functions, so that translated statements
// prepare and run on the fixture as they do in the program.
void registerStandIns(sqlite3* db) { registerEngineFunctions(db); }

struct SchemaScript {
  struct Entry {
    QString sql;
    QString queryName;  // a stored query
    bool external = false;
  };
  std::vector<Entry> entries;
};

SchemaScript readSchemaScript(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  SchemaScript script;
  QString current;
  QString queryName;
  bool external = false;
  for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1String("-- @query "))) {
      queryName = line.mid(10).trimmed();
      continue;
    }
    if (line == QLatin1String("-- @external")) {
      external = true;
      continue;
    }
    if (line.isEmpty() || line.startsWith(QLatin1String("--"))) continue;
    current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + line;
    if (line.endsWith(u';')) {
      current.chop(1);
      script.entries.push_back({current, queryName, external});
      current.clear();
      queryName.clear();
    }
  }
  return script;
}

class Fixture : public SchemaCatalog {
 public:
  static Fixture& instance() {
    static Fixture f;
    return f;
  }
  ~Fixture() override {
    main_.reset();
    external_.reset();
    sqlite3_close(db_);
  }

  const TableInfo* findTable(const QString& name, const QString& inFile) const override {
    if (inFile.isEmpty()) return main_->findTable(name);
    return inFile == QLatin1String("flet.mdb") ? external_->findTable(name) : nullptr;
  }
  std::optional<QString> storedQuerySql(const QString& name) const override { return main_->storedQuerySql(name); }
  sqlite3* db() const { return db_; }

  // Empty when the statement prepares; else SQLite's message.
  QString prepareError(const QByteArray& sql) const {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql.constData(), static_cast<int>(sql.size()), &s, nullptr);
    QString msg = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_finalize(s);
    return msg;
  }

 private:
  // Runs the schema script's DDL through the translator against one file.
  struct OneFile : SchemaCatalog {
    FileSchema* schema;
    const TableInfo* findTable(const QString& name, const QString&) const override { return schema->findTable(name); }
    std::optional<QString> storedQuerySql(const QString& name) const override { return schema->storedQuerySql(name); }
  };

  Fixture() : dir_(TestSupport::scratchDir()) {
    const QString mainPath = dir_->path() + QStringLiteral("/target.mdb");
    const QString extPath = dir_->path() + QStringLiteral("/flet.mdb");
    const SchemaScript script = readSchemaScript(goldenPath(QStringLiteral("schema.sql")));
    sqlite3* ext = nullptr;
    sqlite3_open(extPath.toUtf8().constData(), &ext);
    registerStandIns(ext);
    sqlite3_open(mainPath.toUtf8().constData(), &db_);
    registerStandIns(db_);
    execOrThrow(db_, "CREATE TABLE MSysJetQueries (Name TEXT, SQL TEXT)");
    FileSchema mainSchema(db_);
    FileSchema extSchema(ext);
    for (const SchemaScript::Entry& e : script.entries) {
      if (!e.queryName.isEmpty()) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO MSysJetQueries (Name, SQL) VALUES (?1, ?2)", -1, &s, nullptr);
        const QByteArray n = e.queryName.toUtf8();
        const QByteArray q = e.sql.toUtf8();
        sqlite3_bind_text(s, 1, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, q.constData(), static_cast<int>(q.size()), SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_finalize(s);
        mainSchema.reload();
        continue;
      }
      OneFile catalog;
      catalog.schema = e.external ? &extSchema : &mainSchema;
      sqlite3* target = e.external ? ext : db_;
      const Translation t = translate(e.sql, catalog);
      execOrThrow(target, t.sql);
      for (const QByteArray& more : t.followUpSql) execOrThrow(target, more);
      catalog.schema->reload();
    }
    sqlite3_close(ext);
    execOrThrow(db_, "ATTACH DATABASE '" + extPath.toUtf8() + "' AS jet_ext");
    main_ = std::make_unique<FileSchema>(db_);
    external_ = std::make_unique<FileSchema>(db_, QStringLiteral("jet_ext"));
  }

  std::unique_ptr<QTemporaryDir> dir_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<FileSchema> main_;
  std::unique_ptr<FileSchema> external_;
};

int errorOf(const QString& sql, const Dialect& dialect = {}) {
  try {
    translate(sql, Fixture::instance(), dialect);
  } catch (const JetError& e) {
    return e.number();
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Golden cases.
//
// golden/translate.txt holds blocks of lines "<key>: <text>"; a line that starts
// with white space continues the previous one (joined by one space), "#" starts
// a comment line, and a block starts at each "jet:" (or "ansi:", for the ANSI
// wildcards). Keys after it:
//   sqlite:   the SQLite statement              error:    the Jet error number instead
//   keys:     the key query ("-": not keyable)  row:      the row query
//   params:   name=TYPE | ... (TYPE as in DDL, VALUE when unknown; "-": none)
//   columns:  the output names, "|" between     target:   the table written
//   external: the IN file                       kind:     the statement kind
//   followup: one follow-up statement (DDL); may repeat
// Every statement a case gives must also prepare on the fixture file.
//
// And every case that translates is run through Jet::Database on a fresh copy
// of the fixture file (with its rows), and its outcome checked:
//   bind:     the parameters' values, in order, "|" between
//   result:   a row-returning case's rows (see translate.txt for the encoding)
//   affected: an action case's RecordsAffected
//   after:    a SELECT run after the action; its rows are the case's result:

struct GoldenCase {
  int line = 0;
  QString jet;
  bool ansi = false;
  std::map<QString, QStringList> expect;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << "line " << c.line << ": " << c.jet.toStdString(); }

std::vector<GoldenCase> loadGoldenCases() {
  std::vector<GoldenCase> cases;
  QFile f(goldenPath(QStringLiteral("translate.txt")));
  if (!f.open(QIODevice::ReadOnly)) return cases;  // HasCases reports it
  const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
  QString* last = nullptr;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
      last = nullptr;
      continue;
    }
    // A malformed line becomes a case that fails with its line number.
    auto malformed = [&]() {
      cases.push_back({i + 1, QStringLiteral("malformed golden line: ") + line, false, {}});
      last = nullptr;
    };
    if (line.front().isSpace()) {
      if (last)
        *last += u' ' + line.trimmed();
      else
        malformed();
      continue;
    }
    const int colon = line.indexOf(u':');
    if (colon < 0) {
      malformed();
      continue;
    }
    const QString key = line.left(colon).trimmed();
    const QString value = line.mid(colon + 1).trimmed();
    if (key == QLatin1String("jet") || key == QLatin1String("ansi")) {
      cases.push_back({i + 1, value, key == QLatin1String("ansi"), {}});
      last = &cases.back().jet;
      continue;
    }
    if (cases.empty()) {
      malformed();
      continue;
    }
    QStringList& values = cases.back().expect[key];
    values << value;
    last = &values.last();
  }
  return cases;
}

QString kindName(StatementKind k) {
  switch (k) {
    case StatementKind::Select:
      return QStringLiteral("Select");
    case StatementKind::SelectInto:
      return QStringLiteral("SelectInto");
    case StatementKind::Insert:
      return QStringLiteral("Insert");
    case StatementKind::Update:
      return QStringLiteral("Update");
    case StatementKind::Delete:
      return QStringLiteral("Delete");
    case StatementKind::CreateTable:
      return QStringLiteral("CreateTable");
    case StatementKind::AlterTable:
      return QStringLiteral("AlterTable");
    case StatementKind::DropTable:
      return QStringLiteral("DropTable");
    case StatementKind::CreateIndex:
      return QStringLiteral("CreateIndex");
    case StatementKind::DropIndex:
      return QStringLiteral("DropIndex");
  }
  return {};
}

// The whole translation in the golden file's terms (what a failing case shows).
std::map<QString, QStringList> describe(const Translation& t) {
  std::map<QString, QStringList> d;
  d[QStringLiteral("sqlite")] << sqlText(t.sql);
  d[QStringLiteral("keys")] << (t.keyable ? sqlText(t.keySql) : QStringLiteral("-"));
  d[QStringLiteral("row")] << (t.keyable ? sqlText(t.rowSql) : QStringLiteral("-"));
  QStringList params;
  for (const Parameter& p : t.parameters) params << p.name + u'=' + typeName(p.type);
  d[QStringLiteral("params")] << (params.isEmpty() ? QStringLiteral("-") : params.join(QStringLiteral(" | ")));
  QStringList columns;
  for (const OutputColumn& c : t.columns) columns << c.name;
  d[QStringLiteral("columns")] << columns.join(QStringLiteral(" | "));
  d[QStringLiteral("target")] << t.targetTable;
  d[QStringLiteral("external")] << t.externalFile;
  d[QStringLiteral("kind")] << kindName(t.kind);
  for (const QByteArray& f : t.followUpSql) d[QStringLiteral("followup")] << sqlText(f);
  return d;
}

// ---------------------------------------------------------------------------
// Running the cases: the fixture as a real file made by the engine itself
// (DDL, stored queries and rows of schema.sql), copied afresh for each case.

bool isRunKey(const QString& key) {
  return key == QLatin1String("bind") || key == QLatin1String("result") || key == QLatin1String("affected") ||
         key == QLatin1String("after");
}

class FixtureFiles {
 public:
  static FixtureFiles& instance() {
    static FixtureFiles f;
    return f;
  }
  // A fresh copy of both files in a new folder, which becomes the working
  // folder (IN 'flet.mdb' names a file there).
  std::unique_ptr<QTemporaryDir> copy() const {
    auto dir = TestSupport::scratchDir();
    for (const char* name : {"target.mdb", "flet.mdb"}) {
      const QString n = QString::fromLatin1(name);
      if (!QFile::copy(dir_->path() + u'/' + n, dir->path() + u'/' + n))
        throw std::runtime_error("cannot copy the fixture file " + n.toStdString());
    }
    return dir;
  }

 private:
  FixtureFiles() : dir_(TestSupport::scratchDir()) {
    const SchemaScript script = readSchemaScript(goldenPath(QStringLiteral("schema.sql")));
    auto main = Database::Create(dir_->path() + QStringLiteral("/target.mdb"));
    auto ext = Database::Create(dir_->path() + QStringLiteral("/flet.mdb"));
    for (const SchemaScript::Entry& e : script.entries) {
      if (e.queryName.isEmpty()) {
        (e.external ? ext : main)->Execute(e.sql);
        continue;
      }
      // Stored as they are: some name one another (or refer in a ring,
      // which the engine must refuse when they run, not when stored).
      main->CreateQueryDef(e.queryName);
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(main->handle(),
                         (QByteArray("UPDATE ") + kQueriesTable + " SET SQL = ?1 WHERE Name = ?2").constData(), -1, &s,
                         nullptr);
      const QByteArray q = e.sql.toUtf8();
      const QByteArray n = e.queryName.toUtf8();
      sqlite3_bind_text(s, 1, q.constData(), static_cast<int>(q.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error("cannot store query " + n.toStdString());
      sqlite3_finalize(s);
      main->schemaChanged();
    }
    main->Close();
    ext->Close();
  }
  std::unique_ptr<QTemporaryDir> dir_;
};

// A value in the golden file's encoding: Null as \N, yes/no as True/False,
// dates as "yyyy-mm-dd hh:mm:ss", numbers in their shortest form (up to 15
// digits), text as it is with "\", "|" and ";" escaped by a backslash.
QString encodeValue(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QStringLiteral("\\N");
  switch (v.typeId()) {
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime:
      return DateText::fromDateTime(v.toDateTime());
    case QMetaType::Double:
      return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
      return QStringLiteral("0x") + QString::fromLatin1(v.toByteArray().toHex());
    default:
      break;
  }
  QString text = v.toString();
  text.replace(u'\\', QStringLiteral("\\\\")).replace(u'|', QStringLiteral("\\|")).replace(u';', QStringLiteral("\\;"));
  return text;
}

// A bind: value: \N, True/False, 'text', #yyyy-mm-dd[ hh:mm:ss]#, or a number.
QVariant decodeBind(const QString& text) {
  if (text == QLatin1String("\\N")) return QVariant();
  if (text == QLatin1String("True")) return QVariant(true);
  if (text == QLatin1String("False")) return QVariant(false);
  if (text.size() >= 2 && text.front() == u'\'' && text.back() == u'\'') return QVariant(text.mid(1, text.size() - 2));
  if (text.size() >= 2 && text.front() == u'#' && text.back() == u'#') {
    if (auto dt = DateText::parse(text.mid(1, text.size() - 2))) return QVariant(*dt);
    throw std::runtime_error("bad date in bind: " + text.toStdString());
  }
  bool ok = false;
  const qlonglong i = text.toLongLong(&ok);
  if (ok) return QVariant(i);
  const double d = text.toDouble(&ok);
  if (ok) return QVariant(d);
  throw std::runtime_error("bad value in bind: " + text.toStdString());
}

// The rows as the golden file writes them, one string each.
QStringList encodeRows(const ResultTable& table) {
  QStringList rows;
  for (const std::vector<QVariant>& row : table.rows) {
    QStringList fields;
    for (const QVariant& v : row) fields << encodeValue(v);
    rows << fields.join(u'|');
  }
  return rows;
}

QStringList expectedRows(const QString& text) {
  if (text == QLatin1String("(no rows)")) return {};
  QStringList rows = text.split(QStringLiteral(" ; "));
  for (QString& r : rows) r = r.trimmed();
  return rows;
}

// Whether the statement orders its rows: an ORDER BY outside all brackets.
bool ordersItsRows(const QString& sql) {
  int depth = 0;
  for (int i = 0; i < sql.size(); ++i) {
    const QChar ch = sql[i];
    if (ch == u'\'' || ch == u'"') {
      const int end = sql.indexOf(ch, i + 1);
      i = end < 0 ? sql.size() : end;
    } else if (ch == u'(') {
      ++depth;
    } else if (ch == u')') {
      --depth;
    } else if (depth == 0 && sql.mid(i, 8).compare(QLatin1String("ORDER BY"), Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

void expectRows(const QString& sql, const QStringList& expected, QStringList got) {
  QStringList want = expected;
  // "\?" in a column of the expected rows stands for any value that is not
  // Null (the clock's Now(), Date() ...).
  std::vector<bool> any;
  for (const QString& row : want) {
    const QStringList fields = row.split(u'|');
    any.resize(std::max(any.size(), static_cast<size_t>(fields.size())));
    for (int i = 0; i < fields.size(); ++i)
      if (fields[i] == QLatin1String("\\?")) any[static_cast<size_t>(i)] = true;
  }
  for (QString& row : got) {
    QStringList fields = row.split(u'|');
    for (int i = 0; i < fields.size() && static_cast<size_t>(i) < any.size(); ++i)
      if (any[static_cast<size_t>(i)] && fields[i] != QLatin1String("\\N")) fields[i] = QStringLiteral("\\?");
    row = fields.join(u'|');
  }
  if (!ordersItsRows(sql)) {
    want.sort();
    got.sort();
  }
  EXPECT_EQ(got.join(QStringLiteral(" ; ")).toStdString(), want.join(QStringLiteral(" ; ")).toStdString())
      << "(result) of " << sql.toStdString();
}

// Runs a case on a fresh copy of the fixture and checks its outcome.
void runCase(const GoldenCase& c, const Translation& t) {
  const auto value = [&](const char* key) {
    const auto it = c.expect.find(QString::fromLatin1(key));
    return it == c.expect.end() ? std::optional<QString>() : std::optional<QString>(it->second.join(u' '));
  };
  const std::optional<QString> result = value("result");
  const std::optional<QString> affected = value("affected");
  const std::optional<QString> after = value("after");
  const bool rows = t.kind == StatementKind::Select;
  if (rows) {
    ASSERT_TRUE(result && !affected && !after) << "a row-returning case needs result: (and no affected:)";
  } else {
    ASSERT_TRUE(affected) << "an action case needs affected:";
    ASSERT_EQ(bool(result), bool(after)) << "after: and result: go together in an action case";
  }
  std::vector<QVariant> parameters;
  if (const std::optional<QString> bind = value("bind"))
    for (const QString& v : bind->split(u'|')) parameters.push_back(decodeBind(v.trimmed()));

  const auto dir = FixtureFiles::instance().copy();
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir->path());
  std::shared_ptr<Database> db;
  try {
    db = Database::Open(dir->path() + QStringLiteral("/target.mdb"));
    db->SetDialect(c.ansi ? Dialect{Wildcards::Ansi} : Dialect{});
    if (rows) {
      const ResultTable table = db->Select(c.jet, parameters);
      if (!result->startsWith(QLatin1String("error "))) expectRows(c.jet, expectedRows(*result), encodeRows(table));
    } else {
      db->Execute(c.jet, parameters);
      EXPECT_EQ(QString::number(db->RecordsAffected()).toStdString(), affected->toStdString()) << "(affected)";
      if (after && !affected->startsWith(QLatin1String("error "))) {
        db->SetDialect({});
        expectRows(*after, expectedRows(*result), encodeRows(db->Select(*after)));
      }
    }
    EXPECT_FALSE((result && result->startsWith(QLatin1String("error "))) ||
                 (affected && affected->startsWith(QLatin1String("error "))))
        << "ran, but an error was expected";
  } catch (const JetError& e) {
    // "result: error <n>" or "affected: error <n>": running it must fail so.
    const QString got = QStringLiteral("error ") + QString::number(e.number());
    const QString want = rows ? result.value_or(QString()) : affected.value_or(QString());
    EXPECT_EQ(got.toStdString(), want.toStdString()) << e.description().toStdString();
  }
  if (db) db->Close();
  QDir::setCurrent(previous);
}

class TranslateGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(TranslateGolden, MatchesTheGoldenFile) {
  const GoldenCase& c = GetParam();
  Dialect dialect;
  if (c.ansi) dialect.wildcards = Wildcards::Ansi;
  const auto error = c.expect.find(QStringLiteral("error"));
  if (error != c.expect.end()) {
    ASSERT_EQ(c.expect.size(), 1u) << "an error case expects nothing else";
    try {
      const Translation t = translate(c.jet, Fixture::instance(), dialect);
      FAIL() << "translated, but error " << error->second.first().toStdString()
             << " was expected:\n  sqlite: " << t.sql.toStdString();
    } catch (const JetError& e) {
      EXPECT_EQ(QString::number(e.number()), error->second.first()) << e.description().toStdString();
      EXPECT_FALSE(e.description().isEmpty());
      EXPECT_EQ(e.sql(), c.jet);
    }
    return;
  }
  ASSERT_TRUE(c.expect.count(QStringLiteral("sqlite"))) << "a case needs sqlite: or error:";
  Translation t;
  try {
    t = translate(c.jet, Fixture::instance(), dialect);
  } catch (const JetError& e) {
    FAIL() << "error " << e.number() << ": " << e.description().toStdString();
  }
  const std::map<QString, QStringList> actual = describe(t);
  for (const auto& [key, expected] : c.expect) {
    if (isRunKey(key)) continue;
    const auto it = actual.find(key);
    const QStringList got = it == actual.end() ? QStringList() : it->second;
    EXPECT_EQ(got.join(u'\n').toStdString(), expected.join(u'\n').toStdString()) << "(" << key.toStdString() << ")";
  }
  EXPECT_EQ(t.jetSql, c.jet);
  // What the engine will run must be valid SQLite for the fixture's file.
  const bool ddl = t.kind != StatementKind::Select && t.kind != StatementKind::SelectInto &&
                   t.kind != StatementKind::Insert && t.kind != StatementKind::Update &&
                   t.kind != StatementKind::Delete;
  if (!ddl) {
    EXPECT_EQ(Fixture::instance().prepareError(t.sql), QString()) << t.sql.toStdString();
    if (t.keyable) {
      EXPECT_EQ(Fixture::instance().prepareError(t.keySql), QString()) << t.keySql.toStdString();
      EXPECT_EQ(Fixture::instance().prepareError(t.rowSql), QString()) << t.rowSql.toStdString();
    }
    if (!t.countSql.isEmpty()) {
      EXPECT_EQ(Fixture::instance().prepareError(t.countSql), QString()) << t.countSql.toStdString();
    }
    if (!t.lookupParts.empty()) {
      EXPECT_EQ(Fixture::instance().prepareError(t.lookupKeySql), QString()) << t.lookupKeySql.toStdString();
      EXPECT_EQ(Fixture::instance().prepareError(t.lookupRowSql), QString()) << t.lookupRowSql.toStdString();
    }
  }
  runCase(c, t);
}

INSTANTIATE_TEST_SUITE_P(Golden, TranslateGolden, ::testing::ValuesIn(loadGoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& p) {
                           return "line_" + std::to_string(p.param.line);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TranslateGolden);

TEST(TranslateGoldenFile, HasCases) { EXPECT_GT(loadGoldenCases().size(), 100u); }

// ---------------------------------------------------------------------------
// What the golden lines do not show.

TEST(Translate, OutputColumnsCarryTheirSourceAndType) {
  const Translation t =
      translate(QStringLiteral(
                    "SELECT k.Firma_Navn, k.Firma_Oprettet AS Oprettet, Firma_Omsætning * 2, Len(Firma_By), "
                    "q.Firma_Nummer FROM Kunder AS k INNER JOIN qAktiveKunder AS q ON k.Firma_Nummer = q.Firma_Nummer"),
                Fixture::instance());
  ASSERT_EQ(t.columns.size(), 5u);
  const OutputColumn& navn = t.columns[0];
  EXPECT_EQ(navn.name, QStringLiteral("Firma_Navn"));
  EXPECT_EQ(navn.sourceTable, QStringLiteral("Kunder"));
  EXPECT_EQ(navn.sourceField, QStringLiteral("Firma_Navn"));
  EXPECT_EQ(navn.tableAlias, QStringLiteral("k"));
  EXPECT_EQ(navn.type, dbText);
  EXPECT_EQ(navn.size, 40);
  const OutputColumn& oprettet = t.columns[1];
  EXPECT_EQ(oprettet.name, QStringLiteral("Oprettet"));
  EXPECT_EQ(oprettet.sourceField, QStringLiteral("Firma_Oprettet"));
  EXPECT_EQ(oprettet.type, dbDate);
  EXPECT_EQ(t.columns[2].name, QStringLiteral("Expr1000"));
  EXPECT_TRUE(t.columns[2].sourceTable.isEmpty());
  EXPECT_EQ(t.columns[2].type, dbCurrency);
  EXPECT_EQ(t.columns[3].name, QStringLiteral("Expr1001"));
  EXPECT_EQ(t.columns[3].type, dbLong);
  // Through a stored query: the base table's field, the query's alias.
  EXPECT_EQ(t.columns[4].sourceTable, QStringLiteral("Kunder"));
  EXPECT_EQ(t.columns[4].sourceField, QStringLiteral("Firma_Nummer"));
  EXPECT_EQ(t.columns[4].tableAlias, QStringLiteral("q"));
  EXPECT_EQ(t.columns[4].type, dbLong);
  EXPECT_FALSE(t.keyable);  // a stored query in FROM
  EXPECT_TRUE(t.readOnly);
}

TEST(Translate, ParametersAreNumberedDeclaredFirstThenByAppearance) {
  const Translation t = translate(
      QStringLiteral(
          "PARAMETERS [Sidste Dato] DateTime, Antal Long; "
          "SELECT [Forms]![frmKunde]![txtNavn] AS A, Firma_Navn FROM Kunder "
          "WHERE Firma_Oprettet <= [sidste dato] AND Firma_By = [By] AND Firma_Navn = [FORMS]![frmKunde]![txtNavn]"),
      Fixture::instance());
  ASSERT_EQ(t.parameters.size(), 4u);
  EXPECT_EQ(t.parameters[0].name, QStringLiteral("Sidste Dato"));
  EXPECT_EQ(t.parameters[0].type, dbDate);
  EXPECT_EQ(t.parameters[1].name, QStringLiteral("Antal"));
  EXPECT_EQ(t.parameters[1].type, dbLong);
  EXPECT_EQ(t.parameters[2].name, QStringLiteral("[Forms]![frmKunde]![txtNavn]"));
  EXPECT_EQ(t.parameters[2].type, dbUnknown);
  EXPECT_EQ(t.parameters[3].name, QStringLiteral("By"));
  EXPECT_EQ(sqlText(t.sql),
            QStringLiteral("SELECT ?3 AS \"A\", \"Kunder\".\"Firma_Navn\" AS \"Firma_Navn\" FROM \"Kunder\" "
                           "WHERE \"Kunder\".\"Firma_Oprettet\" <= ?1 AND \"Kunder\".\"Firma_By\" = ?4 COLLATE "
                           "JETNOCASE AND \"Kunder\".\"Firma_Navn\" = ?3 COLLATE JETNOCASE"));
}

TEST(Translate, AStoredQuerysParametersJoinTheStatements) {
  const Translation t =
      translate(QStringLiteral("SELECT q.Firma_Navn FROM qAktiveKunder AS q WHERE q.Firma_Navn LIKE [Mønster]"),
                Fixture::instance());
  ASSERT_EQ(t.parameters.size(), 2u);
  EXPECT_EQ(t.parameters[0].name, QStringLiteral("Fra Dato"));  // declared in the stored query
  EXPECT_EQ(t.parameters[0].type, dbDate);
  EXPECT_EQ(t.parameters[1].name, QStringLiteral("Mønster"));
}

TEST(Translate, KeyableSelectsNameTheirTablesInFromOrder) {
  const Translation t =
      translate(QStringLiteral("SELECT DISTINCTROW k.Firma_Navn, u.User_Navn FROM [User] AS u RIGHT JOIN Kunder AS k "
                               "ON u.User_Nummer = k.Firma_Sælger WHERE k.Firma_By = [By] ORDER BY k.Firma_Navn"),
                Fixture::instance());
  ASSERT_TRUE(t.keyable);
  EXPECT_EQ(t.keyAliases, (QStringList{QStringLiteral("u"), QStringLiteral("k")}));
  EXPECT_EQ(t.keyTables, (QStringList{QStringLiteral("User"), QStringLiteral("Kunder")}));
  // The row query numbers its key parts after the statement's own parameter.
  EXPECT_TRUE(sqlText(t.rowSql).endsWith(QStringLiteral("WHERE \"u\".rowid IS ?2 AND \"k\".rowid IS ?3")))
      << t.rowSql.toStdString();
}

// Every function and aggregate of the catalogue can be called by its name, also
// where the name is a keyword of Jet SQL (Asc, Left, Right), in any case.
TEST(Translate, EveryFunctionOfTheCatalogueCanBeCalled) {
  auto call = [](std::string_view name, int args) {
    QString sql = QStringLiteral("SELECT ") + QString::fromLatin1(name.data(), qsizetype(name.size())).toUpper() + u'(';
    for (int i = 0; i < args; ++i) sql += i ? QStringLiteral(", 1") : QStringLiteral("1");
    return sql + QStringLiteral(") FROM Kunder");
  };
  for (const FunctionSpec& f : kJetFunctions) {
    const QString sql = call(f.name, f.minArgs);
    try {
      const Translation t = translate(sql, Fixture::instance());
      EXPECT_TRUE(sqlText(t.sql).contains(QString::fromLatin1(f.sqlName.data(), qsizetype(f.sqlName.size())) + u'('))
          << t.sql.toStdString();
    } catch (const JetError& e) {
      ADD_FAILURE() << sql.toStdString() << ": error " << e.number() << " " << e.description().toStdString();
    }
  }
  for (const AggregateSpec& a : kJetAggregates) {
    const QString sql = call(a.name, 1);
    try {
      translate(sql, Fixture::instance());
    } catch (const JetError& e) {
      ADD_FAILURE() << sql.toStdString() << ": error " << e.number() << " " << e.description().toStdString();
    }
  }
}

TEST(Translate, WritingStatementsAreNotReadOnly) {
  for (const char* sql : {"INSERT INTO Kunder (Firma_Navn) VALUES ('a')", "UPDATE Kunder SET Firma_By = 'x'",
                          "DELETE FROM Kunder", "SELECT * INTO Ny FROM Kunder", "DROP TABLE Ordrer"}) {
    SCOPED_TRACE(sql);
    const Translation t = translate(QString::fromUtf8(sql), Fixture::instance());
    EXPECT_FALSE(t.readOnly);
    EXPECT_FALSE(t.keyable);
    EXPECT_TRUE(t.columns.empty() || t.kind == StatementKind::SelectInto);
  }
}

TEST(Translate, SelectIntoDescribesTheNewTablesColumns) {
  const Translation t = translate(
      QStringLiteral("SELECT Firma_Navn, Firma_Oprettet AS Dato, Firma_Aktiv INTO Spool IN 'flet.mdb' FROM Kunder"),
      Fixture::instance());
  EXPECT_EQ(t.kind, StatementKind::SelectInto);
  EXPECT_EQ(t.targetTable, QStringLiteral("Spool"));
  EXPECT_EQ(t.externalFile, QStringLiteral("flet.mdb"));
  ASSERT_EQ(t.columns.size(), 3u);
  EXPECT_EQ(t.columns[0].type, dbText);
  EXPECT_EQ(t.columns[0].size, 40);
  EXPECT_EQ(t.columns[1].name, QStringLiteral("Dato"));
  EXPECT_EQ(t.columns[1].type, dbDate);
  EXPECT_EQ(t.columns[2].type, dbBoolean);
}

TEST(Translate, NumberLiteralsAreLongWithinItsRangeAndDoublesBeyondIt) {
  const Translation t = translate(
      QStringLiteral("SELECT 2147483647 AS a, 2147483648 AS b, 1.5 AS c, 99999999999999999999 AS d FROM Kunder"),
      Fixture::instance());
  ASSERT_EQ(t.columns.size(), 4u);
  EXPECT_EQ(t.columns[0].type, dbLong);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(t.columns[i].type, dbDouble) << i;
  // Beyond a Double SQLite would read infinity: refused.
  EXPECT_EQ(errorOf(QStringLiteral("SELECT 1E400 FROM Kunder")), Err::Overflow);
}

TEST(Translate, ErrorsGoToTheEnginesErrorList) {
  Engine::ClearErrors();
  EXPECT_EQ(errorOf(QStringLiteral("SELECT Firma_Navn FROM Kunderne")), Err::TableNotFound);
  ASSERT_EQ(Engine::Errors().size(), 1u);
  EXPECT_EQ(Engine::Errors().front().number, Err::TableNotFound);
  EXPECT_TRUE(Engine::Errors().front().description.contains(QStringLiteral("'Kunderne'")));
}

TEST(Translate, ManyLiteralsAndHostileTextStayLiterals) {
  // Whatever a literal holds, it comes out as one SQLite literal.
  const QString nasty = QStringLiteral("'); DROP TABLE Kunder; --\" [x] #1/1/2000# ? ?1 æøå 🙂");
  QString quoted = nasty;
  quoted.replace(u'\'', QStringLiteral("''"));
  const Translation t =
      translate(QStringLiteral("INSERT INTO Kunder (Firma_Navn) VALUES ('%1')").arg(quoted), Fixture::instance());
  EXPECT_TRUE(t.parameters.empty());
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(Fixture::instance().db(), t.sql.constData(), static_cast<int>(t.sql.size()), &s, nullptr),
      SQLITE_OK);
  EXPECT_EQ(sqlite3_bind_parameter_count(s), 0);
  sqlite3_finalize(s);
  // A double-quoted Jet string is a string too.
  QString doubled = nasty;
  doubled.replace(u'"', QStringLiteral("\"\""));
  const Translation d = translate(QStringLiteral("SELECT \"%1\" AS x FROM Kunder").arg(doubled), Fixture::instance());
  QString expected = nasty;
  expected.replace(u'\'', QStringLiteral("''"));
  EXPECT_TRUE(sqlText(d.sql).startsWith(QStringLiteral("SELECT '") + expected + QStringLiteral("' AS \"x\"")))
      << d.sql.toStdString();
}

// Date literals: the translator's own reading of the plain forms must give
// exactly what DateText::fromJetLiteral gives (or refuse what it refuses).
TEST(Translate, DateLiteralsReadAsTheEngineReadsThem) {
  QStringList texts = {QStringLiteral("12/13/2026"),
                       QStringLiteral("1/2/26"),
                       QStringLiteral("1/2/29"),
                       QStringLiteral("1/2/30"),
                       QStringLiteral("12/31/99"),
                       QStringLiteral("2/29/2024"),
                       QStringLiteral("2/29/2023"),
                       QStringLiteral("13/1/2026"),
                       QStringLiteral("0/1/2026"),
                       QStringLiteral("1/0/2026"),
                       QStringLiteral("1/2/026"),
                       QStringLiteral("1/2/12026"),
                       QStringLiteral("14:05:09"),
                       QStringLiteral("0:00"),
                       QStringLiteral("23:59:59"),
                       QStringLiteral("24:00"),
                       QStringLiteral("12:60"),
                       QStringLiteral("1:2:3"),
                       QStringLiteral(" 3/4/2026 "),
                       QStringLiteral("3/4/2026  7:08"),
                       QStringLiteral("3/4/20267:08"),
                       QStringLiteral("3/4/2026 7"),
                       QStringLiteral("3/4/2026 7:08:"),
                       QStringLiteral("3/4/2026 7:08 PM"),
                       QStringLiteral("12-13-2026"),
                       QStringLiteral("2026-12-13"),
                       QStringLiteral("12/13/2026	1:00"),
                       QStringLiteral(""),
                       QStringLiteral("x"),
                       QStringLiteral("1/2"),
                       QStringLiteral("123:00"),
                       QStringLiteral("1/2/2026 12:00:00 AM")};
  QRandomGenerator rng(42);
  for (int i = 0; i < 300; ++i) {
    QString t = QStringLiteral("%1/%2/%3")
                    .arg(rng.bounded(0, 14))
                    .arg(rng.bounded(0, 33))
                    .arg(rng.bounded(2) ? rng.bounded(0, 100) : rng.bounded(1890, 2100));
    if (rng.bounded(2))
      t += QStringLiteral(" %1:%2").arg(rng.bounded(0, 26)).arg(rng.bounded(0, 62), 2, 10, QLatin1Char('0'));
    if (rng.bounded(3) == 0) t += QStringLiteral(":%1").arg(rng.bounded(0, 62));
    texts << t;
  }
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    const std::optional<QString> expected = DateText::fromJetLiteral(text);
    const QString sql = QStringLiteral("SELECT #%1# AS d").arg(text);
    if (!expected) {
      EXPECT_EQ(errorOf(sql), Err::SyntaxErrorInExpression);
      continue;
    }
    const Translation t = translate(sql, Fixture::instance());
    EXPECT_EQ(sqlText(t.sql), QStringLiteral("SELECT '%1' AS \"d\"").arg(*expected));
  }
}

// The rows of a statement as text, in the order they come.
QStringList statementRows(sqlite3* db, const QByteArray& sql, const std::vector<qint64>& bound = {}) {
  sqlite3_stmt* s = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr), SQLITE_OK) << sql.toStdString();
  QStringList out;
  if (!s) return out;
  for (size_t i = 0; i < bound.size(); ++i) {
    if (bound[i] == std::numeric_limits<qint64>::min())
      sqlite3_bind_null(s, static_cast<int>(i) + 1);
    else
      sqlite3_bind_int64(s, static_cast<int>(i) + 1, bound[i]);
  }
  while (sqlite3_step(s) == SQLITE_ROW) {
    QStringList r;
    for (int i = 0; i < sqlite3_column_count(s); ++i)
      r << (sqlite3_column_type(s, i) == SQLITE_NULL
                ? QStringLiteral("-")
                : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))));
    out << r.join(u',');
  }
  sqlite3_finalize(s);
  return out;
}

// A set keyed without its looked-up parts reads the same rows: its keys are the
// full keys with those parts Null, and each row read by the other parts gives
// the values of the row read by the full key, then the looked-up parts' rowids.
void lookupsKeepTheRows(sqlite3* db, const Translation& t) {
  const size_t width = t.lookupParts.size();
  ASSERT_EQ(width, static_cast<size_t>(t.keyTables.size()));
  const QStringList full = statementRows(db, t.keySql);
  QStringList expected;
  for (const QString& row : full) {
    QStringList parts = row.split(u',');
    for (size_t p = 0; p < width; ++p)
      if (t.lookupParts[p]) parts[static_cast<qsizetype>(p)] = QStringLiteral("-");
    expected << parts.join(u',');
  }
  EXPECT_EQ(statementRows(db, t.lookupKeySql), expected) << t.lookupKeySql.toStdString();
  EXPECT_FALSE(full.isEmpty());
  for (const QString& row : full) {
    const QStringList parts = row.split(u',');
    std::vector<qint64> all, stored;
    QStringList lookedUp;
    for (size_t p = 0; p < width; ++p) {
      const QString& v = parts[static_cast<qsizetype>(p)];
      const qint64 k = v == u'-' ? std::numeric_limits<qint64>::min() : v.toLongLong();
      all.push_back(k);
      if (t.lookupParts[p])
        lookedUp << v;
      else
        stored.push_back(k);
    }
    const QStringList byFull = statementRows(db, t.rowSql, all);
    ASSERT_EQ(byFull.size(), 1) << row.toStdString();
    EXPECT_EQ(statementRows(db, t.lookupRowSql, stored), QStringList{byFull.front() + u',' + lookedUp.join(u',')})
        << row.toStdString() << " " << t.lookupRowSql.toStdString();
  }
}

// Nested joins are rewritten into a sequence SQLite reads left to right. Both
// must give the same rows: compare with SQLite's own reading of the nesting.
TEST(Translate, RewrittenJoinsKeepTheirRows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  registerStandIns(db);
  struct Catalog : SchemaCatalog {
    std::unique_ptr<FileSchema> schema;
    const TableInfo* findTable(const QString& n, const QString&) const override { return schema->findTable(n); }
    std::optional<QString> storedQuerySql(const QString&) const override { return std::nullopt; }
  } catalog;
  execOrThrow(db,
              "CREATE TABLE A (Id INTEGER PRIMARY KEY, B LONG);"
              "CREATE TABLE B (Id INTEGER PRIMARY KEY, C LONG);"
              "CREATE TABLE C (Id INTEGER PRIMARY KEY, D LONG);"
              "CREATE TABLE D (Id INTEGER PRIMARY KEY, E LONG);"
              "CREATE TABLE E (Id INTEGER PRIMARY KEY);"
              "INSERT INTO A VALUES (1, 10), (2, 11), (3, NULL), (4, 10), (5, 12);"
              "INSERT INTO B VALUES (10, 100), (11, 999), (12, 101), (13, 102);"
              "INSERT INTO C VALUES (100, 7), (101, NULL), (102, 7), (103, 9);"
              "INSERT INTO D VALUES (7, 70), (8, NULL), (9, 71);"
              "INSERT INTO E VALUES (70), (72);");
  catalog.schema = std::make_unique<FileSchema>(db);
  auto rows = [&](const QByteArray& sql) {
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr), SQLITE_OK) << sql.toStdString();
    QStringList out;
    while (s && sqlite3_step(s) == SQLITE_ROW) {
      QStringList r;
      for (int i = 0; i < sqlite3_column_count(s); ++i)
        r << (sqlite3_column_type(s, i) == SQLITE_NULL
                  ? QStringLiteral("-")
                  : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))));
      out << r.join(u',');
    }
    sqlite3_finalize(s);
    out.sort();
    return out.join(u' ').toStdString();
  };
  // SQLite reads a nested join as a sub-query, which keeps the meaning of
  // the parentheses: the same text serves as the reference (a comma list is
  // parenthesised there, as SQLite would join it left to right).
  struct JoinCase {
    const char* columns;
    const char* from;
    const char* reference;  // when SQLite needs other text for the same meaning
    bool keyable;
  };
  const JoinCase cases[] = {
      {"A.Id, B.Id", "A RIGHT JOIN B ON A.B = B.Id", nullptr, true},
      {"A.Id, B.Id, C.Id", "A LEFT JOIN (B INNER JOIN C ON B.C = C.Id) ON A.B = B.Id", nullptr, true},
      {"A.Id, B.Id, C.Id", "A LEFT JOIN (B LEFT JOIN C ON B.C = C.Id) ON A.B = B.Id", nullptr, true},
      {"A.Id, B.Id, C.Id", "A RIGHT JOIN (B LEFT JOIN C ON B.C = C.Id) ON A.B = B.Id", nullptr, true},
      {"A.Id, B.Id, C.Id", "A INNER JOIN (B LEFT JOIN C ON B.C = C.Id) ON A.B = B.Id", nullptr, true},
      {"A.Id, B.Id, C.Id", "A INNER JOIN (B RIGHT JOIN C ON B.C = C.Id) ON A.B = B.Id", nullptr, true},
      {"A.Id, B.Id, C.Id", "(A INNER JOIN B ON A.B = B.Id) RIGHT JOIN C ON B.C = C.Id", nullptr, true},
      {"A.Id, B.Id, C.Id", "(A LEFT JOIN B ON A.B = B.Id) RIGHT JOIN C ON B.C = C.Id", nullptr, true},
      {"A.Id, B.Id, C.Id, D.Id",
       "A INNER JOIN (B RIGHT JOIN (C LEFT JOIN D ON C.D = D.Id) ON B.C = C.Id) ON A.B = B.Id", nullptr, true},
      {"A.Id, B.Id, C.Id, D.Id",
       "(A RIGHT JOIN B ON A.B = B.Id) LEFT JOIN (C INNER JOIN D ON C.D = D.Id) ON B.C = C.Id", nullptr, false},
      {"A.Id, B.Id, C.Id, D.Id", "(A RIGHT JOIN B ON A.B = B.Id) LEFT JOIN (C LEFT JOIN D ON C.D = D.Id) ON B.C = C.Id",
       nullptr, true},
      {"A.Id, B.Id, C.Id, D.Id",
       "(A INNER JOIN B ON A.B = B.Id) INNER JOIN (C LEFT JOIN D ON C.D = D.Id) ON B.C = C.Id", nullptr, true},
      {"A.Id, B.Id, C.Id, D.Id",
       "(A LEFT JOIN B ON A.B = B.Id) INNER JOIN (C INNER JOIN D ON C.D = D.Id) ON B.C = C.Id", nullptr, true},
      {"A.Id, B.Id, C.Id, D.Id", "(A LEFT JOIN B ON A.B = B.Id) INNER JOIN (C LEFT JOIN D ON C.D = D.Id) ON B.C = C.Id",
       nullptr, true},
      {"A.Id, B.Id, C.Id, D.Id",
       "(A LEFT JOIN B ON A.B = B.Id) INNER JOIN (C LEFT JOIN D ON C.D = D.Id) ON B.C = C.Id AND D.E = 70", nullptr,
       false},
      {"A.Id, B.Id, C.Id, D.Id", "D RIGHT JOIN ((A LEFT JOIN B ON A.B = B.Id) LEFT JOIN C ON B.C = C.Id) ON C.D = D.Id",
       nullptr, true},
      // the shape of the campaign list: a right join over an inner join of two outer-joined groups
      {"A.Id, B.Id, C.Id, D.Id, E.Id",
       "E RIGHT JOIN ((A RIGHT JOIN B ON A.B = B.Id) INNER JOIN (C LEFT JOIN (D RIGHT JOIN E AS E2 ON D.E = E2.Id) "
       "ON C.D = D.Id) ON B.C = C.Id) ON E.Id = D.E",
       nullptr, true},
      {"A.Id, B.Id, D.Id", "D, A RIGHT JOIN B ON A.B = B.Id", "D, (A RIGHT JOIN B ON A.B = B.Id)", true},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.from);
    const QByteArray select = QByteArray("SELECT ") + c.columns + " FROM " + c.from;
    const QByteArray reference = QByteArray("SELECT ") + c.columns + " FROM " + (c.reference ? c.reference : c.from);
    const Translation t = translate(QString::fromUtf8(select), catalog);
    const std::string got = rows(t.sql);
    EXPECT_EQ(got, rows(reference)) << t.sql.toStdString();
    EXPECT_FALSE(got.empty());
    EXPECT_EQ(t.keyable, c.keyable) << t.sql.toStdString();
    if (t.keyable) {
      EXPECT_EQ(QString::fromStdString(rows(t.keySql)).count(u' '), QString::fromStdString(got).count(u' '))
          << t.keySql.toStdString();
    }
    if (!t.lookupParts.empty()) lookupsKeepTheRows(db, t);
  }
  // Which tables are looked up: joined by LEFT JOIN on their own key alone.
  // The key statement leaves out the looked-up tables that nothing else reads.
  struct LookupCase {
    const char* from;
    std::vector<bool> parts;  // empty: none
    int joinsLeft;            // joins in the key statement without the looked-up parts
  };
  const LookupCase lookups[] = {
      {"A LEFT JOIN B ON A.B = B.Id", {false, true}, 0},
      {"B RIGHT JOIN A ON B.Id = A.B", {true, false}, 0},
      {"(A LEFT JOIN B ON A.B = B.Id) LEFT JOIN C ON B.C = C.Id", {false, true, true}, 1},  // C's join reads B
      {"A LEFT JOIN B ON A.B = B.Id WHERE B.C > 100", {false, true}, 1},
      {"A LEFT JOIN B ON A.B = B.Id ORDER BY B.C DESC, A.Id", {false, true}, 1},
      {"A LEFT JOIN B ON A.B = B.Id WHERE EXISTS (SELECT * FROM C WHERE C.Id = B.C)", {false, true}, 1},
      {"A LEFT JOIN B ON A.B = B.Id ORDER BY A.B DESC", {false, true}, 0},
      {"A INNER JOIN B ON A.B = B.Id", {}, 0},               // an inner join may drop rows
      {"A LEFT JOIN B ON A.B = B.C", {}, 0},                 // not B's key
      {"A LEFT JOIN B ON A.B = B.Id AND B.C = 100", {}, 0},  // more than the key
      {"A LEFT JOIN B ON B.Id = B.C", {}, 0},                // a value of B itself
      {"A LEFT JOIN B ON A.B = B.Id OR A.B IS NULL", {}, 0},
      {"A LEFT JOIN B ON A.B = B.Id, C", {}, 0},                                   // a comma list
      {"A LEFT JOIN B ON B.Id = (SELECT Max(Id) FROM C WHERE C.D = A.B)", {}, 0},  // a sub-query
  };
  for (const LookupCase& c : lookups) {
    SCOPED_TRACE(c.from);
    const Translation t = translate(QStringLiteral("SELECT * FROM ") + QString::fromUtf8(c.from), catalog);
    EXPECT_EQ(t.lookupParts, c.parts);
    if (t.lookupParts.empty()) continue;
    EXPECT_EQ(sqlText(t.lookupKeySql).count(QStringLiteral(" JOIN ")), c.joinsLeft) << t.lookupKeySql.toStdString();
    lookupsKeepTheRows(db, t);
  }
  // A set counts its rows by one plain count of the same FROM and WHERE, or,
  // where that would count other rows, by counting its key statement's rows:
  // unsorted, unless TOP makes the order decide which rows there are. A set
  // whose key statement sorts its rows, counted plainly, may ask for its first
  // ones alone.
  enum class Count { Plain, Keys, None };
  struct CountCase {
    const char* sql;
    Count count;
    bool orderedKeys;
  };
  const CountCase counts[] = {
      {"SELECT * FROM A WHERE A.B > 10", Count::Plain, false},
      {"SELECT * FROM A INNER JOIN B ON A.B = B.Id WHERE B.Id < 12 ORDER BY A.Id DESC", Count::Plain, true},
      {"SELECT A.Id FROM A LEFT JOIN B ON A.B = B.Id ORDER BY B.C", Count::Plain, true},  // the keys without B
      {"SELECT * FROM A LEFT JOIN B ON A.B = B.Id WHERE B.C > 100 OR B.C IS NULL", Count::Plain, false},
      {"SELECT DISTINCTROW A.*, B.C FROM A LEFT JOIN B ON A.B = B.Id", Count::Plain, false},  // every table read
      {"SELECT TOP 2 * FROM A ORDER BY A.B DESC", Count::None, false},
      {"SELECT TOP 2 * FROM A", Count::None, false},
      {"SELECT DISTINCTROW B.* FROM B INNER JOIN A ON A.B = B.Id", Count::Keys, false},  // grouped by B's rows
      {"SELECT DISTINCTROW B.* FROM B INNER JOIN A ON A.B = B.Id ORDER BY B.C DESC", Count::Keys, false},
      {"SELECT * FROM A ORDER BY True, -1", Count::Plain, false},  // constants order nothing
  };
  for (const CountCase& c : counts) {
    SCOPED_TRACE(c.sql);
    const Translation t = translate(QString::fromUtf8(c.sql), catalog);
    ASSERT_TRUE(t.keyable);
    EXPECT_EQ(t.orderedKeys, c.orderedKeys);
    EXPECT_EQ(t.countSql.isEmpty(), c.count == Count::None) << t.countSql.toStdString();
    EXPECT_EQ(t.countSql.contains("FROM (SELECT "), c.count == Count::Keys) << t.countSql.toStdString();
    EXPECT_FALSE(t.countSql.contains("ORDER BY")) << t.countSql.toStdString();
    const QByteArray& keys = t.lookupParts.empty() ? t.keySql : t.lookupKeySql;
    const QByteArray sql = c.count != Count::None ? t.countSql : "SELECT count(*) FROM (" + keys + ")";
    const qsizetype rowsOfKeys = statementRows(db, keys).size();
    EXPECT_GT(rowsOfKeys, 0);
    EXPECT_EQ(statementRows(db, sql), QStringList{QString::number(rowsOfKeys)}) << sql.toStdString();
    // The key statement ends in its ORDER BY: a LIMIT after it asks for its first rows.
    if (t.orderedKeys) {
      EXPECT_EQ(statementRows(db, keys + " LIMIT 2").size(), 2) << keys.toStdString();
    }
  }
  catalog.schema.reset();
  sqlite3_close(db);
}

}  // namespace

// ---------------------------------------------------------------------------
// Limits: a statement nested deeper than the engine follows, or wider than a
// table may be, ends in a numbered error; just within the limit, every stage
// runs and SQLite takes the result.

namespace {

using namespace Qt::StringLiterals;

QString repeated(const QString& piece, int n) {
  QString s;
  s.reserve(piece.size() * n);
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

// The statement nesting `levels` deep, for each kind of nesting.
struct Nesting {
  const char* what;
  std::function<QString(int)> sql;
};

std::vector<Nesting> nestings() {
  const QString select = QStringLiteral("SELECT Firma_Nummer FROM Kunder WHERE ");
  return {
      {"brackets", [=](int n) { return select + repeated(u"("_s, n) + u"1"_s + repeated(u")"_s, n) + u" = 1"_s; }},
      {"function calls",
       [=](int n) { return select + repeated(u"Abs("_s, n) + u"Firma_Nummer"_s + repeated(u")"_s, n) + u" = 1"_s; }},
      {"NOT", [=](int n) { return select + repeated(u"NOT "_s, n) + u"Firma_Aktiv"_s; }},
      {"unary minus", [=](int n) { return select + repeated(u"- "_s, n) + u"1 = 1"_s; }},
      {"unary plus", [=](int n) { return select + repeated(u"+ "_s, n) + u"1 = 1"_s; }},
      {"AND", [=](int n) { return select + u"Firma_Aktiv"_s + repeated(u" AND Firma_Aktiv"_s, n - 1); }},
      {"+", [=](int n) { return select + u"Firma_Nummer"_s + repeated(u" + 1"_s, n - 1) + u" > 0"_s; }},
      {"sub-queries",
       [](int n) {
         return repeated(u"SELECT Firma_Nummer FROM Kunder WHERE Firma_Nummer IN ("_s, n - 1) +
                u"SELECT Firma_Nummer FROM Kunder"_s + repeated(u")"_s, n - 1);
       }},
      {"FROM items",
       [](int n) {
         return u"SELECT Firma_Nummer FROM "_s + repeated(u"("_s, n - 1) + u"Kunder"_s + repeated(u")"_s, n - 1);
       }},
  };
}

}  // namespace

TEST(TranslateLimits, NestingWithinTheLimitRunsAndBeyondItIsRefused) {
  // Within: a margin for the levels the statement itself adds (its WHERE, a comparison).
  const int within = Jet::Sql::kMaxNesting - 4;
  for (const Nesting& n : nestings()) {
    SCOPED_TRACE(n.what);
    Translation t;
    ASSERT_NO_THROW(t = translate(n.sql(within), Fixture::instance())) << n.what;
    // SQLite takes it, or refuses it by a limit of its own (its parser's stack
    // holds about 100 open levels), which the engine reports as error 3360.
    sqlite3_stmt* s = nullptr;
    const int rc =
        sqlite3_prepare_v2(Fixture::instance().db(), t.sql.constData(), static_cast<int>(t.sql.size()), &s, nullptr);
    const QString msg = QString::fromUtf8(sqlite3_errmsg(Fixture::instance().db()));
    sqlite3_finalize(s);
    if (rc != SQLITE_OK) {
      EXPECT_TRUE(msg.startsWith(u"parser stack overflow"_s)) << msg.toStdString();
    }
    EXPECT_EQ(errorOf(n.sql(Jet::Sql::kMaxNesting + 1)), Err::QueryTooComplex);
    // Far beyond: where the stack once ran out.
    EXPECT_EQ(errorOf(n.sql(50000)), Err::QueryTooComplex);
  }
}

TEST(TranslateLimits, AStatementWiderThanATableIsRefused) {
  const int max = Jet::Sql::kMaxFields;
  auto columns = [](int n) {
    QStringList names;
    for (int i = 0; i < n; ++i) names << QStringLiteral("c%1 LONG").arg(i);
    return names.join(u", ");
  };
  auto items = [](int n) { return QStringList(n, QStringLiteral("Firma_Nummer")).join(u", "); };
  EXPECT_EQ(errorOf(u"CREATE TABLE Ny ("_s + columns(max) + u")"_s), 0);
  EXPECT_EQ(errorOf(u"CREATE TABLE Ny ("_s + columns(max + 1) + u")"_s), Err::TooManyFields);
  EXPECT_EQ(errorOf(u"SELECT "_s + items(max) + u" FROM Kunder"_s), 0);
  EXPECT_EQ(errorOf(u"SELECT "_s + items(max + 1) + u" FROM Kunder"_s), Err::TooManyFields);
  EXPECT_EQ(errorOf(u"SELECT "_s + items(40000) + u" FROM Kunder"_s), Err::TooManyFields);
  EXPECT_EQ(errorOf(u"INSERT INTO Kunder (Firma_Navn) VALUES ("_s + QStringList(max + 1, u"1"_s).join(u", ") + u")"_s),
            Err::TooManyFields);
  EXPECT_EQ(errorOf(u"INSERT INTO Kunder ("_s + items(max + 1) + u") VALUES (1)"_s), Err::TooManyFields);
  EXPECT_EQ(errorOf(u"UPDATE Kunder SET "_s + QStringList(max + 1, u"Firma_Nummer = 1"_s).join(u", ")),
            Err::TooManyFields);
  // "*" over a join wider than a query may be.
  QString from = u"Kunder AS k0"_s;
  for (int i = 1; i < 24; ++i)
    from = QStringLiteral("(%1) INNER JOIN Kunder AS k%2 ON k0.Firma_Nummer = k%2.Firma_Nummer").arg(from).arg(i);
  EXPECT_EQ(errorOf(u"SELECT * FROM "_s + from), Err::TooManyFields);
}

TEST(TranslateLimits, ANulCharacterIsNoWhiteSpace) {
  const QChar nul(u'\0');
  // Outside a literal: a syntax error (it once read as white space, and this deleted every row).
  EXPECT_EQ(errorOf(u"DELETE FROM Kunder WHERE Firma_Nummer = 1"_s + nul + u" OR 1=1"_s), Err::SyntaxErrorInExpression);
  EXPECT_EQ(errorOf(u"SELECT Firma_Navn FROM Kunder"_s + nul), Err::SyntaxErrorInExpression);
  // Inside a text, a name or a date: refused, and the message says why.
  for (const QString& sql :
       {u"SELECT 'a"_s + nul + u"b' FROM Kunder"_s, u"SELECT [Firma"_s + nul + u"Navn] FROM Kunder"_s,
        u"SELECT #1/1/2026"_s + nul + u"# FROM Kunder"_s}) {
    try {
      translate(sql, Fixture::instance());
      ADD_FAILURE() << "translated: " << sql.toStdString();
    } catch (const JetError& e) {
      EXPECT_EQ(e.number(), Err::SyntaxErrorInExpression);
      EXPECT_TRUE(e.description().contains(u"NUL"_s)) << e.description().toStdString();
    }
  }
}
