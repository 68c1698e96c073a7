/*
 * Dial reduces the number to its digits, resets both outcome flags and disables OK, then dials
 * through the telephony line or the serial modem depending on the user's port. Each path runs the
 * dialog modally and enables OK only on a sign of connection: a "connected" line status, or more
 * than one byte from the modem. Only the OK button sets confirmed_, so Dial returns False for
 * Cancel, Escape or a dial that never started. DialOnce loads a dialler from the registry for one
 * call and unloads it afterwards.
 */
#include "frmPhoneDialer.h"

#include "FormRegistry.h"
#include "MsgBoxStyle.h"
#include "OneUseForms.h"
#include "ResumeNext.h"
#include "SerialModem.h"
#include "SessionState.h"
#include "TARGET.h"
#include "Telephony.h"
#include "modFormUtil.h"
#include "modTranslateUtil.h"
#include "ui_frmPhoneDialer.h"

#include <QPushButton>

frmPhoneDialer::frmPhoneDialer(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmPhoneDialer>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmPhoneDialer"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] {
    confirmed_ = true;
    accept();
  });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] {
    cancelled_ = true;
    reject();
  });
  // Escape is the cancel button.
  connect(this, &QDialog::rejected, this, [this] { cancelled_ = !confirmed_; });
}

frmPhoneDialer::~frmPhoneDialer() = default;

bool frmPhoneDialer::DialOnce(const QString& phoneNumber, int taskId) {
  auto* dialer = qobject_cast<frmPhoneDialer*>(FormRegistry::Load(QStringLiteral("frmPhoneDialer")));
  if (!dialer) return false;
  const bool result = dialer->Dial(phoneNumber, taskId);
  OneUseForms::UnloadNow(dialer);
  return result;
}

bool frmPhoneDialer::Dial(const QString& PhoneNumber, int /*TaskId*/) {
  const QString digits = TARGET::DigitsOnly(PhoneNumber);
  if (digits.isEmpty()) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.129"), Desktop::MsgBox::Critical);
    return false;
  }
  // Reset so a reused dialler carries no answer from an earlier call; OK stays off until a
  // connection shows.
  cancelled_ = confirmed_ = false;
  ui->cmdOK->setEnabled(false);
  const int port = Session().UserModemPort;
  // Port 0 or anything above 4 uses telephony; for example port 3 goes to the modem and port 7 to
  // telephony.
  if (port == 0 || port > 4)
    dialByTelephony(PhoneNumber, digits);
  else
    dialByModem(port, digits);
  return confirmed_;
}

void frmPhoneDialer::dialByTelephony(const QString& phoneNumber, const QString& digits) {
  Desktop::Telephony& line = Desktop::Phone();
  ui->lblStatus->setText(ui->lblStatus->text() + u'\n');
  if (!line.Initialise()) {
    // The service's own words, as the service gives them.
    Desktop::showStyled(QStringLiteral("TAPI not initialized"), {}, Desktop::MsgBox::OKOnly);
    cancelled_ = true;
    line.Release();
    return;
  }
  setWindowTitle(windowTitle() + QStringLiteral(": ") + phoneNumber);
  // OK is enabled once, on the first change to a connected status, and never after Cancel.
  line.StatusChanged = [this] {
    if (UpdateDialStatus() && lastStatus_.startsWith(QStringLiteral("connected"), Qt::CaseInsensitive) &&
        !ui->cmdOK->isEnabled() && !cancelled_)
      ui->cmdOK->setEnabled(true);
  };
  line.Dial(digits);
  // Waits only when neither button's flag was set while dialling.
  if (!confirmed_ && !cancelled_) exec();
  // The callback is cleared before Release so that later line events no longer reach this dialog.
  line.StatusChanged = nullptr;
  line.Release();
}

void frmPhoneDialer::dialByModem(int port, const QString& digits) {
  const QString device = Desktop::SerialModem::DeviceOfPort(port);
  Desktop::SerialModem modem;
  if (!modem.Open(device)) {
    // Nothing was dialled: say so rather than offer an OK for a call that never began.
    modTranslateUtil::ShowTextMessageArg(QStringLiteral("Dialer.PortFailed"), {},
                                         device + QStringLiteral(": ") + modem.ErrorText(), Desktop::MsgBox::Critical);
    return;
  }
  const QString command = Desktop::SerialModem::CleanCommand(Session().UserModemString);
  modem.Write((command + digits + u'\r').toLatin1());
  // The lambda holds the local modem by reference; exec() below blocks until the dialog closes,
  // while modem is still alive.
  connect(&modem, &Desktop::SerialModem::ReadyRead, this, [this, &modem] {
    // One byte or fewer does not yet count as the modem's answer.
    if (modem.InBufferCount() <= 1) return;
    modem.Take();
    if (!cancelled_) ui->cmdOK->setEnabled(true);
  });
  exec();
  // Hangs up after the dialog closes, whether by OK or Cancel.
  modem.Write(QByteArrayLiteral("ATH\r"));
  modem.Close();
}

bool frmPhoneDialer::UpdateDialStatus() {
  QString status = Desktop::Phone().StatusText();
  // Every "connected…" variant becomes one text, so repeats compare equal and are shown once.
  if (status.startsWith(QStringLiteral("connected"), Qt::CaseInsensitive)) status = QStringLiteral("Connected");
  if (status == lastStatus_) return false;
  lastStatus_ = status;
  appendStatus(status);
  return true;
}

void frmPhoneDialer::appendStatus(const QString& line) { ui->lblStatus->setText(ui->lblStatus->text() + u'\n' + line); }
