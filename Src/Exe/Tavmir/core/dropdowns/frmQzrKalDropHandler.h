#pragma once
// The drop-down month calendar of the date fields. Loaded once, hidden, and
// translated; each request of the calendar hook shows it under (or above) the
// field on the field's date (today when the field is empty). A double click
// on a day, Enter or Ok hands the date back; Cancel, Escape, Alt+Up, Alt+Down,
// the focus leaving by Tab and the loss of activation hide it without.
#include <QDialog>
#include <memory>

class NVTQzrKalDropHandler;
class QZRKalender;

namespace Ui {
class frmQzrKalDropHandler;
}

class frmQzrKalDropHandler : public QDialog {
  Q_OBJECT
 public:
  explicit frmQzrKalDropHandler(QWidget* parent = nullptr);
  ~frmQzrKalDropHandler() override;

  bool Loaded() const { return loaded_; }
  // Does exactly what the hook's drop request does.
  void Display(const QVariant& value, QWidget* owner, bool& Handled);
  NVTQzrKalDropHandler* hook() const;
  QZRKalender* calendar() const;

  void reject() override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void handOver();

  std::unique_ptr<Ui::frmQzrKalDropHandler> ui;
  bool loaded_ = false;
};
