#pragma once
// The report output of the program: a report number becomes output through its
// row in table `reports` (added or completed from the built-in list of standard
// reports on first use) and the row's destination:
//   "sql-view"  the row's file column holds a SELECT, shown in the standard list;
//   "program"   the row's file column names a program, started with no arguments;
//   "window", "printer", "access", "accessex"  need the report engine or the
//               database service, which this version lacks: a log line and a
//               message say so;
//   anything else (blank too) says that no destination is defined.
// The window itself is never shown, except as the small "please wait" notice
// of DisplayNotification. Reached by name: FormRegistry "rapporter".
#include <QDialog>
#include <QString>

class QLabel;

class rapporter : public QDialog {
  Q_OBJECT
 public:
  explicit rapporter(QWidget* parent = nullptr);

  Q_INVOKABLE void DisplayStandardReport(int report_nummer, const QString& Formula);
  // The built-in list: the report file, its translated title and whether it reads
  // the user's merge database. Numbers 31 to 33 and 36 to 39 leave the outputs as given.
  static void StandardReport(int reportNo, QString& fileName, QString& title, bool& isMergeReport);
  // A non-empty text shows the notice with it; an empty text hides it.
  Q_INVOKABLE void DisplayNotification(const QString& Notification);

  void setVisible(bool visible) override;

 private:
  QLabel* lbl_;
  bool notifying_ = false;
};
