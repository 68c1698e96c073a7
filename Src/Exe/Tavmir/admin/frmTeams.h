#pragma once
// The team list: the teams with their leaders, first those the logged-on user
// leads. The user filter chooses the leader (switched off: every team); a click
// on a row opens the team editor on the list's own set, New opens it on a new
// row of that set, the right button and Print export the grid. The grid is
// re-read and fitted from a 300 ms timer, never from the event that asks for it.
#include "UserFilteredWindow.h"

#include <QWidget>
#include <memory>

namespace Ui {
class frmTeams;
}

class frmTeams : public UserFilteredWindow {
  Q_OBJECT
 public:
  explicit frmTeams(QWidget* parent = nullptr);
  ~frmTeams() override;

  // Opens the list.
  Q_INVOKABLE void Display();
  // The teams led by OwnerID (every team when it is blank); the filter is locked
  // until the list has been read again.
  void DisplayList(int SS, const Vb::Variant& OwnerID, const Vb::Variant& RecordID) override;
  // The list's query: every team with its leader as "<id> - <name>", only the
  // teams of that leader when the user is not blank.
  static QString sqlTeams(const Vb::Variant& user);

  // The steps the controls' events run.
  void FilterChanged();
  // A mouse button released at a point of the grid (grid coordinates).
  void GridMouseUp(int button, int x, int y);
  void NewClick();

 private:
  void columnSetUp();
  RecordForm* editor() const;

  std::unique_ptr<Ui::frmTeams> ui;
};
