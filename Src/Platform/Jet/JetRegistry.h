#pragma once
// The open databases and recordsets of the process, for the developer tools.
// The registry holds weak references only: it never keeps an object alive.
#include <QString>
#include <memory>
#include <vector>

namespace Jet {

class Database;
class Recordset;

namespace Registry {

struct DatabaseEntry {
  QString name;        // the file
  int recordsets = 0;  // open recordsets on this opening
  // "<n> recordset(s) on '<name>'"
  QString description() const;
};

struct RecordsetEntry {
  QString database;  // the file
  QString source;    // the table, query name or SQL the set was opened on
  int type = 0;      // dbOpenTable, dbOpenDynaset, dbOpenSnapshot, dbOpenForwardOnly
  long long recordCount = 0;
  long long position = -1;  // AbsolutePosition; -1 without a current row
  int editMode = 0;
  // "Dynaset on '<source>' in '<database>': <n> record(s), position <p>"
  QString description() const;
};

// Called by the engine when a database is opened or created and when a
// recordset is made.
void add(const std::shared_ptr<Database>& database);
void add(const std::shared_ptr<Recordset>& recordset);

// Every open database (each opening of a file counts) and every open recordset.
std::vector<DatabaseEntry> openDatabases();
std::vector<RecordsetEntry> openRecordsets();

}  // namespace Registry
}  // namespace Jet
