/*
 * Holds the state shared by a campaign card's pages: a dirty flag, a sort order, a data control
 * and a grid for each page, all sized from the page count at construction. Marking a page dirty
 * stops the 300 ms timer and restarts it only when the shown page is dirty, so repeated changes
 * postpone one reload. When the timer fires, it stops, sets the OK, Delete and further buttons
 * from the record's edit mode, and reloads the shown page if it waits. After Cancel it unloads the
 * card instead. Most steps run inside ResumeNext.
 */
#include "CampCard.h"

#include "CampPages.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

// Every page starts dirty, so it is read the first time it is shown.
CampCard::CampCard(QWidget* parent, int pages)
    : QWidget(parent),
      dirty_(static_cast<size_t>(pages), true),
      sorts_(static_cast<size_t>(pages)),
      data_(static_cast<size_t>(pages), nullptr),
      grids_(static_cast<size_t>(pages), nullptr) {}

CampCard::~CampCard() = default;

void CampCard::makeTimer(QPushButton* ok, QPushButton* remove) {
  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);
  connect(tim_, &QTimer::timeout, this, &CampCard::TimerFired);
  ok_ = ok;
  remove_ = remove;
}

// at() throws for a page outside the count given to the constructor.
void CampCard::setListPage(int page, Controls::DataControl* list, nvtRecordGrid* grid) {
  data_.at(static_cast<size_t>(page)) = list;
  grids_.at(static_cast<size_t>(page)) = grid;
}

Controls::DataControl* CampCard::pageData(int page) const {
  return page >= 0 && page < static_cast<int>(data_.size()) ? data_[static_cast<size_t>(page)] : nullptr;
}

nvtRecordGrid* CampCard::grd(int page) const {
  return page >= 0 && page < static_cast<int>(grids_.size()) ? grids_[static_cast<size_t>(page)] : nullptr;
}

// After this, tim_ is null, so SetDirty, restart and TimerFired do nothing. Every page in
// first..last must have a grid, because grd is dereferenced unchecked.
void CampCard::releasePages(int first, int last) {
  delete tim_;
  tim_ = nullptr;
  for (int page = first; page <= last; ++page) grd(page)->SetDataSource(nullptr);
}

void CampCard::setUpListGrids(int first, int last, int editablePage) {
  for (int page = first; page <= last; ++page)
    CampPages::SetUpGrid(
        this, grd(page), pageData(page), page == editablePage, [this, page] { columnSetUp(page); },
        [this, page](int col) { sortPage(page, col); },
        [this, page](int button, int x, int y) { GridMouseUp(page, button, x, y); });
}

// An empty order from SortBy means the click does not sort. The new order is stored before the
// page is read again.
void CampCard::sortPage(int page, int colIndex) {
  const QString sort = CampPages::SortBy(grd(page), pageData(page), colIndex, sorts_[static_cast<size_t>(page)]);
  if (sort.isEmpty()) return;
  NvtLib::WorkScope work(QString::fromLatin1(metaObject()->className()) + QStringLiteral(".Sort"));
  sorts_[static_cast<size_t>(page)] = sort;
  ResumeNext([&] { reload(page); });
  updateStatus();
}

bool CampCard::Dirty(int Index) const {
  return Index >= 0 && Index < static_cast<int>(dirty_.size()) && dirty_[static_cast<size_t>(Index)];
}

// Without a timer, before makeTimer or after releasePages, the flag is left unchanged.
void CampCard::SetDirty(int Index, bool value) {
  if (Index < 0 || Index >= static_cast<int>(dirty_.size()) || !tim_) return;
  tim_->stop();
  dirty_[static_cast<size_t>(Index)] = value;
  pageWaits(Index, value);
  if (Dirty(currentPage())) tim_->start();
}

void CampCard::pageWaits(int page, bool waiting) {
  if (nvtRecordGrid* grid = grd(page)) grid->setEnabled(!waiting);
}

void CampCard::updateMoreButtons(Jet::Recordset*, int) {}

void CampCard::markAll() {
  for (int page = 0; page < static_cast<int>(dirty_.size()); ++page) SetDirty(page, true);
}

void CampCard::restart() {
  if (!tim_) return;
  tim_->stop();
  tim_->start();
}

// Stopping first makes one start give one firing. A pending close takes priority over everything
// else.
void CampCard::TimerFired() {
  if (!tim_) return;
  tim_->stop();
  if (close_) {
    close_ = false;
    modFormUtil::UnloadForm(this);
    return;
  }
  ResumeNext([this] {
    auto set = dataControl()->Recordset();
    const int mode = set ? set->EditMode() : 0;
    ok_->setEnabled(mode != 0 || okPending());
    remove_->setEnabled(set && !set->BOF() && !set->EOF() && mode != Jet::dbEditAdd);
    updateMoreButtons(set.get(), mode);
    // A row being added is edited on page 0, so the card returns there from any other page.
    if (mode == Jet::dbEditAdd && currentPage() != 0) selectPage(0);
  });
  const int page = currentPage();
  if (Dirty(page)) {
    NvtLib::WorkScope work(QStringLiteral("Refresh"));
    ResumeNext([&] { reload(page); });
    // The page is reloaded before its flag clears, so its grid is enabled again only after the
    // reading. The stop that follows keeps the timer off in every case.
    SetDirty(page, false);
    tim_->stop();
  }
  updateStatus();
}

void CampCard::afterDisplaySet() {
  markAll();
  refreshCaption();
  restart();
}

void CampCard::presetOwner(const QString& field, const Vb::Variant& value, const QString& where) {
  selectPage(0);
  const Vb::Variant owner = modUtil::IsBlank(value) ? Vb::Variant(DatabaseContext::instance().CurrentUserNo()) : value;
  const auto preset = [&] {
    auto set = dataControl()->Recordset();
    if (set && set->EditMode() == Jet::dbEditAdd) {
      set->Fields(field).SetValue(owner.toQVariant());
      dataControl()->UpdateControls();
    }
  };
  // With a condition, the preset runs through the ResumeNext overload that takes it. In either
  // case it changes only a row being added.
  if (where.isEmpty())
    ResumeNext(preset);
  else
    ResumeNext(where, preset);
}

bool CampCard::storeRow(const QString& listForm, const std::function<Vb::Variant()>& changed,
                        const QString& refusalKey) {
  // The list window is told even when the save was refused. changed() is called only then, after
  // the attempt.
  const bool saved = modStdDataCtl::Std_Data_Save(dataControl(), refusalKey);
  ResumeNext([&] {
    if (RecordForm* list = FormRegistry::Record(listForm, false)) list->DataUpdated(changed());
  });
  if (saved) refreshCaption();
  return saved;
}

// close_ makes the next timer firing unload the card. The card is hidden at once, without waiting
// for that firing.
void CampCard::cancelAndUnload() {
  ResumeNext([this] { modStdDataCtl::Std_Data_Cancel(dataControl()); });
  close_ = true;
  restart();
  hide();
}

bool CampCard::confirmDelete() {
  return Desktop::Dialogs().messageBox(modTranslateUtil::GetText(QStringLiteral("Text.90"), QStringLiteral("Delete?")),
                                       windowTitle(), Desktop::MsgButtons::YesNo,
                                       Desktop::MsgIcon::Question) == Desktop::MsgResult::Yes;
}

void CampCard::afterDelete(const QString& listForm, const Vb::Variant& changed) {
  ResumeNext([&] {
    if (RecordForm* list = FormRegistry::Record(listForm, false)) list->DataUpdated(changed);
  });
  markAll();
  restart();
}

// Assumes the data control has a recordset; the owner is read from it inside ResumeNext.
void CampCard::showList(const QString& listForm, const QString& ownerField, int SS, const Vb::Variant& shown) {
  ResumeNext([&] {
    const Vb::Variant owner(dataControl()->Recordset()->Fields(ownerField).Value());
    if (RecordForm* list = FormRegistry::Record(listForm)) {
      list->DisplayList(SS, owner, shown);
      modFormUtil::GotoForm(listForm);
    }
  });
}

void CampCard::gridMouseUp(
    int page, int button, int x, int y,
    const std::function<void(const std::shared_ptr<Jet::Recordset>& set, nvtGridColumn* col)>& open) {
  // inMouseUp_ drops a click that arrives while an earlier one is still being handled.
  if (inMouseUp_) return;
  inMouseUp_ = true;
  ResumeNext([&] {
    nvtRecordGrid* grid = grd(page);
    const auto set = pageData(page)->Recordset();
    // The right button exports the grid even when its set is empty. The left button acts only on a
    // current row under a column.
    if (button == Qt::RightButton) {
      modGrdUtil::GridExport(grid, set, this, windowTitle());
      return;
    }
    if (button != Qt::LeftButton || !set || set->BOF() || set->EOF()) return;
    nvtGridColumn* col = modGrdUtil::ColumnAtPoint(grid, x, y);
    if (col) open(set, col);
  });
  inMouseUp_ = false;
}

void CampCard::keyPressEvent(QKeyEvent* event) {
  if (modStdDataCtl::DataNavigateKey(dataControl(), event)) return;
  QWidget::keyPressEvent(event);
}

// When the data control refuses to leave, the close is ignored and the card stays loaded.
void CampCard::closeEvent(QCloseEvent* event) {
  if (!dataControl()->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  loaded_ = false;
  if (tim_) tim_->stop();
  QWidget::closeEvent(event);
}
