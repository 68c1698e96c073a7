#include "JetSchema.h"

#include "JetError.h"
#include "JetStatement.h"

#include <sqlite3.h>

namespace Jet {

QString foldName(const QString& name) { return name.toCaseFolded(); }

const ColumnInfo* TableInfo::column(const QString& n) const {
  int i = columnIndex(n);
  // A negative index means no match, giving nullptr; otherwise the pointer points into columns and
  // is valid only while that vector is not changed.
  return i < 0 ? nullptr : &columns[static_cast<size_t>(i)];
}

int TableInfo::columnIndex(const QString& n) const {
  // Exact spelling first (the common case), then without regard to case.
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name == n) return static_cast<int>(i);
  // Folding runs only when no spelling matches exactly, so "NAME" finds a column stored as "Name".
  const QString folded = foldName(n);
  for (size_t i = 0; i < columns.size(); ++i)
    if (foldName(columns[i].name) == folded) return static_cast<int>(i);
  return -1;
}

void parseDeclaredType(const QString& declared, DataType& type, int& size) {
  // Upper-cased so the table below matches any case: "text(40)" becomes "TEXT(40)".
  QString d = declared.trimmed().toUpper();
  int paren = d.indexOf(u'(');
  int arg = 0;
  if (paren >= 0) {
    int close = d.indexOf(u')', paren);
    // The number between the parentheses, or 0 when toInt cannot read it: "TEXT(40)" leaves arg 40
    // and d "TEXT".
    arg = d.mid(paren + 1, close - paren - 1).trimmed().toInt();
    d = d.left(paren).trimmed();
  }
  // Only the first word names the type ("LONGTEXT COLLATE ..." is never stored
  // here, but "YESNO" may carry no size).
  d = d.section(u' ', 0, 0);
  struct Entry {
    const char* name;
    DataType type;
    int size;
  };
  // Sizes here are defaults; only TEXT and BINARY take a size from the parentheses, and "INTEGER"
  // reads as dbLong.
  static const Entry table[] = {
      {"TEXT", dbText, 255},           {"LONGTEXT", dbMemo, 0},     {"MEMO", dbMemo, 0},     {"LONG", dbLong, 4},
      {"INTEGER", dbLong, 4},          {"SHORT", dbInteger, 2},     {"BYTE", dbByte, 1},     {"YESNO", dbBoolean, 1},
      {"DATETIME", dbDate, 8},         {"CURRENCY", dbCurrency, 8}, {"DOUBLE", dbDouble, 8}, {"SINGLE", dbSingle, 4},
      {"LONGBINARY", dbLongBinary, 0}, {"BINARY", dbBinary, 255},   {"GUID", dbGUID, 16},    {"DECIMAL", dbDecimal, 16},
  };
  for (const auto& e : table) {
    if (d == QLatin1String(e.name)) {
      type = e.type;
      // "TEXT(40)" gives 40, "TEXT" gives 255, and "LONG(8)" still gives 4.
      size = (e.type == dbText || e.type == dbBinary) && arg > 0 ? arg : e.size;
      return;
    }
  }
  // Any name not in the table, including an empty declared type, gives dbUnknown with size 0.
  type = dbUnknown;
  size = 0;
}

QString quoteIdent(const QString& name) {
  QString q = name;
  // a"b becomes "a""b".
  q.replace(u'"', QStringLiteral("\"\""));
  return u'"' + q + u'"';
}

QString declaredType(DataType type, int size) {
  switch (type) {
    case dbText:
      // A size of 0 or below falls back to 255; parseDeclaredType reads "TEXT(40) COLLATE
      // JETNOCASE" back as dbText, 40.
      return QStringLiteral("TEXT(%1) COLLATE JETNOCASE").arg(size > 0 ? size : 255);
    case dbMemo:
      return QStringLiteral("LONGTEXT COLLATE JETNOCASE");
    case dbBinary:
    case dbLongBinary:
      // Both binary types are written as LONGBINARY, so a dbBinary field reads back as
      // dbLongBinary.
      return QStringLiteral("LONGBINARY");
    case dbUnknown:
      return QString();
    default:
      return typeName(type);
  }
}

namespace {

class Stmt {
 public:
  Stmt(sqlite3* db, const QString& sql) {
    int rc = SQLITE_OK;
    stmt_ = prepareStatement(db, sql.toUtf8(), 0, rc);
    if (!stmt_) {
      const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
      // The message carries SQLite's error text, and the failing SQL goes with it.
      Engine::raise(Err::Reserved, QStringLiteral("Cannot read the database's structure: %1").arg(msg), sql);
    }
  }
  // False both when rows run out and when stepping fails.
  bool step() { return sqlite3_step(stmt_.get()) == SQLITE_ROW; }
  QString text(int i) const {
    // Passing the byte count means a NULL column, with a null pointer and 0 bytes, gives an empty
    // string.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), i)),
                             sqlite3_column_bytes(stmt_.get(), i));
  }
  int integer(int i) const { return sqlite3_column_int(stmt_.get(), i); }

 private:
  StatementHandle stmt_;
};

bool tableExists(sqlite3* db, const QString& schema, const char* table) {
  Stmt s(db, QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type='table' AND name='%2'")
                 .arg(quoteIdent(schema), QLatin1String(table)));
  return s.step();
}

}  // namespace

FileSchema::FileSchema(sqlite3* db, const QString& schemaName) : db_(db), schemaName_(schemaName) { reload(); }

bool FileSchema::isStale() const {
  Stmt s(db_, QStringLiteral("PRAGMA %1.schema_version").arg(quoteIdent(schemaName_)));
  return s.step() && s.integer(0) != schemaVersion_;
}

void FileSchema::reload() {
  // Everything is cleared first, so a second reload replaces the view instead of adding to it.
  tables_.clear();
  byName_.clear();
  queries_.clear();
  const QString schema = quoteIdent(schemaName_);
  {
    Stmt s(db_, QStringLiteral("PRAGMA %1.schema_version").arg(schema));
    schemaVersion_ = s.step() ? s.integer(0) : 0;
  }
  QStringList names;
  {
    // Skips SQLite's own "sqlite_" tables and the engine's "MSysJet" tables; rowid order is what
    // tableNames reports as creation order.
    Stmt s(db_, QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type='table' "
                               "AND substr(name,1,7) <> 'sqlite_' AND substr(name,1,7) <> 'MSysJet' "
                               "ORDER BY rowid")
                    .arg(schema));
    while (s.step()) names << s.text(0);
  }
  for (const QString& name : names) {
    auto t = std::make_shared<TableInfo>();
    t->name = name;
    int pkCount = 0;
    {
      // table_info rows are (cid, name, type, notnull, dflt_value, pk); columns 1, 2, 3 and 5 are
      // read.
      Stmt s(db_, QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, quoteIdent(name)));
      while (s.step()) {
        ColumnInfo c;
        c.name = s.text(1);
        c.declaredType = s.text(2);
        parseDeclaredType(c.declaredType, c.type, c.size);
        c.required = s.integer(3) != 0;
        c.primaryKey = s.integer(5) != 0;
        if (c.primaryKey) ++pkCount;
        t->columns.push_back(c);
      }
    }
    for (auto& c : t->columns) {
      // Only a lone INTEGER primary key counts, since it is SQLite's rowid alias. No index appears
      // for it in index_list, so a PrimaryKey index with an empty sqliteName is made here. A
      // two-column key or a type such as "INT" does not qualify.
      if (c.primaryKey && pkCount == 1 && c.declaredType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0) {
        c.autoIncrement = true;
        c.required = true;
        t->rowidColumn = c.name;
        IndexInfo pk;
        pk.name = QStringLiteral("PrimaryKey");
        pk.columns << c.name;
        pk.descending.push_back(false);
        pk.unique = pk.primary = true;
        t->indexes.push_back(pk);
      }
    }
    {
      // index_list rows are (seq, name, unique, origin, partial); origin "pk" marks a PRIMARY KEY
      // constraint's index.
      Stmt s(db_, QStringLiteral("PRAGMA %1.index_list(%2)").arg(schema, quoteIdent(name)));
      std::vector<IndexInfo> idx;
      while (s.step()) {
        IndexInfo i;
        i.sqliteName = s.text(1);
        i.unique = s.integer(2) != 0;
        const QString prefix = name + u'.';
        // With the table "Kunder", "Kunder.firma_navn" becomes "firma_navn"; the prefix test is
        // case-sensitive.
        i.name = i.sqliteName.startsWith(prefix) ? i.sqliteName.mid(prefix.size()) : i.sqliteName;
        // A PRIMARY KEY constraint's own index is the table's primary key, by Jet's name.
        if (s.text(3) == QLatin1String("pk")) i.name = QStringLiteral("PrimaryKey");
        // Also true for any index whose name is PrimaryKey in some case, not only for origin "pk".
        i.primary = i.name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0;
        idx.push_back(i);
      }
      for (auto& i : idx) {
        // index_xinfo keeps each column's direction; its rows past the key columns are the rowid.
        Stmt c(db_, QStringLiteral("PRAGMA %1.index_xinfo(%2)").arg(schema, quoteIdent(i.sqliteName)));
        while (c.step()) {
          // Column 5 (key) is 0 for the trailing rowid entries, which are skipped; column 2 is the
          // name and column 3 the direction.
          if (c.integer(5) == 0) continue;
          i.columns << c.text(2);
          i.descending.push_back(c.integer(3) != 0);
        }
        t->indexes.push_back(i);
      }
    }
    // Keyed by folded name, so a later table whose name differs only in case replaces the earlier
    // one in byName_ but not in tables_.
    byName_.insert(foldName(name), t);
    tables_.push_back(t);
  }
  // The queries table is optional; without it there are no stored queries.
  if (tableExists(db_, schemaName_, kQueriesTable)) {
    Stmt s(db_, QStringLiteral("SELECT Name, SQL FROM %1.%2 ORDER BY rowid").arg(schema, QLatin1String(kQueriesTable)));
    while (s.step()) queries_.insert(foldName(s.text(0)), {s.text(0), s.text(1)});
  }
}

const TableInfo* FileSchema::findTable(const QString& name) const {
  auto it = byName_.constFind(foldName(name));
  // The pointer stays valid until reload clears the shared pointers that hold the table.
  return it == byName_.constEnd() ? nullptr : it.value().get();
}

std::optional<QString> FileSchema::storedQuerySql(const QString& name) const {
  auto it = queries_.constFind(foldName(name));
  if (it == queries_.constEnd()) return std::nullopt;
  return it.value().second;
}

QStringList FileSchema::tableNames() const {
  QStringList out;
  for (const auto& t : tables_) out << t->name;
  return out;
}

QStringList FileSchema::storedQueryNames() const {
  QStringList out;
  // QHash order is unspecified, hence the case-insensitive sort.
  for (const auto& q : queries_) out << q.first;
  out.sort(Qt::CaseInsensitive);
  return out;
}

}  // namespace Jet
