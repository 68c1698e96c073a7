#pragma once
// The customer search window: the user fills criteria over the customers, OK
// turns them into one statement (CustomerSearch::Build), opens it on the main
// database and hands the set to the result window "skres" through the form
// registry: the result window gets the search's where text in its property
// "WhereText" and the set through the record-form protocol's DisplaySet. The
// number of found customers is also shown beside the buttons and written to
// the program log.
#include "CustomerSearch.h"

#include <QWidget>
#include <memory>

namespace Ui {
class skund;
}

namespace Jet {
class Recordset;
}

class skund : public QWidget {
  Q_OBJECT
 public:
  explicit skund(QWidget* parent = nullptr);
  ~skund() override;

  // Opens the search with empty criteria; SearchType 1 opens hits in the
  // customer card, any other value in the customer editor.
  Q_INVOKABLE void Display(int SearchType);

  // The filled criteria of the window.
  CustomerSearch::Criteria CollectCustomerCriteria() const;
  // Empties every criterion.
  void ClearCustomerCriteria();
  // The statement of the criteria; False after telling the user why there is none.
  bool BuildCustomerSearchSql(QString& sql, QString& where);
  // The same criteria without the select head: the where text, the group clause
  // (older databases) and the order; "" after the same messages.
  QString BuildCustomerSearchWhere();
  // The OK button: search and show the result.
  void Ok();
  // The developer user's OK: the found customers and the criteria go to the
  // spool table of the customer list report, and the report is printed.
  void DeveloperRoad();
  // Writes the criteria record into every row of the report's spool table.
  bool AddFilterSkunder();

  // The set of the last search and its row count (-1 before a search).
  std::shared_ptr<Jet::Recordset> LastResult() const { return lastResult_; }
  long LastCount() const { return lastCount_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  void showResult(const std::shared_ptr<Jet::Recordset>& rs, const QString& where);
  void teamToggled(bool on);

  std::unique_ptr<Ui::skund> ui;
  std::shared_ptr<Jet::Recordset> lastResult_;
  long lastCount_ = -1;
};
