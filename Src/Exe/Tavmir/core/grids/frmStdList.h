#pragma once
// The standard list: the rows of any SELECT statement in a record grid, for
// the reports of kind "sql-view" and the lists other windows show. The program
// keeps one instance (FormRegistry "frmStdList"); a second Display replaces the
// list shown.
//
// Display(statement, title, merge):
//  - only a plain SELECT is run; any other statement shows a message and reads
//    nothing (the window is not shown);
//  - the statement runs on the main database, or on the user's merge database
//    when `merge` is True;
//  - its parameters are filled in the statement's order: [recordid] and
//    [prmMasterId] from the RecordID of the main window's active child (a filled
//    prmMasterId makes the list editable, new rows taking it as MasterId); every
//    other parameter is asked for on its own, and the caption then reads
//    "<title>, <name> = <value>". An answer left empty (or Cancel) stops: no
//    rows are read and the window stays hidden.
// The columns: "_..." fields, MasterID, MasterField, ValueField, DisplayField
// (with three or more columns) and the replication fields are hidden; Boolean
// fields and those whose name ends with "?" show as check boxes; captions come
// from the texts "#Columns.<field>"; a column "Customer" gets a jump button
// "F6" after it that opens the customer card. A click on a header sorts.
#include "StdListGrid.h"

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <memory>

class QTimer;
class frmDrp;
class nvtRecordGrid;

namespace Jet {
class QueryDef;
class Recordset;
}  // namespace Jet
namespace Controls {
class DataControl;
}
namespace Ui {
class frmStdList;
}

class frmStdList : public QWidget {
  Q_OBJECT
 public:
  explicit frmStdList(QWidget* parent = nullptr);
  ~frmStdList() override;

  Q_INVOKABLE void Display(const QString& sql, const QString& title, bool mergeReport);
  Q_INVOKABLE void Display(const QString& sql, const QString& title) { Display(sql, title, false); }
  // A drop-down list (frmDrp) for the column of a field, attached whenever the columns are made.
  Q_INVOKABLE void AddDrop(const QString& field, const QString& sql);
  Q_INVOKABLE void ClearDrops();

  nvtRecordGrid* grd() const;
  Controls::DataControl* dat() const;
  QTimer* tim() const { return tim_; }
  frmDrp* Drop(const QString& field) const;
  const QString& Title() const { return title_; }
  const QString& Sort() const { return sort_; }
  // The bottom panel's text.
  QString PanelCaption() const;

  // The steps the controls' events run.
  void Retrieve();
  void ColumnSetUp();
  void JumpClick();
  void HeadClick(int colIndex);
  void ExportClick();
  void OkClick();
  void GridFitClick();
  void TimerFired();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void reposition();
  void newRowMaster(bool& cancel);

  std::unique_ptr<Ui::frmStdList> ui;
  QTimer* tim_ = nullptr;
  QString title_;
  QString statement_;
  QString sort_;
  QString masterId_;
  std::shared_ptr<Jet::QueryDef> query_;
  std::shared_ptr<Jet::Recordset> base_;
  StdListDrops drops_;
  bool positionSaved_ = false;
};
