#include "kalender.h"

#include "QZRKalender.h"
#include "modPersistenceUtil.h"
#include "modTranslateUtil.h"
#include "ui_kalender.h"

#include <QCalendarWidget>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace {
// The room left under the months for the notes' frame.
constexpr int kNotesReserve = 40;
}  // namespace

kalender::kalender(QWidget* parent) : DayCalendar(parent), ui(std::make_unique<Ui::kalender>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("kalender"));
  // The window may be made smaller than its months: they are then fitted again.
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
  Parts parts{ui->MainKalender, ui->datofelt,  ui->idag, ui->dcbUser,  ui->tidsscroll,  ui->chkExternal, ui->cmHelp,
              ui->cmdNew,       ui->cmdCancel, ui->Note, ui->lblTitle, {ui->cmdTime_0}, {ui->tekst_0}};
  // Rows 1 to 19 are made like row 0, each one row below the one before.
  for (int r = 1; r < CalendarRows::kRows; ++r) {
    auto* time = new QPushButton(ui->panDay);
    time->setObjectName(QStringLiteral("cmdTime_%1").arg(r));
    time->setAutoDefault(false);
    time->setFocusPolicy(ui->cmdTime_0->focusPolicy());
    time->setMaximumSize(ui->cmdTime_0->maximumSize());
    auto* text = new QLineEdit(ui->panDay);
    text->setObjectName(QStringLiteral("tekst_%1").arg(r));
    text->setReadOnly(true);
    text->setFrame(false);
    text->setMaximumSize(ui->tekst_0->maximumSize());
    ui->rowsLayout->addWidget(time, r, 0);
    ui->rowsLayout->addWidget(text, r, 1);
    parts.times.push_back(time);
    parts.texts.push_back(text);
  }
  months_.push_back(ui->MainKalender);
  ui->MainKalender->setFixedHeight(ui->MainKalender->sizeHint().height());
  ui->panCal->setFixedWidth(ui->MainKalender->sizeHint().width());
  connect(ui->MainKalender, &QZRKalender::Change, this, [this] { showFollowingMonths(); });
  setUp(parts);
}

kalender::~kalender() = default;

void kalender::place() { modPersistenceUtil::RestoreFormPosition(this); }

void kalender::hideEvent(QHideEvent* event) {
  modPersistenceUtil::SaveFormPosition(this);
  DayCalendar::hideEvent(event);
}

void kalender::Display(const QVariant& Dato) { showOn(Dato); }

QString kalender::showTasksWhere(int, const QString&) const { return QStringLiteral("showtasks"); }

QString kalender::timeClickWhere() const { return QStringLiteral("tim.click"); }

QString kalender::newClickWhere() const { return QStringLiteral("cmdNew.Click"); }

void kalender::refuseRowTime() {
  modTranslateUtil::ShowTextMessageArg(
      QStringLiteral("Text.81"), QStringLiteral("Du har ikke rettigheder til at tildele opgaver til denne bruger"),
      QString(), 0);
}

int kalender::MonthRowsThatFit(int panelHeight, int monthTop, int currentHeight, int currentRows) {
  if (currentHeight <= 0 || currentRows <= 0) return currentRows > 0 ? currentRows : 1;
  const int fit = ((panelHeight - (monthTop + kNotesReserve)) * currentRows) / currentHeight;
  // A window too low for even one month still shows one, not the many it showed when it was taller.
  return fit > 0 ? fit : 1;
}

void kalender::resizeEvent(QResizeEvent* event) {
  DayCalendar::resizeEvent(event);
  fitMonths();
}

void kalender::fitMonths() {
  // The panels take their places for the new size before the months are counted.
  layout()->activate();
  const int oneMonth = ui->MainKalender->height();
  const int rows =
      MonthRowsThatFit(ui->panCal->contentsRect().height(), ui->MainKalender->y(), oneMonth * MonthRows(), MonthRows());
  if (rows == MonthRows()) return;
  while (MonthRows() > rows) {
    delete months_.back();
    months_.pop_back();
  }
  while (MonthRows() < rows) {
    auto* month = new QZRKalender(ui->panCal);
    month->setObjectName(QStringLiteral("MainKalender_%1").arg(MonthRows()));
    month->SetLanguageID(ui->MainKalender->LanguageID());
    month->setFixedHeight(oneMonth);
    month->calendar()->setNavigationBarVisible(false);
    ui->monthsLayout->addWidget(month);
    // A day chosen in a following month is the shown day.
    connect(month, &QZRKalender::Change, this, [this, month] {
      if (!syncing_) SetShownDay(month->Date());
    });
    months_.push_back(month);
  }
  showFollowingMonths();
}

void kalender::showFollowingMonths() {
  if (syncing_) return;
  syncing_ = true;
  // The following months turn their pages; the chosen day stays the shown day's, so none of them marks a day.
  const QDate first(ShownDay().year(), ShownDay().month(), 1);
  for (int i = 1; i < MonthRows(); ++i) {
    const QDate month = first.addMonths(i);
    months_[i]->SetValue(ShownDay());
    months_[i]->calendar()->setCurrentPage(month.year(), month.month());
  }
  syncing_ = false;
}
