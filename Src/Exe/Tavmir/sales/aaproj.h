#pragma once
// The project report's selection (Reports, Projects): a period of the start or
// the decision date, a status range, a salesperson, a least amount frame and
// probability, a product and the customer the projects were passed on to.
// "Report" checks the choices, stores the salesperson and the period as the
// report selection and prints report 25 with the selection formula; for the
// developer user the choices go to the report spool preview instead.
#include "ProjectRules.h"

#include <QWidget>
#include <memory>

namespace Ui {
class aaproj;
}

class aaproj : public QWidget {
  Q_OBJECT
 public:
  explicit aaproj(QWidget* parent = nullptr);
  ~aaproj() override;

  // The choices as the window shows them.
  ProjectRules::ReportChoices Choices() const;
  // The preview road's condition and filter.
  QString SearchClause() const;
  QVariantMap prg_HentValue() const;
  // The "Report" button.
  void Report();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();

  std::unique_ptr<Ui::aaproj> ui;
};
