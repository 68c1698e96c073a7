/*
 * A read-only list that selects one whole row and shows rows from a source implementing
 * DropListSource, refilled by Reload whenever that source emits ListChanged. values_ holds one
 * value per row in row order, so Value and SetValue map between the current row and its value.
 * While filling_ is set, row moves raise no ValueChanged, so only the user's moves raise it. A
 * double click or a plain Enter on a row emits RowChosen.
 */
#include "nvtDBGrid.h"

#include "ControlServices.h"
#include "DropHooks.h"

#include <QHeaderView>
#include <QKeyEvent>

nvtDBGrid::nvtDBGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->setVisible(false);
  verticalHeader()->setVisible(false);
  horizontalHeader()->setStretchLastSection(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setTabKeyNavigation(false);
  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
    // Moving between cells of the same row is not a change of value.
    if (!filling_ && row != previous) emit ValueChanged();
  });
  connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit RowChosen(); });
}

void nvtDBGrid::SetDataSource(QObject* source) {
  // Cut every connection from the old source to this grid so that it no longer triggers Reload.
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  // The connection is resolved at run time; a source lacking ListChanged is not connected but is
  // still read once below.
  if (source) connect(source, SIGNAL(ListChanged()), this, SLOT(Reload()));
  Reload();
}

void nvtDBGrid::setAllownull(bool allow) {
  if (allow == allowNull_) return;
  allowNull_ = allow;
  Reload();
}

void nvtDBGrid::Reload() {
  // Remember the selection so it can be restored if the same value is still in the new rows.
  const QVariant keep = Value();
  filling_ = true;
  clear();
  values_.clear();
  // A source that is not a DropListSource gives one column and no rows except the optional null
  // row.
  auto* list = dynamic_cast<Controls::DropListSource*>(source_.data());
  const int columns = list ? list->listColumnCount() : 1;
  setColumnCount(columns);
  std::vector<Controls::ListRow> rows;
  // The null row comes first, with empty text and an invalid value; allowing null with 3 source
  // rows gives 4 rows.
  if (allowNull_) rows.push_back(Controls::ListRow{});
  if (list)
    for (const Controls::ListRow& r : list->listRows()) rows.push_back(r);
  setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const Controls::ListRow& r = rows[static_cast<size_t>(i)];
    values_.append(r.value);
    setItem(i, 0, new QTableWidgetItem(r.display));
    if (columns > 1) setItem(i, 1, new QTableWidgetItem(r.display2));
  }
  resizeColumnsToContents();
  // Set the stretch again after resizing the columns to their contents, so the last column still
  // fills the width.
  horizontalHeader()->setStretchLastSection(true);
  filling_ = false;
  SetValue(keep);
  emit NewList();
}

int nvtDBGrid::ListHeight() const {
  const int rowHeight = verticalHeader()->defaultSectionSize();
  // For example, 5 rows of 30 pixels with a 1-pixel frame give 5×30+2 = 152.
  return rowCount() * rowHeight + 2 * frameWidth();
}

QVariant nvtDBGrid::Value() const {
  const int row = currentRow();
  return row >= 0 && row < values_.size() ? values_[row] : QVariant();
}

void nvtDBGrid::SetValue(const QVariant& value) {
  int found = -1;
  for (int i = 0; i < values_.size() && found < 0; ++i)
    if (Controls::sameValue(values_[i], value)) found = i;
  filling_ = true;
  if (found >= 0) {
    setCurrentCell(found, 0);
    scrollToItem(item(found, 0));
  } else {
    // When there is no match the grid has no current row, so Value becomes Null, and no
    // ValueChanged is raised.
    setCurrentCell(-1, -1);
  }
  filling_ = false;
}

void nvtDBGrid::keyPressEvent(QKeyEvent* event) {
  // Enter with any modifier, or with no current row, goes to the table's default handling.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier &&
      currentRow() >= 0) {
    emit RowChosen();
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}
