#pragma once
// What every list of the program does with its record grid (nvtRecordGrid.h):
// column widths remembered per grid and user, fitting the columns to the
// grid's width, sorting by a header click, the one delete question, the one
// error message, drop-down and jump columns, the column under a mouse point,
// and the export of a grid to an HTML page.
//
// A form wires its grid's events to these:
//
//   connect(grd, &nvtRecordGrid::InitColumnProps, [grd] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grd); });
//   connect(grd, &nvtRecordGrid::BeforeDelete, [grd](bool& c, int& p) { modGrdUtil::Std_SSDBGrid_BeforeDelete(grd, c,
//   p, {}); }); modGrdUtil::ConnectStandardEvents(grd);  // ColResize and Error
//
// Column widths: the per-user setting ColsWidth of section "Form\<grid path>"
// (modPersistenceUtil::ControlPath), "<count>-<w0>-...-<w(count-1)>-" in whole
// twips.
//
// The export: the page is written into a folder of the user's own (mode 0700)
// below the runtime folder (the cache folder when there is none), its files
// made afresh each time without following links, in UTF-8 as the page says;
// every text in it is escaped (& < > " '). The desktop's opener shows it.
#include <QString>
#include <memory>

class QObject;
class QTableView;
class QWidget;
class nvtGridColumn;
class nvtRecordGrid;

namespace Jet {
class Recordset;
}

namespace modGrdUtil {

// ---- column widths ----
// Applies the saved widths (when there are any); reported as "Std_SSDBGrid_InitColumnProps".
void Std_SSDBGrid_InitColumnProps(nvtRecordGrid* grid);
// Saves every column's width; Cancel is left as it is. Reported as "Std_SSDBGrid_ColResize".
void Std_SSDBGrid_ColResize(nvtRecordGrid* grid, int colIndex, bool& cancel);
// Applies a ColsWidth text. True when every width was set; a malformed text or
// more widths than columns is reported as "FormatGrid " and the widths set so far stay.
bool FormatGrid(nvtRecordGrid* grid, const QString& widths);
// An unbound table keeps its column widths the same way, under its own path:
// the saved widths are applied now and every resize by the user is saved.
void KeepTableColumnWidths(QTableView* table);

// ---- fitting ----
// Stretches or shrinks the columns (not button columns) so the visible ones fill the grid.
void FitGridColumns(nvtRecordGrid* grid);
// Widens a drop-down list's columns to its width (never narrows them).
void FitDropDownColumns(nvtRecordGrid* dropDown);
// The scroll bar's width in pixels (read once; under 10 counts as 16).
int ScrollBarWidth();

// ---- sorting ----
// The sort for a click on a column's header: "[<field>] ASC", or DESC when the
// current sort already is that ascending one. The header is marked (" >>" or
// " <<" after the caption, the highlight colour) and every other mark goes.
// A memo or binary field of the recordset is refused with a message and gives "".
QString SortGridByColumn(nvtRecordGrid* grid, int colIndex, const QString& currentSort, Jet::Recordset* recordset);

// ---- deleting and errors ----
// The grid's before-delete step: asks "Do you wish to delete <n> record(s)?"
// (Yes/No) about the selected rows (the current row when none is selected);
// Cancel unless the answer is Yes; an empty grid beeps. DispPromptMsg becomes 0.
void Std_SSDBGrid_BeforeDelete(nvtRecordGrid* grid, bool& cancel, int& dispPromptMsg, const QString& title);
// The grid's error step: "<form caption>.<grid>(<index>) problem." and the
// error text; Response 0. Error 3607 is left to the grid.
void GridErrorHandler(nvtRecordGrid* grid, int dataError, int& response);
// The grid's ColResize to Std_SSDBGrid_ColResize and its Error to GridErrorHandler.
void ConnectStandardEvents(nvtRecordGrid* grid);

// ---- special columns ----
// Puts a column "Drop_<field>" with the drop-down attached after the field's
// column and hides that one; the drop-down gets the properties DropWidth
// (twips) and Datafield. Nothing when the grid already has the column.
void AttachDropToColumn(nvtRecordGrid* grid, const QString& field, QObject* dropDown);
// Puts a button column "Jump_<field>" (every cell "...", 330 twips) after the field's column.
void AddJumpColumn(nvtRecordGrid* grid, const QString& field, const QString& caption);
bool GridHasColumn(const nvtRecordGrid* grid, const QString& name);

// ---- points and selection ----
// The column of the data cell under a point of the grid; nothing off the data rows.
nvtGridColumn* ColumnAtPoint(nvtRecordGrid* grid, int x, int y);
bool HasColumnAtPoint(nvtRecordGrid* grid, int x, int y);
// Clears a single selected row that is not the current row.
void SyncGridSelection(nvtRecordGrid* grid, int lastRow, int lastCol);
// An empty handler for grid events a form ignores.
inline void GridNoOp() {}
double GridTwipsPerPixelX();
double GridTwipsPerPixelY();

// ---- export ----
// Exports the grid (the recordset's rows when one is given, else the grid's
// own) to an HTML page and opens it; the title is asked for first (offered:
// `title`, else the form's caption, else "<program>_Export"). From database
// version 5.6 a reportlog row "GridExport:<form>.<grid>" records the export.
void GridExport(nvtRecordGrid* grid, const std::shared_ptr<Jet::Recordset>& recordset, QWidget* owner,
                const QString& title);
// The folder the exports are written into (made when missing); throws when it
// cannot be made private to the user.
QString ExportFolder();
// The page's file: "<folder>/<program file name>_export.html".
QString ExportPagePath();
// A text made safe for an HTML page: & < > " and ' become entities.
QString HtmlEscape(const QString& text);

}  // namespace modGrdUtil
