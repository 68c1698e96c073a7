/*
 * Lists one user's activities for a chosen period. Tool bar actions pick the period, the shown
 * date, the user, the activity types and the open, all or done state. Each real change calls
 * RefreshTavmirToday, which builds the SQL through TodayRules, rebinds the grid's data control and
 * then fills the optional groupware table. The view state lives in members such as shownUser_,
 * shownDate_, period_, the three type flags, state_ and the sort column, and pressButtons copies
 * it onto the checked actions. Guard flags stop the date field, calendar and user picker from
 * echoing each other, and held_ suppresses refreshes while ShowActivities sets up.
 */
#include "frmTavmirToday.h"

#include "Changes.h"
#include "Clock.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "FormRegistry.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "PhoneAlarm.h"
#include "QZRKalender.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "TodayRules.h"
#include "frmActivity.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modGroupwareIntegration.h"
#include "modNvtDbFuncs.h"
#include "modPersistenceUtil.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"
#include "ui_frmTavmirToday.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// The report of the activities of a period.
constexpr int kActivityReport = 14;

// The list's columns: name, bound field, width in twips (0: hidden).
struct Column {
  // Grid column name, which is also its caption and the name that clicks and sorting use.
  const char* name;
  // Bound field. Empty for the picture columns, which have no data of their own.
  const char* field;
  int width;
};
// The order matters: columnSetUp adds columns in this order, so the index constants below are grid
// column indices. Each picture column is followed by the hidden column whose text chooses its
// picture.
constexpr Column kColumns[] = {
    {"Task_Type_Icon", "", 688},
    {"Task_Type_Hidden", "Task_Type", 0},
    {"Task_Priority_Icon", "", 688},
    {"task_priority_hidden", "task_high", 0},
    {"Task_Dato", "Task_Dato", 1852},
    {"Task_Start", "Task_Start", 1270},
    {"Task_End", "Task_End", 1270},
    {"Task_firmanavn", "Task_firmanavn", 3200},
    {"Task_kontaktnavn", "Task_kontaktnavn", 3200},
    {"Task_aktivitet", "Task_aktivitet", 3307},
    {"Task_fuld_tekst", "Task_fuld_tekst", 3942},
    {"Task_Udført", "Task_Udført", 1402},
};
// PictureDelegate reads column 1's text to paint column 0, and column 3's text to paint column 2.
constexpr int kTypeIconColumn = 0;
constexpr int kTypeColumn = 1;
constexpr int kPriorityIconColumn = 2;
constexpr int kPriorityColumn = 3;

// Appended to the sorted column's heading. Both markers have the same length, which markHeadings
// relies on when it chops either one off.
const QString kSortUp = QStringLiteral(" >>");
const QString kSortDown = QStringLiteral(" <<");

// Builds the location name for error reports; for example, where("SetUser") gives
// frmTavmirToday.SetUser.
QString where(const char* procedure) { return QStringLiteral("frmTavmirToday.") + QString::fromLatin1(procedure); }

int currentUser() { return Session().CurrentUserNo; }

// Today comes from the application clock, and every today comparison in this file uses it.
QDate today() { return Desktop::appClock().now().date(); }

QString shortDate(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

// The pictures of the list and the tool bar, drawn.
QPixmap picture(const QString& name) {
  // Each picture is a 16 by 16 transparent pixmap. A name not handled below comes back blank.
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  if (name == u"Meeting") {
    // Two heads at a table.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 170));
    p.drawEllipse(QRectF(2, 2, 5, 5));
    p.drawEllipse(QRectF(9, 2, 5, 5));
    p.drawRoundedRect(QRectF(1, 8, 7, 6), 2, 2);
    p.drawRoundedRect(QRectF(8, 8, 7, 6), 2, 2);
  } else if (name == u"Task") {
    // A ticked box.
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    p.setPen(QPen(QColor(0, 140, 0), 2));
    p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 4.5)}));
  } else if (name == u"Phone") {
    // A handset.
    p.setPen(QPen(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath handset;
    handset.moveTo(3, 5);
    handset.cubicTo(3, 12, 6, 13, 12, 13);
    p.drawPath(handset);
  } else if (name == u"High") {
    p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 2.5), QPointF(8, 9.5));
    p.drawPoint(QPointF(8, 13.5));
  } else if (name == u"Low") {
    p.setPen(QPen(QColor(0, 90, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 2.5), QPointF(8, 13));
    p.drawPolyline(QPolygonF({QPointF(4, 9), QPointF(8, 13), QPointF(12, 9)}));
  }
  return pm;
}

// Paints a column's picture chosen by the text of another (hidden) column of the row.
class PictureDelegate : public QStyledItemDelegate {
 public:
  // source is the column whose display text style turns into a picture name. An empty name leaves
  // the cell as normally painted.
  PictureDelegate(int source, QString (*style)(const QString&), QObject* parent)
      : QStyledItemDelegate(parent), source_(source), style_(style) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The normal cell is painted first, and the picture is then centred over it.
    QStyledItemDelegate::paint(painter, option, index);
    const QString name = style_(index.sibling(index.row(), source_).data(Qt::DisplayRole).toString());
    if (name.isEmpty()) return;
    const QPixmap pm = picture(name);
    const QPoint at = option.rect.center() - QPoint(pm.width() / 2, pm.height() / 2);
    painter->drawPixmap(at, pm);
  }
  // Returning no editor keeps the picture cells read-only.
  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

 private:
  int source_;
  QString (*style_)(const QString&);
};

QVariant field(const std::shared_ptr<Jet::Recordset>& rs, const char* name) {
  return rs->Fields(QString::fromUtf8(name)).Value();
}

// A blank value counts as 0, so a row with no owner compares as user 0.
int whole(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)) ? 0 : Vb::Variant(v).toLong(); }

// Returns null when whatever the registry gives for frmActivity is not a frmActivity.
frmActivity* editor() { return qobject_cast<frmActivity*>(FormRegistry::Load(QStringLiteral("frmActivity"))); }

}  // namespace

frmTavmirToday::frmTavmirToday(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmTavmirToday>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmTavmirToday"));
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmTavmirToday"));
  // The controls are connected first, and then load's steps run.
  wire();
  load();
  // An activity stored or deleted anywhere may be one of the day's.
  Changes::Follow(this, {Changes::Record::Activity},
                  [this](const Changes::Change&) { DataUpdated(Vb::Variant::null()); });
}

frmTavmirToday::~frmTavmirToday() = default;

nvtRecordGrid* frmTavmirToday::Grid() const { return ui->TodayGrid; }
Controls::DataControl* frmTavmirToday::Data() const { return ui->TodayData; }
QToolBar* frmTavmirToday::Toolbar() const { return ui->TodayToolbar; }
nvtDateEntry* frmTavmirToday::DateField() const { return ui->dte; }
nvtUserCombo* frmTavmirToday::UserBox() const { return ui->dcbUser; }
QTableWidget* frmTavmirToday::GroupwareGrid() const { return ui->GroupwareGrid; }
QFrame* frmTavmirToday::CalendarPanel() const { return ui->KalenderFrame; }

QAction* frmTavmirToday::Button(const QString& key) const {
  // Looks up an action named act plus key among direct children only. An unknown key gives null.
  return findChild<QAction*>(QStringLiteral("act") + key, Qt::FindDirectChildrenOnly);
}

void frmTavmirToday::wire() {
  // The date field and the user picker sit in the tool bar; the calendar drops down over the list.
  ui->TodayToolbar->insertWidget(ui->actCalendar, ui->dte);
  ui->TodayToolbar->addSeparator();
  ui->TodayToolbar->addWidget(ui->dcbUser);
  // Never narrower than 4000 twips, nor lower than the tool bar and 1200 twips.
  setMinimumSize(static_cast<int>(4000 / nvtRecordGrid::TwipsPerPixelX()),
                 ui->TodayToolbar->sizeHint().height() + static_cast<int>(1200 / nvtRecordGrid::TwipsPerPixelY()));
  // With the form as its parent, the frame is placed in form coordinates by ToggleCalendar and
  // resizeEvent and can be raised above the other children.
  ui->KalenderFrame->setParent(this);
  ui->KalenderFrame->hide();
  // Qt::Widget makes the calendar an ordinary child inside the frame instead of a separate window.
  ui->TodayKalender->setWindowFlags(Qt::Widget);

  auto* menu = new QMenu(this);
  menu->addAction(ui->actCreateMeeting);
  menu->addAction(ui->actCreateTask);
  menu->addAction(ui->actCreatePhone);
  ui->actCreate->setMenu(menu);
  if (auto* button = qobject_cast<QToolButton*>(ui->TodayToolbar->widgetForAction(ui->actCreate)))
    button->setPopupMode(QToolButton::MenuButtonPopup);
  // Type numbers are 0 for a task, 1 for a phone call and 2 for a meeting. ToggleTypeFilter and
  // the editor's DisplayNew use the same numbering.
  for (const auto& [a, type] : {std::pair{ui->actCreate, 2}, std::pair{ui->actCreateMeeting, 2},
                                std::pair{ui->actCreateTask, 0}, std::pair{ui->actCreatePhone, 1}})
    connect(a, &QAction::triggered, this, [this, type = type] { CreateActivity(type); });

  // The group makes the period buttons exclusive. kind is the button's index in this list, from 0
  // for day to 4 for future, which is the value stored in period_ and compared by pressButtons.
  auto* periods = new QActionGroup(this);
  const QList<QAction*> periodButtons{ui->actDay, ui->actWeek, ui->actMonth, ui->actPast, ui->actFuture};
  for (int kind = 0; kind < periodButtons.size(); ++kind) {
    periods->addAction(periodButtons[kind]);
    connect(periodButtons[kind], &QAction::triggered, this, [this, kind] { SetPeriod(kind); });
  }
  auto* states = new QActionGroup(this);
  for (const auto& [a, state] : {std::pair{ui->actOpen, 0}, std::pair{ui->actAll, 1}, std::pair{ui->actClosed, 2}}) {
    states->addAction(a);
    connect(a, &QAction::triggered, this, [this, state = state] { SetStateFilter(state); });
  }
  // The type buttons are not grouped, so each toggles on its own.
  for (const auto& [a, type] : {std::pair{ui->actMeetings, 2}, std::pair{ui->actTasks, 0}, std::pair{ui->actPhones, 1}})
    connect(a, &QAction::triggered, this, [this, type = type] { ToggleTypeFilter(type); });
  ui->actMeetings->setIcon(picture(QStringLiteral("Meeting")));
  ui->actTasks->setIcon(picture(QStringLiteral("Task")));
  ui->actPhones->setIcon(picture(QStringLiteral("Phone")));
  connect(ui->actPrev, &QAction::triggered, this, [this] { MovePeriod(-1); });
  connect(ui->actToday, &QAction::triggered, this, [this] { MovePeriod(0); });
  connect(ui->actNext, &QAction::triggered, this, [this] { MovePeriod(1); });
  connect(ui->actCalendar, &QAction::triggered, this, [this] { ToggleCalendar(); });
  connect(ui->actGroupware, &QAction::triggered, this, [this] { ToggleGroupware(); });
  connect(ui->actPrint, &QAction::triggered, this, [this] { PrintReport(); });

  // The bool carried by Change is not used by either handler.
  connect(ui->dte, &Controls::NvtControl::Change, this, [this](bool) { dateFieldChanged(); });
  connect(ui->TodayKalender, &QZRKalender::DateClick, this, [this](int kind) { calendarClicked(kind); });
  connect(ui->dcbUser, &Controls::NvtControl::Change, this, [this](bool) { userBoxChanged(); });

  nvtRecordGrid* grid = ui->TodayGrid;
  grid->SetAllowAddNew(false);
  grid->SetAllowDelete(false);
  grid->SetAllowUpdate(false);
  grid->SetDataSource(ui->TodayData);
  connect(grid, &nvtRecordGrid::HeadClick, this, [this](int column) { HeadClick(column); });
  // Right clicks export the grid, and left clicks over a column act on that cell; see gridMouseUp.
  connect(grid, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { gridMouseUp(button, x, y); });
  modGrdUtil::ConnectStandardEvents(grid);
}

void frmTavmirToday::load() {
  // Each step runs under ResumeNext with the Form_Load location, one after another in this order.
  auto step = [](const std::function<void()>& f) { ResumeNext(where("Form_Load"), f); };
  // Read first, because AddGridStyles, the sort clause and the list SQL all branch on it.
  step([this] { from62_ = modVersionCheck::DbVersionAtLeast(6, 2); });
  step([this] { columnSetUp(); });
  step([this] {
    // The groupware button shows only for a user whose groupware the program reaches.
    groupware_ = modGroupwareIntegration::GroupwareIntegrationInUse(currentUser());
    const QString name = modGroupwareIntegration::GroupwareName(groupware_);
    // Only integration kinds 1 to 3 show the button. Any other value leaves it hidden.
    ui->actGroupware->setVisible(groupware_ >= 1 && groupware_ <= 3);
    ui->GroupwareGrid->setWindowTitle(name);
    ui->GroupwareGrid->setToolTip(name);
    // Six columns, matching the Date to Location captions that buttonTexts sets.
    ui->GroupwareGrid->setColumnCount(6);
    modGrdUtil::KeepTableColumnWidths(ui->GroupwareGrid);
  });
  step([this] { modPersistenceUtil::RestoreFormPosition(this); });
  step([this] { modTranslateUtil::TranslateForm(this); });
  step([this] { buttonTexts(); });
  step([this] { AddGridStyles(); });
  loaded_ = true;
}

void frmTavmirToday::columnSetUp() {
  nvtRecordGrid* grid = ui->TodayGrid;
  // The columns are rebuilt from kColumns in order. Columns with width 0 are hidden, and every
  // column is locked.
  grid->SetAutoColumns(false);
  grid->RemoveAllColumns();
  for (const Column& c : kColumns) {
    nvtGridColumn* col = grid->AddColumn(QString::fromUtf8(c.name));
    col->SetDataField(QString::fromUtf8(c.field));
    col->SetCaption(QString::fromUtf8(c.name));
    col->SetLocked(true);
    if (c.width == 0)
      col->SetVisible(false);
    else
      col->SetWidth(c.width);
  }
  grid->Columns(QStringLiteral("Task_Start"))->SetNumberFormat(QStringLiteral("Short Time"));
  grid->Columns(QStringLiteral("Task_End"))->SetNumberFormat(QStringLiteral("Short Time"));
  grid->Columns(QStringLiteral("Task_Dato"))->SetNumberFormat(QStringLiteral("Short Date"));
  // The shared column set-up runs after the formats above and under its own location name.
  ResumeNext(where("InitColumnProps"), [grid] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
}

void frmTavmirToday::AddGridStyles() {
  // From 6.2 the type and priority columns show the row's pictures.
  if (!from62_) return;
  // Each picture column gets a delegate that paints, for every row, the picture that TypeStyle or
  // PriorityStyle names from the hidden column's text. The grid owns the delegates.
  ui->TodayGrid->Columns(kTypeIconColumn)
      ->SetDropDown(new PictureDelegate(kTypeColumn, &TodayRules::TypeStyle, ui->TodayGrid));
  ui->TodayGrid->Columns(kPriorityIconColumn)
      ->SetDropDown(new PictureDelegate(kPriorityColumn, &TodayRules::PriorityStyle, ui->TodayGrid));
}

void frmTavmirToday::buttonTexts() {
  // The tool bar shows each button's text beside its picture, the tool tip being the same text.
  for (QAction* a : ui->TodayToolbar->actions())
    if (!a->isSeparator() && !a->toolTip().isEmpty() && a != ui->actCalendar) a->setText(a->toolTip());
  ui->actCalendar->setIconText(QStringLiteral("\u25BE"));
  ui->actCalendar->setText(QStringLiteral("\u25BE"));
  // The type and priority headings are blank.
  ui->TodayGrid->Columns(kTypeIconColumn)->SetCaption(QString());
  ui->TodayGrid->Columns(kPriorityIconColumn)->SetCaption(QString());
  // The translated captions arrive as one string split on the bar character. The default splits
  // into six, one per groupware column.
  const QStringList captions = modTranslateUtil::GetText(QStringLiteral("Today.GroupwareColumns"),
                                                         QStringLiteral("Date|Start|End|Subject|Body|Location"))
                                   .split(u'|');
  ui->GroupwareGrid->setHorizontalHeaderLabels(captions);
}

// ---- opening ----

void frmTavmirToday::ShowActivities(int userNo, bool OnlyPhones) {
  // held_ stops the refreshes that loading, showing, ResetView and SetUser would trigger. It is
  // cleared before the phone-only flags are applied, so the single RefreshTavmirToday at the end
  // builds the list.
  held_ = true;
  if (!modFormUtil::LoadFormSafe(this)) {
    modTavmirLog::ReportError(where("ShowActivities (couldn't load form)"));
    held_ = false;
    return;
  }
  if (!modFormUtil::ShowFormSafe(this)) {
    modTavmirLog::ReportError(where("ShowActivities (couldn't show form)"));
    held_ = false;
    return;
  }
  loaded_ = true;
  try {
    ResetView();
    // A user number of 0 means the logged-on user.
    const int user = userNo != 0 ? userNo : currentUser();
    SetUser(user, modStdUser::UserNameOfNumber(user));
    held_ = false;
    onlyPhones_ = OnlyPhones;
    // Phone-only mode shows only phone activities and hides the tool bar, so no filter can be
    // changed.
    if (onlyPhones_) {
      meetings_ = false;
      tasks_ = false;
      phones_ = true;
    }
    ui->TodayToolbar->setVisible(!onlyPhones_);
    pressButtons();
    RefreshTavmirToday();
  } catch (const std::exception& e) {
    held_ = false;
    modTavmirLog::ReportError(where("ShowActivities"), e);
  }
}

void frmTavmirToday::ResetView() {
  SetUser(currentUser(), Session().CurrentUserName);
  SetShownDate(today());
  // Back to the defaults: sorted by date ascending, one day, all three types, open activities only
  // and the groupware table hidden.
  sortColumn_ = TodayRules::ByDate;
  descending_ = false;
  period_ = TodayRules::Day;
  meetings_ = tasks_ = phones_ = true;
  state_ = TodayRules::Open;
  groupwareShown_ = false;
  // -1 marks no heading and removes any old sort marker.
  markHeadings(-1);
  pressButtons();
}

// Only copies the members onto the checked states; it never refreshes.
void frmTavmirToday::pressButtons() {
  const QList<QAction*> periods{ui->actDay, ui->actWeek, ui->actMonth, ui->actPast, ui->actFuture};
  for (int kind = 0; kind < periods.size(); ++kind) periods[kind]->setChecked(kind == period_);
  ui->actMeetings->setChecked(meetings_);
  ui->actTasks->setChecked(tasks_);
  ui->actPhones->setChecked(phones_);
  ui->actOpen->setChecked(state_ == TodayRules::Open);
  ui->actAll->setChecked(state_ == TodayRules::All);
  ui->actClosed->setChecked(state_ == TodayRules::Done);
  ui->actGroupware->setChecked(groupwareShown_);
}

void frmTavmirToday::DataUpdated(const Vb::Variant&) {
  // Change notices that arrive before load finishes, or after closeEvent clears loaded_, are
  // ignored.
  if (loaded_) RefreshTavmirToday();
}

void frmTavmirToday::SetLanguageID(int id) {
  languageId_ = id;
  // Before load the id is only stored.
  if (!loaded_) return;
  // After the translation of the controls, which follows: the buttons take their new tool tips as texts.
  QMetaObject::invokeMethod(
      this,
      [this] {
        ResumeNext(where("LanguageID"), [this] {
          buttonTexts();
          setCaption();
        });
      },
      Qt::QueuedConnection);
}

// ---- the setters ----

void frmTavmirToday::SetUser(int number, const QString& name) {
  // The picker is written only when it is blank or shows another user, and only while no picker
  // change is in progress. userGuard_ keeps the resulting Change signal from calling back into
  // SetUser.
  if (!userGuard_ && (modUtil::IsBlank(Vb::Variant(ui->dcbUser->Value())) || whole(ui->dcbUser->Value()) != number)) {
    userGuard_ = true;
    ResumeNext(where("SetUser"), [&] { ui->dcbUser->SetValue(number); });
    userGuard_ = false;
  }
  // For the same number, the name passed in is ignored and nothing is refreshed.
  if (number == shownUser_) return;
  shownUser_ = number;
  shownUserName_ = name;
  RefreshTavmirToday();
}

void frmTavmirToday::userBoxChanged() {
  if (userGuard_) return;
  userGuard_ = true;
  // The guard is lowered just before SetUser, so SetUser may write the picker itself. It is
  // lowered again after the step on every path.
  ResumeNext(where("dcbUser_Change"), [this] {
    if (modUtil::IsBlank(Vb::Variant(ui->dcbUser->Value()))) {
      // A cleared picker puts the logged-on user back.
      ui->dcbUser->SetValue(currentUser());
      userGuard_ = false;
      SetUser(currentUser(), Session().CurrentUserName);
    } else {
      userGuard_ = false;
      // The name comes from the user_navn field of the picker's current row.
      SetUser(whole(ui->dcbUser->Value()), ui->dcbUser->Field(QStringLiteral("user_navn")).toString());
    }
  });
  userGuard_ = false;
}

void frmTavmirToday::SetShownDate(const QDate& date) {
  // An invalid date is ignored, and the Today button keeps its state.
  if (!date.isValid()) return;
  if (!dateGuard_ && ui->dte->Value().toDate() != date) {
    dateGuard_ = true;
    ResumeNext(where("SetShownDate"), [&] { ui->dte->SetValue(date); });
    dateGuard_ = false;
  }
  if (date != shownDate_) {
    shownDate_ = date;
    RefreshTavmirToday();
  }
  // The Today button is disabled while the shown date is already today.
  ui->actToday->setEnabled(shownDate_ != today());
}

void frmTavmirToday::dateFieldChanged() {
  if (dateGuard_) return;
  dateGuard_ = true;
  // The first guarded pass makes the typed date the shown date, or today when the field was
  // cleared or holds no valid date.
  ResumeNext(where("dte_Change"), [this] {
    const QVariant typed = ui->dte->Value();
    if (typed.isNull() || !typed.toDate().isValid()) {
      // A cleared date is today.
      ui->dte->SetValue(today());
      dateGuard_ = false;
      SetShownDate(today());
    } else {
      dateGuard_ = false;
      SetShownDate(typed.toDate());
    }
  });
  dateGuard_ = false;
  // The second pass copies the field to the calendar unless the calendar is already being written.
  // calendarClicked ignores clicks while calendarGuard_ is set, so the two controls do not loop.
  if (calendarGuard_) return;
  calendarGuard_ = true;
  ResumeNext(where("dte_Change"), [this] { ui->TodayKalender->SetValue(ui->dte->Value()); });
  calendarGuard_ = false;
}

void frmTavmirToday::calendarClicked(int kind) {
  if (calendarGuard_) return;
  // Every accepted click writes the date field, whose Change sets the shown date. Only a confirmed
  // click also closes the calendar.
  ResumeNext(where("TodayKalender_DateClick"), [&] {
    ui->dte->SetValue(ui->TodayKalender->Date());
    if (kind == QZRKalender::Confirmed) ui->KalenderFrame->hide();
  });
}

void frmTavmirToday::ToggleCalendar() {
  if (ui->KalenderFrame->isVisible()) {
    ui->KalenderFrame->hide();
    return;
  }
  // The guard keeps any DateClick raised by SetValue from writing the date field back.
  calendarGuard_ = true;
  ResumeNext(where("Calendar"), [this] { ui->TodayKalender->SetValue(shownDate_); });
  calendarGuard_ = false;
  ui->KalenderFrame->adjustSize();
  // The frame is placed just under the date field in form coordinates, and resizeEvent keeps it
  // there.
  const QPoint under = ui->dte->mapTo(this, QPoint(0, ui->dte->height()));
  ui->KalenderFrame->move(under);
  ui->KalenderFrame->raise();
  ui->KalenderFrame->show();
}

// The Prev, Today and Next buttons pass -1, 0 and 1. TodayRules::MovePeriod turns the step, period
// and today into a date, and SetShownDate refreshes only if that date differs.
void frmTavmirToday::MovePeriod(int step) { SetShownDate(TodayRules::MovePeriod(period_, shownDate_, step, today())); }

void frmTavmirToday::SetPeriod(int kind) {
  if (kind != period_) {
    period_ = kind;
    RefreshTavmirToday();
  }
  // Runs even when nothing changed, so the right button is checked again after a click.
  pressButtons();
}

void frmTavmirToday::SetStateFilter(int state) {
  if (state != state_) {
    state_ = state;
    RefreshTavmirToday();
  }
  pressButtons();
}

void frmTavmirToday::ToggleTypeFilter(int type) {
  // Uses the numbering from wire. Any other value changes no flag but still refreshes.
  if (type == 2) meetings_ = !meetings_;
  if (type == 0) tasks_ = !tasks_;
  if (type == 1) phones_ = !phones_;
  pressButtons();
  RefreshTavmirToday();
}

void frmTavmirToday::ToggleGroupware() {
  groupwareShown_ = !groupwareShown_;
  pressButtons();
  RefreshTavmirToday();
}

void frmTavmirToday::SetSortColumn(int column) {
  sortColumn_ = column;
  // A new sort column always starts ascending.
  descending_ = false;
  RefreshTavmirToday();
}

void frmTavmirToday::ToggleSortDirection() {
  descending_ = !descending_;
  RefreshTavmirToday();
}

int frmTavmirToday::TypeMask() const { return TodayRules::TypeMask(meetings_, tasks_, phones_); }

QDate frmTavmirToday::GetStartDate() const { return TodayRules::StartDate(period_, shownDate_); }
QDate frmTavmirToday::GetEndDate() const { return TodayRules::EndDate(period_, shownDate_); }

QString frmTavmirToday::ConstructWhereClause() const {
  // Same inputs as ListSql receives in RefreshTavmirToday, except the sort.
  return TodayRules::WhereClause({shownUser_, shownDate_, period_, TypeMask(), state_}, from62_);
}

QString frmTavmirToday::ConstructSortClause() const {
  return TodayRules::SortClause(sortColumn_, descending_, from62_);
}

// ---- reading ----

void frmTavmirToday::setCaption() {
  const QString title =
      modTranslateUtil::GetText(QStringLiteral("caption.TavmirToday"), QStringLiteral("Tavmir Today"));
  QString caption;
  // Phone-only mode names the list instead of showing dates. Otherwise the title shows the
  // period's start in dd-MM-yyyy form, plus the end when it differs, so a single day shows one
  // date.
  if (onlyPhones_) {
    caption = title + QStringLiteral(" - ") +
              modTranslateUtil::GetText(QStringLiteral("Text.TodayPhoneActivities"),
                                        QStringLiteral("Phone activities for today"));
  } else {
    const QDate start = GetStartDate(), end = GetEndDate();
    caption = title + QStringLiteral(" - ") + shortDate(start);
    if (start != end) caption += QStringLiteral(" - ") + shortDate(end);
  }
  setWindowTitle(caption);
}

void frmTavmirToday::RefreshTavmirToday() {
  // With held_ set, the whole refresh, groupware included, does nothing.
  if (held_) return;
  NvtLib::WorkScope work(QStringLiteral("frmTavmirToday.RefreshTavmirToday"));
  try {
    setCaption();
    // The statement is kept in statement_ as well as being opened.
    statement_ =
        TodayRules::ListSql({shownUser_, shownDate_, period_, TypeMask(), state_}, sortColumn_, descending_, from62_);
    // An editable set: the activity editor edits a clone of it.
    modDBUtil::BindDataControl(ui->TodayData, modNvtDbFuncs::nvtOpenRs(statement_, false));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where("RefreshTavmirToday"), e);
    // A failed query also skips the groupware table.
    return;
  }
  ShowGroupware();
}

void frmTavmirToday::ShowGroupware() {
  auto step = [](const std::function<void()>& f) { ResumeNext(where("ShowGroupware"), f); };
  if (!groupwareShown_) {
    step([this] {
      // When hidden, the table is moved into the hidden frame's layout rather than deleted, so it
      // can be put back into the splitter later.
      if (ui->GroupwareGrid->parentWidget() != ui->HiddenFrame) ui->hiddenLayout->addWidget(ui->GroupwareGrid);
    });
    return;
  }
  step([this] {
    if (ui->GroupwareGrid->parentWidget() != ui->TodaySplitter) {
      ui->TodaySplitter->addWidget(ui->GroupwareGrid);
      ui->GroupwareGrid->show();
      // Entering the splitter gives the table a third of the form's height, and the list keeps the
      // rest of the splitter but at least 1 pixel. A 600-pixel form gives the table 200.
      const int third = height() / 3;
      ui->TodaySplitter->setSizes({qMax(1, ui->TodaySplitter->height() - third), third});
    }
  });
  // The integration is looked up for the shown user, not the logged-on one. Kind 0 has nothing to
  // fetch.
  const int kind = modGroupwareIntegration::GroupwareIntegrationInUse(shownUser_);
  if (kind == 0) return;
  step([&] {
    // Kind 3 hides the location column, and location text is filled only for kinds 1 and 2.
    ui->GroupwareGrid->setColumnHidden(5, kind == 3);
    ui->GroupwareGrid->setRowCount(0);
  });
  // 25 default entries are passed in. Entries still without a Date are skipped as unused.
  std::vector<GroupwareAppointment> appointments(25);
  step([&] { modGroupwareIntegration::GetAppointments(appointments, shownUser_, GetStartDate(), GetEndDate()); });
  step([&] {
    for (const GroupwareAppointment& a : appointments) {
      if (a.Date.isEmpty()) continue;
      const int row = ui->GroupwareGrid->rowCount();
      ui->GroupwareGrid->insertRow(row);
      const QStringList cells{a.Date,    a.StartTime, a.EndTime,
                              a.Subject, a.Body,      kind == 1 || kind == 2 ? a.Location : QString()};
      for (int c = 0; c < cells.size(); ++c) ui->GroupwareGrid->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
  });
}

// ---- the grid ----

void frmTavmirToday::markHeadings(int clicked) {
  nvtRecordGrid* grid = ui->TodayGrid;
  // Every heading first loses any old marker. The clicked one gets the highlight colour and >> or
  // << according to descending_, and all others get the button colour. Chopping kSortUp's length
  // removes either marker, since both have three characters.
  for (int i = 0; i < grid->Cols(); ++i) {
    nvtGridColumn* col = grid->Columns(i);
    QString caption = col->Caption();
    if (caption.endsWith(kSortUp) || caption.endsWith(kSortDown)) caption.chop(kSortUp.size());
    if (i == clicked) {
      col->SetHeadBackColor(palette().color(QPalette::Highlight));
      caption += descending_ ? kSortDown : kSortUp;
    } else {
      col->SetHeadBackColor(palette().color(QPalette::Button));
    }
    col->SetCaption(caption);
  }
}

void frmTavmirToday::HeadClick(int column) {
  try {
    nvtGridColumn* col = ui->TodayGrid->Columns(column);
    // TodayRules maps the heading's column name to a sort column. A missing column or a negative
    // result means the column cannot be sorted.
    const int chosen = col ? TodayRules::SortColumnOfHeading(col->Name(), from62_) : -1;
    if (chosen < 0) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.NotSortField"), Desktop::MsgBox::OKOnly);
      return;
    }
    // Clicking the current sort column flips its direction; any other column becomes the sort
    // column, ascending.
    if (chosen == sortColumn_)
      ToggleSortDirection();
    else
      SetSortColumn(chosen);
    // Marked after the refresh, so the marker shows the new direction.
    markHeadings(column);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where("TodayGrid.HeadClick"), e);
  }
}

void frmTavmirToday::gridMouseUp(int button, int x, int y) {
  // A right click anywhere exports the grid with its recordset. Other buttons act only over a
  // column.
  if (button == Qt::RightButton) {
    ResumeNext(where("TodayGrid.mouseup"),
               [&] { modGrdUtil::GridExport(ui->TodayGrid, ui->TodayData->Recordset(), nullptr, QString()); });
    return;
  }
  if (!modGrdUtil::HasColumnAtPoint(ui->TodayGrid, x, y)) return;
  if (nvtGridColumn* col = modGrdUtil::ColumnAtPoint(ui->TodayGrid, x, y)) CellClicked(col->Name());
}

void frmTavmirToday::CellClicked(const QString& columnName) {
  // A click that arrives while an earlier one is still being handled is dropped.
  if (gridGuard_) return;
  gridGuard_ = true;
  try {
    const auto rs = ui->TodayData->Recordset();
    // Without a current row, the click does nothing.
    if (rs && !rs->BOF() && !rs->EOF()) {
      const QString name = columnName.toUpper();
      const int owner = whole(field(rs, "task_bruger"));
      const bool done = Vb::Variant(field(rs, "task_udført")).toBoolean();
      // True when the user may not edit others' activities and this row belongs to another user.
      const bool othersRefused = !Session().UserMayEditOthers && owner != currentUser();
      // The order of tests matters. Company and contact open for anyone, and the completion column
      // of an unfinished row checks ownership even for users with the right. Only after that are
      // other users' rows refused, before the history of a done row or the editor on the set is
      // opened.
      if (name == QLatin1String("TASK_FIRMANAVN")) {
        const Vb::Variant customer(field(rs, "task_kundenummer"));
        if (!modUtil::IsBlankOrZero(customer)) Areas::Customers().ShowCustomerCard(customer);
      } else if (name == QLatin1String("TASK_KONTAKTNAVN")) {
        const Vb::Variant contact(field(rs, "task_kontaktnummer"));
        if (!modUtil::IsBlankOrZero(contact)) Areas::Customers().ShowContact(contact);
      } else if (name == QStringLiteral("TASK_UDFØRT") && !done) {
        // Only the activity's own user completes it, whatever the rights.
        if (owner != currentUser())
          modTranslateUtil::ShowTextMessage(QStringLiteral("Text.119"), Desktop::MsgBox::Critical);
        else if (frmActivity* f = editor())
          f->Display(field(rs, "task_nummer"), true, false);
      } else if (othersRefused) {
        modTranslateUtil::ShowTextMessage(QStringLiteral("Text.120"), Desktop::MsgBox::Critical);
      } else if (name == QStringLiteral("TASK_UDFØRT")) {
        if (frmActivity* f = editor()) f->DisplayHistory(field(rs, "task_nummer"));
      } else if (frmActivity* f = editor()) {
        f->DisplaySet(rs, done);
      }
    }
  } catch (const Jet::JetError& e) {
    // No current row, or no such row or column: the click ends quietly.
    if (e.number() != Jet::Err::NoCurrentRecord && e.number() != 381)
      modTavmirLog::ReportError(where("TodayGrid.mouseup"), e);
    // After a Jet error, one override cursor is restored.
    QApplication::restoreOverrideCursor();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where("TodayGrid.mouseup"), e);
  }
  // Both catch blocks fall through to here, so the guard is cleared on every path.
  gridGuard_ = false;
}

// ---- commands ----

void frmTavmirToday::CreateActivity(int type) {
  ResumeNext(where("CreateActivity"), [&] {
    // A user who may not work on other users' activities makes them for himself.
    const int owner = shownUser_ == currentUser() || Session().UserMayEditOthers ? shownUser_ : currentUser();
    // The new activity is dated on the shown date, and its type uses the numbering from wire.
    if (frmActivity* f = editor()) f->DisplayNew(nullptr, 0, QVariant(), type, 0, owner, shownDate_);
  });
}

void frmTavmirToday::PrintReport() {
  try {
    const QDate start = GetStartDate(), end = GetEndDate();
    // The type filter and the order do not reach the report.
    QString formula = TodayRules::ReportFormula(start, end, state_);
    // The selection is set before the user-level check, so it is set even when printing is then
    // refused.
    TARGET::SetReportSelection(shownUser_, start, end);
    if (modStdUser::IsOutsideUserLevel(shownUser_)) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.171"), Desktop::MsgBox::Critical);
      return;
    }
    // The formula is narrowed to the shown user; user 7, for example, adds " and
    // {tasks.task_bruger}=7".
    formula += QStringLiteral(" and {tasks.task_bruger}=") + QString::number(shownUser_);
    Areas::Reports().DisplayStandardReport(kActivityReport, formula);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where("PrintReport"), e);
  }
}

// ---- housekeeping ----

void frmTavmirToday::keyPressEvent(QKeyEvent* event) {
  // Escape without Shift unloads the form. Shift+Escape goes to the default handling.
  if (event->key() == Qt::Key_Escape && !(event->modifiers() & Qt::ShiftModifier)) {
    modFormUtil::UnloadForm(this);
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmTavmirToday::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Keeps an open calendar under the date field after the layout has moved the field.
  if (ui->KalenderFrame->isVisible()) ui->KalenderFrame->move(ui->dte->mapTo(this, QPoint(0, ui->dte->height())));
}

void frmTavmirToday::closeEvent(QCloseEvent* event) {
  ResumeNext(where("Form_Unload"), [this] { modPersistenceUtil::SaveFormPosition(this); });
  const bool wasLoaded = loaded_;
  // loaded_ is cleared before the alarm check, so change notices during and after the close do not
  // refresh.
  loaded_ = false;
  // The alarm that opened this window waits for it to close.
  if (wasLoaded && onlyPhones_ && PhoneAlarm::IsOn()) ResumeNext(where("Form_Unload"), [] { PhoneAlarm::SetOn(true); });
  // Reset so the next opening starts out of phone-only mode unless ShowActivities asks for it
  // again.
  onlyPhones_ = false;
  QWidget::closeEvent(event);
}
