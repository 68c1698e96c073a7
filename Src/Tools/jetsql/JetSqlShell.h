#pragma once
// The command-line shell of the database engine:
//   jetsql [--new] FILE [SQL]
//   jetsql [--new] FILE --script SCRIPT
// With SQL it runs that statement; with --script it runs the statements of a
// script file (a statement ends with a line whose last character is ";",
// lines starting with "--" are comments); otherwise one statement per line of
// standard input. Rows print as TAB-separated text with a header line, Null
// as \N; other statements print "<n> rows affected". Errors print
// "Error <number>: <description>" on the error stream, and the exit status is 1.
#include <QStringList>
#include <QTextStream>

namespace Jet {
class Database;
}

namespace JetSqlShell {

int run(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);

// Runs one statement on an open database, printing its rows or its count, or
// its error; false after an error.
bool runOne(Jet::Database& db, const QString& sql, QTextStream& out, QTextStream& err);

// Runs each non-blank line of `in` as a statement; false when any failed.
bool runLines(Jet::Database& db, QTextStream& in, QTextStream& out, QTextStream& err);

// Splits a script into statements.
QStringList splitScript(const QString& script);

}  // namespace JetSqlShell
