// The translation of DDL: CREATE TABLE, ALTER TABLE, CREATE INDEX, DROP.
#include "JetTranslate.h"

namespace Jet::Sql {

// The view's characters are wrapped with fromRawData for the lookup. A missing table raises
// TableNotFoundForDrop, even when the caller is ALTER TABLE or CREATE INDEX.
const TableInfo* Translator::existingTable(QStringView name) {
  const TableInfo* t = cx_.schema.findTable(QString::fromRawData(name.data(), name.size()));
  if (!t) raise(Err::TableNotFoundForDrop, QStringLiteral("Table '%1' does not exist.").arg(name));
  return t;
}

// The position of the first column whose name matches by sameName. A missing column raises
// ItemNotFound, naming both the field and the table.
int Translator::tableColumn(const TableInfo* t, QStringView name) {
  for (size_t i = 0; i < t->columns.size(); ++i)
    if (sameName(t->columns[i].name, name)) return static_cast<int>(i);
  raise(Err::ItemNotFound,
        QStringLiteral("Item not found in this collection: the field '%1' of table '%2'.").arg(name, t->name));
}

// Appends the column's name and type, then NOT NULL, the length check and the default, in that
// order. A counter returns straight after its type, so it gets none of the three. Text and memo
// columns get the JETNOCASE collation.
void Translator::columnDefinition(const ColumnDef* c, bool alter) {
  appendIdent(out_, c->name);
  switch (c->type) {
    case DdlType::Text:
      out_ += " TEXT(";
      out_.number(c->size);
      out_ += ") COLLATE JETNOCASE";
      break;
    case DdlType::Memo:
      out_ += " LONGTEXT COLLATE JETNOCASE";
      break;
    case DdlType::Long:
      out_ += " LONG";
      break;
    case DdlType::Short:
      out_ += " SHORT";
      break;
    case DdlType::Byte:
      out_ += " BYTE";
      break;
    case DdlType::YesNo:
      out_ += " YESNO";
      break;
    case DdlType::DateTime:
      out_ += " DATETIME";
      break;
    case DdlType::Currency:
      out_ += " CURRENCY";
      break;
    case DdlType::Double:
      out_ += " DOUBLE";
      break;
    case DdlType::Single:
      out_ += " SINGLE";
      break;
    case DdlType::Counter:
      out_ += " INTEGER PRIMARY KEY AUTOINCREMENT";
      return;
    case DdlType::LongBinary:
      out_ += " LONGBINARY";
      break;
    case DdlType::Guid:
      out_ += " GUID";
      break;
    case DdlType::Decimal:
      out_ += " DECIMAL";
      break;
  }
  // Primary key fields are required in Jet (not added by ALTER TABLE: SQLite
  // cannot add a required column without a default).
  if (c->notNull || c->type == DdlType::YesNo || (c->primaryKey && !alter)) out_ += " NOT NULL";
  // The length limit is a named CHECK, jet_size_<column>. For example, TEXT(50) gets
  // length(column) <= 50.
  if (c->type == DdlType::Text) {
    out_ += " CONSTRAINT ";
    QString check = QStringLiteral("jet_size_");
    check += c->name;
    appendIdent(out_, check);
    out_ += " CHECK (length(";
    appendIdent(out_, c->name);
    out_ += ") <= ";
    out_.number(c->size);
    out_ += ')';
  }
  // The default is bound with an empty scope. Any name in it turns into a new parameter, so a
  // change in the parameter count shows that the default is not a constant; the error quotes the
  // last parameter added.
  if (c->defaultValue) {
    out_ += " DEFAULT ";
    Scope none{nullptr, nullptr, nullptr};
    const size_t params = cx_.params.size();
    binder_.bindExpr(c->defaultValue, none, kValues);
    // A default is a constant: a name in it stands for no field and no value.
    if (cx_.params.size() != params)
      raise(Err::SyntaxErrorInFieldDefinition,
            QStringLiteral("Syntax error in field definition: the default of '%1' names '%2', but a default is a "
                           "constant.")
                .arg(c->name, cx_.params.back().name));
    storedDefault(c);
  } else if (c->type == DdlType::YesNo) {
    out_ += " DEFAULT 0";
  }
}

// Builds a separate statement, leaving out_ untouched; the index is named "<table>.<name>". When t
// is given, each column is resolved with tableColumn and spelled as stored, and a missing one
// raises. When t is null, the names are used as written.
QByteArray Translator::uniqueIndex(const TableInfo* t, const QString& table, QStringView name,
                                   const std::vector<QStringView>& cols) {
  Out sql;
  sql += "CREATE UNIQUE INDEX ";
  appendIdent(sql, dotted(table, name));
  sql += " ON ";
  appendIdent(sql, table);
  sql += " (";
  for (size_t i = 0; i < cols.size(); ++i) {
    if (i > 0) sql += ", ";
    appendIdent(sql, t ? t->columns[static_cast<size_t>(tableColumn(t, cols[i]))].name : cols[i].toString());
  }
  sql += ')';
  return sql.take();
}

void Translator::createTable(Statement* st) {
  const QString name = st->tableName.toString();
  // The name may match neither a table nor a stored query.
  if (cx_.schema.findTable(name) || cx_.schema.storedQuerySql(name))
    raise(Err::DuplicateTable, QStringLiteral("Table '%1' already exists.").arg(name));
  t_.targetTable = name;
  const ColumnDef* counter = nullptr;
  std::vector<QStringView> primary;
  auto primaryTwice = [&]() { raise(Err::PrimaryKeyExists, QStringLiteral("Primary key already exists.")); };
  for (int i = 0; i < st->columnDefs.size; ++i) {
    const ColumnDef* c = st->columnDefs[i];
    // Each definition is compared with every earlier one, so a duplicate raises at its second
    // appearance.
    for (int j = 0; j < i; ++j)
      if (sameName(st->columnDefs[j]->name, c->name))
        raise(Err::FieldDefinedTwice, QStringLiteral("Cannot define field '%1' more than once.").arg(c->name));
    // There is at most one counter, and it takes no default.
    if (c->type == DdlType::Counter) {
      if (counter) unsupported(QStringLiteral("more than one counter field in a table"));
      if (c->defaultValue) raise(Err::SyntaxErrorInFieldDefinition, QStringLiteral("A counter takes no DEFAULT."));
      counter = c;
    }
    // A second primary key, whether from a column or from a table constraint, raises
    // PrimaryKeyExists.
    if (c->primaryKey) {
      if (!primary.empty()) primaryTwice();
      primary.push_back(c->name);
    }
  }
  // Finds the definition for a constraint's column name, raising ItemNotFound when no definition
  // matches.
  auto known = [&](QStringView col) {
    for (const ColumnDef* c : st->columnDefs)
      if (sameName(c->name, col)) return c;
    raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection: the field '%1'.").arg(col));
  };
  for (const TableConstraint* k : st->constraints) {
    for (QStringView col : k->columns) known(col);
    if (k->primaryKey) {
      if (!primary.empty()) primaryTwice();
      primary.assign(k->columns.begin(), k->columns.end());
    }
  }
  // A counter is the row's key. Without one the primary key is the table's
  // own key; beside one it is the unique index "<table>.PrimaryKey".
  const bool counterIsKey = counter && primary.size() == 1 && sameName(primary[0], counter->name);
  const bool tableKey = !counter && !primary.empty();
  if (!counterIsKey && !primary.empty()) {
    // Setting the flag makes columnDefinition add NOT NULL to each key column.
    for (QStringView col : primary) const_cast<ColumnDef*>(known(col))->primaryKey = true;
    if (!tableKey) t_.followUpSql.push_back(uniqueIndex(nullptr, name, u"PrimaryKey", primary));
  } else if (counterIsKey) {
    // The counter's INTEGER PRIMARY KEY already makes it the key, so its flag is cleared.
    const_cast<ColumnDef*>(counter)->primaryKey = false;
  }
  // Each unique non-counter column gets an index named by its constraint name, or by the column
  // name when that is empty.
  for (const ColumnDef* c : st->columnDefs)
    if (c->unique && c->type != DdlType::Counter)
      t_.followUpSql.push_back(
          uniqueIndex(nullptr, name, c->constraintName.isEmpty() ? c->name : c->constraintName, {c->name}));
  // The other table constraints become unique indexes. An unnamed one is named by its columns
  // joined with "_", so UNIQUE (a, b) gives "<table>.a_b".
  for (const TableConstraint* k : st->constraints) {
    if (k->primaryKey) continue;
    std::vector<QStringView> cols(k->columns.begin(), k->columns.end());
    QString indexName = k->name.toString();
    if (indexName.isEmpty()) {
      for (QStringView col : cols) {
        if (!indexName.isEmpty()) indexName += u'_';
        indexName += col;
      }
    }
    t_.followUpSql.push_back(uniqueIndex(nullptr, name, indexName, cols));
  }
  // Column names as the definitions spell them.
  out_ += "CREATE TABLE ";
  appendIdent(out_, name);
  out_ += " (";
  for (int i = 0; i < st->columnDefs.size; ++i) {
    if (i > 0) out_ += ", ";
    columnDefinition(st->columnDefs[i], false);
  }
  // The key columns are spelled as their definitions give them, through known().
  if (tableKey) {
    out_ += ", PRIMARY KEY (";
    for (size_t i = 0; i < primary.size(); ++i) {
      if (i > 0) out_ += ", ";
      appendIdent(out_, known(primary[i])->name);
    }
    out_ += ')';
  }
  out_ += ')';
  finishSql();
}

namespace {
// The index of that name of the table; its name in the file is not enough,
// since "<table>.<index>" may be as well another table's index (table "a.b").
const IndexInfo& existingIndex(const TableInfo* t, QStringView name, const QString& sql) {
  for (const IndexInfo& i : t->indexes)
    if (sameName(i.name, name)) return i;
  Engine::raise(Err::NotAnIndex, QStringLiteral("'%1' isn't an index in table '%2'.").arg(name, t->name), sql);
}

// The stored SQLite name is used when there is one; otherwise the name is built as
// "<table>.<index>".
void appendIndexName(Out& out, const TableInfo* t, const IndexInfo& i) {
  appendIdent(out, i.sqliteName.isEmpty() ? dotted(t->name, i.name) : i.sqliteName);
}

// A table has one primary key at most.
void refuseSecondPrimaryKey(const TableInfo* t, const QString& sql) {
  for (const IndexInfo& i : t->indexes)
    if (i.primary) Engine::raise(Err::PrimaryKeyExists, QStringLiteral("Primary key already exists."), sql);
}
}  // namespace

// Tried in order: adding a constraint, dropping one, dropping a column, then adding a column. Only
// the first constraint or column definition is read.
void Translator::alterTable(Statement* st) {
  const TableInfo* t = existingTable(st->tableName);
  t_.targetTable = t->name;
  if (!st->constraints.empty()) {
    const TableConstraint* k = st->constraints[0];
    if (k->primaryKey) refuseSecondPrimaryKey(t, cx_.sql);
    std::vector<QStringView> cols(k->columns.begin(), k->columns.end());
    // The index statement goes straight into t_.sql, not through out_ and finishSql. Its columns
    // are resolved against the existing table, and a primary key is named "PrimaryKey".
    t_.sql = uniqueIndex(t, t->name, k->primaryKey ? QStringView(u"PrimaryKey") : k->name, cols);
    return;
  }
  if (st->dropConstraint) {
    out_ += "DROP INDEX ";
    appendIndexName(out_, t, existingIndex(t, st->indexName, cx_.sql));
    finishSql();
    return;
  }
  if (!st->columnName.isEmpty()) {
    const int c = tableColumn(t, st->columnName);
    out_ += "ALTER TABLE ";
    appendIdent(out_, t->name);
    out_ += " DROP COLUMN ";
    appendIdent(out_, t->columns[static_cast<size_t>(c)].name);
    finishSql();
    return;
  }
  // Before anything is written, the new column is refused if its name is taken, if it is a
  // counter, if the table already has kMaxFields fields, or if it would be a second primary key.
  const ColumnDef* c = st->columnDefs[0];
  for (const ColumnInfo& existing : t->columns)
    if (sameName(existing.name, c->name))
      raise(Err::FieldAlreadyExists, QStringLiteral("Field '%1' already exists in table '%2'.").arg(c->name, t->name));
  if (c->type == DdlType::Counter) unsupported(QStringLiteral("adding a counter field to an existing table"));
  if (t->columns.size() >= static_cast<size_t>(kMaxFields))
    raise(Err::TooManyFields, QStringLiteral("Too many fields defined: table '%1' has %2 fields, the most a table "
                                             "may have.")
                                  .arg(t->name)
                                  .arg(kMaxFields));
  if (c->primaryKey) refuseSecondPrimaryKey(t, cx_.sql);
  out_ += "ALTER TABLE ";
  appendIdent(out_, t->name);
  out_ += " ADD COLUMN ";
  // With alter set, a primary key gets no NOT NULL here; the unique index added after it enforces
  // the key instead.
  columnDefinition(c, true);
  finishSql();
  if (c->primaryKey) t_.followUpSql.push_back(uniqueIndex(nullptr, t->name, u"PrimaryKey", {c->name}));
  if (c->unique)
    t_.followUpSql.push_back(
        uniqueIndex(nullptr, t->name, c->constraintName.isEmpty() ? c->name : c->constraintName, {c->name}));
}

// The index is named "<table>.<index>". Each column is resolved to its stored spelling, and DESC
// is kept for each column that has it.
void Translator::createIndex(Statement* st) {
  const TableInfo* t = existingTable(st->tableName);
  t_.targetTable = t->name;
  if (st->primaryIndex) refuseSecondPrimaryKey(t, cx_.sql);
  out_ += st->unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
  appendIdent(out_, dotted(t->name, st->indexName));
  out_ += " ON ";
  appendIdent(out_, t->name);
  out_ += " (";
  for (int i = 0; i < st->indexColumns.size; ++i) {
    if (i > 0) out_ += ", ";
    appendIdent(out_, t->columns[static_cast<size_t>(tableColumn(t, st->indexColumns[i].name))].name);
    if (st->indexColumns[i].desc) out_ += " DESC";
  }
  out_ += ')';
  finishSql();
}

// An index to drop must be listed among the table's indexes; a table only has to exist.
void Translator::dropStatement(Statement* st) {
  const TableInfo* t = existingTable(st->tableName);
  t_.targetTable = t->name;
  if (st->kind == StatementKind::DropTable) {
    out_ += "DROP TABLE ";
    appendIdent(out_, t->name);
  } else {
    out_ += "DROP INDEX ";
    appendIndexName(out_, t, existingIndex(t, st->indexName, cx_.sql));
  }
  finishSql();
}

}  // namespace Jet::Sql
