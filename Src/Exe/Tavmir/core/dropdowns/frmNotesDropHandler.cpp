/*
 * Shows a hidden tool window as a notes editor each time the hook widget NVTNotesDropHandler1
 * sends DropRequest: the window is placed at the owner widget, its text is filled from the value,
 * and it is sized from the user settings kept for the request's key. The check button hands the
 * text back through the hook's SetValue and hides the window. The cross, reject, Alt+arrow keys
 * and the loss of activation only hide it. Focus reaching the picUnFocus trap confirms the same
 * way the check button does. Dragging the pic grip resizes the window, and endDrag stores the
 * frame size in twips under "DropHandler\<key>", which SetPKey reads back on the next request.
 */
#include "frmNotesDropHandler.h"

#include "ControlServices.h"
#include "DropHooks.h"
#include "modArrangeUtil.h"
#include "modPersistenceUtil.h"
#include "modUtil.h"
#include "ui_frmNotesDropHandler.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

namespace {

// Side in pixels of the square grip in the lower right corner; it is also the window's minimum
// width and height, so the grip always fits.
constexpr int kGrip = 16;  // pixels

QString sectionOf(const QString& key) { return QStringLiteral("DropHandler\\") + key; }

// Seven significant digits, so for example 1500 twips is stored as "1500" and 1234.5678 as
// "1234.568".
QString twipsText(double twips) { return QString::number(twips, 'g', 7); }

}  // namespace

frmNotesDropHandler::frmNotesDropHandler(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint), ui(std::make_unique<Ui::frmNotesDropHandler>()) {
  ui->setupUi(this);
  loaded_ = true;
  // The text's position in the designer layout becomes the margin that resizeEvent keeps on every
  // side of the text.
  textMargin_ = ui->txt->pos();
  setMinimumSize(kGrip, kGrip);
  connect(ui->NVTNotesDropHandler1, &NVTNotesDropHandler::DropRequest, this, &frmNotesDropHandler::DropRequest);
  // Every change marks the data as changed, including the setPlainText in DropRequest, which is
  // why DropRequest clears the flag after loading the text.
  connect(ui->txt, &QPlainTextEdit::textChanged, this, [this] { SetDataChanged(true); });
  connect(ui->cmd_0, &QPushButton::clicked, this, [this] {
    ui->NVTNotesDropHandler1->SetValue(Controls::toStored(ui->txt->toPlainText()));
    hide();
  });
  connect(ui->cmd_1, &QPushButton::clicked, this, [this] { hide(); });
  ui->txt->installEventFilter(this);
  // picUnFocus is a focus trap: Tab leaving the text lands on it, and the event filter turns that
  // into a confirm.
  ui->picUnFocus->installEventFilter(this);
  ui->pic->installEventFilter(this);
  // The image lets mouse events pass to whatever lies beneath it.
  ui->img->setAttribute(Qt::WA_TransparentForMouseEvents);
}

frmNotesDropHandler::~frmNotesDropHandler() { loaded_ = false; }

NVTNotesDropHandler* frmNotesDropHandler::hook() const { return ui->NVTNotesDropHandler1; }
QPlainTextEdit* frmNotesDropHandler::text() const { return ui->txt; }
QWidget* frmNotesDropHandler::grip() const { return ui->pic; }

void frmNotesDropHandler::SetDataChanged(bool changed) {
  dataChanged_ = changed;
  ui->shp->setVisible(changed);
}

bool frmNotesDropHandler::Locked() const { return ui->txt->isReadOnly(); }
void frmNotesDropHandler::SetLocked(bool locked) { ui->txt->setReadOnly(locked); }

// The defaults are the current frame size, so a key with nothing stored keeps the present size.
// The stored sizes are frame sizes, so the frame's extra is taken off to get the client size. For
// example, at 15 twips per pixel a stored width of 4500 gives 300 pixels, and a frame 8 pixels
// wider than the client gives resize(292, …).
void frmNotesDropHandler::SetPKey(const QString& key) {
  pKey_ = key;
  if (key.isEmpty()) return;
  const double tx = modUtil::ScreenTwipsPerPixelX();
  const double ty = modUtil::ScreenTwipsPerPixelY();
  const QRect frame = frameGeometry();
  bool okW = false, okH = false;
  const double w =
      modPersistenceUtil::GetUserSetting(sectionOf(key), QStringLiteral("Width"), twipsText(frame.width() * tx))
          .toDouble(&okW);
  const double h =
      modPersistenceUtil::GetUserSetting(sectionOf(key), QStringLiteral("Height"), twipsText(frame.height() * ty))
          .toDouble(&okH);
  // A stored text that does not parse as a number leaves the size unchanged.
  if (!okW || !okH) return;
  const QSize extra = frame.size() - size();
  resize(static_cast<int>(std::lround(w / tx)) - extra.width(), static_cast<int>(std::lround(h / ty)) - extra.height());
}

// Order matters here. The text is set before SetDataChanged(false) because setPlainText fires
// textChanged, and SetPKey runs before show so the window opens at its kept size. A Null value
// gives an empty text.
void frmNotesDropHandler::DropRequest(const QVariant& value, QWidget* owner, const QString& key, bool& Handled) {
  raise();
  modArrangeUtil::PlaceDropDown(owner, this, 0);
  ui->txt->setPlainText(Controls::fromStored(Controls::isNull(value) ? QString() : value.toString()));
  Handled = true;
  SetDataChanged(false);
  SetPKey(key);
  show();
}

void frmNotesDropHandler::placeGrip() { ui->pic->setGeometry(width() - kGrip, height() - kGrip, kGrip, kGrip); }

// The text fills the window inside the margin, clamped at zero size.
void frmNotesDropHandler::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const QPoint m = textMargin_;
  ui->txt->setGeometry(m.x(), m.y(), std::max(width() - 2 * m.x(), 0), std::max(height() - 2 * m.y(), 0));
  // Both buttons are moved out of sight above the client area, at y = -2 × height, yet click()
  // still runs them.
  for (QPushButton* b : {ui->cmd_0, ui->cmd_1}) b->move(b->x(), -2 * b->height());
  // While a drag is in progress the grip stays where it is; endDrag puts it back in the corner.
  if (!dragging_) placeGrip();
  ui->pic->raise();
}

bool frmNotesDropHandler::event(QEvent* event) {
  // Activate and Deactivate: only this window's own activation counts.
  if (event->type() == QEvent::WindowActivate) ui->txt->setFocus();
  // Losing activation hides the window without handing the text back.
  if (event->type() == QEvent::WindowDeactivate && isVisible()) hide();
  return QDialog::event(event);
}

// Clamps the size to at least kGrip in each direction, re-places the grip and stores the frame
// size in twips. An empty key stores nothing.
void frmNotesDropHandler::endDrag() {
  dragging_ = false;
  resize(std::max(width(), kGrip), std::max(height(), kGrip));
  placeGrip();
  if (pKey_.isEmpty()) return;
  const QRect frame = frameGeometry();
  modPersistenceUtil::SaveUserSetting(sectionOf(pKey_), QStringLiteral("Width"),
                                      twipsText(frame.width() * modUtil::ScreenTwipsPerPixelX()));
  modPersistenceUtil::SaveUserSetting(sectionOf(pKey_), QStringLiteral("Height"),
                                      twipsText(frame.height() * modUtil::ScreenTwipsPerPixelY()));
}

bool frmNotesDropHandler::eventFilter(QObject* watched, QEvent* event) {
  // Alt+arrow in the text acts as the cross: the window hides without handing the text back.
  if (watched == ui->txt && event->type() == QEvent::KeyPress &&
      Controls::isAltArrowKey(static_cast<QKeyEvent*>(event))) {
    ui->cmd_1->click();
    return true;
  }
  if (watched == ui->picUnFocus && event->type() == QEvent::FocusIn) {
    ui->picUnFocus->setEnabled(false);
    ui->cmd_0->click();
    ui->picUnFocus->setEnabled(true);
    // The trap must not be the focus the window gets back when it shows again.
    ui->txt->setFocus();
    // Returning false lets the trap still receive its focus event.
    return false;
  }
  // Grip drag. A press records the global mouse position, and each move resizes the window by the
  // change since the last position. For example, last (100,100) and now (110,95) give width + 10
  // and height − 5.
  if (watched == ui->pic) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        dragging_ = true;
        lastMouse_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        return true;
      case QEvent::MouseMove: {
        // processEvents below can deliver another MouseMove inside this one; moveDepth_ swallows
        // it so resizes never nest.
        if (!dragging_ || moveDepth_ > 0) return true;
        ++moveDepth_;
        const QPoint now = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const QPoint delta = now - lastMouse_;
        resize(width() + delta.x(), height() + delta.y());
        lastMouse_ = now;
        // Lets the new size be handled before the next move is taken.
        QCoreApplication::processEvents();
        --moveDepth_;
        return true;
      }
      case QEvent::MouseButtonRelease:
        if (dragging_) endDrag();
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Escape goes through the cross, so it hides the window without handing the text back.
void frmNotesDropHandler::reject() { ui->cmd_1->click(); }
