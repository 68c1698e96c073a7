#pragma once
// The drop-down editor of the notes fields. Loaded once, hidden; each request
// of the notes hook shows it under (or above) the field with the field's
// text. The check mark (Enter is the text's own: it breaks the line; the
// focus leaving the text by Tab confirms too) hands the text back; the cross
// (Escape, Alt+Up, Alt+Down) and the loss of activation hide it without.
//
// The grip in the lower right corner sizes the window; the size is kept per
// key (the key text the field passes) under "DropHandler\<key>", Width and
// Height, in twips, and the window reopens at it. An empty key keeps no size.
#include <QDialog>
#include <QPoint>
#include <memory>

class NVTNotesDropHandler;
class QPlainTextEdit;

namespace Ui {
class frmNotesDropHandler;
}

class frmNotesDropHandler : public QDialog {
  Q_OBJECT
  Q_PROPERTY(bool DataChanged READ DataChanged WRITE SetDataChanged)
  Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
  Q_PROPERTY(QString PKey READ PKey WRITE SetPKey)

 public:
  explicit frmNotesDropHandler(QWidget* parent = nullptr);
  ~frmNotesDropHandler() override;

  bool Loaded() const { return loaded_; }
  bool DataChanged() const { return dataChanged_; }
  void SetDataChanged(bool changed);
  bool Locked() const;
  void SetLocked(bool locked);
  QString PKey() const { return pKey_; }
  // Stores the key and, when it is not empty, gives the window the size kept for it.
  void SetPKey(const QString& key);
  NVTNotesDropHandler* hook() const;
  QPlainTextEdit* text() const;
  QWidget* grip() const;

  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DropRequest(const QVariant& value, QWidget* owner, const QString& key, bool& Handled);
  void placeGrip();
  void endDrag();

  std::unique_ptr<Ui::frmNotesDropHandler> ui;
  bool loaded_ = false;
  bool dataChanged_ = false;
  QString pKey_;
  bool dragging_ = false;
  QPoint lastMouse_;
  int moveDepth_ = 0;
  QPoint textMargin_;
};
