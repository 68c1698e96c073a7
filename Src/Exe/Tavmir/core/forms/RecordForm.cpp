/*
 * Gives the record-form protocol do-nothing defaults and gives StdRecordForm its standard
 * behaviour over one data control. Display looks for the key row in a filtered and sorted set, or
 * in a clone of the bound set, and falls back to a query on the key alone; it then hands the set
 * to DisplaySet. DisplaySet binds a fresh clone placed on the caller's row, and DisplayNew and
 * DisplayAddNew bind a set and start an add through displayNewSet. Most members catch
 * std::exception and report it under "<form>.<member>". RecordID turns any error into Null.
 */
#include "RecordForm.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modUtil.h"
#include "nvtEList.h"

#include <QWidget>

// ---- the protocol's defaults: a member a form does not offer does nothing ----

void RecordForm::Display(const Vb::Variant&, const QString&, const QString&) {}
void RecordForm::DisplaySet(const std::shared_ptr<Jet::Recordset>&, int) {}
void RecordForm::DisplayNew(const std::shared_ptr<Jet::Recordset>&) {}
void RecordForm::DisplayAddNew(const Vb::Variant&) {}
// Even the base forwards to Display, so a form that overrides only Display also gets
// DisplayRecord.
void RecordForm::DisplayRecord(const Vb::Variant& RecordID) { Display(RecordID, QString(), QString()); }
void RecordForm::DisplayList(int, const Vb::Variant&, const Vb::Variant&) {}
void RecordForm::DataUpdated(const Vb::Variant&) {}
void RecordForm::DataRecalc() {}
Vb::Variant RecordForm::RecordID() const { return Vb::Variant::null(); }
bool RecordForm::Dirty(int) const { return false; }
void RecordForm::SetDirty(int, bool) {}
void RecordForm::SetLanguageID(int) {}
void RecordForm::SetButtonsState(bool) {}

// ---- the standard behaviour ----

namespace {}  // namespace

QString StdRecordForm::formName() const {
  // formWidget is a non-const virtual, so the const member casts to call it. With no widget the
  // work and error names start with an empty form name.
  auto* self = const_cast<StdRecordForm*>(this);
  QWidget* w = self->formWidget();
  return w ? w->objectName() : QString();
}

void StdRecordForm::Display(const Vb::Variant& id, const QString& sqlFilter, const QString& sqlOrderBy) {
  const QString where = formName() + QStringLiteral(".Display");
  NvtLib::WorkScope work(where);
  try {
    QWidget* form = formWidget();
    modFormUtil::LoadFormSafe(form);
    Controls::DataControl* data = dataControl();
    // Built once and used twice: for FindFirst in a searched set, and as the WHERE of the fallback
    // query.
    const QString condition = keyField() + QStringLiteral(" = ") + modDBUtil::SqlValue(id);
    std::shared_ptr<Jet::Recordset> set;
    // With a filter, the row is looked for among the filtered rows sorted by sqlOrderBy, so the
    // form can move through that selection. A blank order passes an empty string.
    if (!modUtil::IsBlank(sqlFilter)) {
      set = MainDatabase()->OpenRecordset(rowQuery() + QStringLiteral(" WHERE ") + sqlFilter, Jet::dbOpenDynaset,
                                          Jet::dbSeeChanges);
      set = modStdDataCtl::SortRecordset(set, modUtil::IsBlank(sqlOrderBy) ? QString() : sqlOrderBy);
    } else if (data && data->Recordset()) {
      // A clone is searched, so the row the form shows is left only through DisplaySet.
      set = data->Recordset()->Clone();
    }
    // Without a filter and without a bound set, set stays null and only the fallback query below
    // is tried.
    if (set) set->FindFirst(condition);
    // The fallback holds only the key row. When no row has that key it is empty, and DisplaySet
    // still binds it.
    if (!set || set->NoMatch())
      set = MainDatabase()->OpenRecordset(rowQuery() + QStringLiteral(" WHERE ") + condition, Jet::dbOpenDynaset,
                                          Jet::dbSeeChanges);
    // The searched set sits on the match; DisplaySet clones it again and copies that position.
    DisplaySet(set, 0);
    modFormUtil::GotoForm(form);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where, e);
  }
}

void StdRecordForm::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap) {
  const QString where = formName() + QStringLiteral(".DisplaySet");
  NvtLib::WorkScope work(where);
  try {
    QWidget* form = formWidget();
    modFormUtil::LoadFormSafe(form);
    std::shared_ptr<Jet::Recordset> clone;
    if (CurrentSet) {
      clone = CurrentSet->Clone();
      // The bookmark is copied only when the caller's set stands on a row. At BOF or EOF the clone
      // keeps its own starting position.
      if (clone && !CurrentSet->BOF() && !CurrentSet->EOF()) clone->SetBookmark(CurrentSet->Bookmark());
    }
    // Also reached with a null clone. afterDisplaySet runs only when a clone exists, but
    // selectPage runs in both cases.
    modDBUtil::BindDataControl(dataControl(), clone);
    modFormUtil::GotoForm(form);
    if (clone) afterDisplaySet();
    selectPage(GotoFlap);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where, e);
  }
}

void StdRecordForm::displayNewSet(std::shared_ptr<Jet::Recordset> set, const Vb::Variant& ownerKey) {
  const QString where = formName() + QStringLiteral(".DisplayNew");
  try {
    // Sets are tried in order: the one given, then the data control's current set, then an empty
    // set of the table. "WHERE (1=2)" matches no row but still carries the table's fields, so the
    // add has a recordset to work in.
    if (!set && dataControl()) set = dataControl()->Recordset();
    if (!set)
      set =
          MainDatabase()->OpenRecordset(QStringLiteral("SELECT * FROM ") + tableName() + QStringLiteral(" WHERE (1=2)"),
                                        Jet::dbOpenDynaset, Jet::dbSeeChanges);
    DisplaySet(set, 0);
    // Owner fields are preset only when Std_Data_AddNew reports success. From DisplayNew the owner
    // key is Null.
    if (modStdDataCtl::Std_Data_AddNew(dataControl())) presetOwnerFields(ownerKey);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where, e);
  }
}

void StdRecordForm::DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet) {
  displayNewSet(CurrentSet, Vb::Variant::null());
}

void StdRecordForm::DisplayAddNew(const Vb::Variant& ownerKey) { displayNewSet(nullptr, ownerKey); }

void StdRecordForm::DataUpdated(const Vb::Variant& RecordID) {
  try {
    // Keys are compared as text, so a saved key 42 matches a current key "42". A blank key
    // refreshes whatever row is shown.
    if (!modUtil::IsBlank(RecordID) && RecordID.toString() != this->RecordID().toString()) return;
    Controls::DataControl* data = dataControl();
    if (!data || !data->Recordset() || data->Recordset()->BOF() || data->Recordset()->EOF()) return;
    // Moving by zero keeps the current row; nothing happens when the form stands on no row.
    data->Move(0);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(formName() + QStringLiteral(".DataUpdated"), e);
  }
}

void StdRecordForm::DataRecalc() {
  try {
    QWidget* form = formWidget();
    if (!form) return;
    // Each combo and list gets its own SQL assigned back, which makes it reload its list from the
    // database.
    for (nvtBasicCombo* combo : form->findChildren<nvtBasicCombo*>()) {
      combo->setListsql(combo->listsql());
      combo->setLookupsql(combo->lookupsql());
    }
    for (nvtEList* list : form->findChildren<nvtEList*>()) {
      list->setListsql(list->listsql());
      list->setLookupsql(list->lookupsql());
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(formName() + QStringLiteral(".DataRecalc"), e);
  }
  // Runs outside the try, so the row is refreshed even when reloading a list failed.
  DataUpdated(Vb::Variant::null());
}

Vb::Variant StdRecordForm::RecordID() const {
  try {
    Controls::DataControl* data = dataControl();
    if (!data || !data->Recordset()) return Vb::Variant::null();
    auto rs = data->Recordset();
    // During an add the new row has no key yet, so Null is returned, as it is off any row. Any
    // error also gives Null, without a report.
    if (rs->EditMode() == Jet::dbEditAdd || rs->BOF() || rs->EOF()) return Vb::Variant::null();
    return Vb::Variant(rs->Fields(keyField()).Value());
  } catch (...) {
    return Vb::Variant::null();
  }
}
