#pragma once
// What the other areas and the shell ask of the reports: the report output by
// report number, the developer's spool-file previews, the reports the menus list,
// and the developer user's spool set-up at logon. The reports area installs its
// own face in RegisterReports(); until it answers an entry, the default below does.
#include "Keys.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

// What the to-do report selection hands the developer's spool road: the list
// (0 to 6), the dates given (invalid: none), the follow-up type and the user
// (0: none).
struct ToDoReportFilter {
  quint8 kind = 0;
  QDate from;
  QDate to;
  int followUp = 0;
  int user = 0;
};

class ReportsFace {
 public:
  struct MenuReport {
    int number;
    QString name;
    QString fileName;
  };

  virtual ~ReportsFace() = default;

  // The standard report of that number with a selection formula ("" for none). A
  // caption names the report as the user chose it, for the message that says the
  // report output is not available.
  virtual void DisplayStandardReport(int reportNo, const QString& formula, const QString& caption = {});
  // The mail merge on the customers and contacts that meet the condition (a template,
  // an attention text; as e-mail).
  virtual void DisplayMerge(const QString& condition, const QString& templateName, const QString& attention,
                            bool asEmail);
  // The developer's preview of a report through a spool table.
  virtual void OpenSpoolReport(int reportNo, const QString& statement, const QString& title, const QVariantMap& filter);
  // The developer's preview of a to-do list through its spool table; the road
  // chooses the report by the list.
  virtual void CreateReportToDo(const ToDoReportFilter& filter);
  // The developer's previews of the customer report and of a customer's done activities.
  virtual void CustomerReportPreview(CustomerNo customer);
  virtual void HistoryReportPreview(CustomerNo customer, const QVariant& userFilter, const QString& caller);
  // Closes the report output window, and the report viewer, when they are open.
  virtual void CloseReportOutput();
  virtual void CloseReportViewer();

  // The reports with a destination, by number: the standard reports (numbers
  // below 100) or the users' own (100 and up); numbers of 0 and below are left
  // out. Stops at the first error of the database and gives what it read so far.
  virtual std::vector<MenuReport> MenuReports(bool standard);

  // The developer user's report spool set-up, run at logon (nothing yet).
  virtual void InstallSpoolTables() {}
  virtual void InstallReportQueries() {}
  virtual void CopyReportFiles() {}
};

namespace Areas {
// Installs the reports' face (nothing: the default again).
void InstallReports(std::unique_ptr<ReportsFace> face);
ReportsFace& Reports();
}  // namespace Areas
