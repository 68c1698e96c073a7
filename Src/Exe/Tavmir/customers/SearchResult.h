#pragma once
// What the result windows of the customer and the contact search share: the
// grid's columns, the clone of the search's set they show, and closing the
// search window when a hit opens.
#include <QString>
#include <QStringList>
#include <memory>

class nvtRecordGrid;

namespace Controls {
class DataControl;
}

namespace Jet {
class Recordset;
}

namespace SearchResult {

// Read-only columns of the given fields, captioned by the grid's text key
// (the captions joined by "|"; defaultCaptions when the key has no text), in
// the widths the user left last time.
void SetUpColumns(nvtRecordGrid* grid, const QStringList& fields, const QString& defaultCaptions);
// Binds a clone of the set, moved to its last row (so that the count is
// complete) and then to the caller's current row; returns the row count.
long long BindClone(Controls::DataControl* data, const std::shared_ptr<Jet::Recordset>& CurrentSet);
// True when the set holds exactly one row whose key field is not Null.
bool IsSingleHit(const std::shared_ptr<Jet::Recordset>& rs, const QString& keyField);
// Hides and unloads the loaded search window of that name.
void CloseSearch(const QString& searchForm);

}  // namespace SearchResult
