#pragma once
// The engine side of a list's benchmark: the list's statement opened as a
// dynaset (as a window's data control opens it), counted through a clone moved
// to the last row, and the first screen of rows read, for as long as the
// benchmark runs (the count as "rows").
#include "JetDatabase.h"
#include "JetRecordset.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <functional>

namespace EngineScreen {

inline constexpr int kScreenRows = 30;

inline void countAndScreen(benchmark::State& state, Jet::Database& db, const QString& sql, int options,
                           const std::function<void(Jet::Recordset&)>& readRow) {
  long long count = 0;
  for (auto _ : state) {
    auto rs = db.OpenRecordset(sql, Jet::dbOpenDynaset, options);
    if (!rs->EOF()) rs->Clone()->MoveLast();
    count = rs->RecordCount();
    for (int r = 0; r < kScreenRows && !rs->EOF(); ++r, rs->MoveNext()) readRow(*rs);
  }
  state.counters["rows"] = static_cast<double>(count);
}

}  // namespace EngineScreen
