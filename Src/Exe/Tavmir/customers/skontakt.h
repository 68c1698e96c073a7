#pragma once
// The contact search window: the user fills criteria over the contact persons,
// OK turns them into one statement (ContactSearch::Build), opens it on the
// main database and hands the set to the result window "skonres" (its where
// text in the property "WhereText", its conditions in "ConditionText", the set
// through the record-form protocol's DisplaySet). No criterion lists every
// contact person.
#include "ContactSearch.h"

#include <QWidget>
#include <memory>

namespace Ui {
class skontakt;
}

namespace Jet {
class Recordset;
}

class skontakt : public QWidget {
  Q_OBJECT
 public:
  explicit skontakt(QWidget* parent = nullptr);
  ~skontakt() override;

  // Stores SearchType as the search origin and shows the window with empty criteria.
  Q_INVOKABLE void Display(int SearchType);

  ContactSearch::Criteria CollectContactCriteria() const;
  void ClearContactCriteria();
  // Fills the select clause and the where text; False after reporting an error.
  bool SearchClause(QString& selectClause, QString& whereClause, QString* condition = nullptr);
  void Ok();

  // The developer road of OK: the rows go through the report's spool table,
  // which gets the criteria and the user's name, before the result window shows them.
  void DeveloperRoad();
  // Empties the contact criteria record.
  void NulstilSKontakt();
  // Empties the record and copies the criteria into it.
  void prg_HentValue();
  // Writes the filled criteria into every row of the spool table; False after a reported error.
  bool AddFilterSkontakt();
  const ContactSearch::SpoolFilter& Filter() const { return filter_; }

  std::shared_ptr<Jet::Recordset> LastResult() const { return lastResult_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  // Opens the statement and shows its rows in the result window.
  void showResult(const QString& sql, const QString& where, const QString& condition);

  std::unique_ptr<Ui::skontakt> ui;
  std::shared_ptr<Jet::Recordset> lastResult_;
  ContactSearch::SpoolFilter filter_;
};
