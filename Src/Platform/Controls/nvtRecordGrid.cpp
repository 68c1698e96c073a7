/*
 * A table view that shows a Jet recordset through its own model and edits the recordset in place.
 * The model reads rows in cached blocks of 64 through a cloned reader. Edits go through the main
 * cursor, and one row at a time is pending between the cursor's Edit or AddNew and its Update.
 * Column objects are tied to fields by DataField name; they change the look through the grid and
 * read or write the current row through the model. The grid keeps its current row in step with the
 * data control or its own recordset (followSource one way, moveSourceTo the other). It stores the
 * pending row when the user leaves it, and raises events around column updates, row updates,
 * deletes, keys and clicks.
 */
#include "nvtRecordGrid.h"

#include "ControlServices.h"
#include "DataControl.h"
#include "DialogService.h"
#include "GridFormat.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "JetValues.h"
#include "Variant.h"
#include "WindowPlacement.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <list>
#include <unordered_map>

namespace {

// Rows are read and kept in blocks; at most kMaxBlocks blocks stay cached.
constexpr int kBlockRows = 64;
// With 64 rows per block, at most 1024 rows are kept in memory.
constexpr size_t kMaxBlocks = 16;

const QString kCurrentMark = QString(QChar(0x25B6));  // the current row
const QString kEditMark = QString(QChar(0x270E));     // a row with changes not yet stored
const QString kAddMark = QStringLiteral("*");         // the add row

// Null is false, a Bool is its own value, a number counts when nonzero, and other text when it is
// not empty. "0" is false because it reads as a number; "abc" is true because it does not.
bool truthy(const QVariant& v) {
  if (Controls::isNull(v)) return false;
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? d != 0.0 : !v.toString().isEmpty();
}

// Paints button columns as buttons and gives them and check-box columns no editor.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  GridCellDelegate(nvtRecordGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const nvtGridColumn* col = grid_->Columns(index.column());
    if (!col || col->Style() != nvtGridColumn::StyleButton) return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionButton button;
    button.rect = option.rect;
    button.text = index.data(Qt::DisplayRole).toString();
    // The button is drawn raised, on top of the cell's own state (selected, focused).
    button.state = option.state | QStyle::State_Raised;
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const nvtGridColumn* col = grid_->Columns(index.column());
    // A column that cannot be found still gets the default editor; every non-edit style gets none.
    if (col && col->Style() != nvtGridColumn::StyleEdit) return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

 private:
  nvtRecordGrid* grid_;
};

}  // namespace

// ==== the model =========================================================================

class nvtRecordGridModel : public QAbstractTableModel {
 public:
  // The model's parent is the grid; the grid's destructor deletes it after detaching it from the
  // view.
  explicit nvtRecordGridModel(nvtRecordGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

  // values is sized to the recordset's field count, but only fields bound to some column are read
  // into it. gone marks a row that could not be read, which shows as empty.
  struct CachedRow {
    QByteArray bookmark;
    std::vector<QVariant> values;  // by field index
    bool gone = false;
  };
  struct Block {
    std::vector<CachedRow> rows;
    // The block's place in uses_, kept so a hit can move it to the front without a search.
    std::list<int>::iterator use;
  };

  // ---- QAbstractTableModel ----
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    if (parent.isValid()) return 0;
    // The add row comes after the records: 10 records with adding allowed give 11 rows, and row 10
    // is the add row.
    return static_cast<int>(count_) + (hasAddRow() ? 1 : 0);
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : grid_->Cols();
  }

  // A check-box column, and a plain column of a Yes/No field, show a tick rather than "True" or "False".
  static bool ticked(const nvtGridColumn& col) {
    return col.Style() == nvtGridColumn::StyleCheckBox ||
           (col.Style() == nvtGridColumn::StyleEdit && col.yesNo_ && col.NumberFormat().isEmpty());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const nvtGridColumn* col = grid_->Columns(index.column());
    if (!col) return {};
    switch (role) {
      case Qt::DisplayRole:
        // A ticked column returns no text, so only the check box is drawn.
        if (ticked(*col)) return {};
        return text(index.row(), *col);
      case Qt::EditRole: {
        const QVariant v = value(index.row(), *col);
        // A Null is edited as empty text, so the editor starts blank.
        if (Controls::isNull(v)) return QString();
        if (v.typeId() == QMetaType::QString) return Controls::fromStored(v.toString());
        // A number with decimals is edited as the text the user reads and types.
        if (Jet::isNumberValue(v) &&
            (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float || decimalField(*col)))
          return Controls::valueText(v);
        return v;
      }
      case Qt::CheckStateRole:
        if (!ticked(*col)) return {};
        // The tick follows truthy: Null and zero are unchecked.
        return truthy(value(index.row(), *col)) ? Qt::Checked : Qt::Unchecked;
      case Qt::TextAlignmentRole:
        return alignment(*col);
      default:
        return {};
    }
  }

  // The user's value for a cell: it passes BeforeColUpdate, is stored in the row, and AfterColUpdate follows.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    const nvtGridColumn* col = grid_->Columns(index.column());
    if (!col || (role != Qt::CheckStateRole && role != Qt::EditRole)) return false;
    if (!editable(index.row(), *col)) return false;
    // A check-box click arrives as a check state and is turned into a Bool before the events see
    // it.
    QVariant v = role == Qt::CheckStateRole ? QVariant(value.toInt() == Qt::Checked) : value;
    const QVariant old = this->value(index.row(), *col);
    // The BeforeColUpdate handler can change v through its reference; a cancel ends here with
    // nothing stored.
    if (!grid_->beforeColUpdate(index.row(), index.column(), old, v)) return false;
    if (role == Qt::EditRole) {
      // Typed text is turned into its stored form before it is matched to the field's type.
      if (v.typeId() == QMetaType::QString) v = Controls::textValue(Controls::toStored(v.toString()));
      if (cursor_ && col->field_ >= 0) {
        try {
          v = Controls::typedValue(v, cursor_->Fields(col->field_).Type());
        } catch (...) {
        }
      }
    }
    if (!editCell(index.row(), index.column(), v)) return false;
    emit grid_->AfterColUpdate(index.column(), old);
    return true;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const nvtGridColumn* col = grid_->Columns(index.column());
    if (!col || !editable(index.row(), *col)) return f;
    if (col->Style() == nvtGridColumn::StyleCheckBox) return f | Qt::ItemIsUserCheckable;
    if (col->Style() == nvtGridColumn::StyleEdit) return f | Qt::ItemIsEditable;
    return f;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Vertical) {
      if (role != Qt::DisplayRole) return {};
      // The edit mark wins over the add mark and the current mark, so a current row being typed
      // shows the edit mark.
      if (section == pendingRow_) return kEditMark;
      if (hasAddRow() && section == count_) return kAddMark;
      if (section == currentRow_) return kCurrentMark;
      return QString();
    }
    const nvtGridColumn* col = grid_->Columns(section);
    if (!col) return {};
    switch (role) {
      case Qt::DisplayRole:
        return col->Caption();
      case nvtRecordGrid::ColumnNameRole:
        return col->Name();
      case nvtRecordGrid::DataFieldRole:
        return col->DataField();
      case Qt::BackgroundRole:
        return col->HeadBackColor().isValid() ? QVariant(col->HeadBackColor()) : QVariant();
      case Qt::TextAlignmentRole:
        return alignment(*col);
      default:
        return {};
    }
  }

  // The column's field holds numbers with decimals.
  bool decimalField(const nvtGridColumn& col) const {
    // Currency, Single, Double and Decimal fields count; an unbound column, or an error while
    // reading the type, gives false.
    if (!cursor_ || col.field_ < 0) return false;
    try {
      const int type = cursor_->Fields(col.field_).Type();
      return type == Jet::dbCurrency || type == Jet::dbSingle || type == Jet::dbDouble || type == Jet::dbDecimal;
    } catch (...) {
      return false;
    }
  }

  // The translation layer sets the captions through the header.
  bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole)) return false;
    nvtGridColumn* col = grid_->Columns(section);
    if (!col) return false;
    col->SetCaption(value.toString());
    return true;
  }

  // ---- the recordset ----
  void setRecordset(std::shared_ptr<Jet::Recordset> cursor) {
    // All state is cleared before the new recordset is read. If reading fails, the error is raised
    // and whatever was not yet read stays empty: for example, count_ stays 0 when RecordCount
    // throws.
    cursor_ = std::move(cursor);
    reader_.reset();
    count_ = 0;
    updatable_ = false;
    pendingRow_ = -1;
    currentRow_ = -1;
    clearCache();
    if (!cursor_) return;
    try {
      // A separate clone reads the shown rows, so scrolling never moves the cursor the data
      // control and the edits use.
      reader_ = cursor_->Clone();
      count_ = cursor_->RecordCount();
      updatable_ = cursor_->Updatable();
    } catch (const std::exception& e) {
      grid_->raiseError(e);
    }
  }
  const std::shared_ptr<Jet::Recordset>& cursor() const { return cursor_; }
  long long count() const { return count_; }
  // The add row exists only when adding is allowed and the recordset can be updated.
  bool hasAddRow() const { return grid_->allowAddNew_ && updatable_; }
  bool isAddRow(int row) const { return hasAddRow() && row == count_; }

  void clearCache() {
    blocks_.clear();
    uses_.clear();
  }

  const CachedRow* cachedRow(int row) const {
    // The add row (row == count_) has no cached row and gives null.
    if (row < 0 || row >= count_ || !reader_) return nullptr;
    // Row 130 lies in the block starting at 128 and is its entry 2.
    const int start = row - row % kBlockRows;
    auto it = blocks_.find(start);
    if (it == blocks_.end())
      it = loadBlock(start);
    else
      uses_.splice(uses_.begin(), uses_, it->second.use);
    const size_t i = static_cast<size_t>(row - start);
    return i < it->second.rows.size() ? &it->second.rows[i] : nullptr;
  }

  // Drops the whole 64-row block holding the row, so the next read fetches the row anew.
  void forgetRow(int row) {
    if (row < 0) return;
    const int start = row - row % kBlockRows;
    auto it = blocks_.find(start);
    if (it == blocks_.end()) return;
    uses_.erase(it->second.use);
    blocks_.erase(it);
  }

  // The value of a cell: from the edit buffer on the pending row, else from the cache.
  QVariant value(int row, const nvtGridColumn& col) const {
    if (col.field_ < 0) return {};
    // The pending row is shown from the cursor's edit buffer, since its new values are not yet in
    // the cache.
    if (row == pendingRow_ && cursor_) {
      try {
        return cursor_->Fields(col.field_).Value();
      } catch (...) {
        return {};
      }
    }
    const CachedRow* r = cachedRow(row);
    if (!r || r->gone || static_cast<size_t>(col.field_) >= r->values.size()) return {};
    return r->values[static_cast<size_t>(col.field_)];
  }

  QString text(int row, const nvtGridColumn& col) const {
    if (col.field_ < 0)
      return col.NumberFormat().isEmpty() ? QString() : Controls::formatGridValue({}, col.NumberFormat());
    // The add row is blank until typing into it makes it pending.
    if (isAddRow(row) && row != pendingRow_) return {};
    return Controls::formatGridValue(value(row, col), col.NumberFormat());
  }

  bool editable(int row, const nvtGridColumn& col) const {
    if (col.field_ < 0 || col.Locked() || !updatable_) return false;
    // The add row can be typed into even when allowUpdate_ is off; existing rows need it.
    if (isAddRow(row)) return true;
    return grid_->allowUpdate_ && row >= 0 && row < count_;
  }

  // Starts or continues the edit of a row with one field's value.
  bool editCell(int row, int column, const QVariant& v) {
    const nvtGridColumn* col = grid_->Columns(column);
    if (!col || !cursor_ || !editable(row, *col)) return false;
    // Another pending row is stored first; if that fails, this edit does not start.
    if (pendingRow_ >= 0 && pendingRow_ != row && !grid_->Update()) return false;
    try {
      if (pendingRow_ < 0) {
        if (isAddRow(row)) {
          cursor_->AddNew();
        } else {
          // An edit the cursor was already in (for example, one started through the data control)
          // is dropped before this row is taken up.
          if (cursor_->EditMode() != Jet::dbEditNone) cursor_->CancelUpdate();
          if (cursor_->AbsolutePosition() != row && !grid_->moveSourceTo(row)) return false;
          cursor_->Edit();
        }
        // The row becomes pending before the value is set, so a refused value still leaves the row
        // in edit mode.
        pendingRow_ = row;
        emit headerDataChanged(Qt::Vertical, row, row);
      }
    } catch (const std::exception& e) {
      grid_->raiseError(e);
      return false;
    }
    try {
      cursor_->Fields(col->field_).SetValue(v);
    } catch (const std::exception& e) {
      // refused_ is what commitEditor and the key handling read to keep the user in the cell.
      refused_ = true;
      grid_->raiseError(e);
      // What the user typed is given back to be mended, not lost.
      if (v.typeId() == QMetaType::QString) grid_->retype(row, column, v.toString());
      return false;
    }
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
  }

  // The row being edited is stored (true) or dropped; the model shows the result.
  void endPending(bool stored) {
    const int row = pendingRow_;
    const bool added = isAddRow(row);
    pendingRow_ = -1;
    if (added && stored) {
      // The stored record keeps the add row's index and a new add row appears below it: with 10
      // records, row 10 becomes a record and row 11 is inserted.
      beginInsertRows(QModelIndex(), static_cast<int>(count_) + 1, static_cast<int>(count_) + 1);
      // The count is read back from the recordset rather than added to.
      count_ = cursor_->RecordCount();
      endInsertRows();
    }
    // The stored or dropped row is read again from the recordset instead of the cache.
    forgetRow(row);
    if (row >= 0) {
      emit dataChanged(index(row, 0), index(row, columnCount() - 1));
      emit headerDataChanged(Qt::Vertical, row, row);
    }
  }

  void setCurrentRow(int row) {
    // Both the old and the new row's selector are repainted, so the current mark moves.
    const int old = currentRow_;
    currentRow_ = row;
    if (old >= 0 && old < rowCount()) emit headerDataChanged(Qt::Vertical, old, old);
    if (row >= 0 && row < rowCount()) emit headerDataChanged(Qt::Vertical, row, row);
  }

  // These wrappers let the grid call the model's protected begin and end methods around its column
  // and reset changes.
  void beginReset() { beginResetModel(); }
  void endReset() { endResetModel(); }
  void beginColumns(int first) { beginInsertColumns(QModelIndex(), first, first); }
  void endColumns() { endInsertColumns(); }
  void beginRemoving(int first, int last) { beginRemoveColumns(QModelIndex(), first, last); }
  void endRemoving() { endRemoveColumns(); }
  void columnChanged(int column) {
    emit headerDataChanged(Qt::Horizontal, column, column);
    // The whole column is repainted, since a style, format or field change alters every cell.
    if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column));
  }

  // Read and written by the grid: -1 means no row is pending or current.
  int pendingRow_ = -1;
  int currentRow_ = -1;
  bool refused_ = false;  // the last value given to a cell was refused by its field

 private:
  static QVariant alignment(const nvtGridColumn& col) {
    switch (col.Alignment()) {
      case nvtGridColumn::AlignRight:
        return int(Qt::AlignRight | Qt::AlignVCenter);
      case nvtGridColumn::AlignCenter:
        return int(Qt::AlignCenter);
      default:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
  }

  std::unordered_map<int, Block>::iterator loadBlock(int start) const {
    // Least recently used blocks are evicted until there is room for one more, so at most 16 stay
    // cached.
    while (blocks_.size() >= kMaxBlocks && !uses_.empty()) {
      blocks_.erase(uses_.back());
      uses_.pop_back();
    }
    Block block;
    // The last block is short: with 100 records, the block starting at 64 holds 36 rows.
    const int end = static_cast<int>(std::min<long long>(count_, start + kBlockRows));
    const int fields = reader_->FieldCount();
    std::vector<int> used;
    for (int c = 0; c < grid_->Cols(); ++c) {
      const int f = grid_->Columns(c)->field_;
      // Each bound field is read once, even when several columns show it.
      if (f >= 0 && std::find(used.begin(), used.end(), f) == used.end()) used.push_back(f);
    }
    block.rows.resize(static_cast<size_t>(end - start));
    bool placed = false;
    for (int r = start; r < end; ++r) {
      CachedRow& row = block.rows[static_cast<size_t>(r - start)];
      row.values.resize(static_cast<size_t>(fields));
      try {
        if (!placed) {
          // The first row of the block is sought by position, and the rows after it by MoveNext
          // from there.
          reader_->SetAbsolutePosition(r);
          placed = true;
        } else {
          reader_->MoveNext();
        }
        if (reader_->EOF()) {
          row.gone = true;
          continue;
        }
        row.bookmark = reader_->Bookmark();
        for (int f : used) row.values[static_cast<size_t>(f)] = reader_->Fields(f).Value();
      } catch (const Jet::JetError& e) {
        // A row another user deleted shows empty; any other failure reads no further.
        row.gone = true;
        // A deleted row leaves the reader on it, so MoveNext can go on. After any other error
        // placed is cleared, and the next row is sought by position again.
        if (e.number() != Jet::Err::RecordDeleted) placed = false;
      } catch (...) {
        row.gone = true;
        placed = false;
      }
    }
    uses_.push_front(start);
    block.use = uses_.begin();
    return blocks_.emplace(start, std::move(block)).first;
  }

  nvtRecordGrid* grid_;
  std::shared_ptr<Jet::Recordset> cursor_;  // follows the current row; edits go through it
  std::shared_ptr<Jet::Recordset> reader_;  // a clone that reads the rows shown
  long long count_ = 0;
  bool updatable_ = false;
  // mutable so that the const accessors can fill the cache on demand.
  mutable std::unordered_map<int, Block> blocks_;
  mutable std::list<int> uses_;  // block starts, the most recently used first
};

// ==== columns ===========================================================================

void nvtGridColumn::SetCaption(const QString& caption) {
  caption_ = caption;
  // A column the grid no longer holds has index -1, and columnChanged then does nothing.
  grid_->columnChanged(Index());
}

void nvtGridColumn::SetDataField(const QString& field) {
  dataField_ = field;
  // Every column is resolved again, and the cache cleared, so the new field is read.
  grid_->resolveFields();
  grid_->columnChanged(Index());
}

double nvtGridColumn::Width() const { return width_; }

void nvtGridColumn::SetWidth(double twips) {
  // Widths are kept in twips and never negative; applyColumnWidth turns them into pixels.
  width_ = std::max(0.0, twips);
  grid_->applyColumnWidth(Index());
}

void nvtGridColumn::SetVisible(bool visible) {
  visible_ = visible;
  grid_->applyColumnWidth(Index());
}

void nvtGridColumn::SetStyle(int style) {
  style_ = style;
  grid_->columnChanged(Index());
}

void nvtGridColumn::SetAlignment(int alignment) {
  alignment_ = alignment;
  grid_->columnChanged(Index());
}

void nvtGridColumn::SetNumberFormat(const QString& format) {
  numberFormat_ = format;
  grid_->columnChanged(Index());
}

void nvtGridColumn::SetHeadBackColor(const QColor& color) {
  headBackColor_ = color;
  grid_->columnChanged(Index());
}

void nvtGridColumn::SetDropDown(QObject* dropDown) {
  dropDown_ = dropDown;
  // A drop-down that is an item delegate becomes the column's delegate; any other object, or none,
  // leaves the grid's own delegate in charge.
  grid_->applyColumnWidth(Index());
}

int nvtGridColumn::Index() const {
  // Found by identity in the grid's list; -1 when the grid does not hold this column.
  for (int i = 0; i < grid_->Cols(); ++i)
    if (grid_->columns_[static_cast<size_t>(i)].get() == this) return i;
  return -1;
}

// Reads the grid's current row; with no current row (-1) the result is Null.
QVariant nvtGridColumn::Value() const { return grid_->model_->value(grid_->Row(), *this); }
QString nvtGridColumn::Text() const { return grid_->model_->text(grid_->Row(), *this); }
QString nvtGridColumn::EditText() const {
  const QModelIndex at = grid_->currentIndex();
  if (grid_->state() == QAbstractItemView::EditingState && at.isValid() && at.column() == Index()) {
    // While the cell's line editor is open, the text typed so far is given instead of the stored
    // value.
    if (auto* line = qobject_cast<QLineEdit*>(grid_->indexWidget(at))) return line->text();
  }
  return Text();
}

bool nvtGridColumn::SetValue(const QVariant& value) {
  // editCell starts the row's edit if needed and stores the value in the edit buffer, without
  // passing BeforeColUpdate.
  if (!grid_->model_->editCell(grid_->Row(), Index(), value)) return false;
  // An open editor of the cell would otherwise give its old text back when it closes.
  const QModelIndex at = grid_->currentIndex();
  if (grid_->state() == QAbstractItemView::EditingState && at.isValid() && at.column() == Index()) {
    QWidget* editor = grid_->indexWidget(at);
    QAbstractItemDelegate* delegate = grid_->itemDelegateForIndex(at);
    if (editor && delegate) delegate->setEditorData(editor, at);
  }
  return true;
}

QVariant nvtGridColumn::CellValue(const QByteArray& bookmark) const {
  const int row = grid_->RowOfBookmark(bookmark);
  // The bookmark is turned into a row through a clone, so the cursor does not move; an unknown
  // bookmark gives Null.
  return row < 0 ? QVariant() : grid_->model_->value(row, *this);
}

QString nvtGridColumn::CellText(const QByteArray& bookmark) const {
  const int row = grid_->RowOfBookmark(bookmark);
  return row < 0 ? QString() : grid_->model_->text(row, *this);
}

// ==== the grid ==========================================================================

nvtRecordGrid::nvtRecordGrid(QWidget* parent) : QTableView(parent), model_(new nvtRecordGridModel(this)) {
  setModel(model_);
  setItemDelegate(new GridCellDelegate(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  setWordWrap(false);
  QHeaderView* rows = verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  // Rows are fixed at the font's height plus 6 pixels, and the record selectors at 19 pixels wide.
  rows->setDefaultSectionSize(fontMetrics().height() + 6);
  rows->setFixedWidth(19);
  rows->setDefaultAlignment(Qt::AlignCenter);
  QHeaderView* cols = horizontalHeader();
  cols->setSectionResizeMode(QHeaderView::Interactive);
  cols->setSectionsClickable(true);
  cols->setSectionsMovable(false);
  cols->setHighlightSections(false);
  connect(cols, &QHeaderView::sectionResized, this, &nvtRecordGrid::sectionResized);
  connect(cols, &QHeaderView::sectionClicked, this, [this](int logical) { emit HeadClick(logical); });
  // A row being typed is stored when the user goes on to another control of the
  // window (a button, a box); a message box or a drop-down list leaves it pending.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // Only a move of focus from inside the grid, with a row pending, counts.
    if (!DataChanged() || !old || !now || !(old == this || isAncestorOf(old))) return;
    if (now == this || isAncestorOf(now) || now->window() != window()) return;
    // Queued: the focus is checked again after it settles, so focus only passing through (a
    // message box, a drop-down) does not store the row.
    QMetaObject::invokeMethod(
        this,
        [this] {
          QWidget* focus = QApplication::focusWidget();
          if (DataChanged() && focus && focus != this && !isAncestorOf(focus) && focus->window() == window()) Update();
        },
        Qt::QueuedConnection);
  });
}

nvtRecordGrid::~nvtRecordGrid() {
  // The focus leaves the grid while it goes: no row is stored then.
  disconnect(qApp, nullptr, this, nullptr);
  // The model reads the columns while the view goes; let it go first.
  setModel(nullptr);
  delete model_;
  model_ = nullptr;
}

// ---- the data ----

void nvtRecordGrid::SetDataSource(Controls::DataControl* source) {
  // The old source's connections go first, so its Reposition no longer reaches this grid.
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  // A data control supplies the recordset from now on; the grid's own one is released.
  own_.reset();
  if (source) {
    connect(source, &Controls::DataControl::Reposition, this, &nvtRecordGrid::followSource);
    connect(source, &QObject::destroyed, this, [this] {
      // The control is no longer one (it is being destroyed): let go of it first.
      source_ = nullptr;
      bind(nullptr, false);
    });
    // Columns are rebuilt from the fields only while autoColumns_ holds, that is, while no column
    // has been added by hand.
    bind(source->Recordset(), autoColumns_);
  } else {
    bind(nullptr, false);
  }
}

void nvtRecordGrid::SetRecordset(std::shared_ptr<Jet::Recordset> recordset) {
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = nullptr;
  // Without a data control the grid holds the recordset itself and moves it directly.
  own_ = recordset;
  bind(std::move(recordset), autoColumns_);
}

Controls::DataControl* nvtRecordGrid::DataSource() const { return source_.data(); }

std::shared_ptr<Jet::Recordset> nvtRecordGrid::Recordset() const {
  if (source_) return source_->Recordset();
  return own_;
}

// Reads the rows again and keeps the present columns.
void nvtRecordGrid::ReBind() { bind(Recordset(), false); }

void nvtRecordGrid::bind(std::shared_ptr<Jet::Recordset> recordset, bool rebuild) {
  // settingWidth_ makes sectionResized ignore the resizes the view makes during the reset, so the
  // columns' twips widths survive.
  settingWidth_ = true;
  model_->beginReset();
  model_->setRecordset(recordset);
  if (rebuild) {
    columns_.clear();
    if (recordset) {
      try {
        // One column per field, named, captioned and bound by the field's name.
        for (int f = 0; f < recordset->FieldCount(); ++f) {
          const QString name = recordset->Fields(f).Name();
          auto col = std::unique_ptr<nvtGridColumn>(new nvtGridColumn(this));
          col->name_ = name;
          col->caption_ = name;
          col->dataField_ = name;
          columns_.push_back(std::move(col));
        }
      } catch (const std::exception& e) {
        raiseError(e);
      }
    }
  }
  // Fields are resolved after the columns exist, and inside the reset, so the view never reads an
  // unbound column.
  resolveFields();
  model_->endReset();
  settingWidth_ = false;
  // Widths and hidden states are applied after the reset, since the reset makes the header forget
  // them.
  for (int i = 0; i < Cols(); ++i) applyColumnWidth(i);
  if (rebuild) {
    const bool was = buildingColumns_;
    // AddColumn called from an InitColumnProps handler leaves autoColumns_ on.
    buildingColumns_ = true;
    emit InitColumnProps();
    buildingColumns_ = was;
  }
  // The current row is set from the source's position once the rows exist.
  followSource();
}

nvtGridColumn* nvtRecordGrid::AddColumn(const QString& name) {
  // A column added by hand turns off automatic columns, so later binds keep the user's columns.
  if (!buildingColumns_) autoColumns_ = false;
  return InsertColumn(Cols(), name);
}

void nvtRecordGrid::resolveFields() {
  const std::shared_ptr<Jet::Recordset>& rs = model_->cursor();
  for (auto& col : columns_) {
    col->field_ = -1;
    col->yesNo_ = false;
    // Each column is cleared first; a missing field, or an error, leaves it unbound (-1) and not
    // Yes/No.
    if (rs && !col->dataField_.isEmpty()) {
      try {
        col->field_ = rs->fieldIndex(col->dataField_);
        if (col->field_ >= 0) col->yesNo_ = rs->Fields(col->field_).Type() == Jet::dbBoolean;
      } catch (...) {
      }
    }
  }
  // The set of fields read per row may have changed, so cached rows are dropped.
  model_->clearCache();
}

// ---- columns ----

nvtGridColumn* nvtRecordGrid::Columns(int index) const {
  return index >= 0 && index < Cols() ? columns_[static_cast<size_t>(index)].get() : nullptr;
}

nvtGridColumn* nvtRecordGrid::Columns(const QString& name) const { return Columns(ColumnIndex(name)); }

int nvtRecordGrid::ColumnIndex(const QString& name) const {
  for (int i = 0; i < Cols(); ++i)
    if (columns_[static_cast<size_t>(i)]->name_.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

nvtGridColumn* nvtRecordGrid::InsertColumn(int index, const QString& name) {
  // An index out of range appends the column at the end.
  if (index < 0 || index > Cols()) index = Cols();
  settingWidth_ = true;
  model_->beginColumns(index);
  auto col = std::unique_ptr<nvtGridColumn>(new nvtGridColumn(this));
  col->name_ = name;
  nvtGridColumn* made = col.get();
  columns_.insert(columns_.begin() + index, std::move(col));
  model_->endColumns();
  settingWidth_ = false;
  // Every column's width is applied again, since the inserted column shifts the indexes of those
  // after it.
  for (int i = 0; i < Cols(); ++i) applyColumnWidth(i);
  return made;
}

void nvtRecordGrid::RemoveColumn(int index) {
  if (index < 0 || index >= Cols()) return;
  settingWidth_ = true;
  model_->beginRemoving(index, index);
  columns_.erase(columns_.begin() + index);
  model_->endRemoving();
  settingWidth_ = false;
  for (int i = 0; i < Cols(); ++i) applyColumnWidth(i);
}

void nvtRecordGrid::RemoveAllColumns() {
  if (columns_.empty()) return;
  settingWidth_ = true;
  model_->beginRemoving(0, Cols() - 1);
  columns_.clear();
  model_->endRemoving();
  settingWidth_ = false;
}

void nvtRecordGrid::RebuildColumns() { bind(Recordset(), true); }

void nvtRecordGrid::applyColumnWidth(int index) {
  nvtGridColumn* col = Columns(index);
  if (!col) return;
  const bool was = settingWidth_;
  settingWidth_ = true;
  // 1440 twips at 15 twips per pixel is 96 pixels; a hidden column keeps its width for when it is
  // shown.
  const int pixels = static_cast<int>(std::lround(col->width_ / TwipsPerPixelX()));
  setColumnHidden(index, !col->visible_);
  if (col->visible_) horizontalHeader()->resizeSection(index, pixels);
  auto* delegate = qobject_cast<QAbstractItemDelegate*>(col->dropDown_.data());
  // A null delegate removes the column's own delegate, and the grid's GridCellDelegate applies
  // again.
  if (itemDelegateForColumn(index) != delegate) setItemDelegateForColumn(index, delegate);
  settingWidth_ = was;
}

void nvtRecordGrid::columnChanged(int index) {
  if (index >= 0) model_->columnChanged(index);
}

void nvtRecordGrid::sectionResized(int logical, int oldSize, int newSize) {
  nvtGridColumn* col = Columns(logical);
  // Only a user's drag counts: resizes made by the grid, and those of hidden or unknown columns,
  // are ignored.
  if (settingWidth_ || !col || !col->visible_) return;
  const double old = col->width_;
  col->width_ = newSize * TwipsPerPixelX();
  // resizeWidth_ holds the new width in twips while ColResize handlers run.
  resizeWidth_ = col->width_;
  bool cancel = false;
  emit ColResize(logical, cancel);
  if (cancel) {
    // On cancel the old pixel width is used again; if it was 0, the width kept before the drag is
    // used.
    col->width_ = oldSize > 0 ? oldSize * TwipsPerPixelX() : old;
    applyColumnWidth(logical);
  }
}

// ---- rows ----

int nvtRecordGrid::Rows() const { return static_cast<int>(model_->count()); }

int nvtRecordGrid::Row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void nvtRecordGrid::SetRow(int row) {
  // The add row may be made current, as rowCount includes it.
  if (row < 0 || row >= model_->rowCount()) return;
  const int col = std::max(0, Col());
  setCurrentIndex(model_->index(row, col));
}

int nvtRecordGrid::Col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void nvtRecordGrid::SetCol(int col) {
  if (col < 0 || col >= Cols()) return;
  const int row = Row();
  // A column cannot be chosen while no row is current.
  if (row < 0) return;
  setCurrentIndex(model_->index(row, col));
}

QByteArray nvtRecordGrid::Bookmark() const { return RowBookmark(Row()); }

QByteArray nvtRecordGrid::RowBookmark(int row) const {
  const nvtRecordGridModel::CachedRow* r = model_->cachedRow(row);
  // The add row, rows out of range and rows that could not be read have no bookmark and give an
  // empty one.
  return r && !r->gone ? r->bookmark : QByteArray();
}

int nvtRecordGrid::RowOfBookmark(const QByteArray& bookmark) const {
  if (bookmark.isEmpty() || !model_->cursor()) return -1;
  try {
    // A clone is used, so finding the row does not move the cursor; any failure gives -1.
    std::shared_ptr<Jet::Recordset> probe = model_->cursor()->Clone();
    probe->SetBookmark(bookmark);
    return static_cast<int>(probe->AbsolutePosition());
  } catch (...) {
    return -1;
  }
}

namespace {
QList<int> selectedDataRows(const QItemSelectionModel* selection, int dataRows) {
  QList<int> rows;
  if (!selection) return rows;
  // The add row is never part of the selection's bookmarks; the rows come back in ascending order.
  for (const QModelIndex& i : selection->selectedRows())
    if (i.row() < dataRows) rows.append(i.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}
}  // namespace

int nvtRecordGrid::SelBookmarksCount() const {
  return static_cast<int>(selectedDataRows(selectionModel(), Rows()).size());
}

QByteArray nvtRecordGrid::SelBookmarks(int index) const {
  const QList<int> rows = selectedDataRows(selectionModel(), Rows());
  return index >= 0 && index < rows.size() ? RowBookmark(rows[index]) : QByteArray();
}

void nvtRecordGrid::SelBookmarksAdd(const QByteArray& bookmark) {
  const int row = RowOfBookmark(bookmark);
  if (row < 0 || !selectionModel()) return;
  // The whole row is added to the selection, keeping rows already selected.
  selectionModel()->select(model_->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void nvtRecordGrid::SelBookmarksRemoveAll() {
  if (selectionModel()) selectionModel()->clearSelection();
}

int nvtRecordGrid::RowContaining(int y) const {
  // y is in the grid's coordinates; the header's height is taken off before the row is looked up,
  // and a point over the header gives -1.
  const int vy = y - viewport()->y();
  if (vy < 0 || vy >= viewport()->height()) return -1;
  return rowAt(vy);
}

int nvtRecordGrid::ColContaining(int x, int y) const {
  const int vx = x - viewport()->x();
  const int vy = y - viewport()->y();
  if (vx < 0 || vy < 0 || vx >= viewport()->width() || vy >= viewport()->height()) return -1;
  return columnAt(vx);
}

// ---- editing ----

void nvtRecordGrid::SetAllowAddNew(bool allow) {
  if (allow == allowAddNew_) return;
  // The row count changes with the add row, so the model is reset.
  model_->beginReset();
  allowAddNew_ = allow;
  model_->endReset();
  settingWidth_ = false;
  for (int i = 0; i < Cols(); ++i) applyColumnWidth(i);
  followSource();
}

bool nvtRecordGrid::DataChanged() const { return model_ && model_->pendingRow_ >= 0; }

bool nvtRecordGrid::commitEditor() {
  // With no open editor there is nothing to commit, which counts as success.
  if (state() != QAbstractItemView::EditingState) return true;
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) return true;
  model_->refused_ = false;
  // commitData runs setData, which sets refused_ when the field or a BeforeColUpdate handler
  // refuses the value.
  commitData(editor);
  // NoHint keeps the grid's closeEditor from storing the row as Enter would.
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  return !model_->refused_;
}

bool nvtRecordGrid::Update() {
  if (!commitEditor()) return false;
  if (model_->pendingRow_ < 0) return true;
  const std::shared_ptr<Jet::Recordset>& rs = model_->cursor();
  bool cancel = false;
  emit BeforeUpdate(cancel);
  // A cancel, or a failed Update below, leaves the row pending and its changes in the edit buffer.
  if (cancel) return false;
  const int row = model_->pendingRow_;
  const bool added = model_->isAddRow(row);
  try {
    rs->Update();
  } catch (const std::exception& e) {
    raiseError(e);
    return false;
  }
  model_->endPending(true);
  // A row typed into the new row becomes the current row, as the data control
  // has it after its own AddNew: the window's position and count take it in.
  if (added) moveSourceTo(row);
  emit AfterUpdate();
  if (source_) source_->UpdateControls();
  return true;
}

void nvtRecordGrid::CancelUpdate() {
  if (model_->pendingRow_ < 0) return;
  try {
    // The cursor's edit is dropped only if it is still in one; any error here is ignored, and the
    // row is shown as before either way.
    if (model_->cursor() && model_->cursor()->EditMode() != Jet::dbEditNone) model_->cursor()->CancelUpdate();
  } catch (...) {
  }
  model_->endPending(false);
}

int nvtRecordGrid::DeleteSelected() {
  const std::shared_ptr<Jet::Recordset> rs = model_->cursor();
  if (!rs) return 0;
  // An open editor is closed without committing, so its text is not stored.
  if (state() == QAbstractItemView::EditingState)
    closeEditor(indexWidget(currentIndex()), QAbstractItemDelegate::RevertModelCache);
  CancelUpdate();
  bool cancel = false;
  int prompt = 1;
  emit BeforeDelete(cancel, prompt);
  if (cancel) return 0;
  QList<int> rows = selectedDataRows(selectionModel(), Rows());
  if (rows.isEmpty() && Row() >= 0 && Row() < Rows()) rows.append(Row());
  if (rows.isEmpty()) return 0;
  std::vector<QByteArray> marks;
  // Bookmarks are taken before anything is deleted, since deleting shifts the row numbers.
  for (int r : rows) marks.push_back(RowBookmark(r));
  int deleted = 0;
  try {
    for (const QByteArray& mark : marks) {
      // A row without a bookmark (one that could not be read) is skipped; an error stops the loop,
      // and the rows after it stay.
      if (mark.isEmpty()) continue;
      rs->SetBookmark(mark);
      rs->Delete();
      ++deleted;
    }
  } catch (const std::exception& e) {
    raiseError(e);
  }
  const int first = rows.front();
  // Rows are read again so the count and cache match the recordset after the deletes.
  bind(rs, false);
  const int count = Rows();
  if (count > 0) {
    // The first deleted row's position becomes current again: deleting rows 3 and 4 of 10 leaves 8
    // rows and row 3 current; deleting row 9 of 10 makes row 8 current.
    const int target = std::min(first, count - 1);
    moveSourceTo(target);
    SetRow(target);
  } else if (source_) {
    source_->UpdateControls();
  }
  if (deleted > 0) emit AfterDelete();
  return deleted;
}

bool nvtRecordGrid::RecordSelectors() const { return verticalHeader()->isVisible(); }
void nvtRecordGrid::SetRecordSelectors(bool on) { verticalHeader()->setVisible(on); }

double nvtRecordGrid::TwipsPerPixelX() { return Desktop::twipsPerPixelX(); }
double nvtRecordGrid::TwipsPerPixelY() { return Desktop::twipsPerPixelY(); }

// ---- following the recordset ----

bool nvtRecordGrid::moveSourceTo(int row) {
  const std::shared_ptr<Jet::Recordset> rs = model_->cursor();
  if (!rs || row < 0 || row >= Rows()) return false;
  const bool was = following_;
  // following_ keeps the data control's Reposition, which this move raises, from moving the grid
  // in turn.
  following_ = true;
  bool moved = false;
  try {
    if (source_)
      moved = rs->AbsolutePosition() == row || source_->SetAbsolutePosition(row);
    else {
      if (rs->AbsolutePosition() != row) rs->SetAbsolutePosition(row);
      moved = true;
    }
  } catch (const std::exception& e) {
    raiseError(e);
  }
  following_ = was;
  return moved;
}

void nvtRecordGrid::followSource() {
  if (following_) return;
  const std::shared_ptr<Jet::Recordset> rs = Recordset();
  // A data control that now holds another recordset makes the grid bind to it.
  if (rs != model_->cursor()) {
    bind(rs, autoColumns_);
    return;
  }
  if (!rs) return;
  int row = -1;
  try {
    // A count changed from outside (records added or deleted elsewhere) means the rows are read
    // again, unless a row is being typed.
    if (rs->RecordCount() != model_->count() && model_->pendingRow_ < 0) {
      bind(rs, false);
      return;
    }
    // A cursor adding a record puts the grid on its add row.
    if (rs->EditMode() == Jet::dbEditAdd && model_->hasAddRow())
      row = static_cast<int>(model_->count());
    else
      row = static_cast<int>(rs->AbsolutePosition());
  } catch (...) {
    row = -1;
  }
  // following_ keeps currentChanged from moving the recordset back while the grid follows it.
  following_ = true;
  if (row >= 0 && row < model_->rowCount()) setCurrentIndex(model_->index(row, std::max(0, Col())));
  model_->setCurrentRow(row);
  following_ = false;
}

bool nvtRecordGrid::leaveRow() {
  if (model_->pendingRow_ < 0) return true;
  return Update();
}

void nvtRecordGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // The revert below sets the old index again; that call must not run these checks once more.
  if (reverting_) return;
  const int lastRow = previous.isValid() ? previous.row() : -1;
  const int lastCol = previous.isValid() ? previous.column() : -1;
  const int row = current.isValid() ? current.row() : -1;
  if (row != lastRow && !following_) {
    auto revert = [&] {
      reverting_ = true;
      setCurrentIndex(previous);
      reverting_ = false;
    };
    // Leaving a pending row stores it; if storing fails, the cursor goes back to the pending row.
    if (model_->pendingRow_ >= 0 && model_->pendingRow_ != row && !leaveRow()) {
      revert();
      return;
    }
    // The add row is not a record and does not move the source; a failed move puts the user back.
    if (row >= 0 && row < Rows() && !moveSourceTo(row)) {
      revert();
      return;
    }
  }
  model_->setCurrentRow(row);
  // Fires on any move of row or column, with the previous row and column.
  if (row != lastRow || current.column() != lastCol) emit RowColChange(lastRow, lastCol);
}

void nvtRecordGrid::keyPressEvent(QKeyEvent* event) {
  if (!retyping_ && state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
    std::unique_ptr<QKeyEvent> replaced;
    // The KeyPress handler can swallow the key (false) or swap it for another.
    if (!filterKey(currentIndex().column(), *event, replaced)) {
      event->accept();
      return;
    }
    if (replaced) {
      retyping_ = true;
      // The swapped key goes through this method again, with retyping_ set so it is not filtered
      // twice.
      keyPressEvent(replaced.get());
      retyping_ = false;
      event->setAccepted(replaced->isAccepted());
      return;
    }
  }
  const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // When the last row is the add row and a new row is being typed, Down stores it and moves on to
  // the next add row below.
  const bool downFromLast = key == Qt::Key_Down && Row() >= 0 && Row() == model_->rowCount() - 1;
  const bool editing = state() == QAbstractItemView::EditingState;
  // Enter ends the row being typed, and Down from the last row does too: the row
  // is stored, and Down goes on to the row below (after a new row, the next new one).
  if (plain && (enter || downFromLast) && (editing || DataChanged())) {
    const int row = Row();
    const int col = std::max(0, Col());
    if (!commitEditor()) {  // the cell's value was refused: it comes back to be mended
      event->accept();
      return;
    }
    if (DataChanged()) {
      // After the store the new add row sits one row lower, so row + 1 exists.
      if (Update() && downFromLast && row + 1 < model_->rowCount()) setCurrentIndex(model_->index(row + 1, col));
      event->accept();
      return;
    }
    if (enter) {  // it closed the cell's editor
      event->accept();
      return;
    }
  }
  if (state() != QAbstractItemView::EditingState && event->modifiers() == Qt::NoModifier) {
    // Delete and Escape act only outside an editor, so inside a cell they reach the editor.
    if (event->key() == Qt::Key_Delete && allowDelete_) {
      DeleteSelected();
      event->accept();
      return;
    }
    if (event->key() == Qt::Key_Escape && DataChanged()) {
      CancelUpdate();
      event->accept();
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

void nvtRecordGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Closed by Enter in the cell (Qt's submit hint), the editor ends the row being
  // typed; an editor the grid closed before, or one closed because the grid
  // leaves the row (the move stores it), does not.
  const bool open = editor && indexWidget(currentIndex()) == editor;
  QTableView::closeEditor(editor, hint);
  if (open && hint == QAbstractItemDelegate::SubmitModelCache && DataChanged() && Row() == model_->pendingRow_)
    Update();
}

bool nvtRecordGrid::filterKey(int column, const QKeyEvent& event, std::unique_ptr<QKeyEvent>& replaced) {
  // Keys with no text (arrows, function keys) pass without a KeyPress event.
  if (event.text().isEmpty()) return true;
  const int typed = event.text().at(0).unicode();
  int code = typed;
  emit KeyPress(column, code);
  // A handler that sets the code to 0 swallows the key.
  if (code == 0) return false;
  if (code != typed) {
    // A changed code is sent as that character; letters get their upper-case key code, and 8, 9,
    // 13 and 27 become Backspace, Tab, Return and Escape.
    int key = QChar(code).toUpper().unicode();
    switch (code) {
      case 8:
        key = Qt::Key_Backspace;
        break;
      case 9:
        key = Qt::Key_Tab;
        break;
      case 13:
        key = Qt::Key_Return;
        break;
      case 27:
        key = Qt::Key_Escape;
        break;
      default:
        break;
    }
    replaced = std::make_unique<QKeyEvent>(QEvent::KeyPress, key, event.modifiers(), QString(QChar(code)));
  }
  return true;
}

bool nvtRecordGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!QTableView::edit(index, trigger, event)) return false;
  // The cell's editor tells the keys typed into it (the filter goes before the delegate's own).
  if (QWidget* editor = indexWidget(index)) {
    // The filter is put on the editor and on its focus proxy, since either can be the widget that
    // receives the keys.
    editor->installEventFilter(this);
    if (editor->focusProxy()) editor->focusProxy()->installEventFilter(this);
  }
  return true;
}

bool nvtRecordGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || retyping_ || state() != QAbstractItemView::EditingState)
    return QTableView::eventFilter(watched, event);
  const QModelIndex at = currentIndex();
  QWidget* editor = at.isValid() ? indexWidget(at) : nullptr;
  // Only keys sent to the current cell's editor are filtered; others go on as usual.
  if (!editor || (watched != editor && watched != editor->focusProxy())) return QTableView::eventFilter(watched, event);
  std::unique_ptr<QKeyEvent> replaced;
  if (!filterKey(at.column(), *static_cast<QKeyEvent*>(event), replaced)) return true;
  if (!replaced) return QTableView::eventFilter(watched, event);
  retyping_ = true;
  // The swapped key is sent straight to the editor, with retyping_ set so this filter lets it
  // through.
  QCoreApplication::sendEvent(watched, replaced.get());
  retyping_ = false;
  return true;
}

bool nvtRecordGrid::beforeColUpdate(int row, int column, const QVariant& old, QVariant& value) {
  if (inColUpdate_) return false;  // the handler's own doings (a message box taking the focus) give no second value
  const QVariant typed = value;
  bool cancel = false;
  // inColUpdate_ is set while the handlers run, so a second value committed meanwhile is refused.
  inColUpdate_ = true;
  emit BeforeColUpdate(column, old, value, cancel);
  inColUpdate_ = false;
  if (!cancel) return true;
  // refused_ tells commitEditor that the value was not taken, and the typed text is given back to
  // be changed.
  model_->refused_ = true;
  if (typed.typeId() == QMetaType::QString) retype(row, column, typed.toString());
  return false;
}

void nvtRecordGrid::retype(int row, int column, const QString& typed) {
  // A persistent index is lost if the rows are reset before the queued call runs, and the call
  // then does nothing.
  const QPersistentModelIndex at(model_->index(row, column));
  // Queued so the editor now closing is gone before the cell is opened again with the user's text.
  QMetaObject::invokeMethod(
      this,
      [this, at, typed] {
        if (!at.isValid()) return;
        setCurrentIndex(at);
        edit(at);
        if (auto* line = qobject_cast<QLineEdit*>(indexWidget(at))) {
          line->setText(typed);
          line->selectAll();
        }
      },
      Qt::QueuedConnection);
}

void nvtRecordGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // Only a left press on a cell is remembered, for matching with the release.
  pressedRow_ = event->button() == Qt::LeftButton && index.isValid() ? index.row() : -1;
  pressedCol_ = pressedRow_ >= 0 ? index.column() : -1;
  QTableView::mousePressEvent(event);
}

void nvtRecordGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  // MouseUp gets grid coordinates: the viewport's offset below the headers is added.
  const QPoint inGrid = at + viewport()->pos();
  emit MouseUp(static_cast<int>(event->button()), static_cast<int>(event->modifiers()), inGrid.x(), inGrid.y());
  // A click needs the press and the release on the same cell.
  const bool clicked = event->button() == Qt::LeftButton && index.isValid() && index.row() == pressedRow_ &&
                       index.column() == pressedCol_;
  pressedRow_ = pressedCol_ = -1;
  if (!clicked) return;
  // The handlers of MouseUp may have bound other rows: the cell is looked up again.
  const QModelIndex cell = model_->index(index.row(), index.column());
  const nvtGridColumn* col = Columns(cell.column());
  if (!cell.isValid() || !col || col->Style() != nvtGridColumn::StyleButton) return;
  // Moving to the clicked row may have read the grid's rows anew, which leaves no current
  // cell: the button's row and column are made current again before the click is told.
  if (currentIndex() != cell) setCurrentIndex(cell);
  // The click is reported only if the button's cell could be made current; a move refused by the
  // current-row checks reports nothing.
  if (currentIndex() == cell) emit BtnClick();
}

// ---- errors ----

void nvtRecordGrid::raiseError(const std::exception& error) {
  // The Error event gets the error's number, and its handler can set the response.
  Controls::raiseControlError(error, false, [this](int number, int& response) { emit Error(number, response); });
}
