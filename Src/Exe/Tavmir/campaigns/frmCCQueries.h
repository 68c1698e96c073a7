#pragma once
// The saved customer and contact searches of one user (the logged-on user at
// first; switched off: every user's). A click on a row opens the search on the
// list's set, New a new search of the filter's user, the right button and Print
// export the grid. The grid is re-read and fitted from a 300 ms timer.
#include "RecordForm.h"

#include <QWidget>
#include <memory>

class QTimer;
class UserFilteredList;
class nvtRecordGrid;
class nvtUserFilter;

namespace Ui {
class frmCCQueries;
}
namespace Controls {
class DataControl;
}

class frmCCQueries : public QWidget, public RecordForm {
  Q_OBJECT
 public:
  explicit frmCCQueries(QWidget* parent = nullptr);
  ~frmCCQueries() override;

  unsigned Members() const override { return mDisplaySet | mDisplayList | mDataUpdated; }

  Q_INVOKABLE void Display();
  // The owner's searches (every user's when blank).
  void DisplayList(int SS, const Vb::Variant& OwnerKey, const Vb::Variant& RecordID) override;
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap = 0) override;
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;
  // The list's query for a user (blank: all).
  static QString ListSql(const Vb::Variant& user, const QString& sort = {});

  nvtRecordGrid* grd() const;
  Controls::DataControl* dat() const;
  nvtUserFilter* UserFilter() const;
  QTimer* tim() const;
  Vb::Variant FilterUser() const;

  void TimerFired();
  void FilterChanged();
  void HeadClick(int colIndex);
  void GridMouseUp(int button, int x, int y);
  void NewClick();
  void PrintClick();
  void CancelClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void columnSetUp();

  std::unique_ptr<Ui::frmCCQueries> ui;
  std::unique_ptr<UserFilteredList> list_;
};
