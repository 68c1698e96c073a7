#pragma once
// The month calendar. Value is the shown date; DateClick(kind) tells how a
// day was chosen: 1 a click, 3 a double click or Enter (a confirmed choice).
// LanguageID (1 English, 2 Danish, 3 Swedish, 4 German) sets the names of
// months and days.
#include <QDate>
#include <QVariant>
#include <QWidget>

class QCalendarWidget;

class QZRKalender : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QVariant Value READ Value WRITE SetValue)
  Q_PROPERTY(int LanguageID READ LanguageID WRITE SetLanguageID)

 public:
  enum DateClickKind : int { Clicked = 1, Confirmed = 3 };

  explicit QZRKalender(QWidget* parent = nullptr);
  // The shown date (a QDate).
  QVariant Value() const;
  // A date, or a date and time (the date is shown); Null shows today.
  void SetValue(const QVariant& value);
  QDate Date() const;
  int LanguageID() const { return languageId_; }
  void SetLanguageID(int id);
  QCalendarWidget* calendar() const { return calendar_; }

 signals:
  void DateClick(int kind);
  void Change();

 private:
  QCalendarWidget* calendar_ = nullptr;
  int languageId_ = 0;
};
