/*
 * Shared behaviour of the offer editor's grid tabs. The constructor lays out locked columns from a
 * Layout and binds the grid to its data control. It also wires the control's errors and the grid's
 * selection, delete and mouse events. Read asks the subclass for its statement, tells the host,
 * then assigns the statement to the data control. A left-button release over a column goes through
 * RowClick to the subclass's clicked; a right-button release goes to rightClick.
 */
#include "OfferPage.h"

#include "DataControl.h"
#include "DialogService.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"

OfferGridPage::OfferGridPage(QWidget* form, OfferPageHost& host, int tab, nvtRecordGrid* grid,
                             Controls::DataControl* data, const Layout& layout)
    : QObject(form), host_(host), tab_(tab), grid_(grid), data_(data) {
  nvtRecordGrid* g = grid_;
  Controls::DataControl* d = data_;
  // Fields and captions are split at '|' and matched by position; a field with no caption left at
  // its position uses its own name as its caption.
  const QStringList fields = QString::fromLatin1(layout.fields).split(u'|');
  const QStringList captions =
      modTranslateUtil::GetText(modTranslateUtil::Tag(g), QString::fromUtf8(layout.captions)).split(u'|');
  // Columns come only from the Layout. Adding rows and typing are off on every page, and deleting
  // is allowed only when the layout says so.
  g->SetAutoColumns(false);
  g->SetAllowAddNew(false);
  g->SetAllowUpdate(false);
  g->SetAllowDelete(layout.deletable);
  for (int i = 0; i < fields.size(); ++i) {
    nvtGridColumn* col = g->AddColumn(fields[i]);
    col->SetDataField(fields[i]);
    col->SetCaption(captions.value(i, fields[i]));
    col->SetLocked(true);
  }
  // The extra column has no data field, so mouseUp names it by its column name instead.
  if (layout.extraColumn) {
    const QString name = QString::fromLatin1(layout.extraColumn);
    nvtGridColumn* extra = g->AddColumn(name);
    extra->SetCaption(name);
    extra->SetLocked(true);
  }
  g->SetDataSource(d);
  modGrdUtil::ConnectStandardEvents(g);
  connect(d, &Controls::DataControl::Error, this,
          [d](int err, int& response) { modStdDataCtl::Std_Data_Error(d, err, response); });
  connect(g, &nvtRecordGrid::RowColChange, this, [g](int row, int col) { modGrdUtil::SyncGridSelection(g, row, col); });
  connect(g, &nvtRecordGrid::BeforeDelete, this,
          [g](bool& cancel, int& prompt) { modGrdUtil::Std_SSDBGrid_BeforeDelete(g, cancel, prompt, {}); });
  connect(g, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { mouseUp(button, x, y); });
  modGrdUtil::Std_SSDBGrid_InitColumnProps(g);
}

OfferGridPage::~OfferGridPage() = default;

// ---- reading ----

void OfferGridPage::Read() {
  QString sql;
  // When Query yields an empty statement, nothing is read and the host is not told.
  ResumeNext([&] { sql = Query(); });
  if (sql.isEmpty()) return;
  // The host hears of the statement before the data control takes it.
  host_.tabRead(tab_, sql);
  NvtLib::WorkScope work(QStringLiteral("Std_Data_Assign_Sql"));
  // Painting is held off while the data control takes the statement, and is turned back on
  // afterwards.
  grid_->setUpdatesEnabled(false);
  ResumeNext([&] { modStdDataCtl::Std_Data_Assign_Sql(data_, sql); });
  grid_->setUpdatesEnabled(true);
}

// ---- the mouse ----

void OfferGridPage::mouseUp(int button, int x, int y) {
  nvtGridColumn* col = nullptr;
  try {
    // If finding the column under the pointer fails, the error is reported and the release does
    // nothing.
    col = modGrdUtil::ColumnAtPoint(grid_, x, y);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("Tilbud.grd_MouseUp"), e);
    return;
  }
  if (!col) return;
  if (button == Qt::RightButton) {
    rightClick();
    return;
  }
  // Only the left button opens a row, and clickBusy_ drops any release that arrives while an
  // earlier row click is still being handled.
  if (button != Qt::LeftButton || clickBusy_) return;
  clickBusy_ = true;
  // A column bound to a field is named by that field and the extra column by its own name;
  // RowClick lowers the name before clicked sees it.
  const QString name = col->DataField().isEmpty() ? col->Name() : col->DataField();
  ResumeNext(QStringLiteral("Tilbud.grd_Click"), [&] { RowClick(name); });
  clickBusy_ = false;
}

void OfferGridPage::rightClick() {
  ResumeNext(QStringLiteral("Tilbud.grd_MouseUp"),
             [this] { modGrdUtil::GridExport(grid_, nullptr, nullptr, host_.exportTitle()); });
}

void OfferGridPage::RowClick(const QString& field) {
  const auto set = data_->Recordset();
  // No recordset, or a position before the first row or past the last, means there is no current
  // row, so nothing opens.
  if (!set || set->BOF() || set->EOF()) return;
  clicked(set, field.toLower());
}
