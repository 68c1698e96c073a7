#pragma once
// Questions about the reports that windows outside the reports answer without
// knowing the report table.
#include <QString>
#include <vector>

namespace ReportQueries {

struct MenuReport {
  int number;
  QString name;
  QString fileName;
};

// The reports with a destination, by number: the standard reports (numbers
// below 100) or the users' own (100 and up); numbers of 0 and below are left
// out. Stops at the first error of the database and gives what it read so far.
std::vector<MenuReport> MenuReports(bool standard);

}  // namespace ReportQueries
