#include "JetStatement.h"

#include "JetDateTime.h"
#include "JetError.h"
#include "JetText.h"

#include <sqlite3.h>

#include <cmath>

namespace Jet {

namespace {
bool isWholeNumberValue(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
  }
}
}  // namespace

bool isNumberValue(const QVariant& value) {
  return isWholeNumberValue(value) || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float ||
         moneyUnits(value).has_value();
}

namespace {

// The storage rules, written through a sink: a bound parameter or a function's result.
template <class Sink>
void storeValue(const QVariant& value, Sink&& sink) {
  if (!value.isValid() || value.isNull()) return sink.null();
  if (isWholeNumberValue(value)) return sink.integer(value.toLongLong());
  if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) return sink.real(value.toDouble());
  if (auto units = moneyUnits(value)) return sink.integer(*units);  // as a CURRENCY field stores it
  switch (value.typeId()) {
    case QMetaType::Bool: return sink.integer(value.toBool() ? 1 : 0);
    case QMetaType::QDate: return sink.text(DateText::fromDate(value.toDate()).toUtf8());
    case QMetaType::QTime: return sink.text(DateText::fromTime(value.toTime()).toUtf8());
    case QMetaType::QDateTime: return sink.text(DateText::fromDateTime(value.toDateTime()).toUtf8());
    case QMetaType::QByteArray: return sink.blob(value.toByteArray());
    default: return sink.text(value.toString().toUtf8());
  }
}

struct BindSink {
  sqlite3_stmt* stmt;
  int index;
  void null() const { sqlite3_bind_null(stmt, index); }
  void integer(qint64 v) const { sqlite3_bind_int64(stmt, index, v); }
  void real(double v) const { sqlite3_bind_double(stmt, index, v); }
  void text(const QByteArray& t) const {
    sqlite3_bind_text(stmt, index, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
  }
  void blob(const QByteArray& b) const {
    sqlite3_bind_blob(stmt, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
  }
};

struct ResultSink {
  sqlite3_context* ctx;
  void null() const { sqlite3_result_null(ctx); }
  void integer(qint64 v) const { sqlite3_result_int64(ctx, v); }
  void real(double v) const { sqlite3_result_double(ctx, v); }
  void text(const QByteArray& t) const {
    sqlite3_result_text64(ctx, t.constData(), static_cast<sqlite3_uint64>(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  void blob(const QByteArray& b) const {
    sqlite3_result_blob64(ctx, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_TRANSIENT);
  }
};

}  // namespace

void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value) { storeValue(value, BindSink{stmt, index}); }

void resultValue(sqlite3_context* ctx, const QVariant& value) { storeValue(value, ResultSink{ctx}); }

std::optional<QString> columnText(sqlite3_stmt* stmt, int index) {
  switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_INTEGER:
      return QString::number(sqlite3_column_int64(stmt, index));
    case SQLITE_FLOAT: {
      double d = sqlite3_column_double(stmt, index);
      return QString::number(d, 'g', 15);
    }
    case SQLITE_BLOB:
      return QString::fromLatin1(
          QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, index)), sqlite3_column_bytes(stmt, index))
              .toHex());
    default:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)),
                               sqlite3_column_bytes(stmt, index));
  }
}

namespace {
QString textOf(sqlite3_stmt* stmt, int index) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)),
                           sqlite3_column_bytes(stmt, index));
}
}  // namespace

QVariant columnValue(sqlite3_stmt* stmt, int index, DataType type) {
  const int kind = sqlite3_column_type(stmt, index);
  if (kind == SQLITE_NULL) return QVariant();
  switch (type) {
    case dbBoolean:
      return QVariant(kind == SQLITE_TEXT ? !textOf(stmt, index).isEmpty() && textOf(stmt, index) != u'0'
                                          : sqlite3_column_double(stmt, index) != 0.0);
    case dbByte:
    case dbInteger:
    case dbLong: {
      const qint64 v = sqlite3_column_int64(stmt, index);
      if (v >= INT32_MIN && v <= INT32_MAX) return QVariant(static_cast<int>(v));
      return QVariant(static_cast<qlonglong>(v));
    }
    case dbCurrency:
      // Ten-thousandths; a REAL only where an expression gave one.
      if (kind == SQLITE_INTEGER) return moneyValue(sqlite3_column_int64(stmt, index));
      if (kind == SQLITE_FLOAT) {
        const double units = std::nearbyint(sqlite3_column_double(stmt, index));
        if (std::fabs(units) < 9.2233720368547e18) return moneyValue(static_cast<qint64>(units));
        return QVariant(units / Money::kScale);
      }
      if (kind == SQLITE_BLOB) return moneyValue(sqlite3_column_int64(stmt, index));
      break;
    case dbDouble:
    case dbSingle:
    case dbDecimal:
      if (kind == SQLITE_TEXT) break;
      return QVariant(sqlite3_column_double(stmt, index));
    case dbDate:
      if (kind == SQLITE_TEXT) {
        if (auto dt = DateText::parseStored(reinterpret_cast<const char*>(sqlite3_column_text(stmt, index)),
                                            sqlite3_column_bytes(stmt, index)))
          return QVariant(*dt);
        if (auto dt = DateText::parse(textOf(stmt, index))) return QVariant(*dt);
        break;
      }
      return QVariant(DateText::fromSerial(sqlite3_column_double(stmt, index)));
    case dbText:
    case dbMemo:
      return QVariant(textOf(stmt, index));
    case dbBinary:
    case dbLongBinary:
      return QVariant(
          QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, index)), sqlite3_column_bytes(stmt, index)));
    default:
      break;
  }
  switch (kind) {
    case SQLITE_INTEGER: {
      const qint64 v = sqlite3_column_int64(stmt, index);
      if (v >= INT32_MIN && v <= INT32_MAX) return QVariant(static_cast<int>(v));
      return QVariant(static_cast<qlonglong>(v));
    }
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt, index));
    case SQLITE_BLOB:
      return QVariant(
          QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, index)), sqlite3_column_bytes(stmt, index)));
    default:
      return QVariant(textOf(stmt, index));
  }
}

void raiseSqliteError(sqlite3* db, int rc, const QString& sql) {
  const int extended = sqlite3_extended_errcode(db);
  const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
  const int primary = rc & 0xff;
  switch (primary) {
    case SQLITE_CONSTRAINT:
      switch (extended) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_ROWID:
          Engine::raise(Err::DuplicateKey,
                        QStringLiteral("The changes you requested to the table were not successful because they "
                                       "would create duplicate values in the index, primary key, or relationship. "
                                       "(%1)")
                            .arg(msg),
                        sql);
        case SQLITE_CONSTRAINT_NOTNULL: {
          QString field = msg.section(u':', 1).trimmed();
          Engine::raise(Err::FieldRequired,
                        QStringLiteral("The field '%1' cannot contain a Null value because the Required property "
                                       "for this field is set to True. Enter a value in this field.")
                            .arg(field),
                        sql);
        }
        case SQLITE_CONSTRAINT_CHECK:
          if (msg.contains(QLatin1String("jet_size_"))) {
            Engine::raise(Err::FieldTooSmall,
                          QStringLiteral("The field is too small to accept the amount of data you attempted to "
                                         "add. Try inserting or pasting less data. (%1)")
                              .arg(msg.section(QLatin1String("jet_size_"), 1)),
                          sql);
          }
          break;
        case SQLITE_CONSTRAINT_FOREIGNKEY:
          Engine::raise(Err::RelatedRecordRequired,
                        QStringLiteral("You cannot add or change a record because a related record is required."),
                        sql);
        default:
          break;
      }
      Engine::raise(Err::Reserved, QStringLiteral("The change breaks a rule of the table: %1").arg(msg), sql);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      Engine::raise(Err::TableLocked,
                    QStringLiteral("Could not update; currently locked by another user. (%1)").arg(msg), sql);
    case SQLITE_READONLY:
      Engine::raise(Err::ReadOnlyDatabase, QStringLiteral("Cannot update. Database or object is read-only."), sql);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      Engine::raise(Err::UnrecognizedFormat, QStringLiteral("Unrecognized database format. (%1)").arg(msg), sql);
    case SQLITE_CANTOPEN:
      Engine::raise(Err::CannotOpenDatabase, QStringLiteral("Cannot open the database file. (%1)").arg(msg), sql);
    case SQLITE_FULL:
    case SQLITE_IOERR:
      Engine::raise(Err::Reserved, QStringLiteral("Disk or network error. (%1)").arg(msg), sql);
    default:
      break;
  }
  // SQLite's own limits of nesting (its parser's stack, the depth of an expression).
  if (msg.startsWith(QLatin1String("parser stack overflow")) ||
      msg.startsWith(QLatin1String("Expression tree is too large")))
    Engine::raise(Err::QueryTooComplex, QStringLiteral("Query is too complex. (%1)").arg(msg), sql);
  if (msg.startsWith(QLatin1String("Division by zero")))
    Engine::raise(Err::DivisionByZero, msg, sql);
  if (primary == SQLITE_TOOBIG || msg.startsWith(QLatin1String("Out of string space")))
    Engine::raise(Err::OutOfStringSpace, QStringLiteral("Out of string space: a value longer than %1 bytes. (%2)")
                                             .arg(kMaxValueBytes)
                                             .arg(msg),
                  sql);
  if (msg.startsWith(QLatin1String("At most one record")))
    Engine::raise(Err::SubqueryRows, QStringLiteral("At most one record can be returned by this subquery."), sql);
  // A value beyond its field's range; SQLite's own for a sum of whole numbers
  // (money) beyond 64 bits.
  if (msg.startsWith(QLatin1String("Numeric field overflow")) || msg.startsWith(QLatin1String("integer overflow")))
    Engine::raise(Err::NumericFieldOverflow, QStringLiteral("Numeric field overflow. (%1)").arg(msg), sql);
  if (msg.startsWith(QLatin1String("Overflow")))
    Engine::raise(Err::Overflow, msg, sql);
  if (msg.startsWith(QLatin1String("Data type mismatch")))
    Engine::raise(Err::DataTypeMismatchInCriteria, msg, sql);
  if (msg.startsWith(QLatin1String("Data type conversion error")))
    Engine::raise(Err::DataTypeConversion, msg, sql);
  if (msg.startsWith(QLatin1String("no such table")))
    Engine::raise(Err::TableNotFound,
                  QStringLiteral("The database engine cannot find the input table or query '%1'.")
                      .arg(msg.section(u':', 1).trimmed()),
                  sql);
  Engine::raise(Err::TypeMismatchInExpression,
                QStringLiteral("The expression could not be evaluated: %1").arg(msg), sql);
}

void StatementFinalizer::operator()(sqlite3_stmt* stmt) const noexcept { sqlite3_finalize(stmt); }

StatementHandle prepareStatement(sqlite3* db, const QByteArray& sql, unsigned flags, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v3(db, sql.constData(), static_cast<int>(sql.size()), flags, &stmt, nullptr);
  StatementHandle owned(stmt);
  if (rc != SQLITE_OK) owned.reset();
  return owned;
}

Statement::Statement(sqlite3* db, const QByteArray& sql, const QString& jetSql) : db_(db), jetSql_(jetSql) {
  int rc = SQLITE_OK;
  stmt_ = prepareStatement(db, sql, 0, rc);
  if (rc != SQLITE_OK) raiseSqliteError(db, rc, jetSql.isEmpty() ? QString::fromUtf8(sql) : jetSql);
}

bool Statement::step() {
  sqlite3_stmt* stmt = stmt_.get();
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3_reset(stmt);
  raiseSqliteError(db_, rc, jetSql_.isEmpty() ? QString::fromUtf8(sqlite3_sql(stmt)) : jetSql_);
}

void Statement::reset() {
  sqlite3_reset(stmt_.get());
  sqlite3_clear_bindings(stmt_.get());
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_.get()); }

}  // namespace Jet
