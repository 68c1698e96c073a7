/*
 * A one-day calendar for one user: MainKalender picks the day, dcbUser the user and the scroll bar
 * the first hour shown. Refrisk rereads everything: ShowTasks(1) fills rows_ with the day's
 * meetings through CalendarRows and paints them, ShowTasks(2) lays groupware appointments over the
 * rows in green when chkExternal is ticked, and LoadDayNote reads the user's own note for the day.
 * TextClicked and TimeClicked read rows_ to open a customer card or the activity editor, or a
 * Flereakk picker when a row holds several meetings. The note is stored when it loses focus after
 * a change.
 */
#include "kalender2.h"

#include "ActivityRules.h"
#include "Clock.h"
#include "CustomersFace.h"
#include "DatabaseContext.h"
#include "Flereakk.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "OneUseForms.h"
#include "QZRKalender.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "frmActivity.h"
#include "modFormUtil.h"
#include "modGroupwareIntegration.h"
#include "modNvtDbFuncs.h"
#include "modPersistenceUtil.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "ui_kalender2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// kFree is the background of every row painted by paintRows; kGroupware marks rows taken over by
// groupware appointments.
const QColor kFree(255, 255, 160);
const QColor kGroupware(0, 255, 0);

int currentUser() { return Session().CurrentUserNo; }
// A blank value gives 0, so a missing user number never matches a logged-on user other than 0.
int whole(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)) ? 0 : Vb::Variant(v).toLong(); }

void paint(QLineEdit* box, const QColor& background) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, background);
  // The text colour follows the window text, so it stays readable on the painted background.
  palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::WindowText));
  box->setPalette(palette);
}

}  // namespace

kalender2::kalender2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::kalender2>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("kalender2"));
  // rows_ gets its size before any ShowTasks call, so every row index below kRows is valid.
  rows_.resize(CalendarRows::kRows);
  for (int r = 0; r < CalendarRows::kRows; ++r) {
    // The row buttons and fields are looked up by the names tim_N and tekst_N; all of them must
    // exist in the form for 0 to kRows-1.
    times_.push_back(findChild<QPushButton*>(QStringLiteral("tim_%1").arg(r)));
    texts_.push_back(findChild<QLineEdit*>(QStringLiteral("tekst_%1").arg(r)));
    connect(times_.back(), &QPushButton::clicked, this, [this, r] { TimeClicked(r); });
    // The event filter turns left-button releases on the row fields into TextClicked calls and
    // saves the note when it loses focus.
    texts_.back()->installEventFilter(this);
  }
  ui->Note->installEventFilter(this);
  connect(ui->MainKalender, &QZRKalender::Change, this, [this] { dayChanged(); });
  connect(ui->idag, &QPushButton::clicked, this, [this] { SetShownDay(Desktop::appClock().now().date()); });
  connect(ui->dcbUser, &Controls::NvtControl::Change, this, [this](bool) { userChanged(); });
  connect(ui->tidsscroll, &QScrollBar::valueChanged, this, [this] { scrolled(); });
  // Ticking the box adds the groupware overlay; unticking rereads the meetings alone, which also
  // clears the overlay because the rows are reset.
  connect(ui->chkExternal, &QCheckBox::clicked, this, [this](bool ticked) { ShowTasks(ticked ? 2 : 1); });
  connect(ui->cmdHelp, &QPushButton::clicked, this, [] { TARGET::ShowHelpContext(84); });
  connect(ui->cmdNew, &QPushButton::clicked, this, [this] { NewActivity(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { hide(); });

  // While loading_ is set, userChanged returns at once. The flag is cleared before the user is
  // set, and userChanged is then called directly, so the button, note, caption and rows are set up
  // even when SetValue raises no change.
  loading_ = true;
  NvtLib::WorkScope work(QStringLiteral("Kalender_Form_Load"));
  // from62_ is passed to both building and reading the meetings query.
  ResumeNext([this] { from62_ = modVersionCheck::DbVersionAtLeast(6, 2); });
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  // The row captions start at hour 8 until the scroll bar moves.
  SetTimeCaptions(8);
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ResumeNext([this] {
    const int groupware = modGroupwareIntegration::GroupwareIntegrationInUse(currentUser());
    // Only groupware values 1 and 2 show the check box, labelled with Outlook or Groupwise; any
    // other value hides it.
    const bool shown = groupware == 1 || groupware == 2;
    ui->chkExternal->setVisible(shown);
    if (shown)
      ui->chkExternal->setText(
          modTranslateUtil::GetText(QStringLiteral("Button.ShowAppointments"), QStringLiteral("Show %1 appointments"))
              .replace(QStringLiteral("%1"), groupware == 1 ? QStringLiteral("Outlook") : QStringLiteral("Groupwise")));
  });
  loading_ = false;
  ResumeNext([this] { ui->dcbUser->SetValue(currentUser()); });
  userChanged();
}

kalender2::~kalender2() = default;

void kalender2::Display(const QVariant& Dato) {
  // A date-time gives its date. A missing or invalid date falls back to the date in the focused
  // date field, else today.
  QDate day = Dato.typeId() == QMetaType::QDateTime ? Dato.toDateTime().date() : Dato.toDate();
  if (!day.isValid()) day = dateInFront();
  modFormUtil::GotoForm(this);
  // In the workspace the window is activated as a sub-window, which the window itself is not told.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(modFormUtil::OuterWindow(this)))
    if (QMdiArea* area = sub->mdiArea())
      connect(area, &QMdiArea::subWindowActivated, this, &kalender2::subWindowActivated, Qt::UniqueConnection);
  QApplication::processEvents();
  // When the day is already shown, the view is refreshed directly instead of relying on a change
  // signal from setting the same day again.
  if (ShownDay() == day)
    dayChanged();
  else
    SetShownDay(day);
  // The second developer user also sees the older calendar on the same day.
  const QString second = InstallationSettings::SecondDeveloperUserId();
  // OpenOlderCalendar is a callback and is called only when one is set.
  if (OpenOlderCalendar && !second.isEmpty() && TARGET::IsDeveloperUser(second)) OpenOlderCalendar(day);
}

QDate kalender2::dateInFront() const {
  // Walks up from the focused widget. It stops at the first date field, using that field's date if
  // it is valid, and gives up once it reaches a widget of this window, so the calendar's own
  // fields are never used.
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
    if (w->window() == this) break;
    if (auto* entry = qobject_cast<nvtDateEntry*>(w)) {
      const QDate date = entry->Value().toDate();
      if (date.isValid()) return date;
      break;
    }
  }
  return Desktop::appClock().now().date();
}

QDate kalender2::ShownDay() const { return ui->MainKalender->Date(); }
QVariant kalender2::ShownUser() const { return ui->dcbUser->Value(); }
void kalender2::SetShownUser(int userNo) { ui->dcbUser->SetValue(userNo); }
void kalender2::SetShownDay(const QDate& day) { ui->MainKalender->SetValue(day); }
void kalender2::SetFirstHour(int hour) { ui->tidsscroll->setValue(hour); }

void kalender2::dayChanged() {
  ui->datofelt->setText(QLocale().toString(ShownDay(), QLocale::LongFormat));
  Refrisk();
}

void kalender2::scrolled() {
  SetTimeCaptions(ui->tidsscroll->value());
  ShowTasks(1);
  if (ui->chkExternal->isChecked()) ShowTasks(2);
}

// No user shown means nothing may be created; otherwise the user needs the right to edit others,
// or must be viewing their own calendar.
bool kalender2::mayCreate() const {
  const QVariant user = ShownUser();
  if (modUtil::IsBlank(Vb::Variant(user))) return false;
  return Session().UserMayEditOthers || whole(user) == currentUser();
}

void kalender2::userChanged() {
  if (loading_) return;
  ui->cmdNew->setEnabled(mayCreate());
  // The note can be edited only in the user's own calendar.
  ui->Note->setReadOnly(whole(ShownUser()) != currentUser());
  showCaption();
  Refrisk();
}

void kalender2::showCaption() {
  setWindowTitle(ui->lblTitle->text() + QStringLiteral(" [") +
                 modStdUser::UserNameOfNumber(Vb::Variant(ShownUser())).trimmed() + QStringLiteral("] "));
}

void kalender2::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The view is reread each time the window becomes active while visible, so changes made
  // elsewhere appear.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Refrisk();
  if (event->type() == QEvent::LanguageChange) showCaption();
}

void kalender2::subWindowActivated(QMdiSubWindow* window) {
  // The same reread applies when the window is the workspace sub-window that was activated.
  if (window && window == modFormUtil::OuterWindow(this) && isVisible()) Refrisk();
}

void kalender2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape only hides the window, so it keeps its state for the next Display.
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool kalender2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Note && event->type() == QEvent::FocusOut && ui->Note->document()->isModified()) SaveDayNote();
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int r = 0; r < CalendarRows::kRows; ++r)
      if (watched == texts_[r] && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) TextClicked(r);
  }
  return QWidget::eventFilter(watched, event);
}

void kalender2::Refrisk() {
  NvtLib::WorkScope work(QStringLiteral("Refrisk"));
  ShowTasks(1);
  if (ui->chkExternal->isChecked()) ShowTasks(2);
  LoadDayNote();
}

void kalender2::SetTimeCaptions(int h) {
  for (int r = 0; r < CalendarRows::kRows; ++r)
    times_[r]->setText(CalendarRows::RowTime(h, r).toString(QStringLiteral("hh:mm")));
}

QString kalender2::meetingsSql(int startInRow) const {
  return CalendarRows::MeetingsSql(
      ShownDay(), ShownUser(), from62_,
      startInRow >= 0 ? CalendarRows::RowTime(ui->tidsscroll->value(), startInRow) : QTime());
}

void kalender2::ShowTasks(int what) {
  const QString where = QStringLiteral("kalender2.ShowTasks. ShowWhat: %1. Criteria: ").arg(what);
  QString sql;
  // Every value except 2 clears the rows; 2 keeps the meetings and lays groupware over them, and 3
  // does both.
  if (what != 2) rows_.assign(CalendarRows::kRows, {});
  if (what == 1 || what == 3) {
    sql = meetingsSql();
    // A missing current record is ignored; any other failure leaves the rows empty.
    ResumeNext(where + sql, {Jet::Err::NoCurrentRecord}, [&] {
      auto rs = modNvtDbFuncs::nvtOpenRs(sql, true);
      if (!rs) return;
      // Fill places the meetings into rows from the scroll hour on and puts the text.more text in
      // a row that holds several.
      rows_ = CalendarRows::Fill(ui->tidsscroll->value(), CalendarRows::ReadMeetings(*rs, from62_),
                                 modTranslateUtil::GetText(QStringLiteral("text.more")));
    });
  }
  // The rows are repainted in every case, so the groupware overlay always starts from freshly
  // painted meeting rows.
  paintRows();
  if (what == 2 || what == 3) {
    ResumeNext(where + sql, [&] {
      const QStringList daySlots = modGroupwareIntegration::ShowGroupwareAppointments(ShownDay(), whole(ShownUser()));
      // The slots run two per hour of the scroll value: at value 8, row 0 takes slot 16 and row 1
      // takes slot 17.
      const int first = ui->tidsscroll->value() * 2;
      for (int r = 0; r < CalendarRows::kRows && first + r < daySlots.size(); ++r) {
        // An empty slot leaves the meeting text of that row in place.
        if (daySlots.at(first + r).isEmpty()) continue;
        rows_[r].text = daySlots.at(first + r);
        // With the customer number cleared, clicking a groupware row shows the no-customer
        // message.
        rows_[r].customers.clear();
        texts_[r]->setText(rows_[r].text);
        paint(texts_[r], kGroupware);
      }
    });
  }
}

void kalender2::paintRows() {
  for (int r = 0; r < CalendarRows::kRows; ++r) {
    texts_[r]->setText(rows_[r].text);
    // The cursor goes back to the start so the beginning of a long text stays in view.
    texts_[r]->setCursorPosition(0);
    paint(texts_[r], kFree);
  }
}

void kalender2::TextClicked(int row) {
  ResumeNext(QStringLiteral("tekst.click"), [&] {
    const CalendarRows::Row& r = rows_.at(row);
    // Empty rows and rows marked with kRunning do nothing.
    if (r.text.isEmpty() || r.text == CalendarRows::kRunning) return;
    if (!r.more) {
      // A single meeting without a customer number shows the Text.162 message instead of a card.
      if (r.customers.isEmpty()) {
        modTranslateUtil::ShowTextMessage(QStringLiteral("Text.162"), Desktop::MsgBox::Critical);
        return;
      }
      Areas::Customers().ShowCustomerCard(Vb::Variant(r.customers.toInt()));
      return;
    }
    auto* picker = qobject_cast<Flereakk*>(FormRegistry::Load(QStringLiteral("Flereakk")));
    if (!picker) return;
    // The guard unloads the picker on every way out of this block, including a thrown error.
    const auto unload = qScopeGuard([picker] { OneUseForms::UnloadNow(picker); });
    picker->VaelgKunde();
    // meetingsSql(row) limits the query to the meetings that start in that row's time.
    auto rs = modNvtDbFuncs::nvtOpenRs(meetingsSql(row), true);
    for (; rs && !rs->EOF(); rs->MoveNext()) {
      const QString start =
          rs->Fields(QStringLiteral("task_start")).Value().toDateTime().time().toString(QStringLiteral("hh:mm"));
      // Each label pairs the start time with the first five characters of Task_Tekst.
      const QString end = rs->Fields(QStringLiteral("Task_Tekst")).Value().toString().left(5).trimmed();
      picker->AddRow({start.trimmed() + u'-' + end, rs->Fields(QStringLiteral("task_firmanavn")).Value().toString(),
                      rs->Fields(QStringLiteral("task_kundenummer")).Value().toString()});
    }
    picker->exec();
    // The picked row's customer number, not its name: two customers may share a name's beginning.
    if (!picker->Picked.isEmpty()) Areas::Customers().ShowCustomerCard(Vb::Variant(picker->Picked.toInt()));
  });
}

void kalender2::TimeClicked(int row) {
  ResumeNext(QStringLiteral("kalender2.tim.click"), [&] {
    // A disabled New button means the user may not create in this calendar; any override cursor is
    // lifted before the message is shown.
    if (!ui->cmdNew->isEnabled()) {
      QApplication::restoreOverrideCursor();
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.81"), Desktop::MsgBox::Critical);
      return;
    }
    const CalendarRows::Row& r = rows_.at(row);
    auto* editor = qobject_cast<frmActivity*>(FormRegistry::Load(QStringLiteral("frmActivity")));
    if (!r.more) {
      if (!editor) return;
      // A row with one activity opens that activity; an empty row starts a new activity at the
      // row's time.
      if (!r.taskNo.isEmpty()) {
        editor->Display(r.taskNo.toInt(), false, false);
        return;
      }
      const QTime at = CalendarRows::RowTime(ui->tidsscroll->value(), row);
      // The new activity gets the user's default type and is assigned to the shown user at the
      // row's date and time.
      editor->DisplayNew(nullptr, 0, QVariant(), actType(), 0, whole(ShownUser()), QDateTime(ShownDay(), at));
      return;
    }
    auto* picker = qobject_cast<Flereakk*>(FormRegistry::Load(QStringLiteral("Flereakk")));
    if (!picker) return;
    const auto unload = qScopeGuard([picker] { OneUseForms::UnloadNow(picker); });
    picker->VaelgTask();
    auto rs = modNvtDbFuncs::nvtOpenRs(meetingsSql(row), true);
    for (; rs && !rs->EOF(); rs->MoveNext())
      picker->AddRow({rs->Fields(QStringLiteral("task_firmanavn")).Value().toString(),
                      rs->Fields(QStringLiteral("task_fuld_tekst")).Value().toString(),
                      rs->Fields(QStringLiteral("task_nummer")).Value().toString()});
    picker->exec();
    // The picked activity is opened only when the editor could be loaded.
    if (!picker->Picked.isEmpty() && editor) editor->Display(picker->Picked.toInt(), false, false);
  });
}

int kalender2::actType() {
  // The default type comes from the logged-on user's Acttype setting.
  return ActivityRules::ActTypeOfSetting(
      modPersistenceUtil::GetUserSetting(QString::number(currentUser()), QStringLiteral("Acttype")));
}

void kalender2::NewActivity() {
  ResumeNext(QStringLiteral("kalender2.cmdNew.Click"), [&] {
    if (auto* editor = qobject_cast<frmActivity*>(FormRegistry::Load(QStringLiteral("frmActivity"))))
      editor->DisplayNew(nullptr, 0, QVariant(), actType(), 0, whole(ShownUser()), ShownDay());
  });
}

void kalender2::LoadDayNote() {
  ui->Note->clear();
  // The note is read only in the user's own calendar and only when the user number is not 0; other
  // calendars show an empty note.
  if (whole(ShownUser()) == currentUser() && currentUser() != 0) {
    ResumeNext(QStringLiteral("findmemo"), {Jet::Err::NoCurrentRecord}, [&] {
      auto rs = modNvtDbFuncs::nvtOpenRs(CalendarRows::DayNoteSql(currentUser(), ShownDay()), true);
      if (rs && !rs->EOF()) ui->Note->setPlainText(rs->Fields(QStringLiteral("kalender_memo")).Value().toString());
    });
  }
  // Filling the box does not count as typing, so loading a note never leads to a save.
  ui->Note->document()->setModified(false);
}

void kalender2::SaveDayNote() {
  if (whole(ShownUser()) != currentUser() || currentUser() == 0) return;
  ResumeNext(QStringLiteral("savememo"), {Jet::Err::NoCurrentRecord}, [&] {
    auto rs = modNvtDbFuncs::nvtOpenRs(CalendarRows::DayNoteSql(currentUser(), ShownDay()));
    const QString note = ui->Note->toPlainText();
    // An empty note deletes the day's row when there is one; otherwise the row is edited, or added
    // with user and date.
    if (note.isEmpty()) {
      if (rs && !rs->EOF()) rs->Delete();
    } else {
      if (rs->EOF()) {
        rs->AddNew();
        rs->Fields(QStringLiteral("kalender_bruger")).SetValue(currentUser());
        rs->Fields(QStringLiteral("kalender_dato")).SetValue(ShownDay());
      } else {
        rs->Edit();
      }
      rs->Fields(QStringLiteral("kalender_memo")).SetValue(note);
      rs->Update();
    }
    // The modified flag is cleared after storing, so the next focus-out does not store the same
    // text again.
    ui->Note->document()->setModified(false);
  });
}
