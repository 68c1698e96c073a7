#pragma once
// The contact-person editor: creates, edits and deletes the contact persons of
// customers (table Kontakt) on a clone of a caller's set.
//
// Its own rules: a contact belongs to one customer and has a name and (unless
// the installation allows none) a responsible salesperson, kept as the user's
// number and name; the full name and the first and last names follow each other
// while the user types; a zip code typed in part is completed. A contact moved
// to another customer gets a dated "Fhv. <old customer>" line above its notes
// and leaves its campaigns: the save, the note and the deactivation are one
// transaction, and the windows of both customers are refreshed only after it
// succeeded. A contact with activities, projects, campaign participations,
// documents, offers or cases is not deleted; its extra salesperson links go
// with it in the same transaction.
#include "RecordForm.h"

#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui {
class kontaktk;
}

class nvtBasicCombo;
class OwnFieldDropDown;
class nvtTextBox;

class kontaktk : public QWidget, public StdRecordForm {
  Q_OBJECT
 public:
  explicit kontaktk(QWidget* parent = nullptr);
  ~kontaktk() override;

  unsigned Members() const override { return StdRecordForm::Members() | mSetButtonsState; }

  // A new contact of Customer: on the given set, else the window's own, else an empty one.
  Q_INVOKABLE void DisplayNew(const QVariant& Customer, const std::shared_ptr<Jet::Recordset>& CurrentSet);
  void DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet) override;
  void DisplayAddNew(const Vb::Variant& ownerKey) override;
  void DisplayRecord(const Vb::Variant& RecordID) override;
  void DataRecalc() override;
  void SetButtonsState(bool State) override;

  // The buttons.
  bool SaveContact();
  void NewContact();
  void DeleteContact();
  void ContactQuickSearch();
  void Cancel();

  // The text key of the first failed check, "" when the contact may be stored.
  QString ValidationKey() const;
  // Shows the failed check's message and focuses its field; False then.
  bool ValidateContact();
  // True when the contact may be deleted; else tells why (and offers the move form to an administrator).
  bool CheckContactDeletable();
  // The key of the first table that still refers to the contact, "" when none.
  static QString ContactInUseKey(const Vb::Variant& contact);

  // The full name from the first and last names (the box being typed in is index).
  void BuildFullName(int index);
  // The first and last names from the full name.
  void SplitFullName();
  // Completes the zip code and fills the city.
  void ZipLookup();
  // Own fields 11 to 20 (index 10 to 19), when value drop-downs are switched on:
  // a drop-down of the values other contacts hold covers the box while it has the focus.
  void CoverOwnField(int index);
  void UncoverOwnField();
  nvtBasicCombo* SubstitutionCombo() const;

 protected:
  QWidget* formWidget() override { return this; }
  Controls::DataControl* dataControl() const override;
  QString rowQuery() const override;
  QString keyField() const override { return QStringLiteral("Kontakt_nummer"); }
  QString tableName() const override { return QStringLiteral("Kontakt"); }
  void afterDisplaySet() override;
  void selectPage(int page) override;

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  void repositioned();
  void updateContactButtons();
  // Locks the salesperson when he lies outside the user's level range.
  void lockSalesperson();
  void salespersonChanged(bool byUser);
  void customerChanged(bool byUser);
  void askMailStop();
  void notesChanged();
  // Announces the contact person stored or deleted, as one of the customer's.
  void announce(const Vb::Variant& contact, const QVariant& customer);
  bool editing() const;
  bool adding() const;

  std::unique_ptr<Ui::kontaktk> ui;
  bool loaded_ = false;
  bool rememberedMailStop_ = false;
  QVariant loadedCustomer_;  // the customer of the row shown before, or the preset
  bool customerMovedByUser_ = false;
  bool splitting_ = false;
  bool salespersonByName_ = false;
  OwnFieldDropDown* substitution_ = nullptr;
};
