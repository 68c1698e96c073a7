/*
 * Provides a grid column's drop-down: an item delegate that edits a key column through a line edit
 * with a drop arrow, and a popup frame holding a list grid fed by rows with ValueField and
 * DisplayField columns. SetSql or SetList loads the full rows and rebuilds texts_, the
 * key-to-display map used by DisplayOf, Holds and the painted cell text. DropDown filters the list
 * to the typed text when that text is not the key's display, positions the list and shows it under
 * the cell. A pick or Enter writes the row's key into the grid's model through writeKey, and
 * CloseUp or any hide of the popup rebinds the full rows. In place, the cell shows and edits the
 * key itself instead of its display text.
 */
#include "frmDrp.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "DropHooks.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "modDBUtil.h"
#include "modGrdUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Rows the popup shows at once; its height is the header plus this many rows plus 4 pixels.
constexpr int kListRows = 8;

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A key as text for comparing keys: numbers by their value, texts without regard to case.
QString keyText(const QVariant& v) {
  if (isNullValue(v)) return {};
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
      // Numbers go through double with 17 digits, so 3 as Int and 3.0 as Double share the key "3",
      // and a Bool becomes "1" or "0"; other values give lower-case text.
      return QString::number(v.toDouble(), 'g', 17);
    default:
      break;
  }
  return v.toString().toLower();
}

// Any failure of the beep is swallowed.
void beep() {
  try {
    Desktop::Dialogs().beep();
  } catch (...) {
  }
}

}  // namespace

frmDrp::frmDrp(QObject* parent) : QStyledItemDelegate(parent) {
  // The popup is a parentless top-level frame, so the destructor deletes it; popupWatched_ and
  // listWatched_ keep their addresses for the comparisons in eventFilter.
  popup_ = new QFrame(nullptr, Qt::Popup);
  popupWatched_ = popup_;
  popup_->setObjectName(QStringLiteral("frmDrp"));
  popup_->setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(popup_);
  layout->setContentsMargins(0, 0, 0, 0);
  data_ = new Controls::DataControl(popup_);
  data_->setObjectName(QStringLiteral("dat"));
  data_->hide();
  list_ = new nvtRecordGrid(popup_);
  listWatched_ = list_;
  list_->setObjectName(QStringLiteral("ddl"));
  list_->SetAllowUpdate(false);
  list_->SetRecordSelectors(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(list_);
  list_->SetDataSource(data_);
  connect(list_, &nvtRecordGrid::InitColumnProps, this, &frmDrp::listColumnsSetUp);
  // A click on a list row picks it and closes the list.
  connect(list_, &QAbstractItemView::clicked, this, [this] {
    PickListRow();
    CloseUp();
  });
  list_->installEventFilter(this);
  popup_->installEventFilter(this);
}

// closing_ is set first, so the hide sent while the popup is deleted neither rebinds the list nor
// runs CloseUp.
frmDrp::~frmDrp() {
  closing_ = true;
  delete popup_.data();
}

nvtRecordGrid* frmDrp::grd() const { return grd_.data(); }
nvtRecordGrid* frmDrp::List() const { return list_.data(); }
Controls::DataControl* frmDrp::Data() const { return data_.data(); }
void frmDrp::SetGrd(nvtRecordGrid* grid) { grd_ = grid; }

// Attached needs both a grid and a field name; the list's steps return early without them.
bool frmDrp::Attached() const { return grd_ && !datafield_.isEmpty(); }

// In place, the key column itself carries the drop-down, and its width becomes the drop width
// unless one was already set.
void frmDrp::AttachInPlace(nvtRecordGrid* grid, const QString& field) {
  grd_ = grid;
  datafield_ = field;
  inPlace_ = true;
  if (nvtGridColumn* col = keyColumn()) {
    col->SetDropDown(this);
    if (dropWidth_ <= 0) SetDropWidth(col->Width());
  }
}

// A non-string value is looked up by its key text; a string is tried as lower-case text and, when
// it reads as a number, as that number, so " 12 " finds the key 12 or "12".
bool frmDrp::Holds(const QVariant& value) const {
  if (isNullValue(value)) return false;
  if (value.typeId() != QMetaType::QString) return texts_.contains(keyText(value));
  // A typed number is the number's key; any other text is compared without regard to case.
  const QString text = value.toString().trimmed();
  bool number = false;
  const double n = text.toDouble(&number);
  return texts_.contains(text.toLower()) || (number && texts_.contains(keyText(n)));
}

void frmDrp::SetSql(const QString& sql) {
  sql_ = sql;
  RefreshData();
}

// The width is kept in twips; a width of zero pixels or less leaves the popup's size unchanged.
void frmDrp::SetDropWidth(double twips) {
  dropWidth_ = twips;
  const int pixels = static_cast<int>(twips / nvtRecordGrid::TwipsPerPixelX());
  if (pixels > 0) popup_->resize(pixels, popup_->height());
  try {
    modGrdUtil::FitDropDownColumns(list_);
  } catch (...) {
  }
}

// A failure to open the rows is logged and leaves the list empty, as does an empty SQL text or a
// missing database.
void frmDrp::RefreshData() {
  NvtLib::WorkScope work(QStringLiteral("frmDrp.RefreshData"));
  QCoreApplication::processEvents();
  full_.reset();
  try {
    const auto& db = DatabaseContext::instance().Database();
    if (!sql_.isEmpty() && db) full_ = db->OpenRecordset(sql_, Jet::dbOpenSnapshot);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmDrp.RefreshData"), e);
  }
  filtered_ = false;
  bindList(full_);
  rebuildTexts();
  needsRefresh_ = false;
}

void frmDrp::SetList(const std::shared_ptr<Jet::Recordset>& list) {
  full_ = list;
  filtered_ = false;
  bindList(full_);
  rebuildTexts();
  needsRefresh_ = false;
}

// Walks a clone of the full rows; the first row of a repeated key wins, and rows without both a
// ValueField and a DisplayField leave the map empty.
void frmDrp::rebuildTexts() {
  texts_.clear();
  if (!full_) return;
  try {
    auto rows = full_->Clone();
    if (rows->RecordCount() == 0) return;
    const int value = rows->fieldIndex(QStringLiteral("ValueField"));
    const int display = rows->fieldIndex(QStringLiteral("DisplayField"));
    if (value < 0 || display < 0) return;
    for (rows->MoveFirst(); !rows->EOF(); rows->MoveNext()) {
      const QString key = keyText(rows->Fields(value).Value());
      if (!texts_.contains(key)) texts_.insert(key, rows->Fields(display).Value().toString());
    }
  } catch (...) {
  }
}

QString frmDrp::DisplayOf(const QVariant& key) const {
  if (isNullValue(key)) return {};
  return texts_.value(keyText(key));
}

void frmDrp::bindList(const std::shared_ptr<Jet::Recordset>& rs) {
  if (data_) modDBUtil::BindDataControl(data_, rs);
}

// ValueField is always hidden, DisplayField only when there are 3 or more columns, so a two-column
// list shows its display texts.
void frmDrp::listColumnsSetUp() {
  try {
    if (nvtGridColumn* value = list_->Columns(QStringLiteral("ValueField"))) value->SetVisible(false);
    if (list_->Cols() >= 3)
      if (nvtGridColumn* display = list_->Columns(QStringLiteral("DisplayField"))) display->SetVisible(false);
    // The shown columns are headed by their texts; a list with a column that has none shows
    // no headings rather than a field's name.
    bool headed = true;
    // With a caption key, its translation split at "|" heads the shown columns in order; otherwise
    // each column's text is looked up as "#Columns.<name>". Example: "Code|Name" over three shown
    // columns leaves the third without text, so no headings show.
    const QStringList captions =
        captionKey_.isEmpty() ? QStringList() : modTranslateUtil::GetText(captionKey_, QString()).split(u'|');
    int shown = 0;
    for (int c = 0; c < list_->Cols(); ++c) {
      nvtGridColumn* col = list_->Columns(c);
      if (!col->Visible()) continue;
      const QString text = captionKey_.isEmpty()
                               ? modTranslateUtil::GetText(QStringLiteral("#Columns.") + col->Name(), QString())
                               : captions.value(shown++);
      if (text.isEmpty())
        headed = false;
      else
        col->SetCaption(text);
    }
    list_->horizontalHeader()->setVisible(headed);
    modGrdUtil::FitDropDownColumns(list_);
  } catch (...) {
  }
}

// The steps below use this column named after the field and fall back to the one named "Drop_"
// plus the field.
nvtGridColumn* frmDrp::keyColumn() const { return grd_ ? grd_->Columns(datafield_) : nullptr; }

nvtGridColumn* frmDrp::dropColumn() const {
  return grd_ ? grd_->Columns(QStringLiteral("Drop_") + datafield_) : nullptr;
}

// ---- matching ----

bool frmDrp::MatchDisplayField(Jet::Recordset& rs, const QString& text) {
  NvtLib::WorkScope work(QStringLiteral("MatchDisplayField"));
  try {
    // Searches a clone and moves rs only on success: first for a display text ending with the
    // text, then for one containing it.
    auto probe = rs.Clone();
    if (probe->RecordCount() == 0) return false;
    probe->MoveFirst();
    probe->FindFirst(modDBUtil::SqlLikeCondition(QStringLiteral("DisplayField"), QStringLiteral("*") + text));
    if (probe->NoMatch())
      probe->FindFirst(modDBUtil::SqlLikeCondition(QStringLiteral("DisplayField"),
                                                   QStringLiteral("*") + text + QStringLiteral("*")));
    if (probe->NoMatch()) return false;
    rs.SetBookmark(probe->Bookmark());
    return true;
  } catch (...) {
    // A pattern the engine refuses (an open "[") matches nothing.
    return false;
  }
}

bool frmDrp::MatchValue(Jet::Recordset& rs, const Vb::Variant& value, const QString& text) {
  NvtLib::WorkScope work(QStringLiteral("MatchValue"));
  try {
    auto probe = rs.Clone();
    if (probe->RecordCount() == 0) return false;
    Jet::Field field = probe->Fields(QStringLiteral("ValueField"));
    // Text keys are matched with a LIKE condition, other keys with equality in the field's own SQL
    // form.
    const QString criteria =
        field.Type() == Jet::dbText || field.Type() == Jet::dbMemo
            ? modDBUtil::SqlLikeCondition(QStringLiteral("ValueField"), value.toString())
            : QStringLiteral("ValueField = ") + modDBUtil::SqlValue(value, modDBUtil::DaoTypeToVarType(field.Type()));
    probe->MoveFirst();
    probe->FindFirst(criteria);
    if (probe->NoMatch()) return false;
    // A key that is found still fails when its row's display text is not the given text, e.g. key
    // 5 shown as "Oak" against a typed "Oa".
    if (!modUtil::VarEqual(Vb::Variant(probe->Fields(QStringLiteral("DisplayField")).Value()), Vb::Variant(text)))
      return false;
    rs.SetBookmark(probe->Bookmark());
    return true;
  } catch (...) {
    return false;
  }
}

std::shared_ptr<Jet::Recordset> frmDrp::FilterDisplayField(Jet::Recordset& full, const QString& text) {
  NvtLib::WorkScope work(QStringLiteral("FilterDisplayField"));
  std::shared_ptr<Jet::Recordset> found;
  const QString saved = full.Filter();
  // Tried in order: the text itself, text at the end, text anywhere; the first snapshot with rows
  // wins. When none has rows, the last snapshot opened, or null, is returned.
  const QString patterns[] = {text, QStringLiteral("*") + text, QStringLiteral("*") + text + QStringLiteral("*")};
  for (const QString& pattern : patterns) {
    try {
      full.SetFilter(modDBUtil::SqlLikeCondition(QStringLiteral("DisplayField"), pattern));
      found = full.OpenRecordset(Jet::dbOpenSnapshot);
      if (found && found->RecordCount() > 0) break;
    } catch (...) {
    }
  }
  // The full rows get their own filter back whatever the outcome.
  full.SetFilter(saved);
  return found;
}

// ---- the list's steps ----

bool frmDrp::IsDroppedDown() const { return popup_ && popup_->isVisible(); }

// The editor's text while it shows; otherwise in place the column's own text, else the display
// text of the column's key.
QString frmDrp::CellText() const {
  if (!Attached()) return {};
  if (editor_ && editor_->isVisible()) return editor_->text();
  nvtGridColumn* key = keyColumn() ? keyColumn() : dropColumn();
  if (inPlace_) return key ? key->Text() : QString();
  return key ? DisplayOf(key->Value()) : QString();
}

void frmDrp::DropDown() {
  if (Attached()) emit DroppingDown();
  if (Attached() && full_) {
    try {
      // The list takes the background of the current row's band: the alternate colour for odd
      // rows.
      const bool odd = grd_->Row() % 2 != 0;
      QPalette palette = list_->palette();
      palette.setColor(QPalette::Base, grd_->palette().color(odd ? QPalette::AlternateBase : QPalette::Base));
      list_->setPalette(palette);
      const QString text = CellText();
      nvtGridColumn* key = keyColumn() ? keyColumn() : dropColumn();
      const QVariant value = key ? key->Value() : QVariant();
      // The full rows stay bound in place, for an empty text, or when the text is still the key's
      // display; otherwise only rows whose display text matches are bound.
      if (inPlace_ || text.isEmpty() || MatchValue(*full_->Clone(), Vb::Variant(value), text)) {
        if (filtered_) bindList(full_);
        filtered_ = false;
      } else {
        bindList(FilterDisplayField(*full_, text));
        filtered_ = true;
      }
      positionList(text);
      // The keys move the list from that row.
      int col = 0;
      while (col < list_->Cols() && !list_->Columns(col)->Visible()) ++col;
      if (list_->Row() >= 0 && col < list_->Cols()) list_->setCurrentIndex(list_->model()->index(list_->Row(), col));
    } catch (...) {
    }
  }
  // Under the current cell, as wide as DropWidth (else the cell).
  int width = static_cast<int>(dropWidth_ / nvtRecordGrid::TwipsPerPixelX());
  QPoint at;
  if (grd_ && grd_->currentIndex().isValid()) {
    const QRect cell = grd_->visualRect(grd_->currentIndex());
    at = grd_->viewport()->mapToGlobal(cell.bottomLeft());
    if (width <= 0) width = cell.width();
  }
  // Without a drop width and without a current cell the list is 200 pixels wide.
  if (width <= 0) width = 200;
  const int height =
      list_->horizontalHeader()->height() + list_->verticalHeader()->defaultSectionSize() * kListRows + 4;
  // On the screen: above the cell when there is no room below it, and not past the right edge.
  if (grd_)
    if (const QScreen* screen = grd_->screen()) {
      const QRect room = screen->availableGeometry();
      const int cellHeight = grd_->currentIndex().isValid() ? grd_->visualRect(grd_->currentIndex()).height() : 0;
      // Placed above only when it fits neither below nor fails above: with the cell's bottom at
      // 900, a screen ending at 1000 and a height of 180, the list moves up by the cell's height
      // plus 180.
      if (at.y() + height > room.bottom() && at.y() - cellHeight - height >= room.top())
        at.setY(at.y() - cellHeight - height);
      if (at.x() + width > room.right()) at.setX(std::max(room.left(), room.right() - width));
    }
  popup_->setGeometry(at.x(), at.y(), width, height);
  popup_->show();
  // The editor's FocusOut is swallowed while the list is dropped, so the cell stays in editing.
  list_->setFocus();
}

// In place the list is placed by the typed value; otherwise by the key with its display text, else
// by the first display match. Only a match moves the list's bookmark.
void frmDrp::positionList(const QString& text) {
  if (!Attached()) return;
  const auto rs = data_->Recordset();
  if (!rs) return;
  if (inPlace_) {
    positionOnValue(text);
    return;
  }
  try {
    nvtGridColumn* key = keyColumn() ? keyColumn() : dropColumn();
    const QVariant value = key ? key->Value() : QVariant();
    auto probe = rs->Clone();
    if (MatchValue(*probe, Vb::Variant(value), text) || (!text.isEmpty() && MatchDisplayField(*probe, text)))
      data_->SetBookmark(probe->Bookmark());
  } catch (...) {
  }
}

// A numeric key needs a text that reads as a number: " 7 " searches ValueField = 7, while "7a"
// finds nothing. A text key is compared by equality with the trimmed text.
bool frmDrp::positionOnValue(const QString& text) {
  const auto rs = data_->Recordset();
  if (!rs || text.trimmed().isEmpty()) return false;
  try {
    auto probe = rs->Clone();
    if (probe->RecordCount() == 0) return false;
    const Jet::Field field = probe->Fields(QStringLiteral("ValueField"));
    const bool textKey = field.Type() == Jet::dbText || field.Type() == Jet::dbMemo;
    bool number = false;
    const double n = text.trimmed().toDouble(&number);
    if (!textKey && !number) return false;
    probe->MoveFirst();
    probe->FindFirst(QStringLiteral("ValueField = ") +
                     (textKey ? modDBUtil::SqlValue(Vb::Variant(text.trimmed())) : QString::number(n, 'g', 17)));
    if (probe->NoMatch()) return false;
    data_->SetBookmark(probe->Bookmark());
    return true;
  } catch (...) {
    return false;
  }
}

// closing_ keeps the hide from rebinding a second time through eventFilter and blocks re-entry;
// the editor gets the focus back.
void frmDrp::CloseUp() {
  if (closing_) return;
  closing_ = true;
  popup_->hide();
  if (filtered_) {
    filtered_ = false;
    bindList(full_);
  }
  closing_ = false;
  if (editor_) editor_->setFocus();
}

// Nothing is written when the list has no current row; failures are logged.
void frmDrp::PickListRow() {
  if (!Attached()) return;
  const auto rs = data_->Recordset();
  if (!rs) return;
  try {
    if (rs->EOF() || rs->BOF()) return;
    writeKey(grd_->Row(), rs->Fields(QStringLiteral("ValueField")).Value(),
             rs->Fields(QStringLiteral("DisplayField")).Value().toString());
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmDrp.PickListRow"), e);
  }
}

// A row past the grid's last row always counts as changed. An empty key matches a null or empty
// current value; other keys are compared by key text, so 3 and 3.0 are the same.
void frmDrp::writeKey(int row, const QVariant& value, const QString& text) const {
  nvtGridColumn* key = keyColumn() ? keyColumn() : dropColumn();
  if (!key || row < 0) return;
  QAbstractItemModel* model = grd_->model();
  const QModelIndex index = model->index(row, key->Index());
  // The row is only edited when its key changes.
  const QVariant current = key->CellValue(grd_->RowBookmark(row));
  const bool same = row < grd_->Rows() && (isNullValue(value) ? isNullValue(current) || current.toString().isEmpty()
                                                              : keyText(current) == keyText(value));
  if (!same) model->setData(index, isNullValue(value) ? QVariant() : value, Qt::EditRole);
  // In place the editor shows the column's text, otherwise the row's display text.
  if (editor_) editor_->setText(inPlace_ ? key->Text() : text);
}

bool frmDrp::ValidateText(const QString& text) { return grd_ ? validateFor(grd_->Row(), text) : true; }

// A blank text clears the key and passes; a text that still belongs to the row's key keeps it;
// otherwise the first display match becomes the key and the list moves to it. Without full rows,
// or with no match, it beeps and fails.
bool frmDrp::validateFor(int row, const QString& text) const {
  if (!Attached()) return true;
  if (text.trimmed().isEmpty()) {
    writeKey(row, QVariant(), QString());
    return true;
  }
  if (full_) {
    // A text that still belongs to the row's key keeps the key.
    nvtGridColumn* key = keyColumn() ? keyColumn() : dropColumn();
    const QVariant value = key ? key->CellValue(grd_->RowBookmark(row)) : QVariant();
    auto probe = full_->Clone();
    if (!isNullValue(value) && MatchValue(*probe, Vb::Variant(value), text)) {
      writeKey(row, value, text);
      return true;
    }
    if (MatchDisplayField(*probe, text)) {
      try {
        const QVariant found = probe->Fields(QStringLiteral("ValueField")).Value();
        const QString shown = probe->Fields(QStringLiteral("DisplayField")).Value().toString();
        if (auto rs = data_->Recordset()) {
          auto inList = rs->Clone();
          if (MatchValue(*inList, Vb::Variant(found), shown)) data_->SetBookmark(inList->Bookmark());
        }
        writeKey(row, found, shown);
        return true;
      } catch (...) {
      }
    }
  }
  beep();
  return false;
}

// While dropped it only closes the list and gives the focus back to the grid's window. Otherwise
// the first display match of the cell text is written into the row; no match beeps.
void frmDrp::Search() {
  if (IsDroppedDown()) {
    CloseUp();
    QCoreApplication::processEvents();
    if (grd_) {
      grd_->window()->activateWindow();
      grd_->setFocus();
    }
    return;
  }
  if (!Attached() || !full_) return;
  const QString text = CellText();
  auto probe = full_->Clone();
  if (!text.isEmpty() && MatchDisplayField(*probe, text)) {
    try {
      const QVariant found = probe->Fields(QStringLiteral("ValueField")).Value();
      const QString shown = probe->Fields(QStringLiteral("DisplayField")).Value().toString();
      writeKey(grd_->Row(), found, shown);
      positionList(shown);
      return;
    } catch (...) {
    }
  }
  beep();
}

// Takes the drop-down off the column that carries it and clears every link; the hide happens under
// closing_ so it does not rebind.
void frmDrp::Unload() {
  if (nvtGridColumn* col = inPlace_ ? keyColumn() : dropColumn()) col->SetDropDown(nullptr);
  QCoreApplication::processEvents();
  inPlace_ = false;
  grd_ = nullptr;
  datafield_.clear();
  full_.reset();
  texts_.clear();
  filtered_ = false;
  bindList(nullptr);
  closing_ = true;
  if (popup_) popup_->hide();
  closing_ = false;
}

// ---- the delegate ----

QWidget* frmDrp::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  // editor_ always refers to the newest editor; its arrow action drops the list down.
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setObjectName(QStringLiteral("DropEditor"));
  QAction* drop = editor->addAction(editor->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
  connect(drop, &QAction::triggered, this, [self = const_cast<frmDrp*>(this)] { self->DropDown(); });
  editor_ = editor;
  return editor;
}

void frmDrp::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (!line) return;
  // In place the editor starts with the cell's shown text, otherwise with the display text of the
  // cell's key.
  line->setText(inPlace_ ? index.data(Qt::DisplayRole).toString() : DisplayOf(index.data(Qt::EditRole)));
  line->selectAll();
}

void frmDrp::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (!line) return;
  if (inPlace_) {
    // The typed text as the cell's value, through the grid's checks; an unchanged text is no change.
    if (line->text() != index.data(Qt::DisplayRole).toString()) model->setData(index, line->text(), Qt::EditRole);
    return;
  }
  // The grid moved on while the cell was edited: a text that matches nothing leaves the key as it was.
  validateFor(index.row(), line->text());
}

void frmDrp::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // Outside in place mode the key is painted as its display text, so a key missing from the map
  // paints empty.
  if (!inPlace_) option->text = DisplayOf(index.data(Qt::EditRole));
}

bool frmDrp::eventFilter(QObject* watched, QEvent* event) {
  // Compared by address: the popup's own destruction sends it a hide, and a
  // guard read then would take a half-destroyed object for a frame.
  if (watched == popupWatched_) {
    // A hide that does not come through CloseUp, such as a click outside the popup, still rebinds
    // the full rows.
    if (event->type() == QEvent::Hide && !closing_ && filtered_) {
      filtered_ = false;
      bindList(full_);
    }
    return false;
  }
  if (watched == listWatched_) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Enter in the list picks the row and closes; Escape closes without picking.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        PickListRow();
        CloseUp();
        return true;
      }
      if (key == Qt::Key_Escape) {
        CloseUp();
        return true;
      }
    }
    return false;
  }
  auto* line = qobject_cast<QLineEdit*>(watched);
  if (line && event->type() == QEvent::ShortcutOverride && Controls::isDropKey(static_cast<QKeyEvent*>(event))) {
    // The drop keys are the cell's: no shortcut of the window (the main window's F4) takes them.
    event->accept();
    return true;
  }
  if (line && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (Controls::isDropKey(key)) {
      DropDown();
      return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // Outside in place mode, Enter or Tab leaves the cell only once ValidateText accepts; Tab and
    // Backtab then move to the next or previous cell.
    if ((enter || tab) && !inPlace_) {
      // A text that matches nothing keeps the user in the cell.
      if (!ValidateText(line->text())) return true;
      emit closeEditor(line, tab ? (key->key() == Qt::Key_Tab ? EditNextItem : EditPreviousItem) : SubmitModelCache);
      return true;
    }
  }
  if (line && event->type() == QEvent::FocusOut && IsDroppedDown()) return true;  // the list has the focus
  return QStyledItemDelegate::eventFilter(watched, event);
}
