#pragma once
// What the list pages of the campaign windows share: a page's grid on its data
// control, its columns, its query read to the end, its sorting and the status
// text with its row count.
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QObject;
class nvtGridColumn;
class nvtRecordGrid;

namespace Controls {
class DataControl;
}

namespace CampPages {

// The grid on the page's data control, read-only but when editable (then a changed
// row is stored when the grid is left), its events going to the page's handlers and
// the standard ones.
void SetUpGrid(QObject* owner, nvtRecordGrid* grid, Controls::DataControl* data, bool editable,
               std::function<void()> initColumns, std::function<void(int colIndex)> headClick,
               std::function<void(int button, int x, int y)> mouseUp);
// Shows the columns named in `shown` (without regard to case), captioned by the text of
// the first key prefix that has the field ("<prefix><field>"), locked but for
// `editableField`; `format` sets a shown column's number format.
void SetUpColumns(nvtRecordGrid* grid, const QStringList& shown, const QStringList& captionPrefixes,
                  const QString& editableField,
                  const std::function<void(nvtGridColumn* column, const QString& field)>& format);
// The page's query in its sort, read to the end so that its count is whole.
void Assign(Controls::DataControl* list, const QString& sql, const QString& sort);
// The sort of the clicked column (empty when the grid does not sort by it).
QString SortBy(nvtRecordGrid* grid, Controls::DataControl* list, int colIndex, const QString& sort);
// " " while the page waits for its reload, else "<rows> Record(s)".
void ShowCount(QLabel* status, Controls::DataControl* list, bool waiting);
// Offers the rows of the list chosen in its grid (all of them when none is chosen) to a
// campaign as participants, from their customer and contact fields.
void AddChosen(nvtRecordGrid* grid, Controls::DataControl* list, const QString& customerField,
               const QString& contactField, const QString& caption);

}  // namespace CampPages
