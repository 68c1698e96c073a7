/*
 * Keeps a single progress window behind a guarded pointer. Instance makes it as a child of the
 * main window when none exists, and Afslut deletes it; the next Instance then makes a fresh one.
 */
#include "frmCancel.h"

#include "modFormUtil.h"
#include "modTranslateUtil.h"
#include "ui_frmCancel.h"

#include <QPointer>

namespace {
// QPointer resets itself to null however the window is destroyed, including with its parent, so
// Instance never returns a dangling pointer.
QPointer<frmCancel>& instance() {
  static QPointer<frmCancel> form;
  return form;
}
}  // namespace

frmCancel* frmCancel::Instance() {
  if (!instance()) instance() = new frmCancel(modFormUtil::GetMDIForm());
  return instance().data();
}

// Deleting a null pointer does nothing, so Afslut with no loaded window is harmless.
void frmCancel::Afslut() { delete instance().data(); }

frmCancel::frmCancel(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint), ui(std::make_unique<Ui::frmCancel>()) {
  ui->setupUi(this);
  modTranslateUtil::TranslateForm(this);
  // The button only checks the Cancel flag. The window stays open, and the running loop decides
  // when to stop.
  connect(ui->Command1, &QPushButton::clicked, this, [this] { ui->Cancel->setChecked(true); });
}

frmCancel::~frmCancel() = default;

void frmCancel::Init(const QString& Overskrift, const QString& Tekst) {
  modFormUtil::CenterForm(this);
  ui->Label2->setText(Overskrift);
  ui->Label1->setText(Tekst);
  // Cleared on every Init so that a reused window does not start out already cancelled.
  ui->Cancel->setChecked(false);
  show();
}

void frmCancel::SetTekst(const QString& Tekst) { ui->Label1->setText(Tekst); }

bool frmCancel::Cancel() const { return ui->Cancel->isChecked(); }
QString frmCancel::Overskrift() const { return ui->Label2->text(); }
QString frmCancel::Tekst() const { return ui->Label1->text(); }
