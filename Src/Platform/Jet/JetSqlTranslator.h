#pragma once
// Translation of Jet SQL into the SQL of the engine's storage (SQLite).
#include "JetSchema.h"
#include "JetTypes.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace Jet {

enum class StatementKind {
  Select,
  SelectInto,
  Insert,
  Update,
  Delete,
  CreateTable,
  AlterTable,
  DropTable,
  CreateIndex,
  DropIndex,
};

enum class Wildcards {
  Jet,   // *, ?, #, [a-z], [!x]
  Ansi,  // %, _  (the OLE DB road)
};

struct Dialect {
  Wildcards wildcards = Wildcards::Jet;
};

// The schema name under which the file of an IN '<file>' clause is attached.
inline constexpr const char* kExternalSchema = "jet_ext";

struct OutputColumn {
  QString name;               // the column's name in the result (alias, field name, Expr1000 ...)
  QString sourceTable;        // the real table the value comes from; empty for a computed value
  QString sourceField;        // the real column; empty for a computed value
  QString tableAlias;         // the alias of that table in the statement
  DataType type = dbUnknown;  // known from the schema or the expression; dbUnknown otherwise
  int size = 0;
};

struct Parameter {
  QString name;               // as first written
  DataType type = dbUnknown;  // from PARAMETERS, else unknown
};

struct Translation {
  StatementKind kind = StatementKind::Select;
  QString jetSql;  // the statement as given
  // The SQLite statement. For SelectInto the SELECT part only; for CreateTable
  // the complete CREATE TABLE. Parameters are written ?1 .. ?n in the order of
  // `parameters`.
  QByteArray sql;
  // DDL only: statements to run after `sql`, in the same transaction (the
  // unique indexes that PRIMARY KEY and UNIQUE constraints of CREATE TABLE
  // and ALTER TABLE ... ADD define). Empty for every other statement.
  std::vector<QByteArray> followUpSql;
  std::vector<Parameter> parameters;
  std::vector<OutputColumn> columns;  // Select / SelectInto: the result's columns
  QString targetTable;   // Insert/Update/Delete/SelectInto/DDL: the table written (as stored, or as written when new)
  QString externalFile;  // the IN '<file>' of the statement (attached as jet_ext); empty when none
  bool readOnly = true;  // true only for a plain SELECT

  // Dynaset support. A SELECT whose rows each stem from one row of every table
  // in its FROM (no GROUP BY, DISTINCT, aggregate, UNION or sub-query in FROM)
  // is keyable: its rows are identified by the rowids of those tables.
  bool keyable = false;
  QStringList keyAliases;  // FROM order: the alias (or name) of each table whose rowid is part of the key
  QStringList keyTables;   // the real table behind each of those aliases
  // The key part a Delete removes: the table whose rows the joins keep whole (the right
  // side of a RIGHT JOIN, else the left), so a row of `A RIGHT JOIN B` deletes B's row.
  int deletePart = 0;
  // SELECT <alias>.rowid, ... FROM ... WHERE ... ORDER BY ...  (same parameters as sql)
  QByteArray keySql;
  // The key statement ends in its ORDER BY (there is one, and no TOP) and a
  // plain count gives its number of rows (countSql): a LIMIT added to it asks
  // for its first rows, which SQLite sorts keeping those alone, and the count
  // costs less than sorting them all.
  bool orderedKeys = false;
  // A one-table statement without ORDER BY, TOP or grouping: " FROM <the same FROM>
  // WHERE (<its WHERE>) AND <alias>.rowid > ?(n+1) ORDER BY <alias>.rowid LIMIT ?(n+2)",
  // to which a reader of the rows after a key puts its select list before.
  // Empty for every other statement.
  QByteArray keysAfterSql;
  // SELECT <the result's columns> FROM <the same FROM> WHERE <alias1>.rowid IS ?(n+1) AND ...
  // (the statement's own parameters first, then one per key part; the WHERE of the
  // statement is left out so that a row changed by another user still shows).
  QByteArray rowSql;
  // Key parts that the other parts decide: a table joined by LEFT JOIN on an
  // equality of its own key with values of the tables before it has at most one
  // row for each of their rows. A dynaset stores such a part as Null and finds
  // its row again when the row is read, so its keys come from the other tables
  // alone (often an index) instead of the whole join. Empty when no part is one.
  std::vector<bool> lookupParts;  // one per key part
  // keySql with Null in place of each looked-up part.
  QByteArray lookupKeySql;
  // rowSql that binds the other parts only (numbered on from the statement's own
  // parameters) and gives the rowid of each looked-up part after the columns.
  QByteArray lookupRowSql;
  // When one part is stored and the statement has no parameters: SELECT <that
  // part's alias>.rowid, <the result's columns> FROM <the same FROM>, to which
  // a reader of many rows adds its WHERE on that rowid.
  QByteArray lookupBlockSql;
  // SELECT count(*) of the rows the key statement gives (lookupKeySql when
  // there are looked-up parts), without their order; same parameters. Where a
  // plain count of the FROM and WHERE would not give that number (DISTINCTROW
  // over a join, HAVING) it counts the key statement's rows without their
  // order. Empty with TOP: the key statement's rows are counted instead.
  QByteArray countSql;
};

// Translates one statement. Throws JetError with the engine's number on any
// statement it does not accept; never changes a statement's meaning silently.
Translation translate(const QString& jetSql, const SchemaCatalog& schema, const Dialect& dialect = {});

}  // namespace Jet
