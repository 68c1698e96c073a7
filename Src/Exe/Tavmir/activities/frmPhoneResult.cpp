/*
 * Records how a phone activity's call went. Display stores the task number and phone number and
 * shows the form. When the session has a modem string, it also dials once through frmPhoneDialer,
 * and closes again if that dial returns false. Success deletes the task's tlf rows and opens the
 * activity. NoSuccess unlocks the reason panel and OK. SaveCallResult then validates the entry
 * through CallResultRules, appends a tlf row and rewrites the task inside one transaction. Every
 * close goes through closeLater, and closeByKey_ decides whether Escape may close.
 */
#include "frmPhoneResult.h"

#include "ActivitiesFace.h"
#include "CallResultRules.h"
#include "Changes.h"
#include "Clock.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "QZRKalender.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "WorkStatus.h"
#include "frmPhoneDialer.h"
#include "modFormUtil.h"
#include "modNvtDbFuncs.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "ui_frmPhoneResult.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QTimer>

namespace {

// Translation keys for the four reason radio buttons, in the order optReason_0 to optReason_3.
// reason_ indexes this array, and the constructor's four connections only ever store 0 to 3.
const char* const kReasonKeys[] = {"PhoneRes.Busy", "PhoneRes.InMeeting", "PhoneRes.Off", "PhoneRes.CallBack"};

}  // namespace

frmPhoneResult::frmPhoneResult(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPhoneResult>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmPhoneResult"));
  ResumeNext([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  // Escape may close the form until an OK attempt fails validation. The next valid attempt sets
  // this back to true.
  closeByKey_ = true;
  ui->txtTime->setText(QString());
  const QRadioButton* reasons[] = {ui->optReason_0, ui->optReason_1, ui->optReason_2, ui->optReason_3};
  // Each radio button captures its own index, so a click stores the matching kReasonKeys position
  // in reason_.
  for (int i = 0; i < 4; ++i) connect(reasons[i], &QRadioButton::clicked, this, [this, i] { reasonChosen(i); });
  connect(ui->cmdSuccess, &QPushButton::clicked, this, [this] { Success(); });
  connect(ui->cmdNoSuccess, &QPushButton::clicked, this, [this] { NoSuccess(); });
  connect(ui->cmdCalendar, &QToolButton::clicked, this, [this] { ShowCalendar(); });
  // Only a confirmed click takes the date. It is written as dd-MM-yyyy, gets a default time
  // through dateChanged, and then the calendar closes. Other click kinds leave the field
  // untouched.
  connect(ui->calNewDate, &QZRKalender::DateClick, this, [this](int kind) {
    if (kind != QZRKalender::Confirmed) return;
    ui->txtNewDate->setText(ui->calNewDate->Date().toString(QStringLiteral("dd-MM-yyyy")));
    dateChanged();
    ui->calNewDate->hide();
  });
  // textEdited fires only on the user's typing, so the setText in the calendar handler does not
  // run dateChanged a second time.
  connect(ui->txtNewDate, &QLineEdit::textEdited, this, [this] { dateChanged(); });
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] { SaveCallResult(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { closeLater(); });
  // The filter selects the time when the field gains focus and checks it when the field loses
  // focus; see eventFilter.
  ui->txtTime->installEventFilter(this);
}

frmPhoneResult::~frmPhoneResult() = default;

void frmPhoneResult::Display(int TaskId, const QString& PhoneNumber) {
  {
    // The work scope ends before dialing, so it covers only storing the arguments and showing the
    // form.
    NvtLib::WorkScope work(QStringLiteral("Display ") + objectName());
    taskId_ = TaskId;
    phoneNumber_ = PhoneNumber;
    modFormUtil::ShowFormSafe(this);
  }
  // Without a modem string nothing is dialed, and the form stays open so the result can be entered
  // by hand.
  if (Session().UserModemString.isEmpty()) return;
  if (!frmPhoneDialer::DialOnce(phoneNumber_, taskId_)) closeLater();
}

void frmPhoneResult::Success() {
  NvtLib::WorkScope work(QStringLiteral("Success"));
  const QString where = QStringLiteral("frmPhoneResult.cmdSuccess.Click");
  ResumeNext(where, [this] {
    // taskId_ is an int, so the statement always gets a plain number. Every tlf row logged for
    // this task is removed.
    modNvtDbFuncs::DBExecuteSql(QStringLiteral("delete from tlf where tlf_tasknummer=%1").arg(taskId_));
  });
  ResumeNext(where, [this] { Areas::Activities().DisplayActivity(Vb::Variant(taskId_), true, false); });
  closeLater();
}

// Enables the panel and each widget inside it, because a child that was disabled on its own stays
// disabled when only its parent is enabled. It then turns on OK and starts at the first reason.
void frmPhoneResult::NoSuccess() {
  ui->fraReason->setEnabled(true);
  for (QWidget* w : ui->fraReason->findChildren<QWidget*>()) w->setEnabled(true);
  ui->cmdOK->setEnabled(true);
  ui->optReason_0->setFocus();
}

void frmPhoneResult::reasonChosen(int index) { reason_ = index; }

void frmPhoneResult::dateChanged() {
  // A date chosen while the time counts as empty under CallResultRules::TimeEmpty gets 08:00. A
  // time already typed is kept.
  if (CallResultRules::TimeEmpty(ui->txtTime->displayText())) ui->txtTime->setText(QStringLiteral("08:00"));
}

void frmPhoneResult::ShowCalendar() {
  QZRKalender* calendar = ui->calNewDate;
  if (calendar->isVisible()) {
    calendar->hide();
    return;
  }
  const QRect panel = ui->fraReason->geometry();
  calendar->adjustSize();
  // The calendar's right edge lands a fifth of its width inside the panel's right side. For
  // example, a 200-pixel calendar on a panel at x 10 with width 400 is moved to 10 + 400 - 240 =
  // 170, so it spans 170 to 370.
  calendar->move(panel.left() + panel.width() - int(1.2 * calendar->width()), panel.top());
  calendar->raise();
  calendar->show();
}

bool frmPhoneResult::ValidateCallResult() {
  const CallResultRules::Entry entry{ui->txtCallAgain->text(), ui->txtNewDate->text(), ui->txtTime->displayText()};
  const auto failure = CallResultRules::Check(entry);
  // An empty failure key from CallResultRules::Check means every rule passed.
  if (failure.key.isEmpty()) return true;
  modTranslateUtil::ShowTextMessage(failure.key, failure.okOnly ? Desktop::MsgBox::OKOnly : Desktop::MsgBox::Critical);
  // Focus::Date sends the focus to the date field. Every other focus value sends it to the time
  // field.
  if (failure.focus == CallResultRules::Focus::Date)
    ui->txtNewDate->setFocus();
  else
    ui->txtTime->setFocus();
  return false;
}

bool frmPhoneResult::SaveCallResult() {
  if (!ValidateCallResult()) {
    // After a failed check Escape no longer closes the form, so the user corrects the entry or
    // uses Cancel.
    closeByKey_ = false;
    return false;
  }
  closeByKey_ = true;
  // reason_ stays 0 when no radio button was clicked, so the first reason is stored in that case.
  const QString reason = modTranslateUtil::GetText(QString::fromLatin1(kReasonKeys[reason_]));
  const CallResultRules::Entry entry{ui->txtCallAgain->text(), ui->txtNewDate->text(), ui->txtTime->displayText()};
  // A single clock reading stamps the log row's date and time and is the base that NewStart works
  // from.
  const QDateTime now = Desktop::appClock().now();
  bool saved = false;
  try {
    const auto& db = MainDatabase();
    // The call's log row and the activity's new state are stored together or not at all.
    Jet::Transaction tx(*db);
    // The never-true condition opens an empty, updatable set on tlf that is used only to append
    // the new row.
    auto log = db->OpenRecordset(QStringLiteral("SELECT * FROM tlf WHERE (1=2)"), Jet::dbOpenDynaset);
    log->AddNew();
    log->Fields(QStringLiteral("tlf_tasknummer")).SetValue(taskId_);
    log->Fields(QStringLiteral("tlf_dato")).SetValue(now.date());
    log->Fields(QStringLiteral("tlf_tidspunkt")).SetValue(now.time().toString(QStringLiteral("hh:mm")));
    log->Fields(QStringLiteral("tlf_type")).SetValue(reason);
    log->Fields(QStringLiteral("tlf_bruger")).SetValue(Session().CurrentUserNo);
    log->Fields(QStringLiteral("tlf_tekst")).SetValue(ui->txtText->text());
    log->Update();
    auto task = db->OpenRecordset(QStringLiteral("SELECT * FROM tasks WHERE task_nummer=%1").arg(taskId_),
                                  Jet::dbOpenDynaset, Jet::dbSeeChanges);
    // A task number with no tasks row still keeps its log row. Only the task update and the change
    // notice are skipped.
    if (!task->EOF()) {
      task->Edit();
      // When NewStart returns nothing, the task keeps its start and date, and only its status
      // becomes the reason text.
      if (const auto start = CallResultRules::NewStart(entry, now)) {
        task->Fields(QStringLiteral("task_start")).SetValue(start->time());
        task->Fields(QStringLiteral("task_dato")).SetValue(start->date());
      }
      task->Fields(QStringLiteral("task_status")).SetValue(reason);
      task->Update();
      // The notice carries the customer number read from the task row being edited.
      Changes::Announce(Changes::Record::Activity, taskId_,
                        CustomerNo(Vb::Variant(task->Fields(QStringLiteral("task_kundenummer")).Value())));
    }
    // Commit comes last. An exception anywhere above skips it and lands in the catch, with saved
    // still false.
    tx.Commit();
    saved = true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmPhoneResult.Command3d3.Click"), e);
    // Neither the call nor the activity's new state was stored: say so, and why.
    ResumeNext([&] {
      modTranslateUtil::ShowTextMessageArg(
          QStringLiteral("Activity.SaveFailed"), QStringLiteral("Nothing has been changed.%1"),
          QStringLiteral("\r\n\r\n") + modTavmirLog::ErrorText(e), Desktop::MsgBox::Critical);
    });
  }
  // Only a stored result closes the form. After a failure the form stays open with its entries
  // intact.
  if (!saved) return false;
  closeLater();
  return true;
}

void frmPhoneResult::closeLater() {
  // The form hides at once but is unloaded on the next event-loop pass, so the slot or key handler
  // that called this returns before the unload.
  hide();
  QTimer::singleShot(0, this, [this] { modFormUtil::UnloadForm(this); });
}

void frmPhoneResult::keyPressEvent(QKeyEvent* event) {
  // Return or Enter without Shift acts as OK, but only while OK is enabled, which NoSuccess turns
  // on.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & Qt::ShiftModifier)) {
    if (ui->cmdOK->isEnabled()) SaveCallResult();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    // Escape is consumed even when closeByKey_ is false, so after a failed OK it leaves the form
    // open.
    if (closeByKey_) closeLater();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool frmPhoneResult::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->txtTime) {
    if (event->type() == QEvent::FocusIn) {
      // The selection is deferred so that it happens after the line edit's own focus handling.
      QTimer::singleShot(0, ui->txtTime, [this] { ui->txtTime->selectAll(); });
    } else if (event->type() == QEvent::FocusOut) {
      // An empty key means the time is accepted. A non-empty key is shown, the time is cleared,
      // and focus returns once the focus change has finished.
      const QString key = CallResultRules::LeaveTimeKey(ui->txtTime->displayText());
      if (!key.isEmpty()) {
        modTranslateUtil::ShowTextMessage(key, Desktop::MsgBox::Critical);
        ui->txtTime->setText(QString());
        QTimer::singleShot(0, ui->txtTime, [this] { ui->txtTime->setFocus(); });
      }
    }
  }
  // No event is consumed here; all of them go on to the base filter and the time field.
  return QWidget::eventFilter(watched, event);
}
