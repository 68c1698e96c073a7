#pragma once
// The saved customer and contact searches of one user (the logged-on user at
// first; switched off: every user's). A click on a row opens the search on the
// list's set, New a new search of the filter's user, the right button and Print
// export the grid. The grid is re-read and fitted from a 300 ms timer.
#include "UserFilteredWindow.h"

#include <QWidget>
#include <memory>

namespace Ui {
class frmCCQueries;
}

class frmCCQueries : public UserFilteredWindow {
  Q_OBJECT
 public:
  explicit frmCCQueries(QWidget* parent = nullptr);
  ~frmCCQueries() override;

  unsigned Members() const override { return mDisplaySet | mDisplayList | mDataUpdated; }

  Q_INVOKABLE void Display();
  // The owner's searches (every user's when blank).
  void DisplayList(int SS, const Vb::Variant& OwnerKey, const Vb::Variant& RecordID) override;
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap = 0) override;
  // The list's query for a user (blank: all).
  static QString ListSql(const Vb::Variant& user, const QString& sort = {});

  void FilterChanged();
  void GridMouseUp(int button, int x, int y);
  void NewClick();

 private:
  void columnSetUp();

  std::unique_ptr<Ui::frmCCQueries> ui;
};
