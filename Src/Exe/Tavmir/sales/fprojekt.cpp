/*
 * Reads one row of projekter into unbound boxes when the card opens and writes the boxes back to
 * it on OK. Display sets the customer and the project number, clears the boxes and then fills them
 * from the row; DisplayAddNew only clears them and disables Delete. Ok runs ValidateProject, the
 * salesperson's user-level check, the name check and store, in that order, and the first failure
 * leaves the card open; only after a store does it announce and unload. store adds a row when the
 * number is 0 and then reads back the new row's number. loaded_ lets ReCalc act only between
 * construction and close.
 */
#include "fprojekt.h"

#include "Changes.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ProjectRules.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modNvtDbFuncs.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "ui_fprojekt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <functional>

namespace {

// The place logged for errors while the row is read.
const QString kLoadWhere = QStringLiteral("fprojekt.command1.click");

// A blank or zero key becomes null so its combo shows nothing; store writes 0 back for an empty
// contact or passed-to, closing the round trip.
QVariant blankToNull(const QVariant& v) { return modUtil::IsBlankOrZero(Vb::Variant(v)) ? QVariant() : v; }

// Blank gives an empty box; otherwise up to 15 significant digits, e.g. 250000 shows as "250000"
// and 12.5 as "12.5".
QString boxText(const QVariant& v) {
  return modUtil::IsBlank(Vb::Variant(v)) ? QString() : QString::number(v.toDouble(), 'g', 15);
}

// The same query serves reading (readOnly true) and storing or deleting (false); number 0 asks for
// the new-project case.
std::shared_ptr<Jet::Recordset> projectRow(int projectNo, bool readOnly) {
  return modNvtDbFuncs::nvtOpenRs(
      QStringLiteral("SELECT * FROM projekter WHERE Projekt_nummer = ") + QString::number(projectNo), readOnly);
}

}  // namespace

fprojekt::fprojekt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::fprojekt>()) {
  NvtLib::WorkScope work(QStringLiteral("Load fprojekt"));
  ui->setupUi(this);
  setObjectName(QStringLiteral("fprojekt"));
  // Position and translation each run on their own, so a failure in one does not skip the other.
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  modStdDataCtl::SetupCodeCombo(ui->cboProduct, QStringLiteral("Produkt_nummer"), QStringLiteral("produkt_kortnavn"),
                                QStringLiteral("produkter"), false);
  // The value is Status_nummer, which store writes; the list shows code and text joined by two
  // spaces with Jet's '&'.
  ui->cboStatus->setListsql(
      QStringLiteral("SELECT Status_nummer AS ValueField, Status_kode & '  ' & Status_tekst AS DisplayField FROM "
                     "statuskoder ORDER BY Status_nummer"));
  // The lookup finds the one entry whose Status_nummer equals prm.
  ui->cboStatus->setLookupsql(
      QStringLiteral("SELECT Status_nummer AS ValueField, Status_kode & '  ' & Status_tekst AS DisplayField FROM "
                     "statuskoder WHERE Status_nummer = prm"));
  for (QLineEdit* box : {ui->txtAmount, ui->txtResource})
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  // Up to three digits, so 0 to 999 by the box alone.
  ui->txtProbability->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), ui->txtProbability));
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] { Ok(); });
  connect(ui->cmdDelete, &QPushButton::clicked, this, [this] { Delete(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] {
    if (!modCommonTypes::HandleEscapeKey(focusWidget())) Cancel();
  });
  connect(ui->cmdHelp, &QPushButton::clicked, this,
          [] { ResumeNext([] { TARGET::ShowHelpContext(ProjectRules::kCardHelp); }); });
  connect(ui->cmdNote, &QPushButton::clicked, this,
          [this] { ResumeNext([this] { modCommonTypes::InsertNoteStamp(ui->txtDescription); }); });
  modCommonTypes::InstallDefaultButtons(this);
  // Set last, so ReCalc does nothing while the constructor still runs.
  loaded_ = true;
}

fprojekt::~fprojekt() = default;

QLineEdit* fprojekt::NameBox() const { return ui->txtName; }
nvtContactCombo* fprojekt::ContactBox() const { return ui->dcbContact; }
nvtCustomerCombo* fprojekt::PassedToBox() const { return ui->dcbPassed; }
nvtUserCombo* fprojekt::SalespersonBox() const { return ui->dcbUser; }
nvtBasicCombo* fprojekt::ProductBox() const { return ui->cboProduct; }
nvtBasicCombo* fprojekt::StatusBox() const { return ui->cboStatus; }
nvtDateEntry* fprojekt::StartBox() const { return ui->dteStart; }
nvtDateEntry* fprojekt::DecisionBox() const { return ui->dteDecision; }
QLineEdit* fprojekt::AmountBox() const { return ui->txtAmount; }
QLineEdit* fprojekt::ProbabilityBox() const { return ui->txtProbability; }
QLineEdit* fprojekt::ResourceBox() const { return ui->txtResource; }
QPlainTextEdit* fprojekt::DescriptionBox() const { return ui->txtDescription; }

// ---- opening ----------------------------------------------------------------------------------

void fprojekt::setCustomer(int customer) {
  // The contact combo is given the same customer as the card.
  customer_ = customer;
  ui->dcbContact->SetCustomer(customer);
}

// A new project starts with resource 0 and the current user as salesperson; loadProject overwrites
// both for a stored one.
void fprojekt::clearBoxes() {
  ui->txtName->clear();
  ui->dcbContact->SetValue(QVariant());
  ui->dcbPassed->SetValue(QVariant());
  ui->cboProduct->SetValue(QVariant());
  ui->cboStatus->SetValue(QVariant());
  ui->dteStart->SetValue(QVariant());
  ui->dteDecision->SetValue(QVariant());
  ui->txtAmount->clear();
  ui->txtProbability->clear();
  ui->txtResource->setText(QStringLiteral("0"));
  ui->txtDescription->clear();
  ui->dcbUser->SetValue(Session().CurrentUserNo);
}

// Clearing comes before loading, so a column that cannot be read shows blank rather than the
// previous project's value.
void fprojekt::Display(int Customer, bool FromKontaktForm, int ProjectNo) {
  NvtLib::WorkScope work(QStringLiteral("fprojekt Display"));
  fromCard_ = FromKontaktForm;
  projectNo_ = ProjectNo;
  setCustomer(Customer);
  modFormUtil::GotoForm(this);
  clearBoxes();
  loadProject();
  ui->cmdDelete->setEnabled(true);
}

// Number 0 makes store add a row and Delete only close the card.
void fprojekt::DisplayAddNew(int Customer) {
  projectNo_ = 0;
  fromCard_ = true;
  setCustomer(Customer);
  modFormUtil::GotoForm(this);
  clearBoxes();
  ui->cmdDelete->setEnabled(false);
  ui->txtName->setFocus();
}

// An open error is logged and the card stays cleared; a missing row leaves it cleared as well.
void fprojekt::loadProject() {
  std::shared_ptr<Jet::Recordset> rs;
  try {
    rs = projectRow(projectNo_, true);
  } catch (const Jet::JetError& e) {
    modTavmirLog::LogError(e.number(), e.description(), kLoadWhere);
  }
  if (!rs || rs->BOF() || rs->EOF()) return;
  // Each box is filled on its own: a column that cannot be read leaves its box as it is.
  auto field = [&](const char* name) { return rs->Fields(QString::fromUtf8(name)).Value(); };
  // NoCurrentRecord is passed over without a log entry; any other Jet or standard error is logged
  // and the next box is still filled.
  auto step = [&](const std::function<void()>& fill) {
    try {
      fill();
    } catch (const Jet::JetError& e) {
      if (e.number() != Jet::Err::NoCurrentRecord) modTavmirLog::LogError(e.number(), e.description(), kLoadWhere);
    } catch (const std::exception& e) {
      modTavmirLog::LogError(modTavmirLog::ErrorNumber(e), modTavmirLog::ErrorDescription(e), kLoadWhere);
    }
  };
  step([&] { ui->txtName->setText(field("Projekt_kortnavn").toString()); });
  step([&] { ui->dcbContact->SetValue(blankToNull(field("Projekt_kontaktperson"))); });
  step([&] { ui->dcbPassed->SetValue(blankToNull(field("projekt_videregivet"))); });
  step([&] { ui->dcbUser->SetValue(field("Projekt_bruger")); });
  step([&] { ui->cboProduct->SetValue(blankToNull(field("Projekt_produktnummer"))); });
  step([&] { ui->cboStatus->SetValue(blankToNull(field("projekt_statuskode"))); });
  step([&] { ui->dteStart->SetValue(field("Projekt_igangsættelse")); });
  step([&] { ui->dteDecision->SetValue(field("projekt_beslutning")); });
  step([&] { ui->txtAmount->setText(boxText(field("Projekt_beløbsramme"))); });
  step([&] { ui->txtProbability->setText(boxText(field("Projekt_sandsynlighed"))); });
  step([&] {
    const QString resource = boxText(field("projekt_ressource"));
    // A blank resource shows as 0, the same as a new project.
    ui->txtResource->setText(resource.isEmpty() ? QStringLiteral("0") : resource);
  });
  step([&] { ui->txtDescription->setPlainText(field("projekt_beskrivelse").toString()); });
}

// Setting the list query empty and back makes the combo read its list again; the chosen value is
// saved first and restored after.
void fprojekt::ReCalc() {
  if (!loaded_) return;
  const QVariant chosen = ui->cboProduct->Value();
  const QString sql = ui->cboProduct->listsql();
  ui->cboProduct->setListsql(QString());
  ui->cboProduct->setListsql(sql);
  ui->cboProduct->SetValue(chosen);
}

// ---- checks and storing ----------------------------------------------------------------------

void fprojekt::focusBox(QWidget* box) {
  // A disabled box is left without focus.
  if (box->isEnabled()) box->setFocus();
}

bool fprojekt::ValidateProject() {
  using ProjectRules::CardField;
  // Typed but uncommitted entries are committed first, so the checks see what the user sees.
  for (Controls::BoundControl* box : std::initializer_list<Controls::BoundControl*>{
           ui->dteStart, ui->dteDecision, ui->cboProduct, ui->cboStatus, ui->dcbUser, ui->dcbContact, ui->dcbPassed})
    box->commitPending();
  const ProjectRules::CardValues values{ui->txtName->text(),   ui->cboProduct->Value(),  ui->txtProbability->text(),
                                        ui->dteStart->Value(), ui->dteDecision->Value(), ui->cboStatus->Value()};
  const auto failure = ProjectRules::CheckCard(values);
  if (!failure) return true;
  modTranslateUtil::ShowTextMessage(failure->textKey, Desktop::MsgBox::Critical);
  // The name box is the default and stays for the Name case.
  QWidget* box = ui->txtName;
  switch (failure->field) {
    case CardField::Name:
      break;
    case CardField::Product:
      box = ui->cboProduct;
      break;
    case CardField::Probability:
      box = ui->txtProbability;
      break;
    case CardField::Start:
      box = ui->dteStart;
      break;
    case CardField::Decision:
      box = ui->dteDecision;
      break;
    case CardField::Status:
      box = ui->cboStatus;
      break;
  }
  focusBox(box);
  return false;
}

bool fprojekt::Ok() {
  // When HandleEnterKey takes the key press, the card neither checks nor stores.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return false;
  if (!ValidateProject()) return false;
  // A project is kept only for a salesperson the user may see, as the customer card shows them.
  if (modStdUser::IsOutsideUserLevel(Vb::Variant(ui->dcbUser->Value()))) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.126"), Desktop::MsgBox::Critical);
    focusBox(ui->dcbUser);
    return false;
  }
  const QString name = ui->txtName->text();
  // The name check and store share one try, so a database error in either is reported and the card
  // stays open unannounced.
  try {
    if (ProjectRules::NameTaken(customer_, name, projectNo_)) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.89"), Desktop::MsgBox::Critical);
      focusBox(ui->txtName);
      return false;
    }
    store();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("fprojekt.OK"), e);
    return false;
  }
  // Reached only after store returned, so the lists reread a stored row.
  announce();
  modFormUtil::UnloadForm(this);
  return true;
}

void fprojekt::store() {
  auto rs = projectRow(projectNo_, false);
  // Thrown so Ok's catch reports it and keeps the card open.
  if (!rs) throw Jet::JetError(Jet::Err::NoCurrentRecord, QStringLiteral("The project is gone."));
  // A new project, or a stored one whose row is no longer found, gets a new row; otherwise the row
  // is edited.
  if (projectNo_ == 0 || rs->EOF())
    rs->AddNew();
  else
    rs->Edit();
  auto set = [&](const char* name, const QVariant& v) { rs->Fields(QString::fromUtf8(name)).SetValue(v); };
  set("Projekt_firmanummer", customer_);
  set("Projekt_kontaktperson", ui->dcbContact->Value().isNull() ? QVariant(0) : ui->dcbContact->Value());
  set("projekt_videregivet", ui->dcbPassed->Value().isNull() ? QVariant(0) : ui->dcbPassed->Value());
  set("Projekt_igangsættelse", ui->dteStart->Value());
  set("Projekt_produktnummer", ui->cboProduct->Value());
  set("projekt_statuskode", ui->cboStatus->Value());
  set("Projekt_beløbsramme", ProjectRules::BoxNumber(ui->txtAmount->text()));
  set("Projekt_sandsynlighed", ProjectRules::BoxNumber(ui->txtProbability->text()));
  set("projekt_beskrivelse", ui->txtDescription->toPlainText());
  set("Projekt_kortnavn", ui->txtName->text());
  set("projekt_beslutning", ui->dteDecision->Value());
  set("Projekt_bruger", ui->dcbUser->Value());
  set("projekt_ressource", ProjectRules::BoxNumber(ui->txtResource->text()));
  rs->Update();
  // A new row's number is set when it is written, so the bookmark moves to the last modified row
  // to read it into projectNo_.
  if (projectNo_ == 0) {
    rs->SetBookmark(rs->LastModified());
    projectNo_ = rs->Fields(QStringLiteral("Projekt_nummer")).Value().toInt();
  }
}

void fprojekt::Delete() {
  // Number 0 means nothing was stored, so Delete just closes the card.
  if (projectNo_ == 0) {
    modFormUtil::UnloadForm(this);
    return;
  }
  if (modTranslateUtil::AskTextMessage(QStringLiteral("Text.90"), Desktop::MsgBox::YesNo | Desktop::MsgBox::Question) !=
      Desktop::MsgBox::Yes)
    return;
  // deleted stays false when the lambda stops before its last line; the card then stays open with
  // no announcement.
  bool deleted = false;
  ResumeNext(QStringLiteral("fprojekt.Delete"), [&] {
    auto rs = projectRow(projectNo_, false);
    // A row that is already gone still counts as deleted.
    if (rs && !rs->EOF()) rs->Delete();
    deleted = true;
  });
  if (!deleted) return;
  announce();
  modFormUtil::UnloadForm(this);
}

void fprojekt::Cancel() { modFormUtil::UnloadForm(this); }

void fprojekt::announce() {
  ResumeNext([this] { Changes::Announce(Changes::Record::Project, projectNo_, CustomerNo(customer_)); });
}

void fprojekt::showEvent(QShowEvent* event) {
  // Takes back one override cursor as the card appears.
  QGuiApplication::restoreOverrideCursor();
  QWidget::showEvent(event);
}

void fprojekt::closeEvent(QCloseEvent* event) {
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this); });
  // Cleared on close so a ReCalc after it does nothing.
  loaded_ = false;
  QWidget::closeEvent(event);
}
