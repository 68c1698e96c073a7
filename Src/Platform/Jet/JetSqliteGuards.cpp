// The runner of the engine's statements and its one binder of parameters.
#include "JetSqliteGuards.h"

#include "JetError.h"
#include "JetValues.h"

#include <algorithm>

namespace Jet::detail {

void bindParameters(sqlite3_stmt* stmt, const Translation& t, const std::vector<QVariant>& values) {
  if (values.size() < t.parameters.size())
    Engine::raise(Err::TooFewParameters,
                  QStringLiteral("Too few parameters. Expected %1.").arg(t.parameters.size() - values.size()),
                  t.jetSql);
  // A statement made from the translation (its count, a row by key) may take fewer.
  const size_t count = std::min(t.parameters.size(), static_cast<size_t>(sqlite3_bind_parameter_count(stmt)));
  for (size_t i = 0; i < count; ++i)
    bindValue(stmt, static_cast<int>(i + 1), parameterValue(values[i], t.parameters[i].type));
}

void stepFailed(sqlite3* db, sqlite3_stmt* stmt, int rc, const QString& jetSql) {
  sqlite3_reset(stmt);
  raiseSqliteError(db, rc, jetSql.isEmpty() ? QString::fromUtf8(sqlite3_sql(stmt)) : jetSql);
}

}  // namespace Jet::detail

namespace Jet {

bool Statement::step() {
  const int rc = sqlite3_step(stmt_.get());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  detail::stepFailed(db_, stmt_.get(), rc, jetSql_);
}

void Statement::reset() { detail::resetStatement(stmt_.get()); }

}  // namespace Jet
