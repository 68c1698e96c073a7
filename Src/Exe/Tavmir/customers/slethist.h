#pragma once
// The purge of old history ("slethist", from the Admin menu, administrators
// only): OK counts the done activities dated before the chosen day (of one
// customer, or one contact person, when chosen), asks with that number, and
// deletes exactly those (HistoryPurge). The window stays open.
#include <QWidget>
#include <memory>

namespace Ui {
class slethist;
}

class slethist : public QWidget {
  Q_OBJECT
 public:
  explicit slethist(QWidget* parent = nullptr);
  ~slethist() override;

  // The OK button.
  void Ok();

 private:
  void load();
  void customerChanged();

  std::unique_ptr<Ui::slethist> ui;
};
