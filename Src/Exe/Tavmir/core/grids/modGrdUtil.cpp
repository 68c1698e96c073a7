/*
 * Shared helpers for record grids: saving and restoring column widths per user, fitting widths to
 * the grid, toggling sort on a header click, confirming deletes, reporting data errors, adding
 * drop-down and jump button columns, and exporting rows to an HTML page. Widths go to the user
 * setting "ColsWidth" in a section built from the control's path, so Std_SSDBGrid_InitColumnProps
 * and FormatGrid read back what Std_SSDBGrid_ColResize and KeepTableColumnWidths write. GridExport
 * asks for a heading and logs the export. It then builds the page with pageHead, exportedColumns,
 * addSetRows or addGridRows and addPageFoot, writes it with writeExclusive into the folder
 * ExportFolder checks, and opens it. ConnectStandardEvents wires a grid's ColResize and Error
 * signals to the handlers here.
 */
#include "modGrdUtil.h"

#include "Clock.h"
#include "ControlServices.h"
#include "DialogService.h"
#include "GridFormat.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "Opener.h"
#include "ProgramInfo.h"
#include "SessionState.h"
#include "Variant.h"
#include "WindowPlacement.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"
#include "modPersistenceUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QPalette>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <cerrno>
#include <cmath>

namespace modGrdUtil {

namespace {

// The settings section is "Form\" followed by the control's path, so each grid keeps its own
// widths.
QString widthsSection(const QObject* grid) { return QStringLiteral("Form\\") + modPersistenceUtil::ControlPath(grid); }

// The grid's name, with "(<index>)" for an element of a control array.
QString gridName(const nvtRecordGrid* grid) {
  QString name = grid->objectName();
  // A control-array element carries an "Index" property; a name such as "grd_2" with Index 2
  // becomes "grd(2)", and a name without the "_2" ending just gets "(2)" appended.
  const QVariant index = grid->property("Index");
  if (index.isValid()) {
    const QString suffix = u'_' + index.toString();
    if (name.endsWith(suffix)) name.chop(suffix.size());
    name += u'(' + index.toString() + u')';
  }
  return name;
}

// The column of a field: the one of that name, else the one bound to it; -1 when none.
int fieldColumn(const nvtRecordGrid* grid, const QString& field) {
  // A column named like the field wins; only then are bindings compared, case-insensitively, in
  // column order, so the first bound column is returned.
  const int byName = grid->ColumnIndex(field);
  if (byName >= 0) return byName;
  for (int i = 0; i < grid->Cols(); ++i)
    if (grid->Columns(i)->DataField().compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Lets pending events run so captions and layout changes show before the caller goes on.
void letEventsRun() { QCoreApplication::processEvents(); }

// ---- writing the export's files ----

// Makes `path` afresh (an old file of that name is removed first, a link is
// never followed) and writes `data` into it, readable by the user alone.
void writeExclusive(const QString& path, const QByteArray& data) {
  const QByteArray name = QFile::encodeName(path);
  // Removing first, then opening with O_EXCL and O_NOFOLLOW, makes the open fail rather than write
  // through any file or link that appears at the path in between; a missing file (ENOENT) is not
  // an error.
  if (::unlink(name.constData()) != 0 && errno != ENOENT)
    throw Vb::Error(Vb::ErrNo::PermissionDenied, QStringLiteral("Permission denied"), path);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw Vb::Error(Vb::ErrNo::PermissionDenied, QStringLiteral("Permission denied"), path);
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
    // An interrupted write is retried; a short write only advances `done`, so the loop writes the
    // rest.
    if (n < 0 && errno == EINTR) continue;
    // A zero or failed write closes the descriptor before throwing, so no descriptor is left open.
    if (n <= 0) {
      ::close(fd);
      throw Vb::Error(Vb::ErrNo::PathFileAccessError, QStringLiteral("Path/File access error"), path);
    }
    done += n;
  }
  if (::close(fd) != 0) throw Vb::Error(Vb::ErrNo::PathFileAccessError, QStringLiteral("Path/File access error"), path);
}

QByteArray pngOf(const QIcon& icon, int size) {
  QByteArray bytes;
  // A null icon yields an empty array, which callers take as "write no image file".
  if (icon.isNull()) return bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  icon.pixmap(size, size).save(&buffer, "PNG");
  return bytes;
}

struct ExportColumn {
  const nvtGridColumn* column;
  // Set when the column has a number format or is right-aligned; such cells are formatted with the
  // column's format rather than shown text.
  bool rightAligned;  // a number format or right alignment
  bool checkBox;
};

// Right-aligned cells use the number format, check-box cells the format "X;X;-;?", and all other
// cells the text the caller passes as shown; every cell text is HTML-escaped.
QString cellLine(const ExportColumn& c, const QVariant& value, const QString& shownText) {
  if (c.rightAligned)
    return QStringLiteral("<TD ALIGN=RIGHT>") + HtmlEscape(Controls::formatGridValue(value, c.column->NumberFormat())) +
           QStringLiteral("</TD>");
  if (c.checkBox)
    return QStringLiteral("<TD ALIGN=CENTER>") +
           HtmlEscape(Controls::formatGridValue(value, QStringLiteral("X;X;-;?"))) + QStringLiteral("</TD>");
  return QStringLiteral("<TD>") + HtmlEscape(shownText) + QStringLiteral("</TD>");
}

bool exported(const nvtGridColumn* col, double hiddenWidth) {
  // Hidden, unbound, zero-width and narrow columns (width at or under `hiddenWidth`) are left out
  // of the export.
  return col->Visible() && !col->DataField().isEmpty() && col->Width() > 0 && col->Width() > hiddenWidth;
}

}  // namespace

// ==== column widths ======================================================================

void Std_SSDBGrid_InitColumnProps(nvtRecordGrid* grid) {
  try {
    // A null grid is reported as an error rather than dereferenced; any failure is logged, never
    // thrown to the caller.
    if (!grid) throw Vb::objectNotSet();
    const QString text = modPersistenceUtil::GetUserSetting(widthsSection(grid), QStringLiteral("ColsWidth"));
    // A blank or missing setting leaves the designed widths untouched.
    if (!text.trimmed().isEmpty()) FormatGrid(grid, text);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("Std_SSDBGrid_InitColumnProps"), e, grid);
  }
}

bool FormatGrid(nvtRecordGrid* grid, const QString& widths) {
  try {
    bool ok = false;
    // Widths are set from the first column onward; `ok` is checked only after the loop, so a
    // partly bad text still applies the widths that parsed before reporting a type mismatch.
    const QList<double> parsed = modPersistenceUtil::ParseColumnWidths(widths, &ok);
    for (int i = 0; i < parsed.size(); ++i) {
      // More saved widths than columns throw once the grid runs out; the widths already set stay
      // set.
      if (i >= grid->Cols()) throw Vb::Error(Vb::ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
      grid->Columns(i)->SetWidth(parsed[i]);
    }
    if (!ok) throw Vb::Error(Vb::ErrNo::TypeMismatch, QStringLiteral("Type mismatch"));
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("FormatGrid "), e, grid);
    return false;
  }
}

// The grid's Width of the column being resized is not used for that column; ResizeWidth gives its
// new width. `cancel` is never changed, so the resize always goes ahead.
void Std_SSDBGrid_ColResize(nvtRecordGrid* grid, int colIndex, bool& /*cancel*/) {
  try {
    if (!grid) throw Vb::objectNotSet();
    QList<double> widths;
    for (int i = 0; i < grid->Cols(); ++i)
      widths << std::round(i == colIndex ? grid->ResizeWidth() : grid->Columns(i)->Width());
    modPersistenceUtil::SaveUserSetting(widthsSection(grid), QStringLiteral("ColsWidth"),
                                        modPersistenceUtil::ColumnWidthsText(widths));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("Std_SSDBGrid_ColResize"), e, grid);
  }
}

void KeepTableColumnWidths(QTableView* table) {
  if (!table) return;
  const QString section = widthsSection(table);
  QHeaderView* header = table->horizontalHeader();
  // Header sections are in pixels while settings hold twips, so widths are divided by tx on
  // restore and multiplied on save; e.g. 1500 saved with tx 15 gives a 100-pixel section.
  const double tx = nvtRecordGrid::TwipsPerPixelX();
  bool ok = false;
  const QList<double> saved = modPersistenceUtil::ParseColumnWidths(
      modPersistenceUtil::GetUserSetting(section, QStringLiteral("ColsWidth")), &ok);
  // Saved widths are applied only when the whole text parsed; extra widths beyond the header's
  // sections are ignored.
  if (ok)
    for (int i = 0; i < saved.size() && i < header->count(); ++i)
      header->resizeSection(i, static_cast<int>(std::lround(saved[i] / tx)));
  // Connected after the restore, so restoring does not save again; from then on every section
  // resize rewrites all widths.
  QObject::connect(header, &QHeaderView::sectionResized, table, [header, section, tx] {
    QList<double> widths;
    for (int i = 0; i < header->count(); ++i) widths << std::round(header->sectionSize(i) * tx);
    modPersistenceUtil::SaveUserSetting(section, QStringLiteral("ColsWidth"),
                                        modPersistenceUtil::ColumnWidthsText(widths));
  });
}

// ==== fitting ============================================================================

int ScrollBarWidth() {
  // Computed once per run; a style metric under 10 pixels, or no style at all, falls back to 16.
  static const int width = [] {
    const int w = QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return w < 10 ? 16 : w;
  }();
  return width;
}

double GridTwipsPerPixelX() { return nvtRecordGrid::TwipsPerPixelX(); }
double GridTwipsPerPixelY() { return nvtRecordGrid::TwipsPerPixelY(); }

void FitGridColumns(nvtRecordGrid* grid) {
  if (!grid || grid->Cols() == 0) return;
  const double tx = GridTwipsPerPixelX();
  // Space kept out of the fit: the scroll bar plus one pixel, plus 19 pixels when record selectors
  // show, in twips.
  double reserved = (ScrollBarWidth() + 1 + (grid->RecordSelectors() ? 19 : 0)) * tx;
  const double width = grid->width() * tx;
  // A single column simply takes the whole width minus the reserved space.
  if (grid->Cols() == 1) {
    grid->Columns(0)->SetWidth(width - reserved);
    return;
  }
  double sum = 0;
  for (int i = 0; i < grid->Cols(); ++i) {
    const nvtGridColumn* col = grid->Columns(i);
    if (!col->Visible()) continue;
    // Visible button columns keep their width and add to the reserve; invisible columns add to
    // neither sum nor reserve.
    if (col->Style() == nvtGridColumn::StyleButton)
      reserved += col->Width();
    else
      sum += col->Width();
  }
  if (sum <= 0) return;
  // E.g. 500 pixels at tx 15 is 7500 twips, reserve (16+1)*15 = 255; visible columns of 1000 and
  // 2000 give factor 7245/3000 = 2.415, so they become 2415 and 4830.
  const double factor = (width - reserved) / sum;
  // A grid narrower than its reserve gives factor at or under zero and keeps its widths.
  if (factor <= 0) return;
  for (int i = 0; i < grid->Cols(); ++i) {
    nvtGridColumn* col = grid->Columns(i);
    // Every non-button column is scaled, hidden ones included, so they keep their proportion if
    // shown later.
    if (col->Style() != nvtGridColumn::StyleButton) col->SetWidth(col->Width() * factor);
  }
}

void FitDropDownColumns(nvtRecordGrid* dropDown) {
  if (!dropDown || dropDown->Cols() == 0) return;
  const double width = dropDown->width() * GridTwipsPerPixelX();
  if (dropDown->Cols() == 1) {
    dropDown->Columns(0)->SetWidth(width);
    return;
  }
  double sum = 0;
  for (int i = 0; i < dropDown->Cols(); ++i)
    if (dropDown->Columns(i)->Visible()) sum += dropDown->Columns(i)->Width();
  if (sum <= 0) return;
  const double factor = width / sum;
  // Drop-down columns only grow: with width 3000 and two columns of 1000, factor 1.5 makes them
  // 1500 each, while a factor at or under 1 changes nothing.
  if (factor <= 1) return;
  for (int i = 0; i < dropDown->Cols(); ++i) dropDown->Columns(i)->SetWidth(dropDown->Columns(i)->Width() * factor);
}

// ==== sorting ============================================================================

QString SortGridByColumn(nvtRecordGrid* grid, int colIndex, const QString& currentSort, Jet::Recordset* recordset) {
  try {
    // The result is the new sort text, or empty when nothing should change; any exception also
    // returns empty.
    nvtGridColumn* clicked = grid ? grid->Columns(colIndex) : nullptr;
    if (!clicked) return {};
    QString field = clicked->DataField();
    const bool developer = Session().UserIsDev;
    for (int i = 0; i < grid->Cols(); ++i) {
      nvtGridColumn* col = grid->Columns(i);
      QString caption = col->Caption();
      // The " >>" and " <<" markers are first stripped from every caption, so only the clicked
      // column carries one afterwards.
      if (caption.endsWith(QLatin1String(" >>")) || caption.endsWith(QLatin1String(" <<"))) {
        caption.chop(3);
        col->SetCaption(caption);
      }
      // Developers keep their header colours; for other users every header colour is reset and
      // only the clicked one is tinted below.
      if (!developer) col->SetHeadBackColor(QColor());
    }
    // When the set has the field, its type decides: the listed type codes sort, on the source
    // field when it has one, and any other type shows a message and returns empty.
    if (recordset && !field.isEmpty() && recordset->fieldIndex(field) >= 0) {
      const Jet::Field f = recordset->Fields(field);
      switch (static_cast<int>(f.Type())) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 10:
        case 18:
        case 20:
        case 22:
          if (!f.SourceField().isEmpty()) field = f.SourceField();
          break;
        default:
          modTranslateUtil::ShowTextMessageArg(QStringLiteral("Notification.CannotMemoSort"),
                                               QStringLiteral("Sorry - Can't sort on Memo or OLE Object"), QString(),
                                               Desktop::MsgBox::OKOnly);
          return {};
      }
    }
    if (field.isEmpty()) return {};
    // The field is bracketed unless it already starts with "[".
    if (!field.startsWith(u'[')) field = u'[' + field + u']';
    // The sort toggles only from ascending: if the current sort is "[Name] ASC" (any case) the
    // result is "[Name] DESC"; any other current text, "[Name] DESC" included, gives "[Name] ASC".
    const bool descending = currentSort.compare(field + QStringLiteral(" ASC"), Qt::CaseInsensitive) == 0;
    const QString sort = field + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    if (!developer) clicked->SetHeadBackColor(grid->palette().color(QPalette::Light));
    clicked->SetCaption(clicked->Caption() + (descending ? QStringLiteral(" <<") : QStringLiteral(" >>")));
    letEventsRun();
    return sort;
  } catch (...) {
    return {};
  }
}

// ==== deleting and errors =================================================================

void Std_SSDBGrid_BeforeDelete(nvtRecordGrid* grid, bool& cancel, int& dispPromptMsg, const QString& title) {
  // Cleared on every path, so the grid shows no prompt of its own besides the question asked here.
  dispPromptMsg = 0;
  // An empty grid (or none) cancels with a beep.
  if (!grid || grid->Rows() == 0) {
    cancel = true;
    Desktop::Dialogs().beep();
    return;
  }
  try {
    // With no rows selected, the current row is selected so the question counts one record.
    if (grid->SelBookmarksCount() == 0) grid->SelBookmarksAdd(grid->Bookmark());
    const int count = grid->SelBookmarksCount();
    // An empty first bookmark cancels silently.
    if (count == 0 || grid->SelBookmarks(0).isEmpty()) {
      cancel = true;
      return;
    }
    const QString text = modTranslateUtil::GetText(QStringLiteral("Text.90"), QStringLiteral("Do you wish to delete")) +
                         u' ' + QString::number(count) + u' ' +
                         modTranslateUtil::GetText(QStringLiteral("Caption.CountRecords"), QString()) +
                         QStringLiteral("?\n\n") +
                         modTranslateUtil::GetText(QStringLiteral("Text.45"), QStringLiteral("Delete Selected?"));
    const Desktop::MsgResult answer = Desktop::Dialogs().messageBox(
        text, title.isEmpty() ? ProgramInfo::Title() : title, Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question);
    // Anything but Yes cancels, and any exception cancels too.
    cancel = answer != Desktop::MsgResult::Yes;
  } catch (...) {
    cancel = true;
  }
}

void GridErrorHandler(nvtRecordGrid* grid, int dataError, int& response) {
  // The default text; when the engine holds errors, the first one replaces it, duplicate-key
  // numbers with the translated duplicate message.
  QString text = QStringLiteral("DataErr #%1 - %2").arg(dataError).arg(Jet::Engine::ErrorText(dataError));
  const auto& errors = Jet::Engine::Errors();
  if (!errors.empty()) {
    const int number = errors.front().number;
    if (number == Jet::Err::ServerDuplicateKey || number == Jet::Err::DuplicateKey)
      text = modTranslateUtil::GetText(QStringLiteral("Notification.DuplicateData"),
                                       QStringLiteral("Duplicate Data, duplicates not possible"));
    else
      text = QStringLiteral("BaseErr #%1 - %2").arg(number).arg(errors.front().description);
  }
  // This data error returns before any message and leaves `response` as it was.
  if (dataError == 3607) return;
  const QWidget* form = grid ? Desktop::formOf(grid) : nullptr;
  // The place is "<form title>.<grid name>", e.g. "Orders.grd(2)".
  const QString where = (form ? form->windowTitle() : QString()) + u'.' + (grid ? gridName(grid) : QString());
  try {
    Desktop::Dialogs().messageBox(
        where + u' ' +
            modTranslateUtil::GetText(QStringLiteral("Notification.GridProblem"), QStringLiteral("problem.")) + u'\n' +
            text,
        ProgramInfo::Title(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::None);
  } catch (...) {
  }
  // After the message `response` is set to 0; a failing message box is ignored.
  response = 0;
}

void ConnectStandardEvents(nvtRecordGrid* grid) {
  QObject::connect(grid, &nvtRecordGrid::ColResize, grid,
                   [grid](int colIndex, bool& cancel) { Std_SSDBGrid_ColResize(grid, colIndex, cancel); });
  QObject::connect(grid, &nvtRecordGrid::Error, grid,
                   [grid](int dataError, int& response) { GridErrorHandler(grid, dataError, response); });
}

// ==== special columns =====================================================================

bool GridHasColumn(const nvtRecordGrid* grid, const QString& name) { return grid && grid->ColumnIndex(name) >= 0; }

void AttachDropToColumn(nvtRecordGrid* grid, const QString& field, QObject* dropDown) {
  try {
    // A column "Drop_<field>" already present means the drop-down is attached, so a second call
    // adds nothing.
    if (!grid || GridHasColumn(grid, QStringLiteral("Drop_") + field)) return;
    const int at = fieldColumn(grid, field);
    if (at < 0) return;
    nvtGridColumn* source = grid->Columns(at);
    // The drop-down column goes right after the source column and copies its width and caption;
    // the source is then hidden, so the drop column takes its place.
    nvtGridColumn* drop = grid->InsertColumn(at + 1, QStringLiteral("Drop_") + field);
    source = grid->Columns(at);
    drop->SetWidth(source->Width());
    drop->SetCaption(source->Caption());
    drop->SetAlignment(nvtGridColumn::AlignLeft);
    drop->SetDataField(field);
    drop->SetDropDown(dropDown);
    source->SetVisible(false);
    if (dropDown) {
      // The drop-down learns the source width and the field through dynamic properties.
      dropDown->setProperty("DropWidth", source->Width());
      dropDown->setProperty("Datafield", field);
    }
  } catch (...) {
  }
}

void AddJumpColumn(nvtRecordGrid* grid, const QString& field, const QString& caption) {
  try {
    // Needs the field's column and no "Jump_<field>" column yet; a repeated call adds nothing.
    if (!grid || !GridHasColumn(grid, field) || GridHasColumn(grid, QStringLiteral("Jump_") + field)) return;
    nvtGridColumn* jump = grid->InsertColumn(grid->ColumnIndex(field) + 1, QStringLiteral("Jump_") + field);
    jump->SetCaption(caption);
    // Button style, so FitGridColumns reserves its fixed width of 330 rather than scaling it.
    jump->SetStyle(nvtGridColumn::StyleButton);
    jump->SetDataField(field);
    // The format shows "..." for positive and negative values alike.
    jump->SetNumberFormat(QStringLiteral("\"...\";\"...\""));
    jump->SetWidth(330);
  } catch (...) {
  }
}

// ==== points and selection ================================================================

nvtGridColumn* ColumnAtPoint(nvtRecordGrid* grid, int x, int y) {
  try {
    if (!grid) return nullptr;
    // Events run first so the row and column lookups see the current layout.
    letEventsRun();
    const int row = grid->RowContaining(y);
    // A point below the last row, or outside the rows, gives no column.
    if (row < 0 || row >= grid->Rows()) return nullptr;
    const int col = grid->ColContaining(x, y);
    return col >= 0 ? grid->Columns(col) : nullptr;
  } catch (...) {
    return nullptr;
  }
}

bool HasColumnAtPoint(nvtRecordGrid* grid, int x, int y) { return ColumnAtPoint(grid, x, y) != nullptr; }

void SyncGridSelection(nvtRecordGrid* grid, int /*lastRow*/, int /*lastCol*/) {
  try {
    // Only one selected row that is not the current row is dropped; several selected rows are
    // kept.
    if (grid && grid->Rows() > 0 && grid->SelBookmarksCount() == 1 && grid->SelBookmarks(0) != grid->Bookmark())
      grid->SelBookmarksRemoveAll();
  } catch (...) {
  }
}

// ==== export =============================================================================

QString HtmlEscape(const QString& text) {
  // Escapes the five characters that matter in HTML text and in quoted attributes; every other
  // character is copied.
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      case u'&':
        out += QStringLiteral("&amp;");
        break;
      case u'<':
        out += QStringLiteral("&lt;");
        break;
      case u'>':
        out += QStringLiteral("&gt;");
        break;
      case u'"':
        out += QStringLiteral("&quot;");
        break;
      case u'\'':
        out += QStringLiteral("&#39;");
        break;
      default:
        out += c;
    }
  }
  return out;
}

QString ExportFolder() {
  // The runtime folder is preferred, the cache folder is used when it is empty; the base is
  // created if needed.
  QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (base.isEmpty() || !QDir().mkpath(base))
    throw Vb::Error(Vb::ErrNo::PathNotFound, QStringLiteral("Path not found"), base);
  const QString folder = base + u'/' + ProgramInfo::FileName() + QStringLiteral("-export");
  const QByteArray name = QFile::encodeName(folder);
  // An existing folder is accepted here; the checks below decide whether it may be used.
  if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
    throw Vb::Error(Vb::ErrNo::PathNotFound, QStringLiteral("Path not found"), folder);
  // The folder must be a real folder (no link) of this user, closed to everyone else.
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    throw Vb::Error(Vb::ErrNo::PermissionDenied, QStringLiteral("Permission denied"), folder);
  // A folder of this user with other permission bits is narrowed to 0700.
  if ((st.st_mode & 0777) != 0700 && ::chmod(name.constData(), 0700) != 0)
    throw Vb::Error(Vb::ErrNo::PermissionDenied, QStringLiteral("Permission denied"), folder);
  return folder;
}

QString ExportPagePath() { return ExportFolder() + u'/' + ProgramInfo::FileName() + QStringLiteral("_export.html"); }

namespace {

// The header row and every second data row use this light background.
const QString kColouredRow = QStringLiteral("<TR BGCOLOR=\"#E0FFFF\">");
const QString kPlainRow = QStringLiteral("<TR>");

// The export in the report log (from database version 5.6).
void logExport(const QWidget* form, nvtRecordGrid* grid, const QString& heading, const QDateTime& now) {
  // Nothing is logged before database version 5.6; the log row holds user, date, time, heading and
  // "GridExport:<form>.<grid>".
  if (!modVersionCheck::DbVersionAtLeast(5, 6)) return;
  const QString formName = form ? form->objectName() : QString();
  const QString sql =
      QStringLiteral("INSERT INTO reportlog(NTUser,PrintDate,PrintTime,Selection,Report) VALUES (") +
      modDBUtil::SqlValue(Vb::Variant(Session().CurrentUserId)) + u',' + modDBUtil::SqlValue(Vb::Variant(now.date())) +
      u',' + modDBUtil::SqlValue(Vb::Variant(now.time())) + u',' + modDBUtil::SqlValue(Vb::Variant(heading)) + u',' +
      modDBUtil::SqlValue(Vb::Variant(QStringLiteral("GridExport:") + formName + u'.' + gridName(grid))) + u')';
  modNvtDbFuncs::DBExecuteSql(sql);
}

// The page's head, up to the table's caption.
QStringList pageHead(const QString& heading, const QString& iconFile) {
  QStringList page;
  page << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
       << QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">")
       << QStringLiteral("<META NAME='GENERATOR' CONTENT='") + HtmlEscape(ProgramInfo::Title()) +
              QStringLiteral("'><TITLE>") + HtmlEscape(heading) + QStringLiteral("</TITLE>")
       << QStringLiteral("</HEAD>") << QStringLiteral("<BODY>")
       << QStringLiteral("<IMG SRC=\"") + HtmlEscape(iconFile) + QStringLiteral("\">")
       << QStringLiteral("<TABLE border=2 cellspacing=0 cellpadding=3 style='border-collapse:collapse'>")
       << QStringLiteral("<CAPTION><H2>") + HtmlEscape(heading) + QStringLiteral("</H2></CAPTION>");
  return page;
}

// The columns: shown, bound and wider than half a row.
std::vector<ExportColumn> exportedColumns(nvtRecordGrid* grid) {
  // Half the default row height, in twips: a 20-pixel row at 15 twips per pixel gives 150, so
  // columns 150 wide or narrower are skipped.
  const double hiddenWidth = grid->verticalHeader()->defaultSectionSize() * GridTwipsPerPixelY() / 2.0;
  std::vector<ExportColumn> columns;
  for (int i = 0; i < grid->Cols(); ++i) {
    const nvtGridColumn* col = grid->Columns(i);
    if (!exported(col, hiddenWidth)) continue;
    columns.push_back({col, !col->NumberFormat().isEmpty() || col->Alignment() == nvtGridColumn::AlignRight,
                       col->Style() == nvtGridColumn::StyleCheckBox});
  }
  return columns;
}

// The rows of the set, every other one coloured; False when the user would not go on with a large set.
bool addSetRows(QStringList& page, const std::vector<ExportColumn>& columns, Jet::Recordset& recordset,
                long long& written) {
  // The rows are read from a clone, so moving through them leaves the moves on the clone rather
  // than on `recordset`.
  std::shared_ptr<Jet::Recordset> rows = recordset.Clone();
  long long count = 0;
  // An empty set (BOF and EOF both set) keeps count 0 and writes no rows; otherwise MoveLast comes
  // before RecordCount so the count covers the whole set.
  if (!(rows->BOF() && rows->EOF())) {
    rows->MoveLast();
    rows->MoveFirst();
    count = rows->RecordCount();
  }
  // More than 1000 rows asks first; any answer but Yes returns False and nothing more is written.
  if (count > 1000 && modTranslateUtil::ShowTextMessageArg(
                          QStringLiteral("Warning.Very large amount of data"),
                          QStringLiteral("Very large amount of data (%1 records), do you want to continue?"),
                          QString::number(count), Desktop::MsgBox::YesNo) != Desktop::MsgBox::Yes)
    return false;
  for (; count > 0 && !rows->EOF(); rows->MoveNext()) {
    // `written` starts at 0, so the first data row is plain and the second coloured, following the
    // coloured header row.
    page << (written % 2 == 1 ? kColouredRow : kPlainRow);
    for (const ExportColumn& c : columns) {
      // Each value is read by the column's bound field, so a column shows its field's value even
      // when the grid formats it otherwise.
      const QVariant value = modDBUtil::GetField(*rows, c.column->DataField()).Value();
      page << cellLine(c, value, Controls::formatGridValue(value, QString()));
    }
    page << QStringLiteral("</TR>");
    ++written;
    letEventsRun();
  }
  return true;
}

// The rows the grid holds, as it shows them.
void addGridRows(QStringList& page, const std::vector<ExportColumn>& columns, nvtRecordGrid* grid, long long& written) {
  for (int r = 0; r < grid->Rows(); ++r) {
    // Rows are read through their bookmarks, so values and shown texts are those the grid holds,
    // not the database's.
    const QByteArray mark = grid->RowBookmark(r);
    page << (written % 2 == 1 ? kColouredRow : kPlainRow);
    for (const ExportColumn& c : columns) page << cellLine(c, c.column->CellValue(mark), c.column->CellText(mark));
    page << QStringLiteral("</TR>");
    ++written;
    letEventsRun();
  }
}

// The end of the table and the page: the number of rows, the logo, who exported them and when.
void addPageFoot(QStringList& page, long long written, const QString& logoFile, const QDateTime& now) {
  const SessionState& s = Session();
  // The foot gives the number of rows written, the program logo, the user's id and name, and the
  // export time.
  page << QStringLiteral("</TABLE>")
       << QStringLiteral("<BR>") + QString::number(written) + u' ' +
              HtmlEscape(
                  modTranslateUtil::GetText(QStringLiteral("Caption.CountRecords"), QStringLiteral("Record(s)"))) +
              QStringLiteral("<BR><H5 ALIGN=RIGHT><IMG SRC=\"") + HtmlEscape(logoFile) + QStringLiteral("\">")
       << QStringLiteral("<BR>") + HtmlEscape(s.CurrentUserId) + QStringLiteral(" - ") + HtmlEscape(s.CurrentUserName) +
              QStringLiteral(", ") + HtmlEscape(Controls::valueText(now)) + QStringLiteral("</H5>")
       << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
}

}  // namespace

void GridExport(nvtRecordGrid* grid, const std::shared_ptr<Jet::Recordset>& recordset, QWidget* owner,
                const QString& title) {
  if (!grid) return;
  QWidget* form = Desktop::formOf(grid);
  QString offered = title;
  // The heading offered is the given title, else the form's caption, else "<program
  // title>_Export".
  if (offered.isEmpty() && form) offered = form->windowTitle();
  if (offered.isEmpty()) offered = ProgramInfo::Title() + QStringLiteral("_Export");
  const QString heading =
      Desktop::Dialogs()
          .inputBox(modTranslateUtil::GetText(QStringLiteral("Caption.ExportPrompt"), QStringLiteral("Export:")),
                    ProgramInfo::Title(), offered)
          .trimmed();
  // An empty answer or Cancel ends the export before anything is logged or written.
  if (heading.isEmpty()) return;

  // The work scope is held until the function returns, on every path.
  NvtLib::WorkScope work(QStringLiteral("GridExport"));
  if (!owner) owner = form;
  const QString program = ProgramInfo::FileName();
  QString folder;
  try {
    const QDateTime now = Desktop::appClock().now();
    // The export is logged before any file is written, so a later failure still leaves the log
    // row.
    logExport(form, grid, heading, now);

    folder = ExportFolder();
    const QString iconFile = program + QStringLiteral("_export_icon.png");
    const QString logoFile = program + QStringLiteral("_export_logo.png");
    QStringList page = pageHead(heading, iconFile);
    const QByteArray icon = pngOf(form ? form->windowIcon() : QIcon(), 32);
    // The window icon is written only when the form has one; the page names it by a path relative
    // to the folder.
    if (!icon.isEmpty()) writeExclusive(folder + u'/' + iconFile, icon);

    const std::vector<ExportColumn> columns = exportedColumns(grid);
    // The header row holds the escaped captions of the exported columns, in grid order.
    page << kColouredRow;
    for (const ExportColumn& c : columns)
      page << QStringLiteral("<TH>") + HtmlEscape(c.column->Caption()) + QStringLiteral("</TH>");
    page << QStringLiteral("</TR>");

    long long written = 0;
    // With a set, all its rows are exported; without one, only the rows the grid holds.
    if (recordset) {
      // A declined large export returns here; the icon file may already be written but no page is.
      if (!addSetRows(page, columns, *recordset, written)) return;
    } else {
      addGridRows(page, columns, grid, written);
    }

    const QByteArray logo = pngOf(QApplication::windowIcon(), 64);
    if (!logo.isEmpty()) writeExclusive(folder + u'/' + logoFile, logo);
    addPageFoot(page, written, logoFile, now);
    const QString path = folder + u'/' + program + QStringLiteral("_export.html");
    // Lines are joined with CR LF and the page is written as UTF-8, matching its meta charset.
    writeExclusive(path, (page.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());

    // A page that cannot be opened is reported with its path; the file stays in the folder.
    if (!Desktop::Opening().openFile(path)) {
      Desktop::Dialogs().messageBox(
          modTranslateUtil::GetText(QStringLiteral("Notification.ErrorOpening"), QStringLiteral("Error opening:")) +
              u' ' + path,
          ProgramInfo::Title(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Exclamation);
    }
    Q_UNUSED(owner);
  } catch (const std::exception& e) {
    // Any failure is logged with the folder and heading; nothing is thrown to the caller.
    modTavmirLog::ReportError(QStringLiteral("SSGridExport ") + folder + u'/' + heading + QStringLiteral(".html"), e);
  }
}

}  // namespace modGrdUtil
