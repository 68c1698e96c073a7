#pragma once
// The drop-down list of the value combos and pickers. Loaded once, hidden;
// each request of the combo hook shows it under (or above) the combo, and a
// choice, a cancel or the loss of activation hides it again.
//
// Moving through the list while it has the focus hands each value to the
// combo at once; a double click or Enter chooses the row and closes; the
// check mark hands the value over and closes, the cross (Escape, Alt+Up,
// Alt+Down) closes without handing anything over. The focus leaving the list
// (Tab) confirms.
#include <QDialog>
#include <QPointer>
#include <memory>

class NvtDBComboDropHandler;
class nvtDBGrid;

namespace Ui {
class frmDBComboDropHandler;
}

class frmDBComboDropHandler : public QDialog {
  Q_OBJECT
  Q_PROPERTY(bool DataChanged READ DataChanged WRITE SetDataChanged)

 public:
  explicit frmDBComboDropHandler(QWidget* parent = nullptr);
  ~frmDBComboDropHandler() override;

  bool Loaded() const { return loaded_; }
  bool DataChanged() const { return dataChanged_; }
  // Writing it shows or hides the change marker.
  void SetDataChanged(bool changed);
  NvtDBComboDropHandler* hook() const;
  nvtDBGrid* grid() const;
  // The least width of the list's window, in twips.
  double MinimalWidth() const { return minimalWidth_; }

  // Escape presses the cross.
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DropRequest(QObject* source, const QVariant& value, bool& allowNull, QWidget* owner, int xOffset,
                   const QString& text, bool& Handled);
  void sizeToList();
  void closeList();
  void handOver();
  void confirm();
  void cancel();

  std::unique_ptr<Ui::frmDBComboDropHandler> ui;
  bool loaded_ = false;
  bool dataChanged_ = false;
  bool listHasFocus_ = false;
  QPointer<QObject> lastSource_;
  double minimalWidth_ = 0;
  QPoint gridMargin_;
};
