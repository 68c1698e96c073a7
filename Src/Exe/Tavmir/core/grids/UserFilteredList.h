#pragma once
// What the list windows filtered on a user share (the teams, the campaigns): the
// read-only grid on its data control, the load steps (bound, placed, translated,
// filtered on the logged-on user), and the 300 ms timer from which the grid is
// read again and fitted, never from the event that asks for it. A header click
// sorts, the right button exports, a left click on a row opens the record window
// on the list's set, Cancel hides the window and unloads it at the next tick.
#include "Variant.h"

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class QTimer;
class QWidget;
class nvtGridColumn;
class nvtRecordGrid;
class nvtUserFilter;
class RecordForm;

namespace Controls {
class DataControl;
}

class UserFilteredList : public QObject {
  Q_OBJECT
 public:
  // requery assigns the list's query for the filter user and the sort given. The
  // window keeps the list and lets it go first: the timer stops, the grid lets go of its data.
  UserFilteredList(QWidget* window, nvtRecordGrid* grid, Controls::DataControl* data, nvtUserFilter* filter,
                   std::function<void(const QString& sort)> requery);
  ~UserFilteredList() override;

  // The load steps; filterChanged runs once the filter is on the logged-on user.
  void Load(const std::function<void()>& filterChanged);
  QTimer* tim() const { return tim_; }
  bool Loaded() const { return loaded_; }
  const QString& Sort() const { return sort_; }
  // The user the list is filtered on (Null: every user).
  Vb::Variant FilterUser() const;
  // The window's title, with the filter user's name in brackets when the filter is on.
  void SetFilterTitle(const QString& title);

  // The list is read again at the next tick.
  void Requery();
  // A read (when asked) and a fit (when asked), or the pending unload.
  void TimerFired();
  void HeadClick(int colIndex);
  // Shows the grid's columns named in `shown` (without regard to case), each captioned by
  // the text "<captionPrefix><field>"; `format` sets a shown column's number format.
  void ShowColumns(std::initializer_list<const char*> shown, const QString& captionPrefix,
                   const std::function<void(nvtGridColumn* column, const QString& field)>& format);
  // A mouse button released at a point of the grid: right exports, left opens the
  // record window (when there is one) on the list's set.
  void GridMouseUp(int button, int x, int y, const std::function<RecordForm*()>& recordWindow);
  void Print();
  void Cancel();
  void Resized();
  void Closed();

 private:
  void restart();

  QWidget* window_;
  nvtRecordGrid* grid_;
  Controls::DataControl* data_;
  nvtUserFilter* filter_;
  std::function<void(const QString&)> requeryWith_;
  QTimer* tim_ = nullptr;
  QString sort_;
  bool requery_ = false;
  bool fit_ = false;
  bool close_ = false;
  bool loaded_ = false;
  bool resizing_ = false;
  bool inMouseUp_ = false;
};
