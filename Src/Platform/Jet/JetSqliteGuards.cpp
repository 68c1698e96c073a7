// The guards around the SQLite statements of the recordsets.
#include "JetSqliteGuards.h"

#include "JetDateTime.h"

namespace Jet::detail {

void bindStatementParameters(sqlite3_stmt* stmt, const Translation& t, const std::vector<QVariant>& values) {
  const int count = sqlite3_bind_parameter_count(stmt);
  for (size_t i = 0; i < t.parameters.size() && static_cast<int>(i) < count; ++i) {
    QVariant v = i < values.size() ? values[i] : QVariant();
    // A declared date parameter given as text is stored in the date form.
    if (t.parameters[i].type == dbDate && v.typeId() == QMetaType::QString) {
      if (auto dt = DateText::parse(v.toString())) v = *dt;
    }
    bindValue(stmt, static_cast<int>(i + 1), v);
  }
}

}  // namespace Jet::detail
