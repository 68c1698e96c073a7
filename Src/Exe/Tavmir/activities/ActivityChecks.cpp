/*
 * Reads the editor's fields into ActivityRules::RowValues and runs ActivityRules::Check on them.
 * Validate reports the first failure's text key, selects its page and focuses its field.
 * RefusedAsOthers stops a user without the right to edit others from storing or deleting another
 * user's activity.
 */
#include "ActivityChecks.h"

#include "DatabaseContext.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "ui_frmActivity.h"

namespace ActivityChecks {
namespace {

using namespace ActivityRules;

int currentUser() { return DatabaseContext::instance().CurrentUserNo(); }

}  // namespace

ActivityRules::RowValues ReadRow(const Ui::frmActivity& ui, bool before62) {
  RowValues row;
  row.type = Whole(ui.valType->Value());
  row.start = ui.tmeStart->Value();
  row.end = ui.tmeEnd->Value();
  row.date = ui.dteDate->Value();
  row.customer = ui.dcbCustomer->Value();
  row.followUpType = ui.dcbFollowUp->Value();
  row.user = ui.dcbUser->Value();
  row.caseNo = ui.valCase->Value();
  row.job = ui.valJob->Value();
  row.purpose = ui.txtPurpose->Value().toString();
  row.done = ui.chkDone->Value().toBool();
  // Text rather than Value, so the check sees what was typed.
  row.timeUsed = ui.txtTimeUsed->Text();
  row.result = ui.txtResult->Value().toString();
  row.currentUser = currentUser();
  // Before 6.2 there is no end time to check.
  if (before62 && row.type == Meeting) row.end = row.start;
  return row;
}

bool Validate(const Ui::frmActivity& ui, bool before62) {
  NvtLib::WorkScope work(QStringLiteral("frmActivity.Validate"));
  Failure failure;
  try {
    // An exception from reading or checking is logged and counts as a failure.
    failure = Check(ReadRow(ui, before62));
  } catch (const std::exception& e) {
    // What cannot be checked is not stored.
    modTavmirLog::ReportError(QStringLiteral("frmActivity.Validate"), e);
    return false;
  }
  // An empty key means every check passed.
  if (failure.key.isEmpty()) return true;
  // The message comes first, then the page and focus step, each in its own ResumeNext call; both
  // capture failure and ui by reference.
  ResumeNext([&] { modTranslateUtil::ShowTextMessageArg(failure.key, QString(), QString(), Desktop::MsgBox::OKOnly); });
  ResumeNext([&] {
    // Page -1 leaves the current page in front.
    if (failure.page >= 0) ui.tabPages->setCurrentIndex(failure.page);
    QWidget* focus = nullptr;
    switch (failure.focus) {
      case Field::Start:
        focus = ui.tmeStart;
        break;
      case Field::End:
        focus = ui.tmeEnd;
        break;
      case Field::Date:
        focus = ui.dteDate;
        break;
      case Field::Customer:
        focus = ui.dcbCustomer;
        break;
      case Field::FollowUpType:
        focus = ui.dcbFollowUp;
        break;
      case Field::User:
        focus = ui.dcbUser;
        break;
      case Field::Case:
        focus = ui.valCase;
        break;
      case Field::Job:
        focus = ui.valJob;
        break;
      case Field::Purpose:
        focus = ui.txtPurpose;
        break;
      case Field::TimeUsed:
        focus = ui.txtTimeUsed;
        break;
      case Field::Result:
        focus = ui.txtResult;
        break;
      // Unchanged, as for an end before the start, focuses nothing.
      case Field::Unchanged:
        break;
    }
    if (focus) focus->setFocus();
  });
  return false;
}

bool RefusedAsOthers(bool adding, bool ownRow) {
  // Allowed with the session right, for a new activity or for the user's own row; otherwise
  // Text.120 is shown and true returned.
  if (Session().UserMayEditOthers || adding || ownRow) return false;
  modTranslateUtil::ShowTextMessageArg(QStringLiteral("Text.120"), QStringLiteral("Du må kun se egne aftaler."),
                                       QString(), Desktop::MsgBox::OKOnly);
  return true;
}

}  // namespace ActivityChecks
