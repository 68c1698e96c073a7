#pragma once
// The result window of the contact search: the found contact persons in a
// grid over a clone of the search's set, their count, the contact list report
// and the campaign offer. A set of exactly one contact opens it at once in the
// contact-person editor and closes the search and this window; a click on a
// row opens that contact and closes the search window; a row without a name
// opens nothing. The grid is used with the mouse only; Escape closes the window.
#include "RecordForm.h"
#include "SearchResult.h"

#include <QWidget>
#include <memory>

namespace Ui {
class skonres;
}

class skonres : public QWidget, public RecordForm {
  Q_OBJECT
  Q_PROPERTY(QString WhereText READ WhereText WRITE SetWhereText)
  Q_PROPERTY(QString ConditionText READ ConditionText WRITE SetConditionText)

 public:
  explicit skonres(QWidget* parent = nullptr);
  ~skonres() override;

  unsigned Members() const override { return mDisplaySet; }
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap = 0) override;

  QString WhereText() const { return where_; }
  void SetWhereText(const QString& where) { where_ = where; }
  QString ConditionText() const { return condition_; }
  void SetConditionText(const QString& condition) { condition_ = condition; }

  std::shared_ptr<Jet::Recordset> ResultSet() const;

  void Report();
  void CampAttach();
  void Cancel();
  // A click on the grid at (x, y) with that mouse button.
  void GridMouseUp(int button, int x, int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  SearchResult::Window window() const;
  void load();
  void singleHit();
  void openHit();

  std::unique_ptr<Ui::skonres> ui;
  QString where_;
  QString condition_;
  bool clickGuard_ = false;
};
