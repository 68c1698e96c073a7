/*
 * Runs the command-line shell. run reads the arguments, opens or creates the database and passes
 * each statement to runOne, from the command line, from a script cut up by splitScript, or from
 * standard input. runStatement stores a CREATE VIEW as a query definition, executes any other
 * non-select and prints its count, or steps a select and prints TAB-separated rows. Errors are
 * caught per statement, so standard input keeps going after a failing line, but a script stops at
 * its first failure.
 */
#include "JetSqlShell.h"

#include "JetDatabase.h"
#include "JetError.h"
#include "JetSqliteGuards.h"
#include "JetValues.h"

#include <sqlite3.h>
#include <QFile>
#include <QRegularExpression>

namespace JetSqlShell {

namespace {

// Escaping keeps each row on one line and keeps a real text apart from the Null marker: a text
// holding backslash-N prints as "\\N", never as "\N".
QString escapeField(const QString& v) {
  QString out;
  out.reserve(v.size());
  for (QChar c : v) {
    switch (c.unicode()) {
      case '\\':
        out += QLatin1String("\\\\");
        break;
      case '\t':
        out += QLatin1String("\\t");
        break;
      case '\n':
        out += QLatin1String("\\n");
        break;
      case '\r':
        out += QLatin1String("\\r");
        break;
      default:
        out += c;
    }
  }
  return out;
}

// "CREATE VIEW name AS SELECT ...": the shell's form for a stored query, kept as
// the database's query definition (the engine itself has no such statement).
bool createStoredQuery(Jet::Database& db, const QString& sql, QTextStream& out) {
  // Group 1 is a bracketed name, group 2 a plain word name, and group 3 the body. The lazy body
  // leaves a trailing ";" and blanks outside, so "create view [My Q] as SELECT 1;" stores "SELECT
  // 1" as "My Q".
  static const QRegularExpression form(
      QStringLiteral(R"(^\s*CREATE\s+VIEW\s+(?:\[([^\]]+)\]|(\w+))\s+AS\s+(.+?)\s*;?\s*$)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption |
          QRegularExpression::UseUnicodePropertiesOption);
  const auto m = form.match(sql);
  if (!m.hasMatch()) return false;
  const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
  db.CreateQueryDef(name, m.captured(3));
  out << "0 rows affected\n";
  return true;
}

void runStatement(Jet::Database& db, const QString& sql, QTextStream& out) {
  if (createStoredQuery(db, sql, out)) return;
  auto t = db.translation(sql);
  // A statement that is not a select is executed, and its count is read from RecordsAffected
  // afterwards.
  if (t->kind != Jet::StatementKind::Select) {
    db.Execute(sql);
    out << db.RecordsAffected() << " rows affected\n";
    return;
  }
  // The shell has no way to supply parameter values, so a parameterised select fails with the
  // engine's too-few-parameters error and gives the expected count.
  if (!t->parameters.empty())
    Jet::Engine::raise(Jet::Err::TooFewParameters,
                       QStringLiteral("Too few parameters. Expected %1.").arg(t->parameters.size()), sql);
  if (!t->externalFile.isEmpty()) db.attachExternal(t->externalFile);
  sqlite3_stmt* stmt = db.cachedStatement(t->sql, sql);
  Jet::detail::Run run(db.handle(), stmt, sql);
  const int n = sqlite3_column_count(stmt);
  QStringList header;
  // The translation's column names head the columns it describes; any further column takes
  // SQLite's own name.
  for (int i = 0; i < n; ++i)
    header << escapeField(i < static_cast<int>(t->columns.size()) ? t->columns[static_cast<size_t>(i)].name
                                                                  : QString::fromUtf8(sqlite3_column_name(stmt, i)));
  out << header.join(u'\t') << '\n';
  while (run.step()) {
    QStringList fields;
    for (int i = 0; i < n; ++i) {
      // The money form is used only when the translation marks the column Currency and the stored
      // value is an integer; any other value goes through columnText.
      const bool money = i < static_cast<int>(t->columns.size()) &&
                         t->columns[static_cast<size_t>(i)].type == Jet::dbCurrency &&
                         sqlite3_column_type(stmt, i) == SQLITE_INTEGER;
      // Money whole, to the last of its four decimals.
      auto v = money ? std::optional<QString>(Jet::Money{sqlite3_column_int64(stmt, i)}.toString())
                     : Jet::columnText(stmt, i);
      fields << (v ? escapeField(*v) : QStringLiteral("\\N"));
    }
    out << fields.join(u'\t') << '\n';
  }
}

int usage(QTextStream& err) {
  err << "Usage: jetsql [--new] FILE [SQL]\n"
         "       jetsql [--new] FILE --script SCRIPT\n"
         "       (CREATE VIEW name AS SELECT ... keeps a stored query)\n"
         "       jetsql --check FILE\n";
  err.flush();
  return 2;
}

}  // namespace

// Both handlers flush the rows printed so far before the message, so that output comes first when
// both streams share a terminal.
bool runOne(Jet::Database& db, const QString& sql, QTextStream& out, QTextStream& err) {
  try {
    runStatement(db, sql, out);
    return true;
  } catch (const Jet::JetError& e) {
    out.flush();
    err << "Error " << e.number() << ": " << e.description() << '\n';
  } catch (const std::exception& e) {
    out.flush();
    err << "Error " << Jet::Err::Reserved << ": " << e.what() << '\n';
  }
  err.flush();
  return false;
}

// Flushing after each line lets output appear as each statement runs; a failure makes the result
// false but reading goes on.
bool runLines(Jet::Database& db, QTextStream& in, QTextStream& out, QTextStream& err) {
  bool ok = true;
  QString line;
  while (in.readLineInto(&line)) {
    if (line.trimmed().isEmpty()) continue;
    if (!runOne(db, line, out, err)) ok = false;
    out.flush();
  }
  return ok;
}

// CR endings are chopped, and blank and "--" lines are dropped, even inside a statement. A
// statement ends at a line whose trimmed text ends with ";", which it keeps, and leftover text
// becomes the last statement. So "SELECT 1\nFROM t;\nSELECT 2" gives "SELECT 1\nFROM t;" and
// "SELECT 2".
QStringList splitScript(const QString& script) {
  QStringList statements;
  QString current;
  const QStringList lines = script.split(u'\n');
  for (QString line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--"))) continue;
    if (!current.isEmpty()) current += u'\n';
    current += line;
    if (trimmed.endsWith(u';')) {
      statements << current.trimmed();
      current.clear();
    }
  }
  if (!current.trimmed().isEmpty()) statements << current.trimmed();
  return statements;
}

// The file's integrity check, with the engine's collations loaded: "ok", or
// one line per fault found.
int check(const QString& file, QTextStream& out, QTextStream& err) {
  try {
    const auto db = Jet::Database::Open(file, true);
    const QStringList faults = db->CheckIntegrity();
    out << (faults.isEmpty() ? QStringLiteral("ok") : faults.join(u'\n')) << '\n';
    out.flush();
    // Exit status 0 for "ok", 1 when faults are listed or the file cannot be opened.
    return faults.isEmpty() ? 0 : 1;
  } catch (const Jet::JetError& e) {
    err << "Error " << e.number() << ": " << e.description() << '\n';
    err.flush();
    return 1;
  }
}

// --check must be first, with exactly one file. --new counts only before the file, and --script
// only after it when a name follows. The first other argument is the file and the next is the SQL;
// anything more prints the usage and returns 2.
int run(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
  if (!arguments.isEmpty() && arguments[0] == QLatin1String("--check"))
    return arguments.size() == 2 ? check(arguments[1], out, err) : usage(err);
  bool create = false;
  QString file, sql, script;
  bool haveSql = false;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--new") && file.isEmpty()) {
      create = true;
    } else if (a == QLatin1String("--script") && !file.isEmpty() && i + 1 < arguments.size()) {
      script = arguments[++i];
    } else if (file.isEmpty()) {
      file = a;
    } else if (!haveSql && script.isEmpty()) {
      sql = a;
      haveSql = true;
    } else {
      return usage(err);
    }
  }
  if (file.isEmpty()) return usage(err);

  std::shared_ptr<Jet::Database> db;
  try {
    db = create ? Jet::Database::Create(file) : Jet::Database::Open(file);
  } catch (const Jet::JetError& e) {
    err << "Error " << e.number() << ": " << e.description() << '\n';
    err.flush();
    return 1;
  }

  bool ok = true;
  if (haveSql) {
    ok = runOne(*db, sql, out, err);
  } else if (!script.isEmpty()) {
    QFile f(script);
    if (!f.open(QIODevice::ReadOnly)) {
      err << "Error " << Jet::Err::FileNotFound << ": Could not find file '" << script << "'.\n";
      err.flush();
      return 1;
    }
    const QString text = QString::fromUtf8(f.readAll());
    for (const QString& statement : splitScript(text)) {
      if (!runOne(*db, statement, out, err)) {
        err << "in statement: " << statement << '\n';
        err.flush();
        return 1;  // a script stops at its first failing statement
      }
    }
  } else {
    ok = runLines(*db, in, out, err);
  }
  out.flush();
  return ok ? 0 : 1;
}

}  // namespace JetSqlShell
