#include "kalender2.h"

#include "InstallationSettings.h"
#include "MsgBoxStyle.h"
#include "TARGET.h"
#include "modFormUtil.h"
#include "modTranslateUtil.h"
#include "ui_kalender2.h"

#include <QPushButton>

kalender2::kalender2(QWidget* parent) : DayCalendar(parent), ui(std::make_unique<Ui::kalender2>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("kalender2"));
  Parts parts{ui->MainKalender, ui->datofelt, ui->idag,   ui->dcbUser,   ui->tidsscroll,
              ui->chkExternal,  ui->cmdHelp,  ui->cmdNew, ui->cmdCancel, ui->Note,
              ui->lblTitle,     {},           {}};
  for (int r = 0; r < CalendarRows::kRows; ++r) {
    parts.times.push_back(findChild<QPushButton*>(QStringLiteral("tim_%1").arg(r)));
    parts.texts.push_back(findChild<QLineEdit*>(QStringLiteral("tekst_%1").arg(r)));
  }
  setUp(parts);
}

kalender2::~kalender2() = default;

void kalender2::place() { modFormUtil::CenterForm(this); }

void kalender2::Display(const QVariant& Dato) {
  const QDate day = showOn(Dato);
  // The second developer user also sees the older calendar on the same day.
  const QString second = InstallationSettings::SecondDeveloperUserId();
  if (OpenOlderCalendar && !second.isEmpty() && TARGET::IsDeveloperUser(second)) OpenOlderCalendar(day);
}

QString kalender2::showTasksWhere(int what, const QString& sql) const {
  return QStringLiteral("kalender2.ShowTasks. ShowWhat: %1. Criteria: ").arg(what) + sql;
}

QString kalender2::timeClickWhere() const { return QStringLiteral("kalender2.tim.click"); }

QString kalender2::newClickWhere() const { return QStringLiteral("kalender2.cmdNew.Click"); }

void kalender2::refuseRowTime() {
  modTranslateUtil::ShowTextMessage(QStringLiteral("Text.81"), Desktop::MsgBox::Critical);
}
