/*
 * Wraps QCalendarWidget as a Monday-first month calendar without week numbers and turns its
 * signals into this widget's own. A click emits DateClick(1), activation (double click or Enter)
 * emits DateClick(3), and every selection change emits Change. Focus given to this widget passes
 * to the calendar.
 */
#include "QZRKalender.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QLocale>
#include <QVBoxLayout>

QZRKalender::QZRKalender(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName(QStringLiteral("calendar"));
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setFirstDayOfWeek(Qt::Monday);
  layout->addWidget(calendar_);
  setFocusProxy(calendar_);
  connect(calendar_, &QCalendarWidget::clicked, this, [this] { emit DateClick(Clicked); });
  connect(calendar_, &QCalendarWidget::activated, this, [this] { emit DateClick(Confirmed); });
  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] { emit Change(); });
}

QVariant QZRKalender::Value() const { return calendar_->selectedDate(); }

QDate QZRKalender::Date() const { return calendar_->selectedDate(); }

void QZRKalender::SetValue(const QVariant& value) {
  QDate d;
  // Only QDateTime and QDate are read; any other type, a string or Null included, leaves d
  // invalid.
  if (value.typeId() == QMetaType::QDateTime)
    d = value.toDateTime().date();
  else if (value.typeId() == QMetaType::QDate)
    d = value.toDate();
  // An invalid or missing date selects today.
  if (!d.isValid()) d = QDate::currentDate();
  calendar_->setSelectedDate(d);
  // Turn the shown page to the chosen date's month so the selection is visible.
  calendar_->setCurrentPage(d.year(), d.month());
}

void QZRKalender::SetLanguageID(int id) {
  languageId_ = id;
  // Ids other than 2, 3 and 4, including 0 and 1, fall to English (United Kingdom); languageId_
  // keeps the id as given.
  switch (id) {
    case 2:
      calendar_->setLocale(QLocale(QLocale::Danish, QLocale::Denmark));
      break;
    case 3:
      calendar_->setLocale(QLocale(QLocale::Swedish, QLocale::Sweden));
      break;
    case 4:
      calendar_->setLocale(QLocale(QLocale::German, QLocale::Germany));
      break;
    default:
      calendar_->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
      break;
  }
}
