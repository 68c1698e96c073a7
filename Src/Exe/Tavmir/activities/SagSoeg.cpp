/*
 * The case search window. Criteria reads the widgets into a CaseSearchRules::Criteria, and
 * CaseSearchRules turns that into a journal SQL clause, a report formula, a spool condition or a
 * report filter. Search opens the case journal with the SQL form. Report validates the dates,
 * picks the report from the chosen type and the summed box, then either previews through the spool
 * for the developer user or shows the standard report with the formula. Skriv copies the criteria
 * into the single udvælg row, which loading makes sure exists.
 */
#include "SagSoeg.h"

#include "CaseCustomer.h"
#include "Clock.h"
#include "DataControl.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "sagsj.h"
#include "ui_SagSoeg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kForm = QStringLiteral("SagSoeg");

bool blank(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)); }

// A blank entry yields an invalid QDate, which Skriv writes as "*".
QDate dateOf(const nvtDateEntry* d) {
  const QVariant v = d->Value();
  return blank(v) ? QDate() : v.toDate();
}

}  // namespace

SagSoeg::SagSoeg(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::SagSoeg>()) {
  ui->setupUi(this);
  setObjectName(kForm);
  CaseCustomer::SetCaseTypeList(ui->dcbType);
  connect(ui->cmd_1, &QPushButton::clicked, this, &SagSoeg::SearchClick);
  connect(ui->cmd_2, &QPushButton::clicked, this, &SagSoeg::ReportClick);
  connect(ui->cmd_0, &QPushButton::clicked, this, &SagSoeg::CloseClick);
  const QList<QRadioButton*> types{ui->Opt_ReportType_0, ui->Opt_ReportType_1, ui->Opt_ReportType_2};
  for (int i = 0; i < types.size(); ++i)
    connect(types.at(i), &QRadioButton::clicked, this, [this, i] { ReportTypeClick(i); });
  connect(ui->dcbCustomer, &Controls::NvtControl::Change, this,
          [this](bool byUser) { ResumeNext([this, byUser] { customerChanged(byUser); }); });
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

SagSoeg::~SagSoeg() = default;

void SagSoeg::load() {
  NvtLib::WorkScope work(kForm + QStringLiteral(" Load"));
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ResumeNext([this] {
    modStdDataCtl::Std_Data_Assign_Sql(ui->Data5, QStringLiteral("udvælg"));
    const auto rs = ui->Data5->Recordset();
    // An empty udvælg gets one blank row, stored and re-queried, so Skriv has a row to move to and
    // edit.
    if (rs && rs->BOF() && rs->EOF()) {
      rs->AddNew();
      rs->Update();
      modStdDataCtl::Std_Data_Assign_Sql(ui->Data5, QStringLiteral("udvælg"));
    }
  });
  ResumeNext([this] {
    // Only an administrator may search the cases of another responsible user.
    const bool administrator = Rights::Administrator();
    ui->dcbUser->SetLocked(!administrator);
    if (!administrator) ui->dcbUser->SetValue(Session().CurrentUserNo);
  });
  ResumeNext([this] {
    const QDate today = Desktop::appClock().now().date();
    ui->dte_1->SetValue(QDate(1990, 1, 1));
    ui->dte_2->SetValue(today);
    ui->dte_3->SetValue(QDate(1990, 1, 1));
    ui->dte_4->SetValue(today);
  });
}

// Indexes 0 to 7 are the dte boxes in order and 8 to 11 the vssDateEntry1 boxes.
nvtDateEntry* SagSoeg::dateBox(int box) const {
  nvtDateEntry* const boxes[] = {ui->dte_1,           ui->dte_2,           ui->dte_3,           ui->dte_4,
                                 ui->dte_5,           ui->dte_6,           ui->dte_7,           ui->dte_8,
                                 ui->vssDateEntry1_1, ui->vssDateEntry1_2, ui->vssDateEntry1_3, ui->vssDateEntry1_4};
  return boxes[box];
}

CaseSearchRules::Criteria SagSoeg::Criteria() const {
  CaseSearchRules::Criteria c;
  for (int box = 0; box < CaseSearchRules::kDateBoxes; ++box) {
    // Commits text still being typed before reading, so a date entered without leaving its box
    // still counts.
    dateBox(box)->commitPending();
    c.dates[box] = dateOf(dateBox(box));
  }
  c.caseNo = ui->Text5->text();
  c.responsible = ui->dcbUser->Value();
  c.responsibleName = ui->dcbUser->DisplayText();
  c.caseType = ui->dcbType->Value();
  c.caseTypeText = ui->dcbType->DisplayText();
  c.employee = ui->dcbUser1->Value();
  // The employee's user id is looked up only when an employee is chosen; otherwise it keeps the
  // Criteria default.
  if (!blank(c.employee)) c.employeeId = modStdUser::UserIdOfNumber(Vb::Variant(c.employee));
  c.employeeName = ui->dcbUser1->DisplayText();
  c.customerBox = ui->Text6->text();
  c.customer = ui->dcbCustomer->Value();
  c.customerName = ui->dcbCustomer->DisplayText();
  c.contact = ui->dcbContact->Value();
  c.contactName = ui->dcbContact->DisplayText();
  c.administrator = Rights::Administrator();
  c.currentUserNo = Session().CurrentUserNo;
  return c;
}

// Form 0 builds SQL and fills the three out-parameters; any other form builds a formula and leaves
// them as given. On an exception it logs the error, shows a message and returns an empty string
// with the outputs untouched.
QString SagSoeg::SearchClause(int Form, QString& Clause, QString& EnddateClause, int& User) const {
  try {
    const auto s = CaseSearchRules::SearchClause(
        Form == 0 ? CaseSearchRules::Form::Sql : CaseSearchRules::Form::Formula, Criteria(),
        [](const QString& number) { return modCommonTypes::RecordOfCustomerNumber(number).toQVariant(); });
    if (Form == 0) {
      Clause = s.clause;
      EnddateClause = s.enddate;
      User = s.user;
    }
    return s.clause;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("SagSoeg.SearchClause"), e);
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.185"), Desktop::MsgBox::Critical);
    return {};
  }
}

bool SagSoeg::ValidateReportDates() {
  CaseSearchRules::Criteria c = Criteria();
  const auto failure = CaseSearchRules::ValidateReportDates(c.dates);
  // An empty key means every report date holds; otherwise the key picks the message and box the
  // entry to focus.
  if (failure.key.isEmpty()) return true;
  modTranslateUtil::ShowTextMessage(failure.key, Desktop::MsgBox::OKOnly);
  dateBox(failure.box)->setFocus();
  return false;
}

QVariantMap SagSoeg::prg_HentValue() const { return CaseSearchRules::ReportFilter(Criteria()); }

int SagSoeg::ReportNumber() const { return CaseSearchRules::ReportNumber(reportType_, ui->chkSummed->isChecked()); }

void SagSoeg::ReportTypeClick(int index) {
  // The third option, the collection report, has no summed form, so it clears and disables the
  // summed box; any other option enables it again.
  reportType_ = index;
  const bool collection = index == 2;
  if (collection) ui->chkSummed->setChecked(false);
  ui->chkSummed->setEnabled(!collection);
}

void SagSoeg::SearchClick() {
  // With the focus in the customer number box, the search button applies that number instead of
  // searching.
  if (ui->Text6->hasFocus()) {
    ApplyCustomerNumber();
    return;
  }
  // HandleEnterKey may consume the click for the focused widget, and then no search runs.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  QString clause, enddate;
  int user = 0;
  // The journal gets everything from the out-parameters; after a failure they keep their empty
  // values and 0.
  SearchClause(0, clause, enddate, user);
  if (auto* journal = qobject_cast<sagsj*>(FormRegistry::Load(QStringLiteral("sagsj"))))
    journal->Display(1, clause, enddate, user);
}

void SagSoeg::ReportClick() {
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  if (!ValidateReportDates()) return;
  const int report = ReportNumber();
  const QString where = QStringLiteral("SagSoeg.cmd.Click");
  // The developer path needs the SQL form, because the spool condition is built from the clause,
  // the end-date clause and the user kept apart; every other user gets the formula form.
  if (TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId())) {
    // The preview holds what the journal would list: the end dates and the responsible user too.
    QString clause, enddate;
    int user = 0;
    SearchClause(0, clause, enddate, user);
    ResumeNext(where, [&] {
      Areas::Reports().OpenSpoolReport(report, CaseSearchRules::SpoolCondition({clause, enddate, user}), windowTitle(),
                                       prg_HentValue());
    });
    return;
  }
  QString clause, enddate;
  int user = 0;
  const QString formula = SearchClause(1, clause, enddate, user);
  ResumeNext(where, [&] { Areas::Reports().DisplayStandardReport(report, formula); });
}

void SagSoeg::CloseClick() {
  // HandleEscapeKey may consume the click for the focused widget, leaving the window open.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  modFormUtil::UnloadForm(this);
}

void SagSoeg::ApplyCustomerNumber() {
  CaseCustomer::ApplyNumber(ui->Text6, ui->dcbCustomer, Desktop::MsgBox::OKOnly, [this] { customerChanged(true); });
}

void SagSoeg::customerChanged(bool byUser) { CaseCustomer::Follow(ui->dcbCustomer, ui->dcbContact, ui->Text6, byUser); }

void SagSoeg::Skriv() {
  auto log = [](const std::exception& e) {
    modTavmirLog::LogError(modTavmirLog::ErrorNumber(e), modTavmirLog::ErrorDescription(e),
                           QStringLiteral("SagSoeg.Skriv"));
  };
  const CaseSearchRules::Criteria c = Criteria();
  auto rs = ui->Data5->Recordset();
  if (!rs) return;
  // Dates are written day-month-year, so 1 January 1990 becomes "01-01-1990"; an unset date
  // becomes "*".
  auto dateText = [&c](int box) {
    return c.dates[box].isValid() ? c.dates[box].toString(QStringLiteral("dd-MM-yyyy")) : QStringLiteral("*");
  };
  auto text = [](const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("*") : t.trimmed(); };
  // Type, customer name, contact and responsible user get "*" when the chosen value is blank, even
  // if their box still shows text; the other columns get "*" for blank text. The responsible
  // user's name is looked up from its number rather than read from the box.
  const std::pair<const char*, QString> columns[] = {
      {"oprettet_fra", dateText(CaseSearchRules::CreatedFrom)},
      {"oprettet_til", dateText(CaseSearchRules::CreatedTo)},
      {"startdato_fra", dateText(CaseSearchRules::StartFrom)},
      {"startdato_til", dateText(CaseSearchRules::StartTo)},
      {"slutdato_fra", dateText(CaseSearchRules::EndFrom)},
      {"slutdato_til", dateText(CaseSearchRules::EndTo)},
      {"posteringsperiode_fra", dateText(CaseSearchRules::PostedFrom)},
      {"posteringsperiode_til", dateText(CaseSearchRules::PostedTo)},
      {"sagsnummer", text(c.caseNo)},
      {"sagstype", blank(c.caseType) ? QStringLiteral("*") : text(c.caseTypeText)},
      {"kundenummer", text(c.customerBox)},
      {"kundenavn", blank(c.customer) ? QStringLiteral("*") : text(c.customerName)},
      {"kontaktperson", blank(c.contact) ? QStringLiteral("*") : text(c.contactName)},
      {"ansvarlig",
       blank(c.responsible) ? QStringLiteral("*") : text(modStdUser::UserNameOfNumber(Vb::Variant(c.responsible)))},
  };
  // If moving to or editing the first row fails, the error is logged and nothing is written.
  try {
    rs->MoveFirst();
    rs->Edit();
  } catch (const std::exception& e) {
    log(e);
    return;
  }
  // Each field is written in its own try, so a failing column is logged and the rest are still
  // written before Update.
  for (const auto& [column, value] : columns) try {
      rs->Fields(QString::fromLatin1(column)).SetValue(value);
    } catch (const std::exception& e) {
      log(e);
    }
  try {
    rs->Update();
  } catch (const std::exception& e) {
    log(e);
  }
}
