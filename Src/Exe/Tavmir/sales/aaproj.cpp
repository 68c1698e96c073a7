/*
 * Collects the project report's choices from the window into a ProjectRules::ReportChoices and
 * leaves the checks, the selection formula and the spool clause and filter to ProjectRules. The
 * constructor wires the buttons, limits the amount and probability boxes to digits, hooks the two
 * date editors for focus loss and runs load, which fills the code combos and sets a period from
 * today to fifteen days on. Report commits pending date edits before reading Choices, so the
 * checks see what is typed. A failed check shows its text and focuses the failing box. The later
 * steps each run through ResumeNext under kWhere.
 */
#include "aaproj.h"

#include "Clock.h"
#include "DialogService.h"
#include "GlobalContext.h"
#include "InstallationSettings.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "ui_aaproj.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

// The place name the report steps hand to ResumeNext.
const QString kWhere = QStringLiteral("aaproj.command3d1.click");

// An empty date entry gives an invalid QDate rather than a converted null, so the checks can tell
// a missing date from a real one.
QDate dateOf(const nvtDateEntry* d) {
  const QVariant v = d->Value();
  return v.isNull() ? QDate() : v.toDate();
}

}  // namespace

aaproj::aaproj(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::aaproj>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("aaproj"));
  connect(ui->Command3D1, &QPushButton::clicked, this, [this] { Report(); });
  connect(ui->Command3D2, &QPushButton::clicked, this, [this] {
    if (!modCommonTypes::HandleEscapeKey(focusWidget())) modFormUtil::UnloadForm(this);
  });
  connect(ui->Command3D3, &QPushButton::clicked, this,
          [] { ResumeNext([] { TARGET::ShowHelpContext(ProjectRules::kReportHelp); }); });
  // Ticking the box empties the passed-to customer combo; unticking leaves it as it is.
  connect(ui->Check3D1, &QCheckBox::clicked, this, [this](bool checked) {
    if (checked) ui->dcbCustomer->SetValue(QVariant());
  });
  // Digits only, and the box may be left empty.
  for (QLineEdit* box : {ui->MaskedEdit3, ui->MaskedEdit4})
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  // The filter goes on the inner editors because eventFilter compares the watched object with
  // date->editor(); an entry without an editor is skipped.
  for (nvtDateEntry* date : {ui->dte_1, ui->dte_2})
    if (date->editor()) date->editor()->installEventFilter(this);
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

aaproj::~aaproj() = default;

// Each setup step runs on its own through ResumeNext, so the radio choice and the zero amounts
// below are set even when a step fails.
void aaproj::load() {
  NvtLib::WorkScope work(QStringLiteral("Load aaproj"));
  auto step = [](const std::function<void()>& f) { ResumeNext(QStringLiteral("aaproj.form.load"), f); };
  step([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  step([this] {
    for (nvtBasicCombo* combo : {ui->dcb_0, ui->dcb_1})
      modStdDataCtl::SetupCodeCombo(combo, QStringLiteral("status_kode"), QStringLiteral("status_tekst"),
                                    QStringLiteral("statuskoder"), true);
    modStdDataCtl::SetupCodeCombo(ui->dcb_2, QStringLiteral("Produkt_nummer"), QStringLiteral("Produkt_kortnavn"),
                                  QStringLiteral("produkter"), false);
  });
  step([this] {
    const QDate today = Desktop::appClock().now().date();
    ui->dte_1->SetValue(today);
    // For example, today 1 March gives 1 March to 16 March.
    ui->dte_2->SetValue(today.addDays(15));
  });
  // The first option leaves Choices().decision false, so the period starts out on the start date.
  ui->Option3D1_0->setChecked(true);
  ui->MaskedEdit3->setText(QStringLiteral("0"));
  ui->MaskedEdit4->setText(QStringLiteral("0"));
}

ProjectRules::ReportChoices aaproj::Choices() const {
  ProjectRules::ReportChoices c;
  c.from = dateOf(ui->dte_1);
  c.to = dateOf(ui->dte_2);
  c.decision = ui->Option3D1_1->isChecked();
  c.statusFrom = ui->dcb_0->Value();
  c.statusFromText = ui->dcb_0->DisplayText();
  c.statusTo = ui->dcb_1->Value();
  c.statusToText = ui->dcb_1->DisplayText();
  c.salesperson = ui->dcbUser->Value();
  // Name and outside flag are read only for a chosen salesperson; otherwise they keep their
  // ReportChoices defaults.
  if (!c.salesperson.isNull()) {
    c.salespersonName = ui->dcbUser->DisplayText();
    c.salespersonOutside = modStdUser::IsOutsideUserLevel(Vb::Variant(c.salesperson));
  }
  c.amount = ui->MaskedEdit3->text();
  c.probability = ui->MaskedEdit4->text();
  c.product = ui->dcb_2->Value();
  c.productText = ui->dcb_2->DisplayText();
  c.passedTo = ui->dcbCustomer->Value();
  c.passedToText = ui->dcbCustomer->DisplayText();
  c.allPassed = ui->Check3D1->isChecked();
  // The level comes from the session, not from the window.
  c.level = ProjectRules::SessionLevel();
  return c;
}

// Both read a fresh Choices, so they follow the window as it is at the call.
QString aaproj::SearchClause() const { return ProjectRules::SpoolClause(Choices()); }

QVariantMap aaproj::prg_HentValue() const { return ProjectRules::SpoolFilter(Choices()); }

void aaproj::Report() {
  using ProjectRules::ReportField;
  // When HandleEnterKey takes the key press for the focused box, the click ends here without a
  // report.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  NvtLib::WorkScope work(QStringLiteral("aaproj.load"));
  // Pending typed dates are committed first; otherwise Choices would read the entries' previous
  // values.
  ui->dte_1->commitPending();
  ui->dte_2->commitPending();
  const ProjectRules::ReportChoices c = Choices();
  if (const auto failure = ProjectRules::CheckReport(c)) {
    modTranslateUtil::ShowTextMessage(failure->textKey, Desktop::MsgBox::OKOnly);
    // Date failures and any field without a box of its own fall back to the from-date box.
    QWidget* box = ui->dte_1;
    if (failure->field == ReportField::Amount) box = ui->MaskedEdit3;
    if (failure->field == ReportField::Probability) box = ui->MaskedEdit4;
    if (failure->field == ReportField::Salesperson) box = ui->dcbUser;
    box->setFocus();
    return;
  }
  // The selection is stored before either road, so the spool preview and the standard report both
  // follow it.
  ResumeNext(kWhere, [&] {
    TARGET::SetReportSelection(Vb::Variant(c.salesperson), Vb::Variant(QVariant(c.from)), Vb::Variant(QVariant(c.to)));
  });
  if (TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId())) {
    ResumeNext(kWhere, [&] {
      Areas::Reports().OpenSpoolReport(
          ProjectRules::kProjectReport, ProjectRules::SpoolClause(c),
          modTranslateUtil::GetText(QStringLiteral("ProjectR.Caption"), QStringLiteral("Projekter")),
          ProjectRules::SpoolFilter(c));
    });
    // The developer user gets only the spool preview, never the standard report.
    return;
  }
  ResumeNext(kWhere, [&] {
    Areas::Reports().DisplayStandardReport(ProjectRules::kProjectReport, ProjectRules::ReportFormula(c));
  });
  QApplication::processEvents();
}

// An emptied from or to date editor that loses focus brings up a "required" message naming its
// label, with the '&' mnemonic removed. The focus is set back through a queued call so it lands
// after the focus change has finished. The event is never consumed; it always goes on to
// QWidget::eventFilter.
bool aaproj::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    for (auto [date, label] : {std::pair{ui->dte_1, ui->lblDateFrom}, std::pair{ui->dte_2, ui->lblDateTo}}) {
      if (watched != date->editor() || !date->editor()->text().trimmed().isEmpty()) continue;
      const QString text = modTranslateUtil::GetText(QStringLiteral("Notification.DataFieldRequired"),
                                                     QStringLiteral("Data is Required")) +
                           QStringLiteral(" - ") + label->text().remove(u'&');
      Desktop::Dialogs().messageBox(text, QString(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Critical);
      QMetaObject::invokeMethod(date->editor(), qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
  }
  return QWidget::eventFilter(watched, event);
}
