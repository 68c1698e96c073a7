#pragma once
// What the engine knows of a database file's tables and stored queries.
// Names are found without regard to case, for every letter.
#include "JetTypes.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace Jet {

struct ColumnInfo {
  QString name;  // as stored
  DataType type = dbUnknown;
  int size = 0;                // TEXT(n): n; other types: their byte size
  bool autoIncrement = false;  // COUNTER
  bool required = false;       // NOT NULL
  bool primaryKey = false;
  QString declaredType;  // the SQLite declared type, as written in the file
};

struct IndexInfo {
  QString name;        // the index's Jet name ("PrimaryKey", "firma_navn")
  QString sqliteName;  // the name in the file ("Kunder.firma_navn"), empty for the rowid key
  QStringList columns;
  std::vector<bool> descending;  // by column: the index runs from the highest value down
  bool unique = false;
  bool primary = false;
};

struct TableInfo {
  QString name;  // as stored
  std::vector<ColumnInfo> columns;
  std::vector<IndexInfo> indexes;
  QString rowidColumn;  // the COUNTER column that is the row's key, or empty
  // The column of that name, found without regard to case; nullptr when none.
  const ColumnInfo* column(const QString& name) const;
  int columnIndex(const QString& name) const;
};

// Read-only view of a schema, as the SQL translator needs it.
class SchemaCatalog {
 public:
  virtual ~SchemaCatalog() = default;
  // A table of the database (inFile empty) or of the file named by an IN clause.
  virtual const TableInfo* findTable(const QString& name, const QString& inFile = {}) const = 0;
  // The Jet SQL of a stored query of that name, used as a table in FROM.
  virtual std::optional<QString> storedQuerySql(const QString& name) const = 0;
};

// Case folding used for every name and text comparison of the engine.
QString foldName(const QString& name);

// A name as an SQLite identifier: in double quotes, inner quotes doubled.
QString quoteIdent(const QString& name);

// The declared SQLite type the engine writes for a field of this type and size
// (the inverse of parseDeclaredType); empty for dbUnknown.
QString declaredType(DataType type, int size);

// The schema of one SQLite file, read from the file itself.
class FileSchema {
 public:
  explicit FileSchema(sqlite3* db, const QString& schemaName = QStringLiteral("main"));
  void reload();
  const TableInfo* findTable(const QString& name) const;
  std::optional<QString> storedQuerySql(const QString& name) const;
  QStringList tableNames() const;  // user tables, in creation order
  QStringList storedQueryNames() const;
  // Changes whenever the file's schema changes (checked cheaply).
  int schemaVersion() const { return schemaVersion_; }
  bool isStale() const;  // another connection changed the schema

 private:
  sqlite3* db_;
  QString schemaName_;
  int schemaVersion_ = -1;
  std::vector<std::shared_ptr<TableInfo>> tables_;
  QHash<QString, std::shared_ptr<TableInfo>> byName_;
  QHash<QString, QPair<QString, QString>> queries_;  // folded name -> (name, sql)
};

// Parses a declared SQLite column type written by the engine ("TEXT(40)",
// "LONGTEXT", "LONG", "YESNO", "DATETIME", "CURRENCY", "INTEGER" for a counter ...)
// into a DAO type and size.
void parseDeclaredType(const QString& declared, DataType& type, int& size);

// The table in which the engine keeps stored queries and database properties.
inline constexpr const char* kQueriesTable = "MSysJetQueries";
inline constexpr const char* kPropertiesTable = "MSysJetProperties";

}  // namespace Jet
