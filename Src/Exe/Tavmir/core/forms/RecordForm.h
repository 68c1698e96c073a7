#pragma once
// The record-form protocol: the public members by which one form opens, feeds
// and refreshes another. Every member is optional; a form says which it offers
// (Members) and overrides those. Other forms are found by name through the
// form registry (FormRegistry.h) and reached through this interface.
//
// The translation layer hands the language to a form by the Qt property
// "LanguageID"; a form that offers it declares
//     Q_PROPERTY(int LanguageID WRITE SetLanguageID)
//
// StdRecordForm gives a form with one data control the standard behaviour of
// Display, DisplaySet, DisplayNew, DisplayAddNew, DataUpdated, DataRecalc and
// RecordID; the form names its data control, its row query, its key field and
// its table, and overrides the hooks it needs.
#include "Variant.h"

#include <QString>
#include <memory>

class QWidget;

namespace Controls {
class DataControl;
}

namespace Jet {
class Recordset;
}

class RecordForm {
 public:
  enum Member : unsigned {
    mDisplay = 1u << 0,
    mDisplaySet = 1u << 1,
    mDisplayNew = 1u << 2,
    mDisplayAddNew = 1u << 3,
    mDisplayRecord = 1u << 4,
    mDisplayList = 1u << 5,
    mDataUpdated = 1u << 6,
    mDataRecalc = 1u << 7,
    mRecordID = 1u << 8,
    mDirty = 1u << 9,
    mLanguageID = 1u << 10,
    mSetButtonsState = 1u << 11,
  };

  virtual ~RecordForm() = default;

  // The members this form offers (a set of Member flags).
  virtual unsigned Members() const = 0;
  bool Offers(Member member) const { return (Members() & member) != 0; }

  // Finds or loads the row with key id, then DisplaySet. List forms take their own arguments.
  virtual void Display(const Vb::Variant& id, const QString& sqlFilter = {}, const QString& sqlOrderBy = {});
  // Shows a clone of the caller's set on the caller's current row; GotoFlap selects a page.
  virtual void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap = 0);
  // Opens in add mode with the owner fields preset (from a set, or an owner key).
  virtual void DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet);
  virtual void DisplayAddNew(const Vb::Variant& ownerKey);
  // Display(RecordID, "", "").
  virtual void DisplayRecord(const Vb::Variant& RecordID);
  // List forms: filter on the owner key and restart their refresh timer.
  virtual void DisplayList(int SS, const Vb::Variant& ownerKey, const Vb::Variant& RecordID);
  // Re-reads after another form saved: when RecordID is blank or this form's RecordID.
  virtual void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null());
  // Reloads the lists of the form's combos, then DataUpdated(Null).
  virtual void DataRecalc();
  // The key of the current row, or Null.
  virtual Vb::Variant RecordID() const;
  // Per-page flag: the page must be re-read when shown.
  virtual bool Dirty(int Index) const;
  virtual void SetDirty(int Index, bool value);
  // The form rebuilds its texts in that language.
  virtual void SetLanguageID(int LanguageID);
  // Enables or disables the action buttons and the data control.
  virtual void SetButtonsState(bool State);
};

// The standard behaviour of a record form over one data control.
class StdRecordForm : public RecordForm {
 public:
  unsigned Members() const override {
    return mDisplay | mDisplaySet | mDisplayNew | mDisplayAddNew | mDisplayRecord | mDataUpdated | mDataRecalc |
           mRecordID;
  }

  void Display(const Vb::Variant& id, const QString& sqlFilter = {}, const QString& sqlOrderBy = {}) override;
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap = 0) override;
  void DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet) override;
  void DisplayAddNew(const Vb::Variant& ownerKey) override;
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;
  void DataRecalc() override;
  Vb::Variant RecordID() const override;

 protected:
  // What the form is made of.
  virtual QWidget* formWidget() = 0;
  virtual Controls::DataControl* dataControl() const = 0;
  // The form's row query without WHERE ("SELECT * FROM [user]").
  virtual QString rowQuery() const = 0;
  virtual QString keyField() const = 0;
  virtual QString tableName() const = 0;
  // The name of the work entries ("<form>.Display").
  virtual QString formName() const;

  // Hooks. After a clone was bound: clear the quick search, focus the first field.
  virtual void afterDisplaySet() {}
  // Selects a page (GotoFlap) when the form has pages.
  virtual void selectPage(int) {}
  // Presets the owner fields of a new row; a blank owner means the current user.
  virtual void presetOwnerFields(const Vb::Variant&) {}

 private:
  void displayNewSet(std::shared_ptr<Jet::Recordset> set, const Vb::Variant& ownerKey);
};
