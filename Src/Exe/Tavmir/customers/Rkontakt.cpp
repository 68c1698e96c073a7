/*
 * Builds the contact-list selection window. The constructor wires the buttons and option groups;
 * load fills the code lists, the salesperson and a three-month period; Choices reads the controls
 * into ContactChoices. Report commits pending dates, checks the choices and stores the report
 * selection. It then either opens the spool window for the developer user or prints report 3 with
 * the contact formula, running each step through RunStep. activityChosen keeps the activity dates
 * in step with the activity option.
 */
#include "Rkontakt.h"

#include "Clock.h"
#include "GlobalContext.h"
#include "InstallationSettings.h"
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
#include "modTranslateUtil.h"
#include "modVersionCheck.h"
#include "ui_Rkontakt.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int kHelpContext = 271;
// Every RunStep of a report click is logged under this one where-text.
const QString kWhere = QStringLiteral("rkontakt.command3d1.click");

// A Null value stands for the code list's all row.
ListReportSelection::Code codeOf(const nvtBasicCombo* combo) { return {combo->Value(), combo->DisplayText()}; }

}  // namespace

Rkontakt::Rkontakt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Rkontakt>()) {
  ui->setupUi(this);
  // The period's two options and the activity's three are groups of their own.
  auto* period = new QButtonGroup(this);
  period->addButton(ui->Option3D1_0);
  period->addButton(ui->Option3D1_1);
  auto* activity = new QButtonGroup(this);
  for (QRadioButton* b : {ui->Option3D1_2, ui->Option3D1_3, ui->Option3D1_4}) {
    activity->addButton(b);
    // This uses clicked rather than toggled, so only the user's choice resets the activity dates.
    // load calls activityChosen itself.
    connect(b, &QRadioButton::clicked, this, [this] { activityChosen(); });
  }
  connect(ui->Command3D1, &QPushButton::clicked, this, [this] { Report(); });
  connect(ui->Command3D2, &QPushButton::clicked, this, [this] {
    // When HandleEscapeKey takes the key for the focused widget, the window stays open.
    if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
    modFormUtil::UnloadForm(this);
  });
  connect(ui->Command3D3, &QPushButton::clicked, this,
          [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  connect(ui->dcbUser, &Controls::NvtControl::Change, this,
          [this](bool) { ui->chkAll->setChecked(ui->dcbUser->Value().isNull()); });
  // Only the first activity date is watched, for being left empty while it is enabled.
  if (ui->dte_3->editor()) ui->dte_3->editor()->installEventFilter(this);
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

Rkontakt::~Rkontakt() = default;

void Rkontakt::load() {
  // Loading goes on past any failing step.
  ResumeNext([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  ResumeNext([this] {
    modStdDataCtl::SetupComboWithAll(ui->dcb_0, QStringLiteral("Lbmat_nummer"), QStringLiteral("lbmat_tekst"),
                                     QStringLiteral("lbmat"));
    modStdDataCtl::SetupComboWithAll(ui->dcb_1, QStringLiteral("KKategori_nummer"), QStringLiteral("KKategori_tekst"),
                                     QStringLiteral("kontaktkategori"));
  });
  ResumeNext([this] {
    ui->dcbUser->SetValue(Session().CurrentUserNo);
    ui->chkAll->setChecked(ui->dcbUser->Value().isNull());
  });
  ResumeNext([this] {
    // addMonths keeps the day of the month when the earlier month has it, and otherwise takes that
    // month's last day.
    const QDate today = Desktop::appClock().now().date();
    ui->dte_1->SetValue(today.addMonths(-3));
    ui->dte_2->SetValue(today);
  });
  // setChecked emits no clicked signal, so activityChosen is called directly to fill the activity
  // dates.
  ui->Option3D1_0->setChecked(true);
  ui->Option3D1_2->setChecked(true);
  activityChosen();
}

void Rkontakt::activityChosen() {
  const bool none = ui->Option3D1_4->isChecked();
  if (none) {
    // With no activity, both dates are set to one fixed day and disabled, which also silences the
    // empty-date warning in eventFilter.
    ui->dte_3->SetValue(QDate(2001, 1, 1));
    ui->dte_4->SetValue(QDate(2001, 1, 1));
  } else {
    const QDate today = Desktop::appClock().now().date();
    ui->dte_3->SetValue(today.addMonths(-3));
    ui->dte_4->SetValue(today);
  }
  ui->dte_3->setEnabled(!none);
  ui->dte_4->setEnabled(!none);
}

ListReportSelection::ContactChoices Rkontakt::Choices() const {
  using ListReportSelection::Activity;
  ListReportSelection::ContactChoices c;
  c.salesperson = ui->dcbUser->Value();
  // The name is looked up only for a chosen salesperson, so with All it stays empty.
  if (!c.salesperson.isNull()) c.salespersonName = NvtLib::globalContext().Users().UserName(c.salesperson.toInt());
  c.from = ui->dte_1->Value().toDate();
  c.to = ui->dte_2->Value().toDate();
  c.changed = ui->Option3D1_1->isChecked();
  c.activityFrom = ui->dte_3->Value().toDate();
  c.activityTo = ui->dte_4->Value().toDate();
  // None wins over Next, and Last is taken when neither of them is checked.
  c.activity = ui->Option3D1_4->isChecked()   ? Activity::None
               : ui->Option3D1_3->isChecked() ? Activity::Next
                                              : Activity::Last;
  c.material = codeOf(ui->dcb_0);
  c.responsibility = codeOf(ui->dcb_1);
  c.level = {Session().UserLevel, Session().UserLevelFrom, Session().UserLevelTo};
  // The database version is asked for on every Choices call.
  c.salespersonByNumber = modVersionCheck::DbVersionAtLeast(5, 7);
  return c;
}

void Rkontakt::Report() {
  using namespace ListReportSelection;
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  // Committing first lets Choices see dates that were typed but not yet confirmed.
  for (nvtDateEntry* d : {ui->dte_1, ui->dte_2, ui->dte_3, ui->dte_4}) d->commitPending();
  const ContactChoices c = Choices();
  if (const auto failure = CheckContactChoices(c)) {
    modTranslateUtil::ShowTextMessage(failure->textKey, Desktop::MsgBox::Critical);
    (failure->field == Field::ActivityFrom ? ui->dte_3 : ui->dte_1)->setFocus();
    return;
  }
  // The work scope lasts to the end of Report and covers every step below.
  NvtLib::WorkScope work(QStringLiteral("Rkontakt.load"));
  // The selection is stored before either road, so both the spool and the standard report see it.
  // RunStep's result is ignored, so the next step runs even when this one fails.
  RunStep(
      [&] {
        TARGET::SetReportSelection(Vb::Variant(c.salesperson), Vb::Variant(QVariant(c.from)),
                                   Vb::Variant(QVariant(c.to)));
      },
      kWhere);
  if (TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId())) {
    RunStep(
        [&] {
          Areas::Reports().OpenSpoolReport(kContactListReport, ContactSpoolStatement(c),
                                           modTranslateUtil::GetText(QStringLiteral("SelectContact.SpoolTitle"),
                                                                     QStringLiteral("Udskrift af kontaktpersoner")),
                                           ContactSpoolFilter(c));
        },
        kWhere);
    // The developer user gets only the spool window, never the standard report.
    return;
  }
  RunStep([&] { Areas::Reports().DisplayStandardReport(kContactListReport, ContactFormula(c)); }, kWhere);
}

bool Rkontakt::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && ui->dte_3->editor() && watched == ui->dte_3->editor() &&
      ui->dte_3->isEnabled() && ui->dte_3->editor()->text().trimmed().isEmpty()) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.51"), Desktop::MsgBox::Critical);
    // A zero timer takes the focus back once the current focus change has finished. Because dte_3
    // is the context object, the call is dropped if that control is gone.
    QTimer::singleShot(0, ui->dte_3, [this] { ui->dte_3->setFocus(); });
  }
  return QWidget::eventFilter(watched, event);
}
