/*
 * Starts the shell: loads the local time zone, then passes the arguments, less the program name,
 * and the standard streams to run.
 */
#include "JetDateTime.h"
#include "JetSqlShell.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  Jet::DateText::loadLocalTimeZoneOnce();
  QCoreApplication app(argc, argv);
  QTextStream in(stdin);
  QTextStream out(stdout);
  QTextStream err(stderr);
  QStringList args = app.arguments();
  args.removeFirst();
  return JetSqlShell::run(args, in, out, err);
}
