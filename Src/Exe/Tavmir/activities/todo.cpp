#include "todo.h"

#include "Clock.h"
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
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "ui_todo.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// A blank date entry gives an invalid QDate.
QDate dateOf(const nvtDateEntry* d) {
  const QVariant v = d->Value();
  return modUtil::IsBlank(Vb::Variant(v)) ? QDate() : v.toDate();
}

// The reverse of dateOf: an invalid date becomes a null value, so a blank entry stays blank when
// written back or passed on.
QVariant dateValue(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

}  // namespace

todo::todo(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::todo>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("todo"));
  modStdDataCtl::SetupCodeCombo(ui->dcbFollowUp, QStringLiteral("Opfølgning_nummer"), QStringLiteral("Opfølgning_art"),
                                QStringLiteral("opfølgningstyper"), false);
  // Each button passes its own list number, taken from kOptionOrder.
  for (int kind : ToDoRules::kOptionOrder)
    connect(option(kind), &QRadioButton::clicked, this, [this, kind] { OptionClick(kind); });
  connect(ui->Command3D1, &QPushButton::clicked, this, &todo::HelpClick);
  connect(ui->Command3D2, &QPushButton::clicked, this, &todo::ReportClick);
  connect(ui->Command3D3, &QPushButton::clicked, this, &todo::CancelClick);
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

todo::~todo() = default;

void todo::load() {
  NvtLib::WorkScope work(QStringLiteral("Todo.Load"));
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ResumeNext([this] { ui->dcbUser->SetValue(Session().CurrentUserNo); });
}

void todo::Display() { modFormUtil::GotoForm(this); }

// kind indexes the seven buttons Option1_0 to Option1_6 directly, so it must be 0 to 6.
QRadioButton* todo::option(int kind) const {
  QRadioButton* const options[] = {ui->Option1_0, ui->Option1_1, ui->Option1_2, ui->Option1_3,
                                   ui->Option1_4, ui->Option1_5, ui->Option1_6};
  return options[kind];
}

ToDoRules::Choices todo::Choices() const {
  ToDoRules::Choices c;
  c.kind = kind_;
  // Text still being typed in a date entry is committed first, so it counts as part of the
  // choices.
  ui->dte_1->commitPending();
  ui->dte_2->commitPending();
  c.from = dateOf(ui->dte_1);
  c.to = dateOf(ui->dte_2);
  c.followUp = ui->dcbFollowUp->Value();
  c.user = ui->dcbUser->Value();
  const SessionState& s = Session();
  c.level = s.UserLevel;
  c.levelFrom = s.UserLevelFrom;
  c.levelTo = s.UserLevelTo;
  c.userOutsideLevel = modStdUser::IsOutsideUserLevel(Vb::Variant(c.user));
  c.typeColumn = modVersionCheck::DbVersionAtLeast(6, 2);
  return c;
}

void todo::OptionClick(int kind) {
  // kind_ and the checked button are set even when this is called directly rather than from a
  // click.
  kind_ = kind;
  option(kind)->setChecked(true);
  const ToDoRules::Presets p = ToDoRules::PresetsOf(kind, Desktop::appClock().now().date());
  // Both entries are enabled before the presets are written. After that only the start date
  // follows the preset's fromEnabled; the end date stays enabled.
  ui->dte_1->setEnabled(true);
  ui->dte_2->setEnabled(true);
  ui->dte_1->SetValue(dateValue(p.from));
  ui->dte_2->SetValue(dateValue(p.to));
  ui->dte_1->setEnabled(p.fromEnabled);
}

void todo::ReportClick() {
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  const QString where = QStringLiteral("todo.command3d2.click");
  ToDoRules::Choices c;
  try {
    c = Choices();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where, e);
    return;
  }
  // A failed check shows its message and moves the focus to the start date when that field is at
  // fault. Nothing is printed.
  if (const auto failure = ToDoRules::Check(c)) {
    modTranslateUtil::ShowTextMessage(failure->textKey, Desktop::MsgBox::Critical);
    if (failure->focus == ToDoRules::Field::From) ui->dte_1->setFocus();
    return;
  }
  NvtLib::WorkScope work(QStringLiteral("todo.load"));
  // A step that fails stops the report: nothing is printed on a half-written selection.
  try {
    TARGET::SetReportSelection(Vb::Variant(c.user), Vb::Variant(dateValue(c.from)), Vb::Variant(dateValue(c.to)));
    // Everyone but the developer user gets the list's standard report. Its title is the option's
    // caption with the '&' mnemonic marker removed.
    if (TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId()))
      Areas::Reports().CreateReportToDo(ToDoRules::Filter(c));
    else
      Areas::Reports().DisplayStandardReport(ToDoRules::ReportNumber(c.kind), ToDoRules::Formula(c),
                                             option(c.kind)->text().remove(u'&'));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where, e);
  }
}

void todo::HelpClick() {
  ResumeNext([] { TARGET::ShowHelpContext(ToDoRules::kHelp); });
}

void todo::CancelClick() {
  // When the focused widget handles Escape itself, the window stays open.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  modFormUtil::UnloadForm(this);
}
