/*
 * Shared base of the day calendars. A subclass builds its controls and passes them to setUp, which
 * wires their signals and loads the calendar. Every control is reached through parts_, so setUp
 * must run before any other call. Changes of day, user, scroll position or activation all lead to
 * Refrisk, which reads the meetings into rows_ through CalendarRows, optionally paints groupware
 * appointments over them, and reloads the day note. Clicks on a row's time or text open the
 * activity editor or the customer card, and a Flereakk picker is used when a row holds more than
 * one meeting. The note is saved when it loses focus after an edit.
 */
#include "DayCalendar.h"

#include "ActivityRules.h"
#include "Clock.h"
#include "CustomersFace.h"
#include "DatabaseContext.h"
#include "Flereakk.h"
#include "FormRegistry.h"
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

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>

namespace {

// Background of ordinary rows; rows filled from groupware get kGroupware instead.
const QColor kFree(255, 255, 160);
const QColor kGroupware(0, 255, 0);

int currentUser() { return Session().CurrentUserNo; }
// Blank values count as 0, so an empty user box never matches a logged-on user number other than
// 0.
int whole(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)) ? 0 : Vb::Variant(v).toLong(); }

void paint(QLineEdit* box, const QColor& background) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, background);
  // The text colour is reset to the application's window text colour whenever the background is
  // changed.
  palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::WindowText));
  box->setPalette(palette);
}

}  // namespace

DayCalendar::DayCalendar(QWidget* parent) : QWidget(parent) {}

DayCalendar::~DayCalendar() = default;

void DayCalendar::setUp(const Parts& parts) {
  parts_ = parts;
  // rows_ gets kRows entries before anything indexes it by row.
  rows_.resize(CalendarRows::kRows);
  for (int r = 0; r < CalendarRows::kRows; ++r) {
    connect(parts_.times[r], &QPushButton::clicked, this, [this, r] { TimeClicked(r); });
    // Line edits and the plain-text note give no click or focus-out signals, so eventFilter
    // watches them.
    parts_.texts[r]->installEventFilter(this);
  }
  parts_.note->installEventFilter(this);
  connect(parts_.month, &QZRKalender::Change, this, [this] { dayChanged(); });
  connect(parts_.today, &QPushButton::clicked, this, [this] { SetShownDay(Desktop::appClock().now().date()); });
  connect(parts_.user, &Controls::NvtControl::Change, this, [this](bool) { userChanged(); });
  connect(parts_.hours, &QScrollBar::valueChanged, this, [this] { scrolled(); });
  // Unticking calls ShowTasks(1), which rebuilds and repaints the meetings and so removes the
  // appointments painted over them.
  connect(parts_.external, &QCheckBox::clicked, this, [this](bool ticked) { ShowTasks(ticked ? 2 : 1); });
  connect(parts_.help, &QPushButton::clicked, this, [] { TARGET::ShowHelpContext(84); });
  connect(parts_.newButton, &QPushButton::clicked, this, [this] { NewActivity(); });
  connect(parts_.cancel, &QPushButton::clicked, this, [this] { hide(); });

  // While loading_ is true, userChanged returns at once, so the user box's Change signal cannot
  // refresh a half-built calendar.
  loading_ = true;
  NvtLib::WorkScope work(QStringLiteral("Kalender_Form_Load"));
  // from62_ keeps its default of true if the version check fails.
  ResumeNext([this] { from62_ = modVersionCheck::DbVersionAtLeast(6, 2); });
  ResumeNext([this] { place(); });
  // Rows start at 08:00 until the scroll bar is moved.
  SetTimeCaptions(8);
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ResumeNext([this] {
    const int groupware = modGroupwareIntegration::GroupwareIntegrationInUse(currentUser());
    // The appointments box is shown only for integration values 1 and 2, which also choose the
    // name put in its caption.
    const bool shown = groupware == 1 || groupware == 2;
    parts_.external->setVisible(shown);
    if (shown)
      parts_.external->setText(
          modTranslateUtil::GetText(QStringLiteral("Button.ShowAppointments"), QStringLiteral("Show %1 appointments"))
              .replace(QStringLiteral("%1"), groupware == 1 ? QStringLiteral("Outlook") : QStringLiteral("Groupwise")));
  });
  loading_ = false;
  ResumeNext([this] { parts_.user->SetValue(currentUser()); });
  // Called directly so the buttons, note, caption and rows are set up even if SetValue emits no
  // Change.
  userChanged();
}

QDate DayCalendar::showOn(const QVariant& Dato) {
  // A QDateTime argument gives its date part; a null or non-date value gives an invalid date and
  // falls back to dateInFront.
  QDate day = Dato.typeId() == QMetaType::QDateTime ? Dato.toDateTime().date() : Dato.toDate();
  if (!day.isValid()) day = dateInFront();
  modFormUtil::GotoForm(this);
  // In the workspace the window is activated as a sub-window, which the window itself is not told.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(modFormUtil::OuterWindow(this)))
    if (QMdiArea* area = sub->mdiArea())
      connect(area, &QMdiArea::subWindowActivated, this, &DayCalendar::subWindowActivated, Qt::UniqueConnection);
  // Lets pending events be handled before the day is set and the rows are read.
  QApplication::processEvents();
  // When the day is already shown, setting it again would not change it, so dayChanged is called
  // directly to force the re-read.
  if (ShownDay() == day)
    dayChanged();
  else
    SetShownDay(day);
  return day;
}

QDate DayCalendar::dateInFront() const {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
    // Stops once the walk reaches a widget inside this calendar's own window, so the calendar's
    // own controls never supply the date.
    if (w->window() == this) break;
    if (auto* entry = qobject_cast<nvtDateEntry*>(w)) {
      const QDate date = entry->Value().toDate();
      // The first date entry found decides: a blank or invalid value gives today, not the next
      // entry further out.
      if (date.isValid()) return date;
      break;
    }
  }
  return Desktop::appClock().now().date();
}

QDate DayCalendar::ShownDay() const { return parts_.month->Date(); }
QVariant DayCalendar::ShownUser() const { return parts_.user->Value(); }
void DayCalendar::SetShownUser(int userNo) { parts_.user->SetValue(userNo); }
void DayCalendar::SetShownDay(const QDate& day) { parts_.month->SetValue(day); }
void DayCalendar::SetFirstHour(int hour) { parts_.hours->setValue(hour); }

void DayCalendar::dayChanged() {
  parts_.datePanel->setText(QLocale().toString(ShownDay(), QLocale::LongFormat));
  Refrisk();
}

void DayCalendar::scrolled() {
  SetTimeCaptions(parts_.hours->value());
  ShowTasks(1);
  if (parts_.external->isChecked()) ShowTasks(2);
}

bool DayCalendar::mayCreate() const {
  const QVariant user = ShownUser();
  if (modUtil::IsBlank(Vb::Variant(user))) return false;
  // Example: user 5 looking at user 7's calendar may create only when UserMayEditOthers is set.
  return Session().UserMayEditOthers || whole(user) == currentUser();
}

void DayCalendar::userChanged() {
  if (loading_) return;
  parts_.newButton->setEnabled(mayCreate());
  // Only the logged-on user's own day has an editable note, matching the checks in LoadDayNote and
  // SaveDayNote.
  parts_.note->setReadOnly(whole(ShownUser()) != currentUser());
  showCaption();
  Refrisk();
}

void DayCalendar::showCaption() {
  setWindowTitle(parts_.title->text() + QStringLiteral(" [") +
                 modStdUser::UserNameOfNumber(Vb::Variant(ShownUser())).trimmed() + QStringLiteral("] "));
}

void DayCalendar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Re-reads each time the window becomes active, so activities saved elsewhere while it was
  // inactive appear.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Refrisk();
  if (event->type() == QEvent::LanguageChange) showCaption();
}

void DayCalendar::subWindowActivated(QMdiSubWindow* window) {
  if (window && window == modFormUtil::OuterWindow(this) && isVisible()) Refrisk();
}

void DayCalendar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool DayCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parts_.note && event->type() == QEvent::FocusOut && parts_.note->document()->isModified())
    SaveDayNote();
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int r = 0; r < CalendarRows::kRows; ++r)
      if (watched == parts_.texts[r] && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) TextClicked(r);
  }
  return QWidget::eventFilter(watched, event);
}

void DayCalendar::Refrisk() {
  NvtLib::WorkScope work(QStringLiteral("Refrisk"));
  ShowTasks(1);
  if (parts_.external->isChecked()) ShowTasks(2);
  LoadDayNote();
}

void DayCalendar::SetTimeCaptions(int h) {
  for (int r = 0; r < CalendarRows::kRows; ++r)
    parts_.times[r]->setText(CalendarRows::RowTime(h, r).toString(QStringLiteral("hh:mm")));
}

QString DayCalendar::meetingsSql(int startInRow) const {
  return CalendarRows::MeetingsSql(
      ShownDay(), ShownUser(), from62_ && !unfixedMeetings(),
      startInRow >= 0 ? CalendarRows::RowTime(parts_.hours->value(), startInRow) : QTime());
}

void DayCalendar::ShowTasks(int what) {
  QString sql;
  // Mode 2 keeps the current rows so the appointments can be painted over the meetings already
  // shown.
  if (what != 2) rows_.assign(CalendarRows::kRows, {});
  if (what == 1 || what == 3) {
    sql = meetingsSql();
    ResumeNext(showTasksWhere(what, sql), {Jet::Err::NoCurrentRecord}, [&] {
      auto rs = modNvtDbFuncs::nvtOpenRs(sql, true);
      if (!rs) return;
      rows_ = CalendarRows::Fill(parts_.hours->value(), CalendarRows::ReadMeetings(*rs, from62_),
                                 modTranslateUtil::GetText(QStringLiteral("text.more")));
    });
  }
  // Runs in every mode, so mode 2 first repaints the current rows in the free colour before the
  // appointments are drawn over them.
  paintRows();
  if (what == 2 || what == 3) {
    ResumeNext(showTasksWhere(what, sql), [&] {
      const QStringList daySlots = modGroupwareIntegration::ShowGroupwareAppointments(ShownDay(), whole(ShownUser()));
      // The groupware list holds one entry per half hour of the day, so the first shown row maps
      // to slot hour×2; for example, hour 8 gives slot 16, which is 08:00 in row 0.
      const int first = parts_.hours->value() * 2;
      for (int r = 0; r < CalendarRows::kRows && first + r < daySlots.size(); ++r) {
        // Empty slots leave the meeting row underneath as it is.
        if (daySlots.at(first + r).isEmpty()) continue;
        rows_[r].text = daySlots.at(first + r);
        // Clearing customers means a plain click on an appointment row shows the no-customer
        // message instead of opening a card.
        rows_[r].customers.clear();
        parts_.texts[r]->setText(rows_[r].text);
        paint(parts_.texts[r], kGroupware);
      }
    });
  }
}

void DayCalendar::paintRows() {
  for (int r = 0; r < CalendarRows::kRows; ++r) {
    parts_.texts[r]->setText(rows_[r].text);
    parts_.texts[r]->setCursorPosition(0);
    paint(parts_.texts[r], kFree);
  }
}

void DayCalendar::TextClicked(int row) {
  ResumeNext(QStringLiteral("tekst.click"), [&] {
    const CalendarRows::Row& r = rows_.at(row);
    // Empty rows and rows that only continue a meeting downward ignore the click.
    if (r.text.isEmpty() || r.text == CalendarRows::kRunning) return;
    if (!r.more) {
      if (r.customers.isEmpty()) {
        modTranslateUtil::ShowTextMessage(QStringLiteral("Text.162"), Desktop::MsgBox::Critical);
        return;
      }
      Areas::Customers().ShowCustomerCard(CustomerNo(r.customers.toInt()));
      return;
    }
    auto* picker = qobject_cast<Flereakk*>(FormRegistry::Load(QStringLiteral("Flereakk")));
    if (!picker) return;
    // The guard unloads the picker on every way out of the lambda, including early returns and
    // failures.
    const auto unload = qScopeGuard([picker] { OneUseForms::UnloadNow(picker); });
    picker->VaelgKunde();
    auto rs = modNvtDbFuncs::nvtOpenRs(meetingsSql(row), true);
    for (; rs && !rs->EOF(); rs->MoveNext()) {
      const QString start =
          rs->Fields(QStringLiteral("task_start")).Value().toDateTime().time().toString(QStringLiteral("hh:mm"));
      // The end shown in the picker is the first five characters of Task_Tekst, trimmed.
      const QString end = rs->Fields(QStringLiteral("Task_Tekst")).Value().toString().left(5).trimmed();
      picker->AddRow({start.trimmed() + u'-' + end, rs->Fields(QStringLiteral("task_firmanavn")).Value().toString(),
                      rs->Fields(QStringLiteral("task_kundenummer")).Value().toString()});
    }
    picker->exec();
    // The picked row's customer number, not its name: two customers may share a name's beginning.
    if (!picker->Picked.isEmpty()) Areas::Customers().ShowCustomerCard(CustomerNo(picker->Picked.toInt()));
  });
}

void DayCalendar::TimeClicked(int row) {
  ResumeNext(timeClickWhere(), [&] {
    if (!parts_.newButton->isEnabled()) {
      // The override cursor is restored before refuseRowTime is called.
      QApplication::restoreOverrideCursor();
      refuseRowTime();
      return;
    }
    const CalendarRows::Row& r = rows_.at(row);
    // The editor is loaded before the branch; if it is null, a multi-meeting row still shows the
    // picker, but nothing opens afterwards.
    auto* editor = qobject_cast<frmActivity*>(FormRegistry::Load(QStringLiteral("frmActivity")));
    if (!r.more) {
      if (!editor) return;
      // A row holding a single meeting opens that activity; an empty row starts a new activity at
      // the row's own time, for example 08:30 for row 1 from hour 8.
      if (!r.taskNo.isEmpty()) {
        editor->Display(r.taskNo.toInt(), false, false);
        return;
      }
      const QTime at = CalendarRows::RowTime(parts_.hours->value(), row);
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
    if (!picker->Picked.isEmpty() && editor) editor->Display(picker->Picked.toInt(), false, false);
  });
}

int DayCalendar::actType() {
  return ActivityRules::ActTypeOfSetting(
      modPersistenceUtil::GetUserSetting(QString::number(currentUser()), QStringLiteral("Acttype")));
}

void DayCalendar::NewActivity() {
  ResumeNext(newClickWhere(), [&] {
    if (auto* editor = qobject_cast<frmActivity*>(FormRegistry::Load(QStringLiteral("frmActivity"))))
      editor->DisplayNew(nullptr, 0, QVariant(), actType(), 0, whole(ShownUser()), ShownDay());
  });
}

void DayCalendar::LoadDayNote() {
  parts_.note->clear();
  // A note is read only for the logged-on user's own day and never for user number 0.
  if (whole(ShownUser()) == currentUser() && currentUser() != 0) {
    ResumeNext(QStringLiteral("findmemo"), {Jet::Err::NoCurrentRecord}, [&] {
      auto rs = modNvtDbFuncs::nvtOpenRs(CalendarRows::DayNoteSql(currentUser(), ShownDay()), true);
      if (rs && !rs->EOF()) parts_.note->setPlainText(rs->Fields(QStringLiteral("kalender_memo")).Value().toString());
    });
  }
  // Marks the loaded text as unmodified, so a focus-out does not write an unchanged note back.
  parts_.note->document()->setModified(false);
}

void DayCalendar::SaveDayNote() {
  if (whole(ShownUser()) != currentUser() || currentUser() == 0) return;
  ResumeNext(QStringLiteral("savememo"), {Jet::Err::NoCurrentRecord}, [&] {
    auto rs = modNvtDbFuncs::nvtOpenRs(CalendarRows::DayNoteSql(currentUser(), ShownDay()));
    const QString note = parts_.note->toPlainText();
    // Saving an empty note deletes the day's row instead of storing empty text.
    if (note.isEmpty()) {
      if (rs && !rs->EOF()) rs->Delete();
    } else {
      // A first note of the day creates the row with the user and date as its key; later saves
      // edit that row.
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
    parts_.note->document()->setModified(false);
  });
}
