#pragma once
// The user administration: the rows of table user on four pages (the user with
// the rights, the parameters of office programs, modem and currency, the team
// memberships, the groupware settings), the index and quick searches, New, OK
// (which checks the row, stores the password only as its hash, makes the user's
// own folder and refreshes the user list and, for the own row, the session),
// Cancel, the user list report and the deactivation that first hands the user's
// records over. Administrators edit every user; any other user sees and edits
// only his own row, without password, rights and New.
#include "RecordForm.h"

#include <QString>
#include <QWidget>
#include <memory>

class QFrame;
class QLineEdit;
class QTabWidget;
class QTimer;
class frmDrp;
class nvtRecordGrid;

namespace Ui {
class bruger;
}
namespace Controls {
class DataControl;
}
namespace Jet {
class QueryDef;
class Recordset;
}  // namespace Jet

class bruger : public QWidget, public StdRecordForm {
  Q_OBJECT
 public:
  explicit bruger(QWidget* parent = nullptr);
  ~bruger() override;

  // Finds the user in the form's rows, else shows that user alone.
  void Display(const Vb::Variant& id, const QString& sqlFilter = {}, const QString& sqlOrderBy = {}) override;
  Q_INVOKABLE void Display(int id) { Display(Vb::Variant(id)); }
  // The key box's number; Null when it is blank.
  Vb::Variant RecordID() const override;

  Controls::DataControl* Data() const;
  Controls::DataControl* TeamData() const;
  nvtRecordGrid* TeamGrid() const;
  QTabWidget* Pages() const;
  template <class T>
  T* Control(const char* name) const {
    return findChild<T*>(QString::fromLatin1(name));
  }

  // True when the row may be stored; shows the first thing that is wrong.
  bool Validate();
  // The row set of the quick search: the users whose id, else whose name, is like the text.
  std::shared_ptr<Jet::Recordset> User_SearchRS(const QString& text);
  // Enables the pages and buttons for the row shown; True when the pages' state changed.
  bool UpdateUserButtons();
  // Shows the groupware boxes of the chosen kind.
  void ShowGroupwareFields();

  void OkClick();
  void CancelClick();
  void NewClick();
  void ReportClick();
  void HelpClick();
  void QuickSearchUser();
  // The index searches: the typed text of the id (byName false) or name box.
  void IndexSearch(bool byName);
  // Leaving the name box: an empty id is made from the name.
  void NameLeft();
  // Leaving the postcode box: the town of the postcode.
  void PostcodeLeft();
  // The user ticked "Inactive": hands the records over first.
  void DeactivateUser();
  // The team memberships of the row shown (the refresh timer's work).
  void RefreshTeams();

 protected:
  QWidget* formWidget() override { return this; }
  Controls::DataControl* dataControl() const override { return Data(); }
  QString rowQuery() const override { return QStringLiteral("SELECT * FROM [user]"); }
  QString keyField() const override { return QStringLiteral("User_Nummer"); }
  QString tableName() const override { return QStringLiteral("user"); }
  QString formName() const override { return QStringLiteral("bruger"); }

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QFrame* page(int index) const;
  void load();
  void reposition();
  bool adding() const;
  bool ownRow() const;
  void validateEvent(int& action, bool& save);
  // Validate, then the typed password into its hash.
  bool readyToStore();
  void daysLeft();
  void alarmLeft();
  void folderLeft(QLineEdit* folder, QLineEdit* program, const char* key);
  void browse(QLineEdit* folder, QLineEdit* program);
  void wordProcessorChosen(int code);
  void spreadsheetChosen(int code);
  void currencyChanged();
  void teamJump();
  void sessionRefresh();

  std::unique_ptr<Ui::bruger> ui;
  frmDrp* drpTeam_ = nullptr;
  QTimer* timer_ = nullptr;

  bool inOk_ = false;
  bool inIndex_ = false;
  bool groupwareOn_ = false;
  bool nameEdited_ = false;
  bool postcodeEdited_ = false;
  bool daysEdited_ = false;
  bool alarmEdited_ = false;
  bool wpPathEdited_ = false;
  bool ssPathEdited_ = false;
  int lastEnabled_ = -1;
  std::shared_ptr<Jet::QueryDef> searchById_;
  std::shared_ptr<Jet::QueryDef> searchByName_;
};
