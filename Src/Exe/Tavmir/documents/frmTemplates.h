#pragma once
// The maintenance of one template register: the letter templates (kind 0), the
// merge templates (kind 1) or the offer templates (kind 2), each kind in a window
// of its own. The list shows short name and text; New and Edit open the edit
// panel below it (the window grows by the panel and shrinks back when it closes).
// A new template's file is made in the word processor after its row is saved;
// Delete (administrators) removes the row, then the file.
#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui {
class frmTemplates;
}

class frmTemplates : public QWidget {
  Q_OBJECT
 public:
  explicit frmTemplates(QWidget* parent = nullptr);
  ~frmTemplates() override;

  // Opens the window on the register of the kind.
  Q_INVOKABLE void Display(int TplType);
  int TplType() const { return tplType_; }

  // The edit panel on or off.
  void SetEditMode(bool on);
  bool Editing() const { return editing_; }
  // The key of the current row; Null while a new row is added or when there is none.
  QVariant RecordID() const;
  // The height of the window with the list alone.
  int CompactHeight() const { return compactHeight_; }
  // The insert-table choice of the last new template.
  bool InsertTableChosen() const { return insertTable_; }

  // The commands, as the buttons and keys run them.
  void NewClick();
  void EditClick();
  void OkClick();
  void UndoClick();
  void DeleteClick();
  void OpenClick();
  void CancelClick();
  void HelpClick();
  // The row about to be saved; False after its message, with the focus on the box at fault.
  bool Validate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void refresh(const QVariant& recordId = {});
  void showTitle();
  QString currentName() const;
  QWidget* outer() const;

  std::unique_ptr<Ui::frmTemplates> ui;
  int tplType_ = 0;
  int compactHeight_ = 0;
  bool editing_ = false;
  bool adding_ = false;
  bool insertTable_ = false;
};
