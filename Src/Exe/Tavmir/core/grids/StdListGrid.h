#pragma once
// What the standard list and the editable system-data list share: the drop-down
// lists attached to fields of the grid, the set-up of the grid's columns and the
// jump from a "Customer" column to the customer card.
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class frmDrp;
class nvtGridColumn;
class nvtRecordGrid;

namespace Controls {
class DataControl;
}
namespace Jet {
class Recordset;
}

// The drop-down lists of a list's grid, by field (without regard to case).
class StdListDrops {
 public:
  StdListDrops() = default;
  StdListDrops(const StdListDrops&) = delete;
  StdListDrops& operator=(const StdListDrops&) = delete;
  // The lists still kept are unloaded with their window.
  ~StdListDrops() { Clear(); }
  frmDrp* Drop(const QString& field) const;
  // A drop-down list of the SQL's rows for the field's column; one the field had is unloaded.
  void Add(QWidget* owner, nvtRecordGrid* grid, const QString& field, const QString& sql);
  void Clear();
  // Attaches each list to its column (when the columns are made).
  void AttachTo(nvtRecordGrid* grid) const;

 private:
  QMap<QString, QPointer<frmDrp>> drops_;  // by field, lower case
};

namespace StdListGrid {

// Hides the key, master and replication columns (and those whose field starts
// with "_"), shows yes/no fields and fields ending in "?" as check boxes, gives
// each column its caption from "#Columns.<field>", attaches the drop-down lists
// and adds a jump button to a "Customer" column. `eachField` (when given) sees
// every column of a field that stays shown.
void SetUpColumns(nvtRecordGrid* grid, const StdListDrops& drops,
                  const std::function<void(nvtGridColumn*, const QString&)>& eachField = {});
// Binds the data control to the list's rows: the base set, or (with a sort order) a set of its rows in that order.
void BindRows(Controls::DataControl* data, const std::shared_ptr<Jet::Recordset>& base, const QString& sort);
// The jump button of the current row: the customer of a "Customer" column on the customer card.
void JumpClick(nvtRecordGrid* grid);

}  // namespace StdListGrid
