#pragma once
// The record grid: the one grid of the program that shows the rows of a
// recordset, bound to a data control (SetDataSource) or given a recordset
// directly (SetRecordset).
//
// Reading. The grid reads only the rows it shows: its row count is the
// recordset's count, and a cell is read from a clone of the recordset by
// position, a block of rows at a time, kept in a small cache of rows (by
// position, with each row's bookmark). A grid over a dynaset of a million rows
// opens as fast as the dynaset does. The data control's recordset (or the one
// given) follows the grid's current row and the grid follows it: a move of the
// data control moves the grid's current row, a click on a row moves the data
// control (through its Validate check).
//
// Columns. Built from the recordset's fields whenever a new recordset is bound
// (AutoColumns, the default; then InitColumnProps is raised so the form can
// hide, restyle and caption them), or laid out by the form (AutoColumns off,
// or columns added by AddColumn: the columns stay and read their DataField). Each column has a name, caption,
// bound field, width in twips, visibility, style (edit, check box, button),
// alignment, number format (GridFormat.h), Locked, header colour, tag and an
// attached drop-down object. The column index is its position from 0.
//
// Writing. Typing in a cell starts an edit of that row in the recordset (Edit,
// or AddNew on the add row at the end when AllowAddNew); the row is stored
// (Update) when the current row changes, on Enter, on Down from the last row
// (a new row then begins below), when the focus goes on to another control of
// the window, or when Update() is called, after BeforeUpdate. A number is
// typed and shown as the program's language writes it (Desktop::numberLocale);
// a typed value the field refuses raises Error and comes back into the cell. Another user's change between Edit and
// Update is the engine's error 3197, raised like every other failure as the Error signal; when the handler leaves
// Response non-zero the grid shows the message. A row that fails to store keeps the grid on it. DeleteSelected (the
// Delete key when AllowDelete) raises BeforeDelete and deletes the selected rows (the current row when none is
// selected); the grid asks nothing itself, the form's BeforeDelete handler asks
// (modGrdUtil::Std_SSDBGrid_BeforeDelete).
//
// Typing rules of a column. KeyPress tells each character typed into a cell (into the cell itself, a button cell
// too, or into its open editor) before the cell takes it: the handler may swallow it (KeyAscii 0) or type another.
// A value the user gives a cell (the editor's text when it closes, a drop-down's choice, a check box) passes
// BeforeColUpdate, which may refuse it (the typed text comes back into the cell to be mended, and the row is not
// stored) or replace it; AfterColUpdate follows once the cell holds it. Values set by the program
// (nvtGridColumn::SetValue) raise neither.
//
// Record selectors: the vertical header, marking the current row, the row
// being edited and the add row.
//
// Signals with reference arguments are meant for direct connections; the
// handler's answer is read when it returns. No exception leaves a signal of
// the grid: what fails inside its own work is raised as Error.
#include <QColor>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <memory>
#include <vector>

namespace Jet {
class Recordset;
}
namespace Controls {
class DataControl;
}

class QKeyEvent;
class nvtRecordGrid;
class nvtRecordGridModel;

// One column of a record grid; owned by the grid, valid until it is removed.
class nvtGridColumn {
 public:
  enum Style : int { StyleEdit = 0, StyleCheckBox = 2, StyleButton = 4 };
  enum Align : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // The bound field of the recordset ("" for an unbound column, which shows nothing).
  const QString& DataField() const { return dataField_; }
  void SetDataField(const QString& field);
  // Width in twips (1440 to the inch; GridTwipsPerPixel to the pixel).
  double Width() const;
  void SetWidth(double twips);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int Style() const { return style_; }
  void SetStyle(int style);
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  const QString& NumberFormat() const { return numberFormat_; }
  void SetNumberFormat(const QString& format);
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  // The header's background; an invalid colour is the style's own.
  const QColor& HeadBackColor() const { return headBackColor_; }
  void SetHeadBackColor(const QColor& color);
  const QString& Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  // The drop-down attached to the column (nothing: none). When it is a
  // QAbstractItemDelegate the grid edits the column's cells with it.
  QObject* DropDown() const { return dropDown_.data(); }
  void SetDropDown(QObject* dropDown);

  int Index() const;  // the column's position from 0
  int Position() const { return Index(); }
  nvtRecordGrid* Grid() const { return grid_; }

  // The cell of the current row: its value (with a pending edit) and its text as shown.
  QVariant Value() const;
  QString Text() const;
  // The text of the cell of the current row as the user sees it: what its open editor holds while this cell is
  // being typed into, else Text().
  QString EditText() const;
  // Sets the cell of the current row, starting an edit of it (as typing does); an open editor of
  // the cell shows the new value. False when the grid does not allow it or the value is refused
  // (Error raised). Raises neither BeforeColUpdate nor AfterColUpdate.
  bool SetValue(const QVariant& value);
  // The cell of the row of a bookmark (Null, "" for a bookmark not in the grid).
  QVariant CellValue(const QByteArray& bookmark) const;
  QString CellText(const QByteArray& bookmark) const;

 private:
  friend class nvtRecordGrid;
  friend class nvtRecordGridModel;
  explicit nvtGridColumn(nvtRecordGrid* grid) : grid_(grid) {}

  nvtRecordGrid* grid_;
  QString name_;
  QString caption_;
  QString dataField_;
  double width_ = 1440.0;
  bool visible_ = true;
  int style_ = StyleEdit;
  int alignment_ = AlignLeft;
  QString numberFormat_;
  bool locked_ = false;
  QColor headBackColor_;
  QString tag_;
  QPointer<QObject> dropDown_;
  int field_ = -1;      // the field's index in the recordset, -1 when unbound
  bool yesNo_ = false;  // bound to a Yes/No field: shown as a tick unless formatted
};

class nvtRecordGrid : public QTableView {
  Q_OBJECT
  Q_PROPERTY(bool AllowAddNew READ AllowAddNew WRITE SetAllowAddNew)
  Q_PROPERTY(bool AllowDelete READ AllowDelete WRITE SetAllowDelete)
  Q_PROPERTY(bool AllowUpdate READ AllowUpdate WRITE SetAllowUpdate)
  Q_PROPERTY(bool RecordSelectors READ RecordSelectors WRITE SetRecordSelectors)
  Q_PROPERTY(bool AutoColumns READ AutoColumns WRITE SetAutoColumns)

 public:
  // The header's data of these roles is a column's name and its data field, and its display
  // text can be set: the translation layer gives the columns their captions so (its
  // modTranslateUtil::ColumnNameRole and DataFieldRole are the same numbers).
  static constexpr int ColumnNameRole = Qt::UserRole + 0x4e0;
  static constexpr int DataFieldRole = Qt::UserRole + 0x4e1;

  explicit nvtRecordGrid(QWidget* parent = nullptr);
  ~nvtRecordGrid() override;
  using QTableView::edit;  // opening a cell's editor stays public beside the override below

  // ---- the data ----
  // Binds the grid to a data control and shows its recordset (nothing: unbinds).
  void SetDataSource(Controls::DataControl* source);
  Controls::DataControl* DataSource() const;
  // Shows a recordset without a data control (nothing: shows none).
  void SetRecordset(std::shared_ptr<Jet::Recordset> recordset);
  // The recordset shown: the data control's, or the one given.
  std::shared_ptr<Jet::Recordset> Recordset() const;
  // Reads the recordset's rows again (after a Requery or a change made elsewhere).
  void ReBind();

  // ---- columns ----
  int Cols() const { return static_cast<int>(columns_.size()); }
  nvtGridColumn* Columns(int index) const;            // nothing when out of range
  nvtGridColumn* Columns(const QString& name) const;  // by name, any case; nothing when none
  int ColumnIndex(const QString& name) const;         // -1 when none
  // Inserts a new, unbound column at index (at the end when out of range).
  nvtGridColumn* InsertColumn(int index, const QString& name = QString());
  // A column added by the form outside InitColumnProps lays the columns out: AutoColumns goes
  // off, so a later recordset does not put its raw fields in their place.
  nvtGridColumn* AddColumn(const QString& name = QString());
  void RemoveColumn(int index);
  void RemoveAllColumns();
  // Makes the columns from the recordset's fields and raises InitColumnProps.
  void RebuildColumns();
  bool AutoColumns() const { return autoColumns_; }
  void SetAutoColumns(bool on) { autoColumns_ = on; }
  // The column being resized and the width (twips) it gets, while ColResize runs.
  double ResizeWidth() const { return resizeWidth_; }

  // ---- rows ----
  // The recordset's rows (the add row not counted).
  int Rows() const;
  // The current row (-1 without one; Rows() on the add row) and column.
  int Row() const;
  void SetRow(int row);
  int Col() const;
  void SetCol(int col);
  // Bookmarks: of the current row (empty on the add row or without one) and of row i.
  QByteArray Bookmark() const;
  QByteArray RowBookmark(int row) const;
  // The row of a bookmark (-1 when it is not in the grid).
  int RowOfBookmark(const QByteArray& bookmark) const;
  // The selected rows.
  int SelBookmarksCount() const;
  QByteArray SelBookmarks(int index) const;
  void SelBookmarksAdd(const QByteArray& bookmark);
  void SelBookmarksRemoveAll();
  // The row and column under a point of the grid (grid coordinates; -1 when none).
  int RowContaining(int y) const;
  int ColContaining(int x, int y) const;

  // ---- editing ----
  bool AllowAddNew() const { return allowAddNew_; }
  void SetAllowAddNew(bool allow);
  bool AllowDelete() const { return allowDelete_; }
  void SetAllowDelete(bool allow) { allowDelete_ = allow; }
  bool AllowUpdate() const { return allowUpdate_; }
  void SetAllowUpdate(bool allow) { allowUpdate_ = allow; }
  // True while a row holds changes not yet stored.
  bool DataChanged() const;
  // Stores the pending row (with what an open cell editor holds); True when
  // nothing was pending or it was stored.
  bool Update();
  // Drops the pending row's changes.
  void CancelUpdate();
  // Deletes the selected rows (the current row when none is selected) after
  // BeforeDelete; the number of rows deleted.
  int DeleteSelected();

  bool RecordSelectors() const;
  void SetRecordSelectors(bool on);

  // The screen's twips per pixel (1440 / the logical dots per inch).
  static double TwipsPerPixelX();
  static double TwipsPerPixelY();

 signals:
  // The columns were built from the data.
  void InitColumnProps();
  void HeadClick(int ColIndex);
  // After the user resized a column (its new width in ResizeWidth()); Cancel puts the old width back.
  void ColResize(int ColIndex, bool& Cancel);
  void RowColChange(int LastRow, int LastCol);
  // A button cell was clicked (the cell is the current one).
  void BtnClick();
  void BeforeUpdate(bool& Cancel);
  void AfterUpdate();
  // Before rows are deleted; DispPromptMsg is kept for the forms' handler's signature and not used.
  void BeforeDelete(bool& Cancel, int& DispPromptMsg);
  void AfterDelete();
  void Error(int DataError, int& Response);
  // A mouse button released over the grid (Qt's button, keyboard modifiers, grid coordinates).
  void MouseUp(int Button, int Shift, int X, int Y);
  // A character typed into a cell of column ColIndex, before the cell takes it: KeyAscii is its code (below 32
  // for the control keys: Enter 13, Backspace 8, Escape 27). 0 swallows the key; another code types that one.
  void KeyPress(int ColIndex, int& KeyAscii);
  // The user gave a cell of column ColIndex a value: OldValue is what the cell held, NewValue what it is to take
  // as given (an editor's text as typed). Cancel refuses it; the handler may replace NewValue instead.
  void BeforeColUpdate(int ColIndex, const QVariant& OldValue, QVariant& NewValue, bool& Cancel);
  // The cell of column ColIndex took the value the user gave it (the row is not stored yet).
  void AfterColUpdate(int ColIndex, const QVariant& OldValue);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class nvtGridColumn;
  friend class nvtRecordGridModel;

  // Shows a recordset; `rebuild` makes the columns from its fields.
  void bind(std::shared_ptr<Jet::Recordset> recordset, bool rebuild);
  void resolveFields();
  void applyColumnWidth(int index);
  void columnChanged(int index);
  void sectionResized(int logical, int oldSize, int newSize);
  void followSource();
  bool moveSourceTo(int row);
  void raiseError(const std::exception& error);
  // Ends a pending row before the grid leaves it; False keeps the grid on it.
  bool leaveRow();
  // Takes what an open cell editor holds into the row; False when its field refused it.
  bool commitEditor();
  // Opens the cell's editor again with the text the field refused.
  void retype(int row, int column, const QString& typed);
  // Raises KeyPress for a key event typed into column `column`; False when the handler swallowed
  // it. A key the handler changed is given in `replaced` (left null otherwise).
  bool filterKey(int column, const QKeyEvent& event, std::unique_ptr<QKeyEvent>& replaced);
  // The user's value for a cell passes BeforeColUpdate; False when it was refused.
  bool beforeColUpdate(int row, int column, const QVariant& old, QVariant& value);

  nvtRecordGridModel* model_;
  std::vector<std::unique_ptr<nvtGridColumn>> columns_;
  QPointer<Controls::DataControl> source_;
  std::shared_ptr<Jet::Recordset> own_;  // the recordset given without a data control
  bool autoColumns_ = true;
  bool buildingColumns_ = false;  // while the columns are made from a recordset and InitColumnProps runs
  bool allowAddNew_ = false;
  bool allowDelete_ = false;
  bool allowUpdate_ = true;
  bool settingWidth_ = false;
  bool following_ = false;
  bool reverting_ = false;
  double resizeWidth_ = 0.0;
  bool inColUpdate_ = false;  // while BeforeColUpdate runs
  bool retyping_ = false;     // while a key the KeyPress handler changed is given on
  int pressedRow_ = -1;       // the cell the left button went down on
  int pressedCol_ = -1;
};
