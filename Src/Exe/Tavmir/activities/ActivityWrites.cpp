/*
 * Writes that accompany storing an activity to other tables: the last contact dates of customer
 * and contact, the contact's next action, and a time posting on the attached case. Each reads the
 * editor's fields directly and edits rows through nvtOpenRs recordsets with Edit, SetValue and
 * Update. StoredDone reads the stored done flag, so CreateTimePosting posts only for an activity
 * that becomes done.
 */
#include "ActivityWrites.h"

#include "ActivityRules.h"
#include "CaseRules.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"
#include "modStdUser.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "ui_frmActivity.h"

namespace ActivityWrites {
namespace {

using namespace ActivityRules;

// The shown contact's row of Kontakt, editable; nothing without a contact.
std::shared_ptr<Jet::Recordset> contactRow(const Ui::frmActivity& ui) {
  const QVariant contact = ui.dcbContact->Value();
  // A blank or 0 contact, or no matching row, gives nullptr.
  if (modUtil::IsBlankOrZero(Vb::Variant(contact))) return nullptr;
  auto rs = modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT * FROM Kontakt WHERE kontakt_nummer=") +
                                     modDBUtil::SqlValue(Vb::Variant(contact), Vb::vbLong));
  return rs && !rs->EOF() ? rs : nullptr;
}

}  // namespace

void UpdateLastContactDates(const Ui::frmActivity& ui) {
  // Only a done activity with a date moves a last contact date.
  if (!ui.chkDone->Value().toBool()) return;
  const QVariant day = ui.dteDate->Value();
  if (modUtil::IsBlank(Vb::Variant(day))) return;
  // A later date stays: the last contact is the latest done activity's.
  auto advance = [&day](const QString& sql, const QString& field) {
    const auto rs = modNvtDbFuncs::nvtOpenRs(sql);
    if (!rs || rs->EOF()) return;
    const QVariant last = rs->Fields(field).Value();
    // An existing date on the same day or later stays: a last date of the 10th is kept for an
    // activity of the 8th.
    if (!modUtil::IsBlank(Vb::Variant(last)) && last.toDate() >= day.toDate()) return;
    rs->Edit();
    rs->Fields(field).SetValue(day);
    rs->Update();
  };
  // The customer's firma_last is written only for database version 5.6 or later; the contact's
  // date is written regardless of version.
  if (modVersionCheck::DbVersionAtLeast(5, 6))
    advance(QStringLiteral("select firma_last from kunder where firma_nummer=") +
                modDBUtil::SqlValue(Vb::Variant(ui.dcbCustomer->Value()), Vb::vbLong),
            QStringLiteral("firma_last"));
  const QVariant contact = ui.dcbContact->Value();
  if (!modUtil::IsBlankOrZero(Vb::Variant(contact)))
    advance(QStringLiteral("select kontakt_last from kontakt where kontakt_nummer=") +
                modDBUtil::SqlValue(Vb::Variant(contact), Vb::vbLong),
            QStringLiteral("kontakt_last"));
}

void UpdateContactNextAction(const Ui::frmActivity& ui) {
  const auto rs = contactRow(ui);
  if (!rs) return;
  rs->Edit();
  rs->Fields(QStringLiteral("kontakt_next")).SetValue(ui.dteDate->Value());
  rs->Fields(QStringLiteral("kontakt_what")).SetValue(ui.txtPurpose->Value());
  rs->Update();
}

void ClearContactNextAction(const Ui::frmActivity& ui) {
  const auto rs = contactRow(ui);
  if (!rs) return;
  // Only the next action this activity set: a later activity's stays.
  const QVariant next = rs->Fields(QStringLiteral("kontakt_next")).Value();
  const QVariant what = rs->Fields(QStringLiteral("kontakt_what")).Value();
  // Both the date and the purpose must match the activity as shown; otherwise the contact's next
  // action stays.
  if (modUtil::IsBlank(Vb::Variant(next)) || next.toDate() != ui.dteDate->Value().toDate() ||
      what.toString() != ui.txtPurpose->Value().toString())
    return;
  rs->Edit();
  rs->Fields(QStringLiteral("kontakt_next")).SetValue(QVariant());
  rs->Fields(QStringLiteral("kontakt_what")).SetValue(QVariant());
  rs->Update();
}

bool StoredDone(const Vb::Variant& id) {
  // A blank id, as for a new activity, or a missing row counts as not done.
  if (modUtil::IsBlank(id)) return false;
  const auto rows = MainDatabase()->Select(QStringLiteral("SELECT Task_Udført FROM Tasks WHERE Task_Nummer = ") +
                                           modDBUtil::SqlValue(id, Vb::vbLong));
  // The flag is the first column of the first row.
  return !rows.rows.empty() && rows.rows.front().front().toBool();
}

void CreateTimePosting(const Ui::frmActivity& ui, bool wasDone) {
  // Posts only when the activity is done now, was not done when stored, and is attached to a case.
  if (wasDone || !ui.chkDone->Value().toBool() || Whole(ui.valAttachmentType->Value()) != CaseAttachment) return;
  // The (1=2) condition opens an empty recordset that serves only for AddNew.
  const auto rs = modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT * FROM Posteringskartotek WHERE (1=2)"));
  // A recordset that cannot be opened is an error, not a skipped posting.
  if (!rs) throw Jet::JetError(Jet::Err::NoCurrentRecord, QStringLiteral("Posteringskartotek"));
  // A time used that gives no minutes is posted as 0.
  const auto minutes = CaseRules::MinutesOfText(ui.txtTimeUsed->Text());
  rs->AddNew();
  auto set = [&rs](const char* field, const QVariant& v) { rs->Fields(QString::fromUtf8(field)).SetValue(v); };
  set("ejdnr", modCommonTypes::CustomerNumberOfRecord(Vb::Variant(ui.dcbCustomer->Value())).toQVariant());
  set("jobnr", ui.valJob->Value().toString().trimmed());
  set("medint", modStdUser::UserIdOfNumber(Whole(ui.dcbUser->Value())));
  set("Dato", ui.dteDate->Value());
  set("tid", minutes ? QVariant(*minutes) : QVariant(0));
  set("bem", ui.txtResult->Value());
  set("Description", ui.txtPurpose->Value());
  set("sagnr", ui.valCase->Value().toString().trimmed());
  rs->Update();
}

}  // namespace ActivityWrites
