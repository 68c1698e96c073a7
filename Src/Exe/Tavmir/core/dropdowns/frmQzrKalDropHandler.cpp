/*
 * Shows a hidden, translated tool window holding a QZRKalender each time the hook
 * NVTQzrKalDropHandler1 sends its drop request to Display. A confirmed date click or Ok writes the
 * calendar's Date into the hook via handOver and then hides the window. Cancel, reject, Alt+arrow
 * keys, focus reaching the picUnFocus trap and the loss of activation all hide it without writing.
 */
#include "frmQzrKalDropHandler.h"

#include "ControlServices.h"
#include "DropHooks.h"
#include "QZRKalender.h"
#include "modArrangeUtil.h"
#include "modTranslateUtil.h"
#include "ui_frmQzrKalDropHandler.h"

#include <QCalendarWidget>
#include <QKeyEvent>

namespace {

// A value the calendar can show: not Null, and its text begins with a number other than 0.
bool showsDate(const QVariant& value) {
  // For example, "0" or "00:00" give false because their leading digits are 0, while "15" gives
  // true. A text with no leading digit also gives false.
  if (Controls::isNull(value)) return false;
  const QString text = Controls::valueText(value).trimmed();
  int digits = 0;
  while (digits < text.size() && text.at(digits).isDigit()) ++digits;
  return digits > 0 && text.left(digits).toLongLong() != 0;
}

}  // namespace

frmQzrKalDropHandler::frmQzrKalDropHandler(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint), ui(std::make_unique<Ui::frmQzrKalDropHandler>()) {
  ui->setupUi(this);
  loaded_ = true;
  modTranslateUtil::TranslateForm(this);
  connect(ui->NVTQzrKalDropHandler1, &NVTQzrKalDropHandler::DropRequest, this, &frmQzrKalDropHandler::Display);
  connect(ui->QZRKalender1, &QZRKalender::DateClick, this, [this](int kind) {
    // Only a Confirmed click hands the date over; other kinds of click leave the window open.
    if (kind != QZRKalender::Confirmed) return;
    handOver();
    hide();
  });
  connect(ui->cmd_0, &QPushButton::clicked, this, [this] {
    handOver();
    hide();
  });
  connect(ui->cmd_1, &QPushButton::clicked, this, [this] { hide(); });
  ui->QZRKalender1->calendar()->installEventFilter(this);
  // The filter also watches the calendar's children, because a key press goes to whichever child
  // has the focus.
  for (QWidget* w : ui->QZRKalender1->calendar()->findChildren<QWidget*>()) w->installEventFilter(this);
  ui->picUnFocus->installEventFilter(this);
}

frmQzrKalDropHandler::~frmQzrKalDropHandler() { loaded_ = false; }

NVTQzrKalDropHandler* frmQzrKalDropHandler::hook() const { return ui->NVTQzrKalDropHandler1; }
QZRKalender* frmQzrKalDropHandler::calendar() const { return ui->QZRKalender1; }

void frmQzrKalDropHandler::Display(const QVariant& value, QWidget* owner, bool& Handled) {
  raise();
  modArrangeUtil::PlaceDropDown(owner, this, 0);
  // When the value cannot be shown as a date, the calendar opens on the current date and time.
  ui->QZRKalender1->SetValue(showsDate(value) ? value : QVariant(QDateTime::currentDateTime()));
  Handled = true;
  show();
}

void frmQzrKalDropHandler::handOver() { ui->NVTQzrKalDropHandler1->SetValue(ui->QZRKalender1->Date()); }

bool frmQzrKalDropHandler::event(QEvent* event) {
  // Activate and Deactivate: only this window's own activation counts.
  if (event->type() == QEvent::WindowDeactivate && isVisible()) hide();
  return QDialog::event(event);
}

bool frmQzrKalDropHandler::eventFilter(QObject* watched, QEvent* event) {
  // Alt+arrow on any watched object acts as Cancel.
  if (event->type() == QEvent::KeyPress && Controls::isAltArrowKey(static_cast<QKeyEvent*>(event))) {
    ui->cmd_1->click();
    return true;
  }
  // Tab leaving the calendar lands on the trap and hides the window without handing the date over.
  if (watched == ui->picUnFocus && event->type() == QEvent::FocusIn) {
    hide();
    // The trap must not be the focus the window gets back when it shows again.
    ui->QZRKalender1->setFocus();
    return false;
  }
  return QDialog::eventFilter(watched, event);
}

void frmQzrKalDropHandler::reject() { ui->cmd_1->click(); }
