#pragma once
// What the two code-list windows share: a grid of the list over an edit panel,
// the browse and edit states, the in-use check before a change or a delete,
// Undo, Cancel, Help and the grid's export on a right click. List window 1
// (frmSimpleList1) edits one text; list window 2 (frmSimpleList2) a number, a
// text and for two lists an extra field.
//
// Browse: the grid has the focus, the edit panel is hidden, New (and Edit) are
// enabled. Edit: the panel is shown, the grid disabled; Delete is enabled only
// for a row that already exists. A save that fails keeps the edit state with
// what was typed.
#include "Variant.h"

#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class nvtDataContext;
class nvtRecordGrid;

namespace Controls {
class DataControl;
}

class SimpleListWindow : public QWidget {
  Q_OBJECT
 public:
  // setupUi builds the window from its .ui file: the grid "grd", its data "dat", the
  // buttons "cmd_<n>", the edit panel "panEdit" with its boxes "txt" / "txt_<n>" and
  // labels "lbl" / "lbl_<n>", the hidden "lblTitle" and the icons "imgIcon_0" to 4.
  SimpleListWindow(int window, const std::function<void(QWidget*)>& setupUi, QWidget* parent = nullptr);
  ~SimpleListWindow() override;

  // The key (ValueField) of the current row; Empty when there is none.
  Vb::Variant RecordID() const;
  bool Editing() const { return editing_; }
  int ListNumber() const { return list_; }

  nvtRecordGrid* grd() const { return grd_; }
  Controls::DataControl* dat() const { return dat_; }
  QPushButton* cmd(int index) const;
  QLineEdit* txt(int index = 0) const;
  QLabel* lbl(int index = 0) const;
  QFrame* panEdit() const { return panEdit_; }
  int HelpId() const { return helpId_; }
  // The five icons the window carries (0 to 4); a list takes one of them as the window's icon.
  QLabel* imgIcon(int index) const;
  int IconIndex() const { return icon_; }
  // The picture of icon 0 to 4.
  static QPixmap ListIcon(int index);

  // The buttons and the grid's keys, as the window's events run them.
  void NewClick();
  void EditClick();
  void OkClick();
  void DeleteClick();
  void UndoClick();
  void CancelClick();
  void HelpClick();
  // Space or Enter on the grid's current row: the change check, then the edit state.
  void GridEdit();
  void GridExport();

 protected:
  // The list's own steps.
  virtual int inUseCount(bool forChange) = 0;
  virtual const char* deleteKey() const = 0;
  virtual const char* changeKey() const = 0;
  // The key of the first failed check with the box that takes the focus; "" when the row may be stored.
  virtual QString check(QLineEdit*& focus) = 0;
  virtual void afterChange() = 0;
  // Undo without saving loses nothing for the next list.
  virtual void reload() = 0;

  void browse();
  void edit();
  void setHelpId(int id) { helpId_ = id; }
  void setListNumber(int n) { list_ = n; }
  void setIcon(int index);
  QLineEdit* firstBox() const;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showError(const QString& key, QLineEdit* focus);
  // The rows that use the current one (inUseCount), counted under the work status of the check.
  int usedBy(bool forChange);

  int window_;
  int list_ = 0;
  int helpId_ = 0;
  int icon_ = 0;
  bool editing_ = false;
  nvtRecordGrid* grd_ = nullptr;
  Controls::DataControl* dat_ = nullptr;
  QFrame* panEdit_ = nullptr;
  QPushButton* cmd_[12] = {};
  QLineEdit* txt_[3] = {};
  QLabel* lbl_[3] = {};
  QLabel* lblTitle_ = nullptr;
  QLabel* imgIcon_[5] = {};
};
