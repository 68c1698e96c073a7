#pragma once
// The drop-down list of a grid column that holds a key (a user number, a team,
// a code): the user sees the key's text and may type a text to have it
// matched. One instance serves one column of one grid; it is never shown
// itself, only its list pops up under the cell.
//
// The owner makes an instance, sets grd, Datafield and Sql, keeps it, and when
// the grid's columns exist calls modGrdUtil::AttachDropToColumn(grid, field,
// instance): the key column is hidden and a column "Drop_<field>" (bound to the
// same field) put beside it, which this object edits as the column's delegate.
//
// The list query names its columns ValueField (the key) and DisplayField (the
// text); further columns, when there are any, are shown in the list instead of
// DisplayField. The full list is a snapshot of the query on the main database.
//
// Typed text is matched by display text: first a row whose DisplayField ends
// with the text, else one that contains it (an ends-with match wins). The list
// drops down narrowed to the rows like the text, else ending with it, else
// containing it. The text is a LIKE pattern inside a quoted literal: its own
// * ? # [ ] act as wildcards, nothing of it is ever SQL. A blank text clears
// the key (Null) and is accepted; a text that matches nothing beeps and keeps
// the user in the cell.
//
// Attached: Datafield is not empty and grd is set. While not attached the
// list's own events do nothing.
//
// In place (AttachInPlace): the column holds the listed value itself (a job
// number, a user id) and shows it; the list edits that column. The list drops
// down whole, on the row of the cell's value; a picked row's ValueField goes into
// the cell, and a typed text goes into it as typed, both through the grid's cell
// events (BeforeColUpdate may refuse a value the list does not hold: Holds).
#include "Variant.h"

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>
#include <memory>

class QFrame;
class QLineEdit;
class nvtRecordGrid;
class nvtGridColumn;

namespace Controls {
class DataControl;
}
namespace Jet {
class Recordset;
}

class frmDrp : public QStyledItemDelegate {
  Q_OBJECT
  Q_PROPERTY(QString Datafield READ Datafield WRITE SetDatafield)
  Q_PROPERTY(double DropWidth READ DropWidth WRITE SetDropWidth)
  Q_PROPERTY(QString Sql READ Sql WRITE SetSql)
  Q_PROPERTY(bool NeedsRefresh READ NeedsRefresh WRITE SetNeedsRefresh)

 public:
  explicit frmDrp(QObject* parent = nullptr);
  ~frmDrp() override;

  // ---- what the owner sets ----
  nvtRecordGrid* grd() const;
  void SetGrd(nvtRecordGrid* grid);
  const QString& Datafield() const { return datafield_; }
  void SetDatafield(const QString& field) { datafield_ = field; }
  // Stores the list query and reads the list.
  void SetSql(const QString& sql);
  const QString& Sql() const { return sql_; }
  // The list's width in twips; its columns are widened to fill it.
  void SetDropWidth(double twips);
  double DropWidth() const { return dropWidth_; }
  bool NeedsRefresh() const { return needsRefresh_; }
  void SetNeedsRefresh(bool on) { needsRefresh_ = on; }
  bool Attached() const;
  // Attaches the list to the column of the field itself (see above).
  void AttachInPlace(nvtRecordGrid* grid, const QString& field);
  bool InPlace() const { return inPlace_; }
  // A text key whose texts head the list's shown columns, separated by "|" (none: "#Columns.<name>").
  void SetCaptionKey(const QString& key) { captionKey_ = key; }
  // Whether the full list has a row of that ValueField (a typed text compared as the key's text).
  bool Holds(const QVariant& value) const;

  // Reads the list again (a snapshot of Sql on the main database; none for an empty Sql).
  void RefreshData();
  // Makes a set the owner opened the full list instead of Sql's (the texts shown
  // for the keys follow it); the columns as Sql's.
  void SetList(const std::shared_ptr<Jet::Recordset>& list);
  // Completes the text typed in the current row's cell: when the list is dropped
  // down it closes; else a text that matches by display text sets the key and the
  // text, any other text beeps.
  void Search();
  // Detaches the list from its column and lets go of the grid, the field and the list.
  void Unload();

  // ---- the list ----
  // The list control (a record grid over the data control) and its data control.
  nvtRecordGrid* List() const;
  Controls::DataControl* Data() const;
  // The full list; the data control holds it or a filtered set of it.
  std::shared_ptr<Jet::Recordset> FullList() const { return full_; }
  bool IsDroppedDown() const;
  // Drops the list down under the current cell (DroppingDown first, so the owner
  // may give it another list): whole when the cell's text is
  // empty or still belongs to the row's key, else narrowed to the typed text;
  // positioned on the row of the key or of the text.
  void DropDown();
  // Closes the list; a narrowed list gives way to the full one.
  void CloseUp();
  // Writes the key of the list's current row into the grid's current row.
  void PickListRow();

  // The text of the current row's "Drop_<field>" cell: the editor's text while
  // it is edited, else the text shown for the key.
  QString CellText() const;
  // The typed text is checked for the current row: blank clears the key, a text
  // that matches by display text sets the key and the cell's text; True then.
  // Any other text beeps and gives False. Not attached: True.
  bool ValidateText(const QString& text);
  // The text shown for a key ("" when the list has no row of that key).
  QString DisplayOf(const QVariant& key) const;

  // ---- matching, on clones (the set's own position moves only on a match) ----
  // The first row whose DisplayField ends with the text, else the first that contains it.
  static bool MatchDisplayField(Jet::Recordset& rs, const QString& text);
  // The first row with ValueField equal to the value (LIKE for a text key), when
  // its DisplayField equals the text.
  static bool MatchValue(Jet::Recordset& rs, const Vb::Variant& value, const QString& text);
  // A snapshot of the full list's rows whose DisplayField is like the text, else
  // ends with it, else contains it (the last one opened, maybe empty).
  static std::shared_ptr<Jet::Recordset> FilterDisplayField(Jet::Recordset& full, const QString& text);

  // ---- the delegate ----
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 signals:
  // The list is about to drop down.
  void DroppingDown();

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  nvtGridColumn* keyColumn() const;
  nvtGridColumn* dropColumn() const;
  void listColumnsSetUp();
  void bindList(const std::shared_ptr<Jet::Recordset>& rs);
  void positionList(const QString& text);
  // Moves the list to the row whose ValueField is the text; false when none is.
  bool positionOnValue(const QString& text);
  // Writes the key into a row of the grid (and the text into the open editor).
  void writeKey(int row, const QVariant& value, const QString& text) const;
  bool validateFor(int row, const QString& text) const;
  void rebuildTexts();

  QPointer<nvtRecordGrid> grd_;
  QString datafield_;
  QString sql_;
  double dropWidth_ = 0;
  bool needsRefresh_ = false;
  bool inPlace_ = false;
  QString captionKey_;
  std::shared_ptr<Jet::Recordset> full_;
  QHash<QString, QString> texts_;  // key as text -> DisplayField
  // The list's window is a window of its own, so the program's close-down, which
  // deletes every window, may take it (and the list in it) before this object goes.
  QPointer<QFrame> popup_;
  QPointer<nvtRecordGrid> list_;
  const QObject* popupWatched_ = nullptr;  // what the event filter watches, by address
  const QObject* listWatched_ = nullptr;
  QPointer<Controls::DataControl> data_;
  mutable QPointer<QLineEdit> editor_;
  bool filtered_ = false;
  bool closing_ = false;
};
