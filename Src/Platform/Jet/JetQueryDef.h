#pragma once
// Query definitions: stored (named, kept in the file) or temporary, with
// named parameters.
#include "JetSqlTranslator.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace Jet {

class Database;
class Recordset;

class QueryDef : public std::enable_shared_from_this<QueryDef> {
 public:
  QueryDef(std::shared_ptr<Database> db, const QString& name, const QString& sql, bool stored);

  const QString& Name() const { return name_; }
  const QString& SQL() const { return sql_; }
  // Changes the statement; a stored query keeps the new text in the file.
  void SetSQL(const QString& sql);
  bool IsTemporary() const { return !stored_; }

  // Parameters, in the order of the statement (declared ones first).
  int ParameterCount() const;
  QString ParameterName(int index) const;
  // Sets a parameter by name (without regard to case) or by index; 3265 when there is none.
  void SetParameter(const QString& name, const QVariant& value);
  void SetParameter(int index, const QVariant& value);
  QVariant Parameter(const QString& name) const;

  void Execute(int options = 0);
  long long RecordsAffected() const { return recordsAffected_; }
  std::shared_ptr<Recordset> OpenRecordset(int type = dbOpenDynaset, int options = 0);
  void Close() {}

  // The statement's translation and the values for its parameters, in order.
  std::shared_ptr<const Translation> translation() const;
  std::vector<QVariant> parameterValues() const;
  std::shared_ptr<Database> database() const { return db_; }

 private:
  int indexOf(const QString& name) const;
  std::shared_ptr<Database> db_;
  QString name_;
  QString sql_;
  bool stored_;
  std::vector<QVariant> values_;
  long long recordsAffected_ = 0;
};

}  // namespace Jet
