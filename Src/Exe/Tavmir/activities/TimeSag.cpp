#include "TimeSag.h"

#include "ActivitiesFace.h"
#include "CaseNumbers.h"
#include "Clock.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGroupwareIntegration.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_TimeSag.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString kForm = QStringLiteral("TimeSag");

bool blank(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)); }

}  // namespace

TimeSag::TimeSag(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TimeSag>()) {
  ui->setupUi(this);
  setObjectName(kForm);
  ui->dcbType->setListsql(
      QStringLiteral("SELECT nummer AS ValueField, sagnavn AS DisplayField FROM sagstypekartotek ORDER BY sagnavn"));
  ui->dcbType->setLookupsql(
      QStringLiteral("SELECT nummer AS ValueField, sagnavn AS DisplayField FROM sagstypekartotek WHERE (nummer=prm)"));
  ui->Data1->BindFormControls(this);
  ui->grd_1->SetDataSource(ui->Data_1);
  ui->grd_2->SetDataSource(ui->Data_2);
  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);
  tim_->setSingleShot(true);
  connect(tim_, &QTimer::timeout, this, &TimeSag::TimerFired);
  wire();
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

TimeSag::~TimeSag() {
  loaded_ = false;
  ui->grd_1->SetDataSource(nullptr);
  ui->grd_2->SetDataSource(nullptr);
}

Controls::DataControl* TimeSag::data() const { return ui->Data1; }

void TimeSag::wire() {
  modStdDataCtl::WireStandardEvents(
      ui->Data1, this, [this] { return ValidateCase(true); }, [this] { return ui->lblTitle->text(); });
  connect(ui->Data1, &Controls::DataControl::Reposition, this, [this] { ResumeNext([this] { repositioned(); }); });
  connect(ui->dcbCustomer, &Controls::NvtControl::Change, this,
          [this](bool byUser) { ResumeNext([this, byUser] { customerChanged(byUser); }); });
  connect(ui->SSIndexTab1, &QTabWidget::currentChanged, this, [this] { pageChanged(); });
  connect(ui->cmdOk, &QPushButton::clicked, this, &TimeSag::OkClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &TimeSag::CancelClick);
  connect(ui->cmdNew, &QPushButton::clicked, this, [this] { NewCase(); });
  connect(ui->cmdSearch, &QPushButton::clicked, this, &TimeSag::SearchClick);
  connect(ui->cmdContact, &QPushButton::clicked, this, &TimeSag::ContactClick);
  connect(ui->cmdHelp, &QPushButton::clicked, this, &TimeSag::HelpClick);
  connect(ui->cmdStamp, &QPushButton::clicked, this, &TimeSag::StampClick);
  // Every bound field that changes shows at once that there is something to store.
  for (auto* c : findChildren<Controls::NvtControl*>())
    connect(c, &Controls::NvtControl::Change, this, [this](bool) { updateButtons(); });
  for (auto* box : {ui->Text5, ui->Text1, ui->Text2})
    connect(box, &QLineEdit::textEdited, this, [this] { updateButtons(); });
}

void TimeSag::load() {
  NvtLib::WorkScope work(QStringLiteral("Load ") + kForm);
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ResumeNext([this] {
    modStdDataCtl::UnbindDataControl(ui->Data1);
    modStdDataCtl::UnbindDataControl(ui->Data_1);
    modStdDataCtl::UnbindDataControl(ui->Data_2);
  });
  ResumeNext([this] { groupware_ = modGroupwareIntegration::GroupwareEnabled(); });
  ResumeNext([this] { ui->cmdDocDelete->setVisible(Rights::Administrator()); });
  ResumeNext(
      [this] { ui->SSIndexTab1->setTabVisible(pgDocuments, !modConfig::GetConfigSwitch(tcfgDisableDocuments)); });
  pageChanged();
  updateButtons();
  loaded_ = true;
}

// ---- the opening members ----

void TimeSag::Display(const Vb::Variant& nummer, const QString& filter, const QString& OrderBy) {
  NvtLib::WorkScope work(QStringLiteral("TimeSag.Display ") + nummer.toQVariant().toString());
  ResumeNext([this] { modFormUtil::LoadFormSafe(this); });
  if (!filter.isEmpty()) {
    ResumeNext([&] {
      QString sql = QStringLiteral("SELECT * FROM Sagskartotek WHERE ") + filter;
      if (!OrderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + OrderBy;
      modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, sql);
    });
    ResumeNext([&] {
      if (!modUtil::IsBlank(nummer))
        ui->Data1->FindFirst(QStringLiteral("nummer = ") + modDBUtil::SqlValue(nummer, Vb::vbLong));
    });
  } else {
    ResumeNext([&] {
      modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, QStringLiteral("SELECT * FROM Sagskartotek WHERE ") +
                                                        modDBUtil::SqlIdCondition(QStringLiteral("nummer"), nummer));
    });
  }
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  ResumeNext([this] { ui->Text6->setFocus(); });
}

void TimeSag::DisplayAddNew(const Vb::Variant& Customer, const QString& filter, const QString& OrderBy) {
  Display(Vb::Variant::null(), filter, OrderBy);
  if (!NewCase()) return;
  ResumeNext([&] { ui->dcbCustomer->SetValue(modUtil::IsBlank(Customer) ? QVariant() : Customer.toQVariant()); });
  ResumeNext([&] {
    if (modUtil::IsBlank(Customer))
      ui->Text6->setFocus();
    else
      ui->dcbContact->setFocus();
  });
}

void TimeSag::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap) {
  NvtLib::WorkScope work(QStringLiteral("TimeSag.DisplaySet"));
  ResumeNext([this] { modFormUtil::LoadFormSafe(this); });
  ResumeNext([&] {
    auto clone = CurrentSet->Clone();
    if (!CurrentSet->BOF() && !CurrentSet->EOF()) clone->SetBookmark(CurrentSet->Bookmark());
    modDBUtil::BindDataControl(ui->Data1, clone);
  });
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  ResumeNext([&] {
    if (GotoFlap > 0 && GotoFlap < ui->SSIndexTab1->count()) ui->SSIndexTab1->setCurrentIndex(GotoFlap);
  });
  ResumeNext([this] { ui->Text6->setFocus(); });
  QCoreApplication::processEvents();
}

void TimeSag::DataUpdated(const Vb::Variant&) {
  if (!loaded_) return;
  ResumeNext([this] {
    if (modStdDataCtl::DataState(ui->Data1->Recordset()) == modStdDataCtl::dsOnRow) ui->Data1->Move(0);
  });
}

Vb::Variant TimeSag::RecordID() const {
  try {
    const auto rs = ui->Data1->Recordset();
    if (!rs || rs->EditMode() == Jet::dbEditAdd || rs->BOF() || rs->EOF()) return Vb::Variant::null();
    return Vb::Variant(rs->Fields(QStringLiteral("nummer")).Value());
  } catch (...) {
    return Vb::Variant::null();
  }
}

void TimeSag::SetLanguageID(int id) {
  languageId_ = id;
  ResumeNext([this] { modStdDataCtl::SetFormCaptionWithPosition(ui->Data1, ui->lblTitle->text()); });
  markPages();
  restart();
}

// ---- a new case ----

bool TimeSag::NewCase() {
  NvtLib::WorkScope work(QStringLiteral("TimeSag.NewCase"));
  const QVariant customer = ui->dcbCustomer->Value();
  if (!ui->Data1->Recordset())
    ResumeNext([this] {
      modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, QStringLiteral("SELECT * FROM Sagskartotek WHERE (1=2)"));
    });
  if (!modStdDataCtl::Std_Data_AddNew(ui->Data1) || !adding()) return false;
  QString number;
  try {
    number = CaseNumbers::Take(*NvtLib::databaseContext().RequireDatabase(), Session().CurrentUserId,
                               Session().CurrentUserNo);
  } catch (const std::exception& e) {
    // Without a number there is no case: the new row goes again.
    modTavmirLog::ReportError(QStringLiteral("TimeSag.rs_bruger_sagsnummer"), e);
    ResumeNext([this] { ui->Data1->CancelUpdate(); });
    modTranslateUtil::ShowTextMessageArg(
        QStringLiteral("TimeReg.CounterFailed"), QStringLiteral("No case number could be taken.%1"),
        QStringLiteral("\r\n\r\n") + modTavmirLog::ErrorText(e), Desktop::MsgBox::Critical);
    updateButtons();
    return false;
  }
  ResumeNext([&] { ui->Text5->setText(number); });
  ResumeNext([this] {
    const QDate today = Desktop::appClock().now().date();
    ui->dte_1->SetValue(today);
    ui->dte_2->SetValue(today);
  });
  ResumeNext([&] { ui->dcbCustomer->SetValue(customer); });
  ResumeNext([this] {
    ui->dcbUser_0->SetValue(Session().CurrentUserNo);
    ui->dcbUser_1->SetValue(Session().CurrentUserNo);
  });
  ResumeNext([this] { ui->SSIndexTab1->setCurrentIndex(pgMaster); });
  updateButtons();
  return true;
}

// ---- the checks ----

CaseRules::CaseValues TimeSag::caseValues() const {
  CaseRules::CaseValues c;
  c.caseNo = ui->Text5->text();
  c.created = ui->dte_1->Value();
  c.customer = ui->dcbCustomer->Value();
  c.customerNumber = ui->Text6->text();
  c.createdBy = ui->dcbUser_0->Value();
  c.responsible = ui->dcbUser_1->Value();
  c.caseType = ui->dcbType->Value();
  return c;
}

QString TimeSag::ValidateCase(bool Save) {
  if (!Save) return {};
  const CaseRules::CaseFailure failure = CaseRules::ValidateCase(caseValues());
  if (failure.key.isEmpty()) return {};
  ResumeNext([&] {
    QWidget* focus = nullptr;
    switch (failure.focus) {
      case CaseRules::CaseField::CaseNo:
        focus = ui->Text5;
        break;
      case CaseRules::CaseField::Created:
        focus = ui->dte_1;
        break;
      case CaseRules::CaseField::Customer:
        focus = ui->dcbCustomer;
        break;
      case CaseRules::CaseField::CreatedBy:
        focus = ui->dcbUser_0;
        break;
      case CaseRules::CaseField::Responsible:
        ui->SSIndexTab1->setCurrentIndex(pgMaster);
        focus = ui->dcbUser_1;
        break;
      case CaseRules::CaseField::CaseType:
        ui->SSIndexTab1->setCurrentIndex(pgMaster);
        focus = ui->dcbType;
        break;
      case CaseRules::CaseField::Unchanged:
        break;
    }
    if (focus) focus->setFocus();
  });
  return failure.key;
}

// ---- the customer ----

void TimeSag::ApplyCustomerNumber() {
  const QString typed = ui->Text6->text();
  const Vb::Variant customer = modCommonTypes::RecordOfCustomerNumber(typed);
  if (!modUtil::IsBlank(customer)) {
    ui->dcbCustomer->SetValue(customer.toQVariant());
    customerChanged(true);
    return;
  }
  if (!typed.trimmed().isEmpty()) {
    modTranslateUtil::ShowTextMessageArg(QStringLiteral("Text.112"), QStringLiteral("There is no such customer."),
                                         QString(), Desktop::MsgBox::Critical);
    ui->Text6->clear();
    return;
  }
  ui->dcbCustomer->SetValue(QVariant());
  customerChanged(true);
  ui->Text6->clear();
}

void TimeSag::customerChanged(bool byUser) {
  const QVariant customer = ui->dcbCustomer->Value();
  if (ui->dcbContact->Customer() != customer) ui->dcbContact->SetCustomer(customer);
  ui->Text6->setText(modCommonTypes::CustomerNumberOfRecord(Vb::Variant(customer)).toQVariant().toString());
  if (byUser && !blank(ui->dcbContact->Value()) && (blank(customer) || !ui->dcbContact->ValueInList()))
    ui->dcbContact->SetValue(QVariant());
  ui->cmdContact->setEnabled(!blank(customer));
}

// ---- moves and states ----

bool TimeSag::adding() const { return modStdDataCtl::DataState(ui->Data1->Recordset()) == modStdDataCtl::dsAdding; }

bool TimeSag::editing() const {
  const auto state = modStdDataCtl::DataState(ui->Data1->Recordset());
  return state == modStdDataCtl::dsAdding || state == modStdDataCtl::dsEditing;
}

QString TimeSag::caseNumber() const { return ui->Text5->text(); }

void TimeSag::repositioned() {
  tim_->stop();
  modStdDataCtl::SetFormCaptionWithPosition(ui->Data1, ui->lblTitle->text());
  customerChanged(false);
  markPages();
  updateButtons();
  tim_->start();
}

void TimeSag::updateButtons() {
  const bool idle = !editing();
  for (QWidget* w : std::initializer_list<QWidget*>{ui->cmdSearch, ui->cmdNew, ui->grd_1, ui->grd_2, ui->cmdDocDelete,
                                                    ui->cmdDocAttach, ui->cmdDocNew})
    w->setEnabled(idle);
  ui->cmdDocMail->setEnabled(idle && groupware_);
  ui->cmdOk->setEnabled(!idle);
  ui->cmdContact->setEnabled(!blank(ui->dcbCustomer->Value()));
}

void TimeSag::pageChanged() {
  ui->cmdNew->setVisible(ui->SSIndexTab1->currentIndex() == pgMaster);
  restart();
}

void TimeSag::restart() {
  if (!tim_) return;
  tim_->stop();
  tim_->start();
}

void TimeSag::markPages() { dirty_.fill(true); }

void TimeSag::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && ui->SSIndexTab1->currentIndex() == pgDocuments) {
    dirty_[pgDocuments] = true;
    restart();
  }
  QWidget::changeEvent(event);
}

void TimeSag::TimerFired() {
  tim_->stop();
  if (close_) {
    close_ = false;
    modFormUtil::UnloadForm(this);
    return;
  }
  const int page = ui->SSIndexTab1->currentIndex();
  if (!dirty_[page]) return;
  NvtLib::WorkScope work(QStringLiteral("TimeSag.tim"));
  ResumeNext([&] { reloadPage(page); });
  dirty_[page] = false;
}

void TimeSag::reloadPage(int page) { Q_UNUSED(page); }

// ---- the buttons ----

void TimeSag::OkClick() {
  if (ui->Text6->hasFocus()) {
    ApplyCustomerNumber();
    return;
  }
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  if (!modStdDataCtl::Std_Data_Save(ui->Data1, ValidateCase(true))) {
    updateButtons();
    return;
  }
  ResumeNext([] { Areas::Customers().CustomerCardUpdated(Vb::Variant::null()); });
  ResumeNext([] {
    if (auto* journal = dynamic_cast<RecordForm*>(FormRegistry::Loaded(QStringLiteral("sagsj"))))
      journal->DataUpdated(Vb::Variant::null());
  });
  updateButtons();
}

void TimeSag::CancelClick() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  ResumeNext([this] { modStdDataCtl::Std_Data_Cancel(ui->Data1); });
  // Hidden now, unloaded by the timer once this handler has finished.
  close_ = true;
  hide();
  restart();
}

void TimeSag::SearchClick() { Areas::Activities().CaseSearch(); }

void TimeSag::ContactClick() { Areas::Customers().ShowCustomerCard(Vb::Variant(ui->dcbCustomer->Value())); }

void TimeSag::HelpClick() { TARGET::ShowHelpContext(386); }

void TimeSag::StampClick() { modCommonTypes::InsertNoteStamp(ui->Text3); }

void TimeSag::keyPressEvent(QKeyEvent* event) {
  if (modStdDataCtl::DataNavigateKey(ui->Data1, event)) return;
  QWidget::keyPressEvent(event);
}

void TimeSag::closeEvent(QCloseEvent* event) {
  if (!ui->Data1->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  tim_->stop();
  loaded_ = false;
  QWidget::closeEvent(event);
}
