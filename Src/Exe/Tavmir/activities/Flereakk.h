#pragma once
// The picker of one of several activities that start in the same half hour of
// the day calendar: in customer mode it hands back the picked row's customer, in
// task mode its activity number. The caller fills it, shows it modally and reads
// Picked afterwards (empty when the user cancelled).
#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class Flereakk;
}

class Flereakk : public QDialog {
  Q_OBJECT
 public:
  explicit Flereakk(QWidget* parent = nullptr);
  ~Flereakk() override;

  // Customer mode: rows of time, customer name and (hidden) customer number; the
  // picked value is the customer number.
  void VaelgKunde();
  // Task mode: rows of customer name, purpose and (hidden) activity number; the
  // picked value is the activity number.
  void VaelgTask();
  void AddRow(const QStringList& fields);
  int RowCount() const;
  QString Cell(int row, int column) const;

  // The mouse released over a row: a data row with a first column picks.
  void RowReleased(int row);

  QString Picked;

 private:
  void prepare(bool taskMode);

  std::unique_ptr<Ui::Flereakk> ui;
  bool taskMode_ = false;
  bool widthsKept_ = false;
};
