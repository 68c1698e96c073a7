#pragma once
// The team editor: a team's name, leader and notes, its members, the teams
// below it ("Sub Teams") and above it ("Part Of"), and a drawing of the
// hierarchy both ways ("Structure").
//
// "Direct" shows the rows of the team itself, editable; "All" those of the team
// and every team below it (above it on "Part Of"), read-only with the column
// of the row's team shown. The grids stay disabled while the team is new.
// Each grid has a drop-down for its key column (the user, the sub-team, the
// parent team) and a jump column ">>" that moves the editor to that team (and
// turns to the opposite page, so the team one came from is in view) or opens
// the user. Grids are read, fitted and their drop-downs sized from a 300 ms
// timer, never from the event that asks for it.
//
// Deleting a team deletes its member rows and every link naming it, in one
// transaction with the team row. New rows get the date they were made in
// Created.
#include "RecordForm.h"

#include <QWidget>
#include <array>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class frmDrp;
class nvtDateEntry;
class nvtMemoField;
class nvtRecordGrid;
class nvtUserCombo;

namespace Ui {
class frmTeam;
}
namespace Controls {
class DataControl;
}

class frmTeam : public QWidget, public StdRecordForm {
  Q_OBJECT
 public:
  enum Page : int { pgMembers = 0, pgSubTeams = 1, pgPartOf = 2, pgNotes = 3, pgStructure = 4 };

  explicit frmTeam(QWidget* parent = nullptr);
  ~frmTeam() override;

  using StdRecordForm::Display;
  // The same by the team's number.
  Q_INVOKABLE void Display(int id) { Display(Vb::Variant(id)); }

  // The queries of the three grids for a comma list of teams.
  static QString MembersSql(const QString& teams);
  static QString SubTeamsSql(const QString& teams);
  static QString PartOfSql(const QString& teams);
  // The drawing of the page "Structure": the teams below, an empty line, the teams above.
  QString ShowTeamStructure();

  Controls::DataControl* dat() const;
  nvtRecordGrid* grd(int page) const;
  Controls::DataControl* gridData(int page) const;
  frmDrp* Drop(int page) const;
  QTabWidget* tab() const;
  QLineEdit* txtName() const;
  nvtUserCombo* dcbUser() const;
  nvtDateEntry* dteCreated() const;
  nvtMemoField* txtNotes() const;
  QPlainTextEdit* txtStructure() const;
  QRadioButton* optAll() const;
  QRadioButton* optDirect() const;
  QPushButton* cmdOk() const;
  QPushButton* cmdNew() const;
  QPushButton* cmdDelete() const;
  QPushButton* cmdCancel() const;
  QTimer* tim() const { return tim_; }
  // The teams the page's grid shows (after the last reload).
  const QString& ShownTeams() const { return shownTeams_; }

  // The steps the controls' events run.
  void TimerFired();
  void OkClick();
  void NewClick();
  void DeleteClick();
  void CancelClick();
  // The jump button of the current row of a page's grid.
  void JumpClick(int page);
  void HeadClick(int page, int colIndex);
  void PageChanged();
  void NotesDoubleClick();

 protected:
  QWidget* formWidget() override { return this; }
  Controls::DataControl* dataControl() const override { return dat(); }
  QString rowQuery() const override;
  QString keyField() const override { return QStringLiteral("Team"); }
  QString tableName() const override { return QStringLiteral("Teams"); }
  void afterDisplaySet() override;
  void presetOwnerFields(const Vb::Variant&) override;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void reposition();
  void updateButtons();
  void validate(int& action, bool& save);
  void userTyped();
  void gridSetUp(int page);
  void newGridRow(int page, bool& cancel);
  void colResize(int page, int colIndex, bool& cancel);
  void restart();
  bool teamIsNew() const;
  // Moves the editor to a team: in the bound set when it holds it, else alone.
  void gotoTeam(const Vb::Variant& id);

  std::unique_ptr<Ui::frmTeam> ui;
  std::array<nvtRecordGrid*, 3> grids_{};
  std::array<Controls::DataControl*, 3> gridData_{};
  std::array<frmDrp*, 3> drops_{};
  bool built_ = false;  // every page and drop-down made
  std::array<QString, 3> sorts_{};
  QTimer* tim_ = nullptr;
  QString shownTeams_;
  bool reload_ = false;
  bool fit_ = false;
  bool dropWidth_ = false;
};
