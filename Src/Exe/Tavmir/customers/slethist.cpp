/*
 * Deletes done activities dated before a chosen day: load sets the day six months back and keeps
 * the contact list in step with the customer. Ok checks the administrator right, commits what is
 * typed, counts with HistoryPurge::Count, asks with that number, and calls HistoryPurge::Delete
 * with the agreed count, answering each outcome with a translated message.
 */
#include "slethist.h"

#include "Clock.h"
#include "DialogService.h"
#include "HistoryPurge.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "ui_slethist.h"

namespace {

constexpr int kHelpContext = 264;
const QString kWhere = QStringLiteral("SletHist.Command3d2.Click");

// The keys are translation keys, shown in the critical style.
void showError(const char* key) { modTranslateUtil::ShowTextMessage(QLatin1String(key), Desktop::MsgBox::Critical); }

}  // namespace

slethist::slethist(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::slethist>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  connect(ui->Command3D2, &QPushButton::clicked, this, [this] { Ok(); });
  connect(ui->Command3D1, &QPushButton::clicked, this, [this] {
    // When HandleEscapeKey takes the key for the focused widget, the window stays; otherwise it is
    // unloaded.
    if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
    modFormUtil::UnloadForm(this);
  });
  connect(ui->Command3D3, &QPushButton::clicked, this,
          [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  connect(ui->dcbCustomer, &Controls::NvtControl::Change, this, [this](bool) { customerChanged(); });
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

slethist::~slethist() = default;

void slethist::load() {
  ResumeNext(QStringLiteral("slethist.Form_Load"), [this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  // addMonths keeps the day of the month when the earlier month has it, and takes that month's
  // last day otherwise.
  ui->dte->SetValue(Desktop::appClock().now().date().addMonths(-6));
  customerChanged();
}

void slethist::customerChanged() {
  ResumeNext(QStringLiteral("slethist.dcbCustomer_Change"), [this] {
    const QVariant customer = ui->dcbCustomer->Value();
    // The contact list follows the customer; a contact is emptied when there is no customer, or
    // when the chosen one is not in the new customer's list.
    ui->dcbContact->SetCustomer(customer);
    if (customer.isNull() || !customer.isValid())
      ui->dcbContact->SetValue(QVariant());
    else if (!ui->dcbContact->Value().isNull() && !ui->dcbContact->ValueInList())
      ui->dcbContact->SetValue(QVariant());
  });
}

void slethist::Ok() {
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  // Whoever reaches the button: only an administrator deletes history.
  if (!Rights::Require(Rights::Administrator(), QStringLiteral("slethist"))) return;
  // Text still being typed is committed first, so the values read below are the ones on screen.
  ui->dte->commitPending();
  ui->dcbCustomer->commitPending();
  ui->dcbContact->commitPending();
  const HistoryPurge::Choice choice{ui->dte->Value().toDate(), ui->dcbCustomer->Value(), ui->dcbContact->Value()};
  // Typed text that is no date is refused, not replaced by the date before it.
  if (ui->dte->Refused() || !choice.before.isValid()) {
    showError("Text.51");
    ui->dte->setFocus();
    return;
  }
  long count = 0;
  // A failed count stops here, before any question.
  if (!ResumeNext(kWhere, [&] { count = HistoryPurge::Count(choice); })) return;
  if (count == 0) {
    showError("Text.192");
    return;
  }
  // The question is a blank, the count and the translated text, e.g. " 25 " followed by text.340.
  const QString question =
      u' ' + QString::number(count) + u' ' +
      modTranslateUtil::GetText(QStringLiteral("text.340"), QStringLiteral("aktiviteter slettes. Fortsæt?"));
  const auto answer = Desktop::Dialogs().messageBox(question, QLatin1String(modTranslateUtil::kMessageTitle),
                                                    Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question);
  // Anything but Yes deletes nothing and says so.
  if (answer != Desktop::MsgResult::Yes) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.194"), Desktop::MsgBox::Information);
    return;
  }
  // Delete gets the count the user agreed to; Changed gets the CountChanged message, and Failed
  // adds no message here.
  switch (HistoryPurge::Delete(choice, count)) {
    case HistoryPurge::Outcome::Deleted:
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.193"), Desktop::MsgBox::Information);
      break;
    case HistoryPurge::Outcome::Changed:
      showError("DeleteHistory.CountChanged");
      break;
    case HistoryPurge::Outcome::Failed:
      break;
  }
}
