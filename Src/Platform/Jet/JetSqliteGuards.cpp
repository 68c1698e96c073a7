// The guards around the SQLite statements of the recordsets.
#include "JetSqliteGuards.h"

#include "JetDateTime.h"
#include "JetValueConversion.h"

namespace Jet::detail {

void bindStatementParameters(sqlite3_stmt* stmt, const Translation& t, const std::vector<QVariant>& values) {
  const int count = sqlite3_bind_parameter_count(stmt);
  for (size_t i = 0; i < t.parameters.size() && static_cast<int>(i) < count; ++i) {
    const QVariant v = i < values.size() ? values[i] : QVariant();
    bindValue(stmt, static_cast<int>(i + 1), parameterValue(v, t.parameters[i].type));
  }
}

}  // namespace Jet::detail
