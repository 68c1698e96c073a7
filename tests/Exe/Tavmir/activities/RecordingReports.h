#pragma once
// Records the reports asked for instead of printing them, and the developer's
// spool previews.
#include "ReportsFace.h"

#include <QString>
#include <utility>
#include <vector>

class RecordingReports : public ReportsFace {
 public:
  void DisplayStandardReport(int reportNo, const QString& formula, const QString&) override {
    printed.emplace_back(reportNo, formula);
  }
  void OpenSpoolReport(int reportNo, const QString& statement, const QString&, const QVariantMap&) override {
    previewed.emplace_back(reportNo, statement);
  }
  void CreateReportToDo(const ToDoReportFilter& filter) override { toDo.push_back(filter); }
  std::vector<std::pair<int, QString>> printed, previewed;
  std::vector<ToDoReportFilter> toDo;
};
