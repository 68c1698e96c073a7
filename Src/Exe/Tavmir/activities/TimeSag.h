#pragma once
// The case card: one case of a customer with its master data, its time postings
// and its documents. A new case takes its number from the user's counter when it
// is started (a cancelled case uses its number up); a case is stored only with a
// number, a customer that has a customer number, who created it, who answers
// for it and its type. The customer can be chosen by its customer number. The
// postings and documents pages are read again by a 300 ms timer when the card
// moves to another case, the page changes, or another window changed the case.
#include "CaseRules.h"
#include "RecordForm.h"

#include <QVariant>
#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class TimeSag;
}
namespace Controls {
class DataControl;
}
class QTimer;
class frmDrp;
class nvtRecordGrid;

class TimeSag : public QWidget, public RecordForm {
  Q_OBJECT
  Q_PROPERTY(int LanguageID READ LanguageID WRITE SetLanguageID)

 public:
  enum Page : int { pgMaster = 0, pgPostings = 1, pgDocuments = 2 };

  explicit TimeSag(QWidget* parent = nullptr);
  ~TimeSag() override;

  unsigned Members() const override {
    return mDisplay | mDisplaySet | mDisplayAddNew | mDataUpdated | mRecordID | mLanguageID;
  }
  // The case of that record id; with a filter, the cases of the filter (in that
  // order) on that case. Nothing and no filter: an empty card.
  void Display(const Vb::Variant& nummer, const QString& filter, const QString& OrderBy) override;
  // The same, called by name.
  Q_INVOKABLE void Display(const QVariant& nummer, const QString& filter, const QString& OrderBy) {
    Display(Vb::Variant(nummer), filter, OrderBy);
  }
  // A new case for the customer (Null: none), among the cases of the filter.
  void DisplayAddNew(const Vb::Variant& Customer, const QString& filter, const QString& OrderBy);
  void DisplayAddNew(const Vb::Variant& ownerKey) override { DisplayAddNew(ownerKey, QString(), QString()); }
  Q_INVOKABLE void DisplayAddNew(const QVariant& Customer, const QString& filter, const QString& OrderBy) {
    DisplayAddNew(Vb::Variant(Customer), filter, OrderBy);
  }
  // The caller's set on its current row.
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap = 0) override;
  // Reads the shown case again (only while the card is open).
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;
  // The shown case's nummer; Null when none.
  Vb::Variant RecordID() const override;
  void SetLanguageID(int id) override;
  int LanguageID() const { return languageId_; }

  // "&Ny": a new row with the next case number of the user, today's dates, the
  // chosen customer kept and the user as its creator and responsible. False (and
  // no new row) when the number cannot be taken.
  bool NewCase();
  // The key of the first check the shown case fails ("" when it may be stored, or
  // when Save is False); the failing field gets the focus.
  QString ValidateCase(bool Save);
  // The customer of the typed customer number (Enter or OK in its box).
  void ApplyCustomerNumber();

  // The buttons.
  void OkClick();
  void CancelClick();
  void SearchClick();
  void ContactClick();
  void HelpClick();
  void StampClick();

  // The postings grid's rules: the key filter of "Tid", the check of a changed
  // cell, the employee's id in capitals with today as the date, and the check of a
  // row before it is stored (which also fills in the case and the customer).
  void PostingKeyPress(int col, int& KeyAscii);
  void PostingBeforeColUpdate(int col, QVariant& value, bool& cancel);
  void PostingAfterColUpdate(int col);
  void PostingBeforeUpdate(bool& cancel);

  void TimerFired();
  QTimer* tim() const { return tim_; }
  Ui::TimeSag* form() const { return ui.get(); }
  Controls::DataControl* data() const;
  // The postings grid's lists: 0 the jobs, 1 the employees.
  frmDrp* drp(int index) const { return drp_.at(index); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void load();
  void wire();
  void repositioned();
  void customerChanged(bool byUser);
  void updateButtons();
  void pageChanged();
  void restart();
  void markPages();
  void reloadPage(int page);
  void gridSetUp(int page);
  void gridMouseUp(int page, int button);
  void openDocument();
  void deleteDocuments();
  CaseRules::CaseValues caseValues() const;
  QString caseNumber() const;
  bool adding() const;
  bool editing() const;

  std::unique_ptr<Ui::TimeSag> ui;
  QTimer* tim_ = nullptr;
  std::array<bool, 3> dirty_{{true, true, true}};
  bool loaded_ = false;
  bool close_ = false;
  bool groupware_ = false;
  int languageId_ = 0;
  std::array<frmDrp*, 2> drp_{{nullptr, nullptr}};
};
