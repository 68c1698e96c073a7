#pragma once
// Moving a customer or a contact person: everything that refers to the source
// (left) is moved onto the target (right), and the source keeps its row, so
// that a duplicate can be deleted afterwards. A customer is moved when two
// customers and no contact persons are chosen; a contact person is moved onto
// another contact person of the same customer (the target customer follows the
// source's and stays locked while a source contact person is chosen).
//
// Only administrators open the window (the registration asks) and move (each
// move asks again). The move asks first, then runs its steps in one
// transaction, showing each step; a refused statement undoes it all.
// "Join customer numbers" is remembered per user.
#include "CustomerMove.h"
#include "RecordForm.h"

#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui {
class frmFlytAlt;
}

class nvtContactCombo;
class nvtCustomerCombo;
class QPushButton;

class frmFlytAlt : public QWidget, public RecordForm {
  Q_OBJECT
  Q_PROPERTY(QString Fn READ Fn)
 public:
  explicit frmFlytAlt(QWidget* parent = nullptr);
  ~frmFlytAlt() override;

  unsigned Members() const override { return mDisplay; }
  // The source customer (a customer editor's delete guard).
  void Display(const Vb::Variant& id, const QString& sqlFilter = {}, const QString& sqlOrderBy = {}) override;
  // Shows the window with the source customer and contact person preset (either may be Null);
  // with both, the target customer is the same customer.
  Q_INVOKABLE void Display(const QVariant& Customer, const QVariant& Contact);

  // The main database's file (with its folder); the window shows its name alone.
  QString Fn() const;

  nvtCustomerCombo* customerCombo(int index) const;
  nvtContactCombo* contactCombo(int index) const;

  // The buttons.
  void MoveCustomer();
  void MoveContact();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void customerChanged(int index);
  void contactChanged(int index);
  void updateButtons();
  // Shows the step's progress text ("" clears it) and lets the window repaint.
  void showProgress(const QString& step);
  // The question, then the steps; True when the move was done.
  bool readyToMove(const QVariant& source, const QVariant& target);
  bool runMove(const QString& from, const QString& to, const std::vector<CustomerMove::Step>& steps,
               QPushButton* button, const std::function<bool()>& beforeChange = {});

  std::unique_ptr<Ui::frmFlytAlt> ui;
};
