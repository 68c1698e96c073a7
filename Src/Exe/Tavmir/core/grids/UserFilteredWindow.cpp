/*
 * Forwards a user-filtered list window's events to its UserFilteredList: the resize and close
 * events, the timer, the header click, Print and Cancel each call the matching list method. list_
 * exists only after makeList, and every forwarding method dereferences it, so makeList must run
 * before any of them.
 */
#include "UserFilteredWindow.h"

#include "UserFilteredList.h"

#include <QCloseEvent>
#include <QResizeEvent>

UserFilteredWindow::UserFilteredWindow(QWidget* parent) : QWidget(parent) {}

// The list is released first, while the grid and data control it unbinds are still alive.
UserFilteredWindow::~UserFilteredWindow() { list_.reset(); }

void UserFilteredWindow::makeList(nvtRecordGrid* grid, Controls::DataControl* list, nvtUserFilter* filter,
                                  std::function<void(const QString& sort)> requery) {
  grid_ = grid;
  data_ = list;
  filter_ = filter;
  list_ = std::make_unique<UserFilteredList>(this, grid, list, filter, std::move(requery));
}

QTimer* UserFilteredWindow::tim() const { return list_->tim(); }

bool UserFilteredWindow::Loaded() const { return list_->Loaded(); }

Vb::Variant UserFilteredWindow::FilterUser() const { return list_->FilterUser(); }

void UserFilteredWindow::DataUpdated(const Vb::Variant&) {
  // A change reported before the list has loaded, or after it has closed, is ignored; otherwise
  // the read waits for the timer.
  if (list_->Loaded()) list_->Requery();
}

void UserFilteredWindow::TimerFired() { list_->TimerFired(); }

void UserFilteredWindow::HeadClick(int colIndex) { list_->HeadClick(colIndex); }

void UserFilteredWindow::PrintClick() { list_->Print(); }

void UserFilteredWindow::CancelClick() { list_->Cancel(); }

void UserFilteredWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  list_->Resized();
}

void UserFilteredWindow::closeEvent(QCloseEvent* event) {
  // The list saves the window's position and stops its timer before the close event goes on to
  // QWidget.
  list_->Closed();
  QWidget::closeEvent(event);
}
