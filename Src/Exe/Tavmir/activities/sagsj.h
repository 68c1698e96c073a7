#pragma once
// The case journal: the open cases of one responsible user (mode 0), the result
// of a case search (mode 1) or every case (any other mode), read again by a
// 300 ms single-shot timer. Picking another responsible user after a search
// turns the journal into that user's open cases. A click on the customer column
// opens the customer card, on any other column the case card on that case; the
// right button exports the rows; a header click sorts by its column. Only an
// administrator may change the responsible user.
#include "RecordForm.h"

#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui {
class sagsj;
}
namespace Controls {
class DataControl;
}
class QTimer;
class nvtRecordGrid;

class sagsj : public QWidget, public RecordForm {
  Q_OBJECT
 public:
  explicit sagsj(QWidget* parent = nullptr);
  ~sagsj() override;

  unsigned Members() const override { return mDataUpdated; }
  // Shows the journal in that mode; a missing user is the logged-on user, 0 every user.
  Q_INVOKABLE void Display(int Mode, const QString& Clause, const QString& EnddateClause, const QVariant& User);
  // Reads the cases again in the current mode.
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;

  // The timer's work: the statement of the mode, opened on the grid.
  void Retrieve();
  void SetCaption();
  // The statement Retrieve last opened.
  QString Statement() const { return statement_; }
  int Mode() const { return mode_; }

  // A header click; a click (not the right button) on a column of the current row.
  void HeadClick(int col);
  void CellClick(int col);
  void SearchClick();
  void NewClick();
  void CancelClick();

  QTimer* tim() const { return tim_; }
  nvtRecordGrid* Grid() const;
  Controls::DataControl* Data() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void gridSetUp();
  void gridMouseUp(int button, int x, int y);
  QString condition();

  std::unique_ptr<Ui::sagsj> ui;
  QTimer* tim_ = nullptr;
  int mode_ = 0;
  QString clause_, enddate_, sort_, statement_;
  int user_ = 0;
  bool busy_ = false;
  bool loaded_ = false;
};
