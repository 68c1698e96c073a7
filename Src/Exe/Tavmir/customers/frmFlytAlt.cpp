/*
 * Merges one customer or contact person onto another. Two pairs of combos, index 0 the source and
 * index 1 the target, feed customerChanged and contactChanged. These keep each contact combo
 * limited to its side's customer, copy the source customer to the target while a source contact is
 * chosen, and call updateButtons to decide which move is possible. A move button runs MoveCustomer
 * or MoveContact, which check rights and distinct keys through readyToMove, build the CustomerMove
 * input from the combos' fields and hand the steps to runMove. runMove asks, runs an optional
 * extra check, disables the button and calls CustomerMove::Run under a wait cursor, reporting each
 * step and then the outcome.
 */
#include "frmFlytAlt.h"

#include "ControlServices.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "GlobalContext.h"
#include "JetDatabase.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "Translator.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modPersistenceUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"
#include "ui_frmFlytAlt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>

namespace {

// A combo value counts as chosen when Controls::isNull does not call it null; every button and
// copy rule below is built on this test.
bool chosen(const QVariant& value) { return !Controls::isNull(value); }

// Two values name the same record only when both are chosen and their integer forms match: 12 and
// 12 give true, but Null and Null give false, so two empty sides never count as the same.
bool sameKey(const QVariant& a, const QVariant& b) {
  return chosen(a) && chosen(b) && a.toLongLong() == b.toLongLong();
}

// Translates by key, with the UTF-8 default used when no translation exists.
QString text(const char* key, const char* defaultText) {
  return modTranslateUtil::GetText(QLatin1String(key), QString::fromUtf8(defaultText));
}

// The hourglass while a move runs.
class WaitCursor {
 public:
  // The constructor pushes a wait cursor and the destructor pops it, so any way out of the
  // enclosing block restores the cursor. Copying is deleted so that one push always meets one pop.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// Each lambda captures its index, so one handler serves both the source pair (0) and the target
// pair (1).
frmFlytAlt::frmFlytAlt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmFlytAlt>()) {
  ui->setupUi(this);
  for (int i = 0; i < 2; ++i) {
    connect(customerCombo(i), &Controls::NvtControl::Change, this, [this, i](bool) { customerChanged(i); });
    connect(contactCombo(i), &Controls::NvtControl::Change, this, [this, i](bool) { contactChanged(i); });
  }
  connect(ui->cmdMoveCustomer, &QPushButton::clicked, this, [this] { MoveCustomer(); });
  connect(ui->cmdMoveContact, &QPushButton::clicked, this, [this] { MoveContact(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { modFormUtil::UnloadForm(this); });
  // Label18 first shows the database file name; showProgress later reuses the same label for step
  // texts and hides it between moves.
  ResumeNext([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
    ui->chkConcat->setToolTip(
        text("MoveCustomer.JoinNumbersTip", "Not recommended: joins the two customer numbers, separated by \"|\""));
  });
  ResumeNext([this] { ui->Label18->setText(QFileInfo(Fn()).fileName()); });
  ResumeNext([this] { modPersistenceUtil::RestoreControlDefault(ui->chkConcat); });
}

frmFlytAlt::~frmFlytAlt() = default;

// Empty when no database is open; otherwise the database's Name, which the constructor shortens to
// the bare file name for Label18.
QString frmFlytAlt::Fn() const {
  const auto& db = DatabaseContext::instance().Database();
  return db ? db->Name() : QString();
}

// Any index other than 0 gives the target combo; contactCombo follows the same rule.
nvtCustomerCombo* frmFlytAlt::customerCombo(int index) const {
  return index == 0 ? ui->dcbCustomer_0 : ui->dcbCustomer_1;
}

nvtContactCombo* frmFlytAlt::contactCombo(int index) const { return index == 0 ? ui->dcbContact_0 : ui->dcbContact_1; }

// The RecordForm entry uses only the id, as the source customer with no contact, so the target
// customer stays unset. The filter and order arguments are ignored.
void frmFlytAlt::Display(const Vb::Variant& id, const QString&, const QString&) {
  Display(id.toQVariant(), QVariant());
}

void frmFlytAlt::Display(const QVariant& Customer, const QVariant& Contact) {
  NvtLib::WorkScope work(QStringLiteral("frmFlytAlt.Display"));
  try {
    modFormUtil::GotoForm(this);
    customerCombo(0)->SetValue(Customer);
    contactCombo(0)->SetValue(Contact);
    // Only when both are given is the target customer preset, because a contact person is moved
    // onto another contact of its own customer.
    if (chosen(Customer) && chosen(Contact)) customerCombo(1)->SetValue(Customer);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmFlytAlt.Display"), e);
  }
}

// Narrows the contact combo on the same side to the new customer, then drops a contact that no
// longer fits.
void frmFlytAlt::customerChanged(int index) {
  ResumeNext(QStringLiteral("frmFlytAlt.dcbCustomer_Change"), [&] {
    nvtContactCombo* contact = contactCombo(index);
    const QVariant customer = customerCombo(index)->Value();
    contact->SetCustomer(customer);
    // The contact is cleared when no customer is left or when it is missing from the narrowed
    // list, e.g. a contact of customer 12 after switching that side to customer 40.
    if (chosen(contact->Value()) && (!chosen(customer) || !contact->ValueInList())) contact->SetValue(QVariant());
    updateButtons();
    // On the source side with a source contact still chosen, the target customer follows the
    // source customer; sameKey skips the set when it already matches.
    if (index == 0 && chosen(contactCombo(0)->Value()) && !sameKey(customerCombo(1)->Value(), customer))
      customerCombo(1)->SetValue(customer);
  });
}

// Any contact change re-evaluates the buttons. A source contact copies the source customer to the
// target, and the lock on the target customer is set or released from the source contact alone,
// whichever side changed.
void frmFlytAlt::contactChanged(int index) {
  ResumeNext(QStringLiteral("frmFlytAlt.dcbContact_Change"), [&] {
    updateButtons();
    const bool sourceContact = chosen(contactCombo(0)->Value());
    if (index == 0 && sourceContact && !sameKey(customerCombo(1)->Value(), customerCombo(0)->Value()))
      customerCombo(1)->SetValue(customerCombo(0)->Value());
    // A contact person is merged into another contact person of its own customer.
    customerCombo(1)->SetLocked(sourceContact);
  });
}

// The two moves are exclusive. A customer move needs both customers and neither contact, and a
// contact move needs both contacts, so a single chosen contact enables neither. chkConcat is
// enabled only together with the customer move, since only that move reads it.
void frmFlytAlt::updateButtons() {
  const bool customers = chosen(customerCombo(0)->Value()) && chosen(customerCombo(1)->Value());
  const bool contact0 = chosen(contactCombo(0)->Value());
  const bool contact1 = chosen(contactCombo(1)->Value());
  ui->cmdMoveCustomer->setEnabled(customers && !contact0 && !contact1);
  ui->chkConcat->setEnabled(ui->cmdMoveCustomer->isEnabled());
  ui->cmdMoveContact->setEnabled(contact0 && contact1);
}

// Step names are translated under "Caption." plus the name, with the name itself as fallback, e.g.
// step "Offers" shows "Moving Offers ..." when no translation exists. processEvents excludes user
// input, so the label repaints during a long move without clicks reaching the window.
void frmFlytAlt::showProgress(const QString& step) {
  if (step.isEmpty()) {
    ui->Label18->clear();
    ui->Label18->hide();
  } else {
    const QString what = modTranslateUtil::GetText(QStringLiteral("Caption.") + step, step);
    ui->Label18->setText(
        NvtLib::translator().FormatText(QStringLiteral("Caption.Moving _1_"), QStringLiteral("Moving %1 ..."), {what}));
    ui->Label18->show();
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Order: clear the label, ask Yes/No, run beforeChange, check for a database, and only then
// disable the button and run. A No, a false beforeChange or a missing database returns false
// before anything is disabled or changed. The button is not re-enabled here; updateButtons does
// that on the next combo change.
bool frmFlytAlt::runMove(const QString& from, const QString& to, const std::vector<CustomerMove::Step>& steps,
                         QPushButton* button, const std::function<bool()>& beforeChange) {
  showProgress(QString());
  const QString question = NvtLib::translator().FormatText(
      QStringLiteral("AskYN.MoveFrom_1_To_2_"),
      QStringLiteral("Are you sure you want to move everything from %1 to %2."), {from, to});
  if (Desktop::Dialogs().messageBox(question, windowTitle(), Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question) !=
      Desktop::MsgResult::Yes)
    return false;
  if (beforeChange && !beforeChange()) return false;
  const auto& db = DatabaseContext::instance().Database();
  // With no open database the move ends quietly, without a message.
  if (!db) return false;
  button->setEnabled(false);
  CustomerMove::Outcome outcome;
  {
    // The wait cursor lives only in this block, so the result message box below appears with the
    // normal cursor.
    WaitCursor wait;
    // Lets the wait cursor and the disabled button paint before the steps hold the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Each step's name reaches showProgress through this callback while Run works.
    outcome = CustomerMove::Run(*db, steps, [this](const QString& step) { showProgress(step); });
  }
  // The last step's text goes before the outcome is told.
  showProgress(QString());
  if (outcome.done) {
    Desktop::Dialogs().messageBox(text("Notification.WorkCompleted", "Work Completed"), windowTitle());
  } else {
    // A failure names the failed step, translated as in showProgress, followed by the error text
    // after a blank line.
    const QString step = modTranslateUtil::GetText(QStringLiteral("Caption.") + outcome.failedStep, outcome.failedStep);
    Desktop::Dialogs().messageBox(
        NvtLib::translator().FormatText(
            QStringLiteral("MoveCustomer.Failed"),
            QStringLiteral("Moving %1 failed, so the whole move has been undone. Nothing has been changed.\r\n\r\n%2"),
            {step, outcome.error}),
        windowTitle(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Critical);
  }
  return outcome.done;
}

// An administrator has chosen a source and a different target.
bool frmFlytAlt::readyToMove(const QVariant& source, const QVariant& target) {
  // Rights are checked first, so a non-administrator is stopped before anything else is looked at.
  // A side left empty returns false without a message.
  if (!Rights::Require(Rights::Administrator(), QStringLiteral("frmFlytAlt"))) return false;
  if (!chosen(source) || !chosen(target)) return false;
  // The same key on both sides, e.g. customer 12 onto customer 12, is refused with a message
  // instead of being run.
  if (sameKey(source, target)) {
    Desktop::Dialogs().messageBox(
        text("MoveCustomer.SameRecord", "The source and the target are the same. Choose another target."),
        windowTitle(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Exclamation);
    return false;
  }
  return true;
}

// Builds the CustomerMove input from both combos: keys, the source's shown text, the target's
// name, both customer numbers, a note stamp, the database-version switch and the join choice.
// CustomerSteps turns this input into the steps that runMove executes.
void frmFlytAlt::MoveCustomer() {
  NvtLib::WorkScope work(QStringLiteral("frmFlytAlt.MoveCustomer"));
  try {
    nvtCustomerCombo* source = customerCombo(0);
    nvtCustomerCombo* target = customerCombo(1);
    if (!readyToMove(source->Value(), target->Value())) return;
    CustomerMove::CustomerMoveInput in;
    in.source = source->Value();
    in.target = target->Value();
    in.sourceShown = source->DisplayText();
    in.targetName = target->Field(QStringLiteral("Firma_Firmanavn_1"));
    in.sourceNumber = source->Field(QStringLiteral("Firma_Kundenummer"));
    in.targetNumber = target->Field(QStringLiteral("Firma_Kundenummer"));
    in.noteStamp = modCommonTypes::NoteStamp();
    // userLinks is true when the database version is 5.6 or later.
    in.userLinks = modVersionCheck::DbVersionAtLeast(5, 6);
    in.joinNumbers = ui->chkConcat->isChecked();
    const QString targetShown = target->DisplayText();
    // Rows that name the customer by its number stay with the source when the
    // target has no number; the user hears so before anything changes.
    const auto warnNoNumber = [&] {
      // The question is asked only for a numbered source moved onto an unnumbered target. With no
      // source number, or a target that has one, the move goes on without asking.
      if (CustomerMove::NumberText(in.sourceNumber).isEmpty() || !CustomerMove::NumberText(in.targetNumber).isEmpty())
        return true;
      const QString warning = NvtLib::translator().FormatText(
          QStringLiteral("MoveCustomer.NoTargetNumber"),
          QStringLiteral("%1 has no customer number. Time registrations and passed-on projects under customer number "
                         "%2 stay with the source. Move anyway?"),
          {targetShown, CustomerMove::NumberText(in.sourceNumber)});
      // Any answer but Yes makes beforeChange false, so runMove stops before anything changes.
      return Desktop::Dialogs().messageBox(warning, windowTitle(), Desktop::MsgButtons::YesNo,
                                           Desktop::MsgIcon::Exclamation, 2) == Desktop::MsgResult::Yes;
    };
    const bool done =
        runMove(in.sourceShown, targetShown, CustomerMove::CustomerSteps(in), ui->cmdMoveCustomer, warnNoNumber);
    // After a successful move both contact combos are pointed at their customers again, and the
    // shared customer list is refreshed in its own ResumeNext step.
    if (done) {
      contactCombo(0)->SetCustomer(in.source.toQVariant());
      contactCombo(1)->SetCustomer(in.target.toQVariant());
      ResumeNext([] { NvtLib::globalContext().Customers().Refresh(); });
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmFlytAlt.MoveCustomer"), e);
  }
}

// Same flow for contacts, using the source contact's customer number. There is no extra check
// before the change and nothing is refreshed afterwards.
void frmFlytAlt::MoveContact() {
  NvtLib::WorkScope work(QStringLiteral("frmFlytAlt.MoveContact"));
  try {
    nvtContactCombo* source = contactCombo(0);
    nvtContactCombo* target = contactCombo(1);
    if (!readyToMove(source->Value(), target->Value())) return;
    CustomerMove::ContactMoveInput in;
    in.source = source->Value();
    in.target = target->Value();
    in.sourceName = source->Field(QStringLiteral("Kontakt_navn"));
    in.targetName = target->Field(QStringLiteral("Kontakt_navn"));
    in.customer = source->Field(QStringLiteral("Kontakt_Kundenummer"));
    in.userLinks = modVersionCheck::DbVersionAtLeast(5, 6);
    runMove(source->DisplayText(), target->DisplayText(), CustomerMove::ContactSteps(in), ui->cmdMoveContact);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmFlytAlt.MoveContact"), e);
  }
}

// The join-numbers choice is saved for next time; the close is always accepted.
void frmFlytAlt::closeEvent(QCloseEvent* event) {
  ResumeNext([this] { modPersistenceUtil::SaveControlDefault(ui->chkConcat); });
  event->accept();
}
