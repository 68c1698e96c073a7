#pragma once
// The salesperson links of one customer (table Kundelink) or one contact person
// (table Kontaktlink): further users linked to it, each with a link type.
//
// A pop-up tool window placed under the owner form's salesperson box. The grid
// edits the links in place: the user picks the salesperson and the link type,
// the owner's key is written into every row the grid stores. The salesperson
// drop-down first offers the logged-on user and the users already linked (the
// short list); opened without typing it offers every user, after typing the
// users whose id or name begins with the text. Moving to another row brings
// the short list back.
//
// The window saves and closes when it loses the activation or OK is pressed;
// the owner's link-count box then shows the number of links, or "..." when
// there are none. Opened read-only (from the customer card) nothing can be
// added, changed or deleted. A link without a salesperson is not stored: the
// user is told and the row stays to be completed or dropped (Escape).
//
// A blank or 0 owner key opens nothing: the window refuses to show until one of
// the Display members has opened it on an owner.
#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <memory>

namespace Ui {
class KundeLnk;
}
namespace Controls {
class DataControl;
}
class QAbstractButton;
class frmDrp;
class nvtRecordGrid;

class KundeLnk : public QDialog {
  Q_OBJECT
 public:
  explicit KundeLnk(QWidget* parent = nullptr);
  ~KundeLnk() override;

  // The links of a customer (Kundelink) or a contact person (Kontaktlink). hwnd is
  // the owner's salesperson box, under which the window is placed; AllowAddDel
  // lets the grid add, change and delete rows; chkUser (a button, or nothing) is
  // the owner's link-count box.
  Q_INVOKABLE void DisplayModal(const QVariant& Company, QObject* hwnd, bool AllowAddDel, QObject* chkUser);
  Q_INVOKABLE void DisplayContact(const QVariant& Contact, QObject* hwnd, bool AllowAddDel, QObject* chkUser);

  // Stores the pending row, updates the owner's count, hides and unloads the
  // window. A row that cannot be stored keeps the window open on it.
  void OK();
  // The salesperson drop-down's look-up: the users found for the typed text, or every user.
  void LookUpSalesperson();

  int OwnerNo() const { return owner_; }
  const QString& KeyColumn() const { return keyColumn_; }
  bool HoldsShortList() const { return shortList_; }
  nvtRecordGrid* Grid() const;
  Controls::DataControl* Data() const;
  frmDrp* UserDrop() const { return userDrop_; }
  frmDrp* TypeDrop() const { return typeDrop_; }

  void setVisible(bool visible) override;
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void open(const QVariant& key, QObject* anchor, bool allowAddDel, QObject* countBox, bool contact);
  QString shortListSql() const;
  void bindShortList();
  void setUpColumns();
  void beforeUpdate(bool& cancel);
  void rowColChange();
  void countUpdate();
  // Deletes the selected rows (the current one when none is) in one transaction, after asking.
  void deleteRows();

  std::unique_ptr<Ui::KundeLnk> ui;
  frmDrp* userDrop_ = nullptr;
  frmDrp* typeDrop_ = nullptr;
  int owner_ = 0;
  bool contact_ = false;
  QString keyColumn_;
  bool shortList_ = true;
  bool opened_ = false;
  bool closing_ = false;
  bool deleteAsked_ = false;
  QPointer<QAbstractButton> countBox_;
};
