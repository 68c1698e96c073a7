#pragma once
// The translation of one parsed statement: binding, then rendering, statement
// by statement (queries and changes in JetTranslate.cpp, DDL in JetDdl.cpp).
// Private to the engine.
#include "JetBinder.h"
#include "JetSqlRenderer.h"
#include "JetSqlTranslator.h"

#include <QVariant>
#include <optional>

namespace Jet::Sql {

// The value of a literal of the given kind: the token's text of a number or a
// string, the stored form of a date; as a recordset's field would be given it.
std::optional<QVariant> literalOf(ExprKind kind, QStringView text, bool negative);

// The value SQLite reads from the literal the translation writes for a value
// converted for a field; nothing for a value it would write otherwise.
std::optional<QVariant> boundStored(const QVariant& v);

class Translator {
 public:
  Translator(Context& cx, const Dialect& dialect, Translation& t)
      : cx_(cx), dialect_(dialect), t_(t), binder_(cx), render_(cx, dialect, out_) {}

  void run(Statement* st);

  // A literal of INSERT ... VALUES lifted into a parameter, and its field.
  struct Lifted {
    ExprKind kind;
    bool negative;
    DataType field;
  };
  // Writes each value of INSERT ... VALUES that is a literal (a minus sign
  // before a number included) as the next parameter, and records it in `into`.
  void liftLiterals(std::vector<Lifted>* into) { lifted_ = into; }

  // Writes each literal of the statement's own text that a WHERE compares with a
  // column of its kind (text with a text, a whole number of the Long range with a
  // number other than money, a date with a date) as a parameter, and records by
  // parameter number where that literal stands in the text (-1 for a parameter
  // of the statement's own). Comparisons are = <> < > <= >= and BETWEEN, under
  // AND, OR and NOT only; the literals of a sub-query stay.
  void liftCompared(std::vector<int>* at) { comparedAt_ = at; }

 private:
  [[noreturn]] void raise(int number, const QString& text) { Engine::raise(number, text, cx_.sql); }
  [[noreturn]] void unsupported(const QString& what) {
    raise(Err::NotSupported, QStringLiteral("Operation is not supported: %1.").arg(what));
  }
  void numberParameters();
  void finishSql() { t_.sql = out_.take(); }
  void selectStatement(Statement* st);
  std::vector<bool> lookupParts(const Select* s);
  void insertStatement(Statement* st);
  void updateStatement(Statement* st);
  void deleteStatement(Statement* st);
  void createTable(Statement* st);
  void alterTable(Statement* st);
  void createIndex(Statement* st);
  void dropStatement(Statement* st);
  const TableInfo* existingTable(QStringView name);
  int tableColumn(const TableInfo* t, QStringView name);
  void columnDefinition(const ColumnDef* c, bool alter);
  QByteArray uniqueIndex(const TableInfo* t, const QString& table, QStringView name,
                         const std::vector<QStringView>& cols);
  void outputs(const std::vector<OutCol>& cols);
  // A field that one INSERT or UPDATE names twice: error 3124.
  void refuseTwice(const Expr* const* columns, int count);
  // A value INSERT ... VALUES or UPDATE ... SET writes to a field, in the field's
  // kind: a literal converted now (3421 when it has no form in that kind), any
  // other value through jet_store unless its type is already the field's.
  void storedValue(const Expr* v, const ColumnInfo& field);
  // A column's DEFAULT, bound, in the column's own kind.
  void storedDefault(const ColumnDef* c);
  // jet_store( ... , field type, value type) around a value the caller writes between.
  void storeOpen();
  void storeClose(DataType from, DataType to);

  Context& cx_;
  const Dialect& dialect_;
  Translation& t_;
  Out out_;
  Binder binder_;
  Renderer render_;
  std::vector<Lifted>* lifted_ = nullptr;

  void liftComparedIn(Query* q);
  void liftComparedIn(Expr* e);
  bool liftable(const Expr* literal, const Expr* column) const;
  void lift(Expr* literal);
  std::vector<int>* comparedAt_ = nullptr;
  std::vector<std::pair<int, int>> liftedSlots_;  // (slot, position in the text)
};

}  // namespace Jet::Sql
