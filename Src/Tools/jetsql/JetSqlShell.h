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

namespace JetSqlShell {

int run(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);

// Splits a script into statements.
QStringList splitScript(const QString& script);

}  // namespace JetSqlShell
