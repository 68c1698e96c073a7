#pragma once
// A list window filtered on a user (the teams, the campaigns, the saved searches):
// the window around its UserFilteredList, which it makes once its controls are set
// up and lets go of first. The timer, the header click, Print, Cancel, resizing and
// closing go to the list; a change reported by another window reads it again.
#include "RecordForm.h"

#include <QWidget>
#include <functional>
#include <memory>

class QTimer;
class UserFilteredList;
class nvtRecordGrid;
class nvtUserFilter;

namespace Controls {
class DataControl;
}

class UserFilteredWindow : public QWidget, public RecordForm {
  Q_OBJECT
 public:
  ~UserFilteredWindow() override;

  unsigned Members() const override { return mDisplayList | mDataUpdated; }
  // The list is read again at the next tick of the timer.
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;

  nvtRecordGrid* grd() const { return grid_; }
  Controls::DataControl* dat() const { return data_; }
  nvtUserFilter* UserFilter() const { return filter_; }
  QTimer* tim() const;
  bool Loaded() const;
  // The user the list is filtered on (Null: every user).
  Vb::Variant FilterUser() const;

  void TimerFired();
  void HeadClick(int colIndex);
  void PrintClick();
  void CancelClick();

 protected:
  explicit UserFilteredWindow(QWidget* parent);
  // The list of the window's grid, data control and filter; requery assigns its query
  // for the filter user and the sort given.
  void makeList(nvtRecordGrid* grid, Controls::DataControl* list, nvtUserFilter* filter,
                std::function<void(const QString& sort)> requery);

  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  std::unique_ptr<UserFilteredList> list_;

 private:
  nvtRecordGrid* grid_ = nullptr;
  Controls::DataControl* data_ = nullptr;
  nvtUserFilter* filter_ = nullptr;
};
