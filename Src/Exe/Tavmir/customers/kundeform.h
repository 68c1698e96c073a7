#pragma once
// The customer editor: creates, edits and deletes the rows of Kunder. Other
// windows open it through the record-form protocol on a customer key, on a
// set they hold, or in add mode. Around the bound fields it keeps the rules of
// a valid customer row, the customer-number lock, the check for similarly
// named customers, the hand-over of the salesperson and of the mail stop to
// the customer's contact persons (in the same transaction as the customer's
// save), the delete guard, a quick search by name and the contacts page.
#include "RecordForm.h"

#include <QString>
#include <QWidget>
#include <memory>

class QTimer;
namespace Jet {
class Database;
}
class OwnFieldDropDown;
class nvtBasicCombo;
class nvtTextBox;

namespace Ui {
class kundeform;
}

namespace Controls {
class DataControl;
}

class kundeform : public QWidget, public StdRecordForm {
  Q_OBJECT
 public:
  explicit kundeform(QWidget* parent = nullptr);
  ~kundeform() override;

  // ---- the record-form protocol ----
  unsigned Members() const override { return StdRecordForm::Members() | mSetButtonsState; }
  void DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet) override;
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap = 0) override;
  void SetButtonsState(bool State) override;

  // ---- the window's operations (its buttons) ----
  void SaveCustomer();
  void NewCustomer();
  void DeleteCustomer();
  void CustomerQuickSearch();
  // True when the row may be stored; otherwise the message was shown and the field has the focus.
  bool ValidateCustomer();
  // Asks whether the changed mail stop goes to all contacts of the customer, and hands it on at once.
  void Mailstop_Changed();
  // The check for similarly named customers after the name was changed; True when the
  // user chose to inspect them (the list of namesakes is then dropped down).
  bool CustomerDuplicateCheck(const QString& name);
  // True when the customer may be deleted; otherwise the reason was shown.
  bool CheckCustomerDeletable();
  // The delete guard: the text key of the first kind of row that still refers to the
  // customer ("" when none; a count that cannot be read counts as a hit). Without
  // countContacts its contact persons do not count.
  static QString CustomerInUseKey(const Vb::Variant& id, bool countContacts);
  // What goes with a deleted customer: its salesperson, customer and offer links.
  static void DeleteCustomerLinks(Jet::Database& db, const Vb::Variant& id);
  // The refresh timer's work: buttons, number lock, link count, contacts grid.
  void RepositionRefresh();

  // Own-field value drop-down (when switched on): focus on own field index (0 to 19)
  // names it as the next box to cover, and the substitution timer covers it.
  void OwnFieldFocused(int index);
  // The substitution timer's work: covers the named box, or uncovers when none is named.
  void SubstitutionTimer();
  nvtBasicCombo* SubstitutionCombo() const;

  // The word the duplicate check looks for ("Hansen" of "Hansen og Søn A/S"); empty: no check.
  static QString DuplicateCheckWord(const QString& name);
  // The condition of the number's uniqueness test: equal without regard to case, another row.
  static QString NumberTakenSql(const QString& number, const Vb::Variant& recordId);

  Controls::DataControl* dat() const;

 protected:
  QWidget* formWidget() override { return this; }
  Controls::DataControl* dataControl() const override { return dat(); }
  QString rowQuery() const override;
  QString keyField() const override { return QStringLiteral("Firma_Nummer"); }
  QString tableName() const override { return QStringLiteral("Kunder"); }
  void afterDisplaySet() override;
  void selectPage(int page) override;

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Cascade { Stop, CustomerOnly, AlsoContacts };

  void load();
  void wire();
  void reposition();
  void setCaption();
  bool updateCustomerButtons();
  // What the OK and the ask-to-save path both do: blanks to "0" before the checks, stamps after them.
  void blanksToZero();
  void stampRow();
  // The answer to the mail-stop question as the code of modMailStop::prg_mailstop (0: nothing).
  int askMailStop();
  Cascade askCascadeSalesperson();
  QString cascadeSql() const;
  long long contactCount() const;
  // True when the focus leaves the name field for OK or Cancel, which test the name themselves or need no test.
  bool leavingForOkOrCancel() const;
  void restoreSalesperson();
  void pageChanged(int page);
  void zipLookup();
  void sideButton(int index);
  void openReport();
  void openSearch();
  void openCard();
  void openNewContact();
  void openContactOfGrid();
  void userLinks();
  void duplicateChosen();
  void notesChanged();
  bool adding() const;

  std::unique_ptr<Ui::kundeform> ui;
  QTimer* tim_ = nullptr;
  bool loaded_ = false;
  // Cleared by loading and by a bind: the refresh timer's next run only completes the row count.
  bool firstTick_ = false;
  OwnFieldDropDown* substitution_ = nullptr;
  QTimer* timSubstitution_ = nullptr;
  nvtTextBox* nextOwnField_ = nullptr;  // the box the timer covers next; none: uncover
  bool rememberedMailStop_ = false;
  int lastPagesEnabled_ = -1;  // unknown
  QString contactsSort_ = QStringLiteral("kontakt_navn ASC");
  QString lastDuplicateText_;
  bool gridBusy_ = false;
};
