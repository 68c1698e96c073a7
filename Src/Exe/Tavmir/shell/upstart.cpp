/*
 * Builds the welcome window and manages its life inside the main window's MDI area. The
 * constructor fills in the version, the notice and the icon, and records the window in a
 * file-level guarded pointer that Current and Unload read. Display loads the window through the
 * form registry, frames it as a borderless subwindow and connects it to the area's activations.
 * activated and closeEvent keep the loaded flag.
 */
#include "upstart.h"

#include "FormRegistry.h"
#include "Splash.h"
#include "modFormUtil.h"
#include "modTranslateUtil.h"
#include "ui_upstart.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// QPointer clears itself when the window is destroyed, so Current and Unload see null rather than
// a dangling pointer.
QPointer<upstart> current;

}  // namespace

upstart::upstart(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::upstart>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("upstart"));
  setFocusPolicy(Qt::StrongFocus);
  QFont f = ui->Image1->font();
  // Doubles the title's point size, for example from 9 points to 18.
  f.setPointSize(f.pointSize() * 2);
  f.setBold(true);
  ui->Image1->setFont(f);
  const QIcon icon = QApplication::windowIcon();
  if (!icon.isNull()) ui->Image2->setPixmap(icon.pixmap(64, 64));
  ui->lblVersion->setText(Splash::ProgramVersionText());
  ui->lblLegal->setText(Splash::LegalNotice());
  // Key presses reach the window before its controls.
  installEventFilter(this);
  // The filter goes on every child that exists after setupUi, so Esc is caught whichever of them
  // has the focus.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  modTranslateUtil::TranslateForm(this);
  current = this;
}

upstart::~upstart() = default;

upstart* upstart::Current() { return current; }

upstart* upstart::Display() {
  auto* main = qobject_cast<QMainWindow*>(modFormUtil::GetMDIForm());
  QMdiArea* area = main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
  if (!area) return nullptr;
  auto* form = qobject_cast<upstart*>(FormRegistry::Load(QStringLiteral("upstart")));
  if (!form) return nullptr;
  auto* sub = qobject_cast<QMdiSubWindow*>(modFormUtil::OuterWindow(form));
  if (sub) {
    sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    sub->adjustSize();
    // UniqueConnection keeps repeated Display calls from connecting the same slot twice.
    connect(area, &QMdiArea::subWindowActivated, form, &upstart::activated, Qt::UniqueConnection);
  }
  modFormUtil::CenterForm(form);
  form->show();
  if (sub) {
    sub->show();
    area->setActiveSubWindow(sub);
  }
  form->setFocus();
  return form;
}

void upstart::Unload() {
  if (!current) return;
  QWidget* outer = modFormUtil::OuterWindow(current);
  if (outer) outer->close();
}

void upstart::activated(QMdiSubWindow* window) {
  if (!window) return;  // the main window itself lost the focus
  // Only the activation of its own subwindow marks the window loaded.
  if (window == modFormUtil::OuterWindow(this)) {
    loaded_ = true;
    return;
  }
  // Another window inside the main window took the activation.
  Unload();
}

void upstart::closeEvent(QCloseEvent* event) {
  loaded_ = false;
  QWidget::closeEvent(event);
}

bool upstart::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Esc closes the main window, which ends the program through its own close.
    if (QWidget* main = modFormUtil::GetMDIForm()) main->close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
