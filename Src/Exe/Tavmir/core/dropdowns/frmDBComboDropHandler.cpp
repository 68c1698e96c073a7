/*
 * Runs the tool window that shows a database grid as the drop-down list of a combo hook. A
 * DropRequest from the hook binds the grid to the request's source, sizes the window from the
 * grid's columns and list height, sets the value and places the window at the owner. While the
 * grid has the focus, each value change goes back through the hook at once. A chosen row, the
 * check mark, the cross or the loss of activation all end in closeList, which tells the hook it is
 * closing before hiding. A focus trap control turns the focus leaving the list into a confirm.
 */
#include "frmDBComboDropHandler.h"

#include "DropHooks.h"
#include "NvtLib.h"
#include "modArrangeUtil.h"
#include "modUtil.h"
#include "nvtDBGrid.h"
#include "ui_frmDBComboDropHandler.h"

#include <QKeyEvent>
#include <QTimer>
#include <cmath>

namespace {

// Twips to screen pixels, rounded; the window's sizes are reckoned in twips.
int twipsToX(double twips) { return static_cast<int>(std::lround(twips / modUtil::ScreenTwipsPerPixelX())); }
int twipsToY(double twips) { return static_cast<int>(std::lround(twips / modUtil::ScreenTwipsPerPixelY())); }

}  // namespace

frmDBComboDropHandler::frmDBComboDropHandler(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint), ui(std::make_unique<Ui::frmDBComboDropHandler>()) {
  ui->setupUi(this);
  // Showing the list does not activate it, so the combo's window keeps the activation when the
  // list appears.
  setAttribute(Qt::WA_ShowWithoutActivating);
  loaded_ = true;
  // The grid's designed offset becomes the margin that resizeEvent keeps on every side and
  // sizeToList counts twice in the height.
  gridMargin_ = ui->grd->pos();
  setMinimumWidth(twipsToX(960));
  resize(twipsToX(2400), twipsToY(2370));

  connect(ui->NvtDBComboDropHandler1, &NvtDBComboDropHandler::DropRequest, this, &frmDBComboDropHandler::DropRequest);
  // A false flag closes at once; a true flag closes only when neither the list nor this window has
  // the focus after pending events have run.
  connect(ui->NvtDBComboDropHandler1, &NvtDBComboDropHandler::CloseRequest, this, [this](bool flag) {
    if (!flag) {
      closeList();
      return;
    }
    // The focus may be on its way into the list: look once it has arrived.
    QTimer::singleShot(0, this, [this] {
      if (!(listHasFocus_ || ui->grd->hasFocus() || isActiveWindow())) closeList();
    });
  });
  connect(ui->grd, &nvtDBGrid::NewList, this, [this] { sizeToList(); });
  // Every value change marks the window changed, but it reaches the combo only once the grid has
  // had the focus since the last close.
  connect(ui->grd, &nvtDBGrid::ValueChanged, this, [this] {
    SetDataChanged(true);
    if (listHasFocus_) handOver();
  });
  connect(ui->grd, &nvtDBGrid::RowChosen, this, [this] {
    handOver();
    closeList();
  });
  connect(ui->cmd_0, &QPushButton::clicked, this, [this] { confirm(); });
  connect(ui->cmd_1, &QPushButton::clicked, this, [this] { cancel(); });
  ui->grd->installEventFilter(this);
  ui->picUnFocus->installEventFilter(this);
}

frmDBComboDropHandler::~frmDBComboDropHandler() { loaded_ = false; }

NvtDBComboDropHandler* frmDBComboDropHandler::hook() const { return ui->NvtDBComboDropHandler1; }
nvtDBGrid* frmDBComboDropHandler::grid() const { return ui->grd; }

void frmDBComboDropHandler::SetDataChanged(bool changed) {
  dataChanged_ = changed;
  ui->shp->setVisible(changed);
}

void frmDBComboDropHandler::DropRequest(QObject* source, const QVariant& value, bool& allowNull, QWidget* owner,
                                        int xOffset, const QString&, bool& Handled) {
  NvtLib::workStatus().Push(QStringLiteral("Handling Drop Request"));
  setEnabled(false);
  raise();
  ui->grd->setAllownull(allowNull);
  // The grid is rebound only for a new source; the guarded pointer becomes null when its source is
  // destroyed, so a later source always rebinds.
  if (source != lastSource_.data()) {
    ui->grd->SetDataSource(source);
    lastSource_ = source;
  }
  // The owner's width less the offset is the least width in twips; sizeToList widens it when there
  // are more columns.
  minimalWidth_ = modArrangeUtil::WindowWidthTwips(owner) - xOffset;
  sizeToList();
  ui->grd->SetValue(value);
  QCoreApplication::processEvents();
  modArrangeUtil::PlaceDropDown(owner, this, xOffset);
  Handled = true;
  SetDataChanged(false);
  // Only a hidden window is shown and raised; a visible one just takes its new size and place.
  if (isHidden()) {
    show();
    raise();
    QCoreApplication::processEvents();
  }
  setEnabled(true);
  NvtLib::workStatus().Pop(QStringLiteral("Handling Drop Request"));
}

void frmDBComboDropHandler::sizeToList() {
  QCoreApplication::processEvents();
  double width = minimalWidth_;
  const int columns = ui->grd->ColumnCount();
  // Two or more columns widen by the square root of their count: 4 columns on a least width of
  // 3000 twips give 6000.
  if (columns >= 2) width *= std::sqrt(static_cast<double>(columns));
  double height =
      ui->grd->ListHeight() * modUtil::ScreenTwipsPerPixelY() + 2 * gridMargin_.y() * modUtil::ScreenTwipsPerPixelY();
  // The height in twips is the list height plus both margins, held between 150 and 2145; the width
  // never goes below the minimum width set in the constructor.
  height = std::clamp(height, 150.0, 2145.0);
  resize(std::max(twipsToX(width), minimumWidth()), twipsToY(height));
}

void frmDBComboDropHandler::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const QPoint m = gridMargin_;
  ui->grd->setGeometry(m.x(), m.y(), std::max(width() - 2 * m.x(), 0), std::max(height() - 2 * m.y(), 0));
  // The buttons lie above the window's top edge: out of sight, still answering Enter and Escape.
  for (QPushButton* b : {ui->cmd_0, ui->cmd_1}) b->move(b->x(), -2 * b->height());
}

// Activation puts the focus in the grid; losing activation while visible closes the list without
// handing a value over.
bool frmDBComboDropHandler::event(QEvent* event) {
  // Activate and Deactivate: only this window's own activation counts.
  if (event->type() == QEvent::WindowActivate) ui->grd->setFocus();
  if (event->type() == QEvent::WindowDeactivate && isVisible()) closeList();
  return QDialog::event(event);
}

bool frmDBComboDropHandler::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->grd) {
    if (event->type() == QEvent::FocusIn) listHasFocus_ = true;
    // Alt with an arrow in the grid presses the cross and the key goes no further.
    if (event->type() == QEvent::KeyPress && Controls::isAltArrowKey(static_cast<QKeyEvent*>(event))) {
      ui->cmd_1->click();
      return true;
    }
  } else if (watched == ui->picUnFocus && event->type() == QEvent::FocusIn) {
    // The focus left the list: confirm.
    ui->picUnFocus->setEnabled(false);
    ui->cmd_0->click();
    ui->picUnFocus->setEnabled(true);
    // The trap must not be the focus the window gets back when it shows again.
    ui->grd->setFocus();
    // Returning false lets the trap still receive its FocusIn.
    return false;
  }
  return QDialog::eventFilter(watched, event);
}

// Escape and closing the window go through the cross, so the hook still hears Closing.
void frmDBComboDropHandler::reject() { ui->cmd_1->click(); }

void frmDBComboDropHandler::handOver() { ui->NvtDBComboDropHandler1->SetValue(ui->grd->Value()); }

void frmDBComboDropHandler::confirm() {
  handOver();
  closeList();
}

void frmDBComboDropHandler::cancel() { closeList(); }

// Every way out ends here: the hook is told before the window hides, and the focus flag resets so
// value changes stay in the list until the grid is focused again.
void frmDBComboDropHandler::closeList() {
  ui->NvtDBComboDropHandler1->Closing();
  hide();
  listHasFocus_ = false;
}
