#pragma once
// The list of the combo drop-down window: the rows of its data source (a
// combo, Controls::DropListSource), without column headers, one row chosen.
// With allownull, an empty first row stands for Null. Moving to another row
// raises ValueChanged; a double click or Enter raises RowChosen; a new list
// from the source raises NewList.
#include <QPointer>
#include <QTableWidget>
#include <QVariant>

class nvtDBGrid : public QTableWidget {
  Q_OBJECT
  Q_PROPERTY(bool allownull READ allownull WRITE setAllownull)
  Q_PROPERTY(QVariant Value READ Value WRITE SetValue)

 public:
  explicit nvtDBGrid(QWidget* parent = nullptr);

  QObject* DataSource() const { return source_.data(); }
  void SetDataSource(QObject* source);
  bool allownull() const { return allowNull_; }
  void setAllownull(bool allow);
  // The source's column count (1 or 2).
  int ColumnCount() const { return columnCount(); }
  // The height in pixels the rows need, with the frame.
  int ListHeight() const;
  QVariant Value() const;
  void SetValue(const QVariant& value);

 public slots:
  // Reads the source's rows again.
  void Reload();

 signals:
  void ValueChanged();
  void NewList();
  void RowChosen();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPointer<QObject> source_;
  bool allowNull_ = false;
  bool filling_ = false;
  QList<QVariant> values_;
};
