/*
 * Keeps a list grid's drop-down lists, one per lower-cased field, and sets up the grid's columns
 * each time they are built: helper and replication fields hidden, yes/no fields shown as check
 * boxes, translated captions, attached drops and a customer jump button. BindRows binds the data
 * control to the base set, or to a sorted set opened from it. JumpClick opens the customer card
 * from the row of the clicked jump button.
 */
#include "StdListGrid.h"

#include "CustomersFace.h"
#include "JetRecordset.h"
#include "ResumeNext.h"
#include "frmDrp.h"
#include "modDBUtil.h"
#include "modGrdUtil.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"

#include <QStringList>

namespace {

const QString kCustomer = QStringLiteral("Customer");

// The fields a replicable database adds to its tables; the list never shows them.
bool isReplicationField(const QString& name) {
  // Built once as a static; the match ignores case, so "S_GUID" is caught as well.
  static const QStringList names{QStringLiteral("s_GUID"), QStringLiteral("s_Lineage"), QStringLiteral("s_Generation"),
                                 QStringLiteral("s_ColLineage")};
  // Any field that starts with "Gen_", in any case, counts as a replication field too.
  return names.contains(name, Qt::CaseInsensitive) || name.startsWith(QStringLiteral("Gen_"), Qt::CaseInsensitive);
}

}  // namespace

frmDrp* StdListDrops::Drop(const QString& field) const { return drops_.value(field.toLower()).data(); }

void StdListDrops::Add(QWidget* owner, nvtRecordGrid* grid, const QString& field, const QString& sql) {
  auto* drop = new frmDrp(owner);
  drop->SetGrd(grid);
  drop->SetDatafield(field);
  drop->SetSql(sql);
  // A second list for the same field replaces the first: the old window is unloaded and deleted
  // later, so an event it is handling can still finish.
  if (frmDrp* old = drops_.value(field.toLower())) {
    old->Unload();
    old->deleteLater();
  }
  drops_.insert(field.toLower(), drop);
}

void StdListDrops::Clear() {
  // The map holds guarded pointers, so a list window destroyed elsewhere reads as null and is
  // skipped.
  for (const QPointer<frmDrp>& drop : drops_) {
    if (!drop) continue;
    drop->Unload();
    drop->deleteLater();
  }
  drops_.clear();
}

void StdListDrops::AttachTo(nvtRecordGrid* grid) const {
  // Each live list is attached through its own Datafield rather than the lower-cased map key, so
  // the column name keeps its case.
  for (auto it = drops_.cbegin(); it != drops_.cend(); ++it)
    if (it.value()) ResumeNext([&] { modGrdUtil::AttachDropToColumn(grid, it.value()->Datafield(), it.value()); });
}

namespace StdListGrid {

void SetUpColumns(nvtRecordGrid* grid, const StdListDrops& drops,
                  const std::function<void(nvtGridColumn*, const QString&)>& eachField) {
  const auto rs = grid->Recordset();
  for (int i = 0; i < grid->Cols(); ++i) {
    nvtGridColumn* col = grid->Columns(i);
    const QString field = col->DataField();
    // The checks run in order: a leading underscore hides a column before any other rule, and a
    // column with no field stays visible and gets no hook, style or caption.
    if (field.startsWith(u'_')) {
      col->SetVisible(false);
      continue;
    }
    if (field.isEmpty()) {
      col->SetVisible(true);
      continue;
    }
    if (isReplicationField(field) || field.compare(QStringLiteral("MasterID"), Qt::CaseInsensitive) == 0) {
      col->SetVisible(false);
      continue;
    }
    // The caller's hook sees only the fields that survived the hiding rules, and it runs before
    // the check-box style and caption are set.
    if (eachField) eachField(col, field);
    ResumeNext([&] {
      // The type is read only when the set has a field of that name; otherwise the column becomes
      // a check box only if its name ends in "?".
      const bool boolean = rs && rs->fieldIndex(field) >= 0 && rs->Fields(field).Type() == Jet::dbBoolean;
      if (field.endsWith(u'?') || boolean) {
        col->SetStyle(nvtGridColumn::StyleCheckBox);
        col->SetAlignment(nvtGridColumn::AlignCenter);
      }
    });
    // Only a column without a tag is captioned, so one set up on an earlier pass keeps its
    // caption; an empty translation also leaves the caption as it is.
    if (col->Tag().isEmpty()) {
      col->SetTag(QStringLiteral("#Columns.") + field);
      const QString caption = modTranslateUtil::GetText(col->Tag(), QString());
      if (!caption.isEmpty()) col->SetCaption(caption);
    }
  }
  // These named columns are hidden even when their fields passed the loop above.
  for (const QString& name : {QStringLiteral("MasterField"), QStringLiteral("ValueField")})
    if (nvtGridColumn* col = grid->Columns(name)) col->SetVisible(false);
  // DisplayField is hidden only when the grid has three or more columns; with fewer it stays
  // shown.
  if (grid->Cols() >= 3)
    if (nvtGridColumn* col = grid->Columns(QStringLiteral("DisplayField"))) col->SetVisible(false);
  drops.AttachTo(grid);
  // The jump column is added only once: on a later set-up, "Jump_Customer" already exists and no
  // second button is made.
  if (grid->Columns(kCustomer) && !grid->Columns(QStringLiteral("Jump_") + kCustomer))
    ResumeNext([&] { modGrdUtil::AddJumpColumn(grid, kCustomer, QStringLiteral("F6")); });
  // Painting is switched back on here, so a caller that froze the grid before the columns were
  // rebuilt sees it drawn again.
  grid->setUpdatesEnabled(true);
}

void BindRows(Controls::DataControl* data, const std::shared_ptr<Jet::Recordset>& base, const QString& sort) {
  ResumeNext([&] {
    // As with DAO, the sort applies only to a set opened from the base after SetSort, hence the
    // new dynaset; with an empty sort or a null base, the base is bound as it is.
    if (!sort.isEmpty() && base) {
      base->SetSort(sort);
      modDBUtil::BindDataControl(data, base->OpenRecordset(Jet::dbOpenDynaset, Jet::dbSeeChanges));
    } else {
      modDBUtil::BindDataControl(data, base);
    }
  });
}

void JumpClick(nvtRecordGrid* grid) {
  ResumeNext([grid] {
    // The clicked button is the current column. Its DataField names the column to read the value
    // from, and only the field "Customer", with exactly that case, leads anywhere.
    nvtGridColumn* button = grid->Columns(grid->Col());
    if (!button) return;
    const QString field = button->DataField();
    nvtGridColumn* col = grid->Columns(field);
    if (!col || field != kCustomer) return;
    const Vb::Variant value(col->Value());
    // A blank customer value opens nothing.
    if (modUtil::IsBlank(value)) return;
    Areas::Customers().ShowCustomerCard(CustomerNo(value));
  });
}

}  // namespace StdListGrid
