/*
 * A non-modal list of items matching a LIKE pattern: Display keeps the pattern, opener and
 * callback, loads the form, binds the matching SQL and brings the form forward. A left click on a
 * row, or a key released with one row selected, queues ChooseItem, which hands the first column's
 * number to the callback, unloads the form and returns the user to the opener.
 */
#include "ItemLookup.h"

#include "DataControl.h"
#include "NvtLib.h"
#include "OfferItems.h"
#include "ResumeNext.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"
#include "ui_ItemLookup.h"

#include <QEvent>
#include <QPushButton>

ItemLookup::ItemLookup(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ItemLookup>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("ItemLookup"));
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  // The grid is read-only: rows are only chosen.
  ui->grd->SetAllowAddNew(false);
  ui->grd->SetAllowDelete(false);
  ui->grd->SetAllowUpdate(false);
  ui->grd->SetDataSource(ui->dat);
  ui->grd->installEventFilter(this);
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, [this] { columnSetUp(); });
  // The choice closes the window: it is made once the grid has done with the click.
  connect(ui->grd, &nvtRecordGrid::MouseUp, this, [this](int button, int, int, int y) {
    // A negative row means the click missed every row, e.g. on the header, and chooses nothing.
    if (button == Qt::LeftButton && ui->grd->RowContaining(y) >= 0)
      QMetaObject::invokeMethod(
          this, [this] { ChooseItem(); }, Qt::QueuedConnection);
  });
  modGrdUtil::ConnectStandardEvents(ui->grd);
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { modFormUtil::UnloadForm(this); });
  modCommonTypes::InstallDefaultButtons(this);
  ResumeNext(QStringLiteral("ItemLookup.Form_Load"), [this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  // The designer's size, after setup, becomes fixed.
  setFixedSize(size());
}

ItemLookup::~ItemLookup() = default;

void ItemLookup::columnSetUp() {
  OfferItems::SetUpColumns(ui->grd, QStringLiteral("ItemLookup.Grid"),
                           QStringLiteral("Item no.|Short name|Unit|Price|Cost price"), false);
}

void ItemLookup::Display(const QString& FilterText, QWidget* opener, Chosen chosen) {
  NvtLib::WorkScope work(QStringLiteral("Display ItemLookup"));
  filterText_ = FilterText;
  opener_ = opener;
  chosen_ = std::move(chosen);
  modFormUtil::LoadFormSafe(this);
  ResumeNext(QStringLiteral("ItemLookup.Display"),
             [&] { modStdDataCtl::Std_Data_Assign_Sql(ui->dat, OfferItems::MatchSql(FilterText)); });
  modFormUtil::GotoForm(this);
}

void ItemLookup::ChooseItem() {
  QString itemNo;
  ResumeNext(QStringLiteral("ItemLookup.ChooseItem"), [&] {
    // Column 0 holds the item number; with no column the empty number is still handed on.
    if (nvtGridColumn* first = ui->grd->Columns(0)) itemNo = first->Text();
  });
  // Copied before UnloadForm, so the opener is checked afterwards through this local guard, not
  // through the window's members.
  const QPointer<QWidget> opener = opener_;
  // A closed opener (the guard null) receives nothing.
  if (opener && chosen_) chosen_(itemNo, filterText_);
  modFormUtil::UnloadForm(this);
  // The user goes on in the offer's line.
  if (opener) modFormUtil::GotoForm(opener);
}

bool ItemLookup::eventFilter(QObject* watched, QEvent* event) {
  // A key released on the list while one row is selected chooses that row.
  if (watched == ui->grd && event->type() == QEvent::KeyRelease && ui->grd->SelBookmarksCount() == 1) {
    QMetaObject::invokeMethod(
        this, [this] { ChooseItem(); }, Qt::QueuedConnection);
    // Returning false lets the grid still handle the key itself.
    return false;
  }
  return QWidget::eventFilter(watched, event);
}
