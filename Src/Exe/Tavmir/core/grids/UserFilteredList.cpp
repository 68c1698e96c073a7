/*
 * Drives a read-only list window that is filtered on a user. The constructor locks the grid
 * against edits and binds it to the data control. Requeries, column fits and a deferred unload are
 * not done where they are asked for: Load, Requery, HeadClick, Resized and Cancel set the flags
 * requery_, fit_ and close_ and restart the 300 ms timer. TimerFired then reads the flags, runs
 * the caller's requery function with the current sort, fits the columns or unloads the window.
 * Closed clears loaded_ and close_ and stops the timer, so any later tick does nothing.
 */
#include "UserFilteredList.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "JetRecordset.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "ResumeNext.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"

#include <QTimer>
#include <QWidget>

UserFilteredList::UserFilteredList(QWidget* window, nvtRecordGrid* grid, Controls::DataControl* data,
                                   nvtUserFilter* filter, std::function<void(const QString& sort)> requery)
    : window_(window), grid_(grid), data_(data), filter_(filter), requeryWith_(std::move(requery)) {
  // The grid can neither add, delete nor update rows; the list is only ever read again.
  grid_->SetAllowAddNew(false);
  grid_->SetAllowDelete(false);
  grid_->SetAllowUpdate(false);
  grid_->SetDataSource(data_);

  // The timer belongs to the window, not to this object, and it is not single-shot, so TimerFired
  // stops it on every tick.
  tim_ = new QTimer(window);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);
  connect(tim_, &QTimer::timeout, this, &UserFilteredList::TimerFired);
  connect(grid_, &nvtRecordGrid::HeadClick, this, &UserFilteredList::HeadClick);
  modGrdUtil::ConnectStandardEvents(grid_);
  connect(data_, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(data_, err, response); });
}

UserFilteredList::~UserFilteredList() {
  // The timer goes first: no tick may reach a window that is being taken apart.
  delete tim_;
  tim_ = nullptr;
  // The grid lets go of the data control before the window's children are destroyed.
  grid_->SetDataSource(nullptr);
}

void UserFilteredList::Load(const std::function<void()>& filterChanged) {
  // The control starts unbound; the first query is assigned from the filter callback below.
  ResumeNext([this] { modDBUtil::BindDataControl(data_, nullptr); });
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(window_, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(window_); });
  // Both a read and a fit are owed at the first tick, even if filterChanged itself asks for
  // nothing.
  requery_ = true;
  fit_ = true;
  // First the logged-on user's rows.
  ResumeNext([&] {
    // The filter is set to the current user and switched on before filterChanged runs, so the
    // callback already sees that user in FilterUser().
    filter_->SetValue(DatabaseContext::instance().CurrentUserNo());
    filter_->SetFilterOn(true);
    filterChanged();
  });
  // A tick reads or fits only once this is set; a tick that comes earlier with no unload pending
  // returns at once.
  loaded_ = true;
}

Vb::Variant UserFilteredList::FilterUser() const {
  // Null when the filter is off, which callers take as every user.
  if (!filter_->FilterOn()) return Vb::Variant::null();
  return Vb::Variant(filter_->Value());
}

void UserFilteredList::SetFilterTitle(const QString& title) {
  // For example, "Teams" with the filter on becomes "Teams [<filter text>]"; with the filter off
  // it stays "Teams".
  window_->setWindowTitle(filter_->FilterOn() ? title + QStringLiteral(" [") + filter_->DisplayText() + u']' : title);
}

void UserFilteredList::restart() {
  // Stopping before starting pushes the tick a full 300 ms past the latest request, so a burst of
  // requests ends in one tick.
  tim_->stop();
  tim_->start();
}

void UserFilteredList::Requery() {
  // Once the destructor has cleared the timer, nothing more is scheduled.
  if (!tim_) return;
  requery_ = true;
  restart();
}

void UserFilteredList::TimerFired() {
  if (!tim_) return;
  // Stopped first, so one request gives one tick; a new request starts the timer again.
  tim_->stop();
  // A closed window is not read or fitted any more; only a pending unload is done.
  if (!loaded_ && !close_) return;
  // A pending unload outranks a read or a fit. close_ is cleared before the unload, so a tick
  // re-entered from the unload does not unload a second time.
  if (close_) {
    close_ = false;
    modFormUtil::UnloadForm(window_);
    return;
  }
  NvtLib::WorkScope work(QStringLiteral("Grid"));
  if (requery_) {
    requery_ = false;
    // The flag is cleared before the call, so a Requery raised while the query runs schedules
    // another tick instead of being lost.
    ResumeNext([this] { requeryWith_(sort_); });
    filter_->SetLocked(false);
  }
  if (fit_) {
    fit_ = false;
    ResumeNext([this] { modGrdUtil::FitGridColumns(grid_); });
  }
}

void UserFilteredList::ShowColumns(std::initializer_list<const char*> shown, const QString& captionPrefix,
                                   const std::function<void(nvtGridColumn* column, const QString& field)>& format) {
  for (int i = 0; i < grid_->Cols(); ++i) {
    nvtGridColumn* col = grid_->Columns(i);
    const QString field = col->DataField();
    bool show = false;
    // Every listed name is compared with the field. For example, shown {"Name","Members"} keeps a
    // column whose field is "name" and hides one whose field is "ID".
    for (const char* name : shown)
      if (field.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) show = true;
    col->SetVisible(show);
    if (!show) continue;
    // The translation key is the prefix followed by the field, and the field itself is the
    // fallback caption.
    col->SetCaption(modTranslateUtil::GetText(captionPrefix + field, field));
    if (format) format(col, field);
  }
  // Column properties are applied once, after every column has been set.
  ResumeNext([this] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid_); });
}

void UserFilteredList::HeadClick(int colIndex) {
  QString sort;
  // The new sort is worked out from the grid, the old sort and the current set; an empty result
  // keeps the list as it is.
  ResumeNext([&] { sort = modGrdUtil::SortGridByColumn(grid_, colIndex, sort_, data_->Recordset().get()); });
  if (sort.isEmpty()) return;
  sort_ = sort;
  requery_ = true;
  // The tick is run at once instead of waited for, so the new order shows straight away.
  TimerFired();
}

void UserFilteredList::GridMouseUp(int button, int x, int y, const std::function<RecordForm*()>& recordWindow) {
  // Re-entry guard: a mouse-up that arrives while this one is still being handled is ignored.
  if (inMouseUp_) return;
  inMouseUp_ = true;
  ResumeNext([&] {
    if (button == Qt::RightButton) {
      modGrdUtil::GridExport(grid_, data_->Recordset(), nullptr, QString());
      return;
    }
    if (button != Qt::LeftButton || !modGrdUtil::HasColumnAtPoint(grid_, x, y)) return;
    const auto set = data_->Recordset();
    // A set with no current row (empty, before the first row or past the last) opens no record
    // window.
    if (!set || set->BOF() || set->EOF()) return;
    // The record window is asked for only here, so a click off a row makes none; a null form is
    // skipped.
    if (RecordForm* form = recordWindow()) form->DisplaySet(set);
  });
  inMouseUp_ = false;
}

void UserFilteredList::Print() {
  ResumeNext([this] { modGrdUtil::GridExport(grid_, data_->Recordset(), window_, window_->windowTitle()); });
}

void UserFilteredList::Cancel() {
  // The window is hidden now and unloaded at the next tick, not inside the click that asked for
  // it.
  close_ = true;
  restart();
  window_->hide();
}

void UserFilteredList::Resized() {
  fit_ = true;
  // While a resize is being handled, another resize only pushes the timer back; otherwise the fit
  // runs at once through TimerFired.
  if (resizing_) {
    restart();
    return;
  }
  resizing_ = true;
  ResumeNext([this] { TimerFired(); });
  resizing_ = false;
}

void UserFilteredList::Closed() {
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(window_, QString()); });
  // From here on a tick does nothing, and a pending unload is dropped.
  loaded_ = false;
  close_ = false;
  if (tim_) tim_->stop();
}
