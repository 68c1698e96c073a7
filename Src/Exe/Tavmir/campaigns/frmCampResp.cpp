/*
 * Shows the response rows of a participant in a grid with a Confirmed box to tick. Display first
 * creates the missing response rows, builds the list query from the keys and sort_, hides the
 * columns that the keys fix, opens the data control and fills the developer grid. A header click
 * rebuilds sort_ and reopens the list. OkClick stores the current row, hides the window and
 * announces the change. The window's position is restored on load and saved on close.
 */
#include "frmCampResp.h"

#include "CampPages.h"
#include "CampResponses.h"
#include "Changes.h"
#include "DataControl.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmCampResp.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

const QString kForm = QStringLiteral("frmCampResp");

// Grid columns in display order; columnSetUp drops any column named in hidden_.
const QStringList& listColumns() {
  static const QStringList columns{QStringLiteral("Campaign"),      QStringLiteral("Element"),
                                   QStringLiteral("Response"),      QStringLiteral("Contact_Name"),
                                   QStringLiteral("Customer_Name"), QStringLiteral("Confirmed")};
  return columns;
}

}  // namespace

// sort_ gets its default before the grid is wired, because open uses it. The developer grid shows
// the same rows with adding, deleting and updating turned off.
frmCampResp::frmCampResp(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmCampResp>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmCampResp"));
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  sort_ = CampResponses::DefaultOrder();
  CampPages::SetUpGrid(
      this, ui->grd, ui->dat, true, [this] { columnSetUp(); }, [this](int col) { HeadClick(col); },
      [this](int button, int x, int y) { GridMouseUp(button, x, y); });
  ui->grdDev->SetAllowAddNew(false);
  ui->grdDev->SetAllowDelete(false);
  ui->grdDev->SetAllowUpdate(false);
  ui->grdDev->SetDataSource(ui->datDev);
  connect(ui->grdDev, &nvtRecordGrid::InitColumnProps, this, &frmCampResp::developerColumns);
  connect(ui->dat, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(ui->dat, err, response); });
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmCampResp::OkClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCampResp::OkClick);
  modCommonTypes::InstallDefaultButtons(this);
  ResumeNext(QStringLiteral("frmCampResp.Form_Load"),
             [this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext(QStringLiteral("frmCampResp.Form_Load"), [this] { modTranslateUtil::TranslateForm(this); });
  // The developer grid is visible only to a developer user.
  ui->grdDev->setVisible(Rights::DeveloperUser());
}

frmCampResp::~frmCampResp() { modTavmirLog::InstanceDec(kForm); }

nvtRecordGrid* frmCampResp::grd() const { return ui->grd; }
nvtRecordGrid* frmCampResp::grdDev() const { return ui->grdDev; }
Controls::DataControl* frmCampResp::dat() const { return ui->dat; }
Controls::DataControl* frmCampResp::datDev() const { return ui->datDev; }

// Element is not used. added stays -1 unless CampResponses::CreateMissingResponses returns a
// count.
long frmCampResp::CreateMissingResponses(const QVariant& Customer, const QVariant& Contact, const QVariant& Campaign,
                                         const QVariant&) {
  long added = -1;
  ResumeNext([&] { added = CampResponses::CreateMissingResponses(Customer, Contact, Campaign); });
  return added;
}

// Missing rows are created before the query runs, so they appear in the list. A blank caption
// falls back to the title label's text.
void frmCampResp::Display(const QVariant& Customer, const QVariant& Contact, const QVariant& Campaign,
                          const QVariant& Element, const QString& Caption) {
  NvtLib::WorkScope work(QStringLiteral("frmCampResp.Display"));
  const QString where = QStringLiteral("frmCampResp.Display");
  CreateMissingResponses(Customer, Contact, Campaign, Element);
  ResumeNext(where, [&] { setWindowTitle(Caption.isEmpty() ? ui->lblTitle->text() : Caption); });
  ResumeNext(where, [&] {
    sql_ = CampResponses::ResponseListSql(Customer, Contact, Campaign, Element, Vb::Variant::null(), 2, sort_);
  });
  hidden_.clear();
  // Each key that is passed hides its column because every row shares that value; for example, a
  // given Campaign hides the Campaign column.
  if (!modUtil::IsBlank(Campaign)) hidden_ << QStringLiteral("Campaign");
  if (!modUtil::IsBlank(Element)) hidden_ << QStringLiteral("Element");
  if (!modUtil::IsBlank(Customer)) hidden_ << QStringLiteral("Customer_Name");
  if (!modUtil::IsBlank(Contact)) hidden_ << QStringLiteral("Contact_Name");
  ResumeNext(where, [this] { open(); });
  // The developer grid gets the same query, with sort_ added as an ORDER BY clause.
  ResumeNext(where, [this] {
    if (ui->grdDev->isVisible() || Rights::DeveloperUser())
      modStdDataCtl::Std_Pick_Data_Assign_Sql(ui->datDev, sql_ + QStringLiteral(" ORDER BY ") + sort_);
  });
  ResumeNext(where, [this] { modFormUtil::GotoForm(this); });
  ResumeNext(where, [this] { modGrdUtil::FitGridColumns(ui->grd); });
}

// Assigns the query with the current sort, then reapplies the column setup to the new recordset.
void frmCampResp::open() {
  modStdDataCtl::Std_Data_Assign_Sql(ui->dat, sql_, sort_);
  columnSetUp();
}

void frmCampResp::columnSetUp() {
  QStringList shown;
  for (const QString& column : listColumns())
    if (!hidden_.contains(column)) shown << column;
  CampPages::SetUpColumns(ui->grd, shown, {QStringLiteral("CampResp.Column."), QStringLiteral("Camp.Column.")},
                          QStringLiteral("Confirmed"), [](nvtGridColumn* col, const QString& field) {
                            if (field == QStringLiteral("Confirmed")) col->SetStyle(nvtGridColumn::StyleCheckBox);
                          });
}

// Hides the columns whose field starts with an underscore and the valuefield column, compared
// without case. Fields that end in ? and the Confirmed field show check marks.
void frmCampResp::developerColumns() {
  for (int i = 0; i < ui->grdDev->Cols(); ++i) {
    nvtGridColumn* col = ui->grdDev->Columns(i);
    const QString caption = col->DataField();
    col->SetVisible(!caption.startsWith(u'_') &&
                    caption.compare(QStringLiteral("valuefield"), Qt::CaseInsensitive) != 0);
    if (caption.endsWith(u'?') || caption == QStringLiteral("Confirmed"))
      col->SetNumberFormat(modTranslateUtil::CheckMarkFormat());
  }
}

void frmCampResp::OkClick() {
  // A box ticked in the grid is stored through the grid, which then lets go of the row.
  ResumeNext([this] { ui->grd->Update(); });
  hide();
  ResumeNext([this] {
    auto set = ui->dat->Recordset();
    // Saves only when there is a current row, then tells the participant windows about the change.
    if (!set || set->BOF() || set->EOF()) return;
    modStdDataCtl::Std_Data_Save(ui->dat);
    Changes::Announce(Changes::Record::Participant);
  });
}

void frmCampResp::HeadClick(int colIndex) {
  // The grid names the join's own columns; the list sorts by its column names.
  const QString clicked = CampPages::SortBy(ui->grd, ui->dat, colIndex, clicked_);
  // An empty result from SortBy means no new sort, so the list is left as it is.
  if (clicked.isEmpty()) return;
  NvtLib::WorkScope work(QStringLiteral("frmCampResp.Sort"));
  clicked_ = clicked;
  // Sorts by the column's data field. Example: data field Response with a clicked sort ending in
  // DESC gives [Response] DESC.
  sort_ = u'[' + ui->grd->Columns(colIndex)->DataField() +
          (clicked.endsWith(QStringLiteral(" DESC")) ? QStringLiteral("] DESC") : QStringLiteral("] ASC"));
  ResumeNext([this] { open(); });
}

// Only the right button exports the grid, with the window title as the export's title.
void frmCampResp::GridMouseUp(int button, int, int) {
  if (button != Qt::RightButton) return;
  ResumeNext([this] { modGrdUtil::GridExport(ui->grd, ui->dat->Recordset(), this, windowTitle()); });
}

void frmCampResp::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Fits the grid columns to the new width after the base class has handled the resize.
  ResumeNext([this] { modGrdUtil::FitGridColumns(ui->grd); });
}

void frmCampResp::closeEvent(QCloseEvent* event) {
  // Saves the position before the base class handles the close.
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  QWidget::closeEvent(event);
}
