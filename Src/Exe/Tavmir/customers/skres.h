#pragma once
// The result window of the customer search: the found customers in a grid
// over a clone of the search's set, their count, and what the user does with
// them.
//
// The search window hands the set over through the record-form protocol's
// DisplaySet after setting the property "WhereText" (the search's "Where
// (...)" text, kept for the customer list report). A set of exactly one
// customer opens that customer at once and closes the search and this window;
// a click on a row opens the customer of that row and closes the search
// window. The window's set changes only when a search fills it, so the
// single-hit rule is applied then. The layout keeps the grid at the window's
// width. Hits open in the customer card when the search was started from the
// card (SearchOrigin 1) and in the customer editor otherwise, both reached by
// name through the form registry. The right mouse button exports the grid.
#include "RecordForm.h"
#include "SearchResult.h"

#include <QWidget>
#include <memory>

namespace Ui {
class skres;
}

class skres : public QWidget, public RecordForm {
  Q_OBJECT
  Q_PROPERTY(QString WhereText READ WhereText WRITE SetWhereText)

 public:
  explicit skres(QWidget* parent = nullptr);
  ~skres() override;

  unsigned Members() const override { return mDisplaySet; }
  // Shows a clone of the set, on the caller's current row, with its count.
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap = 0) override;

  // The where text of the search that filled the window.
  QString WhereText() const { return where_; }
  void SetWhereText(const QString& where) { where_ = where; }

  // The set shown (the data control's).
  std::shared_ptr<Jet::Recordset> ResultSet() const;

  // The buttons.
  void Report();
  void CampAttach();
  void Cancel();
  // Administrators only: deletes every found customer that nothing refers to, with
  // its contact persons, one transaction per customer; asks first with the count
  // and tells after how many went and how many stayed.
  void DeleteAllFound();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  SearchResult::Window window() const;
  void load();
  void setUpColumns();
  // A single hit opens at once and both search windows close.
  void singleHit();
  void gridMouseUp(int button, int x, int y);
  // Opens the customer of the current row in the card or the editor.
  void openHit();
  // Hides and unloads the search window.
  static void closeSearch();

  std::unique_ptr<Ui::skres> ui;
  QString where_;
  bool clickGuard_ = false;  // a row click is being handled
  bool busy_ = false;        // deleting all found: the window stays open
};
