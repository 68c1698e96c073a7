/*
 * Builds the customer-list selection window. The constructor wires the buttons, input rules for
 * the employee and priority boxes, and the event filter. load fills the three code lists, the
 * salesperson, a three-month period and the default ranges, and Choices reads the controls into
 * CustomerChoices. Report checks the choices, stores the report selection, and then either opens
 * the spool window for the developer user or prints report 4 or 5. Unlike the contact window, each
 * report step here runs once through ResumeNext and is not retried on another user's lock.
 */
#include "Rkunder.h"

#include "Clock.h"
#include "GlobalContext.h"
#include "InstallationSettings.h"
#include "JetError.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"
#include "modStdTextBox.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "ui_Rkunder.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <functional>

namespace {

constexpr int kHelpContext = 105;
const QString kWhere = QStringLiteral("Rkunder.cmdReport_Click");

// A Null value stands for the code list's all row.
ListReportSelection::Code codeOf(const nvtBasicCombo* combo) { return {combo->Value(), combo->DisplayText()}; }

QDate dateOf(const nvtDateEntry* d) { return d->Value().toDate(); }

}  // namespace

Rkunder::Rkunder(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Rkunder>()) {
  ui->setupUi(this);
  connect(ui->Command3D1, &QPushButton::clicked, this, [this] { Report(); });
  connect(ui->Command3D2, &QPushButton::clicked, this, [this] {
    if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
    modFormUtil::UnloadForm(this);
  });
  connect(ui->Command3D3, &QPushButton::clicked, this,
          [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  connect(ui->dcbUser, &Controls::NvtControl::Change, this, [this](bool) { salespersonChanged(); });
  // The employee boxes take the characters from "." to "9" only.
  for (QLineEdit* box : {ui->MaskedEdit3, ui->MaskedEdit4})
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[./0-9]*")), box));
  // A typed priority is a capital; once the box holds one, "All priorities" is off.
  connect(ui->MaskedEdit5, &QLineEdit::textEdited, this, [this](const QString& text) {
    // setText does not emit textEdited, so upper-casing does not re-enter this handler. It does
    // move the cursor to the end of the box.
    if (text != text.toUpper()) ui->MaskedEdit5->setText(text.toUpper());
    // Emptying the box by hand leaves All priorities as it was.
    if (!text.isEmpty()) ui->Check3D2->setChecked(false);
  });
  // Ticking "All priorities" empties the priority.
  connect(ui->Check3D2, &QCheckBox::clicked, this, [this](bool checked) {
    // Unticking All leaves the box as it is.
    if (checked) ui->MaskedEdit5->clear();
  });
  // Every box in this list gets its whole text selected on entry, through eventFilter.
  for (QLineEdit* box : {ui->MaskedEdit3, ui->MaskedEdit4, ui->MaskedEdit8, ui->MaskedEdit7, ui->MaskedEdit5})
    box->installEventFilter(this);
  // The first period date's editor is watched only for being left empty.
  if (ui->dte_1->editor()) ui->dte_1->editor()->installEventFilter(this);
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

Rkunder::~Rkunder() = default;

void Rkunder::load() {
  NvtLib::WorkScope work(QStringLiteral("Load Rkunder"));
  // Each load step runs on its own, so a failure is logged under rkunder.form.load and the next
  // step still runs. A NoCurrentRecord error is dropped without a log entry.
  auto step = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const Jet::JetError& e) {
      if (e.number() != Jet::Err::NoCurrentRecord)
        modTavmirLog::LogError(e.number(), e.description(), QStringLiteral("rkunder.form.load"));
    } catch (const std::exception& e) {
      modTavmirLog::LogError(modTavmirLog::ErrorNumber(e), modTavmirLog::ErrorDescription(e),
                             QStringLiteral("rkunder.form.load"));
    }
  };
  step([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  step([this] {
    modStdDataCtl::SetupComboWithAll(ui->dcb_0, QStringLiteral("Brancher_nummer"), QStringLiteral("brancher_branche"),
                                     QStringLiteral("brancher"));
    modStdDataCtl::SetupComboWithAll(ui->dcb_1, QStringLiteral("kategori_nummer"), QStringLiteral("kategori_text"),
                                     QStringLiteral("kundekategorier"));
    modStdDataCtl::SetupComboWithAll(ui->dcb_2, QStringLiteral("Gruppe_nummer"), QStringLiteral("gruppe_tekst"),
                                     QStringLiteral("gruppe"));
  });
  step([this] {
    ui->dcbUser->SetValue(Session().CurrentUserNo);
    // salespersonChanged is called directly so that All matches the starting salesperson, however
    // SetValue signals.
    salespersonChanged();
  });
  step([this] {
    const QDate today = Desktop::appClock().now().date();
    ui->dte_1->SetValue(today.addMonths(-3));
    ui->dte_2->SetValue(today);
  });
  // These defaults sit outside the guarded steps, so they are set even when a step above fails.
  // They match CustomerChoices' own defaults: employees 0 to 999999, postal codes 0 to 9999, no
  // priority, All priorities ticked, and no contacts.
  ui->Option3D1_0->setChecked(true);
  ui->MaskedEdit3->setText(QStringLiteral("0"));
  ui->MaskedEdit4->setText(QStringLiteral("999999"));
  ui->MaskedEdit8->setText(QStringLiteral("0"));
  ui->MaskedEdit7->setText(QStringLiteral("9999"));
  ui->MaskedEdit5->clear();
  ui->Check3D2->setChecked(true);
  ui->Check3D1->setChecked(false);
}

// All is ticked exactly when the salesperson value is Null.
void Rkunder::salespersonChanged() { ui->chkAll->setChecked(ui->dcbUser->Value().isNull()); }

ListReportSelection::CustomerChoices Rkunder::Choices() const {
  ListReportSelection::CustomerChoices c;
  c.salesperson = ui->dcbUser->Value();
  if (!c.salesperson.isNull()) c.salespersonName = NvtLib::globalContext().Users().UserName(c.salesperson.toInt());
  c.from = dateOf(ui->dte_1);
  c.to = dateOf(ui->dte_2);
  c.changed = ui->Option3D1_1->isChecked();
  c.branch = codeOf(ui->dcb_0);
  c.category = codeOf(ui->dcb_1);
  c.group = codeOf(ui->dcb_2);
  c.employeesFrom = ui->MaskedEdit3->text();
  c.employeesTo = ui->MaskedEdit4->text();
  c.postalFrom = ui->MaskedEdit8->text();
  c.postalTo = ui->MaskedEdit7->text();
  c.priority = ui->MaskedEdit5->text();
  c.allPriorities = ui->Check3D2->isChecked();
  c.withContacts = ui->Check3D1->isChecked();
  c.level = {Session().UserLevel, Session().UserLevelFrom, Session().UserLevelTo};
  return c;
}

// Any field not handled below, PeriodFrom and ActivityFrom included, falls back to the first
// period date.
void Rkunder::focusField(ListReportSelection::Field field) {
  using ListReportSelection::Field;
  QWidget* target = ui->dte_1;
  if (field == Field::EmployeesFrom) target = ui->MaskedEdit3;
  if (field == Field::PostalFrom) target = ui->MaskedEdit8;
  if (field == Field::Priority) target = ui->MaskedEdit5;
  target->setFocus();
}

void Rkunder::Report() {
  using namespace ListReportSelection;
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  // Only the two period dates are committed. Every other box is read as its plain text.
  ui->dte_1->commitPending();
  ui->dte_2->commitPending();
  const CustomerChoices c = Choices();
  if (const auto failure = CheckCustomerChoices(c)) {
    modTranslateUtil::ShowTextMessage(failure->textKey, Desktop::MsgBox::Critical);
    focusField(failure->field);
    return;
  }
  NvtLib::WorkScope work(QStringLiteral("Rkunder.load"));
  // Storing the selection comes first, so a failure in the report step that follows does not undo
  // it.
  ResumeNext(kWhere, [&] {
    TARGET::SetReportSelection(Vb::Variant(c.salesperson), Vb::Variant(QVariant(c.from)), Vb::Variant(QVariant(c.to)));
  });
  if (TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId())) {
    ResumeNext(kWhere, [&] {
      // The title follows withContacts, just as CustomerReport picks report 5 over report 4.
      const QString title = c.withContacts
                                ? modTranslateUtil::GetText(QStringLiteral("SelectCustomer.SpoolWithContacts"),
                                                            QStringLiteral("Udskrift af kunder med kontaktpersoner"))
                                : modTranslateUtil::GetText(QStringLiteral("SelectCustomer.SpoolWithoutContacts"),
                                                            QStringLiteral("Udskrift af kunder uden kontaktpersoner"));
      Areas::Reports().OpenSpoolReport(CustomerReport(c), CustomerSpoolStatement(c), title, CustomerSpoolFilter(c));
    });
    // The developer user gets only the spool window, and the processEvents call below is not
    // reached.
    return;
  }
  ResumeNext(kWhere, [&] { Areas::Reports().DisplayStandardReport(CustomerReport(c), CustomerFormula(c)); });
  // Pending events are processed before Report returns, after the standard report has been asked
  // for.
  QApplication::processEvents();
}

bool Rkunder::eventFilter(QObject* watched, QEvent* event) {
  // The date editor is left out, so entering it does not select its text.
  if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched) && watched != ui->dte_1->editor())
    modStdTextBox::SelectAllLate(static_cast<QWidget*>(watched));
  // Unlike the contact window, the focus is not taken back here. The message is the only effect of
  // leaving the first date empty.
  if (event->type() == QEvent::FocusOut && ui->dte_1->editor() && watched == ui->dte_1->editor() &&
      ui->dte_1->editor()->text().trimmed().isEmpty())
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.51"), Desktop::MsgBox::Critical);
  return QWidget::eventFilter(watched, event);
}
