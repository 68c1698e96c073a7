// The modem on a serial port, over a pseudo-terminal: what is written arrives
// unchanged, what the far end answers is collected and announced, and a user's
// modem command is cleaned before it is sent.
#include "PtyModem.h"
#include "SerialModem.h"
#include "SettingsStore.h"
#include "Telephony.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

using namespace Desktop;

namespace {

// PtyModem opens a pseudo-terminal: the modem opens device(), sent() shows the bytes that reached
// the other side, and answer() writes bytes back to the modem.
TEST(SerialModem, SendsBytesUnchangedAndCollectsTheAnswer) {
  PtyModem pty;
  ASSERT_TRUE(pty.ok());
  SerialModem modem;
  ASSERT_TRUE(modem.Open(pty.device())) << modem.ErrorText().toStdString();
  // The spy is made before any answer is written, so it catches the ReadyRead that the answer
  // causes.
  QSignalSpy ready(&modem, &SerialModem::ReadyRead);

  // Raw: a carriage return and a line feed go out as they are.
  ASSERT_TRUE(modem.Write(QByteArrayLiteral("ATDT451234\r\n")));
  EXPECT_EQ(pty.sent(), QByteArrayLiteral("ATDT451234\r\n"));

  EXPECT_EQ(modem.InBufferCount(), 0);
  pty.answer(QByteArrayLiteral("OK\r"));
  // wait() runs the event loop for up to five seconds; the answer reaches the modem's buffer only
  // through that loop.
  ASSERT_TRUE(ready.wait(5000));
  EXPECT_EQ(modem.InBufferCount(), 3);
  // Take() returns the whole buffer and leaves it empty.
  EXPECT_EQ(modem.Take(), QByteArrayLiteral("OK\r"));
  EXPECT_EQ(modem.InBufferCount(), 0);

  modem.Close();
  EXPECT_FALSE(modem.IsOpen());
  EXPECT_FALSE(modem.Write(QByteArrayLiteral("ATH\r")));
}

TEST(SerialModem, AMissingDeviceFailsWithAReason) {
  SerialModem modem;
  EXPECT_FALSE(modem.Open(QStringLiteral("/nonexistent/ttyS9")));
  EXPECT_FALSE(modem.IsOpen());
  EXPECT_FALSE(modem.ErrorText().isEmpty());
}

TEST(SerialModem, PortsNameTheirDeviceBySettingElseTheSerialLine) {
  MemorySettingsStore store;
  ScopedSettings scoped(store);
  // Port n names /dev/ttyS(n-1) unless "Port<n>" is set in the "Modem" section; only port 2 is
  // changed below.
  EXPECT_EQ(SerialModem::DeviceOfPort(1), QStringLiteral("/dev/ttyS0"));
  EXPECT_EQ(SerialModem::DeviceOfPort(4), QStringLiteral("/dev/ttyS3"));
  store.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("Modem"), QStringLiteral("Port2"),
                     QStringLiteral("/dev/ttyUSB0"));
  EXPECT_EQ(SerialModem::DeviceOfPort(2), QStringLiteral("/dev/ttyUSB0"));
  EXPECT_EQ(SerialModem::DeviceOfPort(1), QStringLiteral("/dev/ttyS0"));
}

// CR, LF, tab and escape are removed, and the command is then cut to 40 characters: 45 'A's become
// 40.
TEST(SerialModem, ACommandLosesControlCharactersAndStopsAtForty) {
  const struct {
    QString typed, sent;
  } cases[] = {
      {QStringLiteral("ATDT"), QStringLiteral("ATDT")},
      {QStringLiteral("ATDT\rATZ"), QStringLiteral("ATDTATZ")},
      {QStringLiteral("AT&F\nATDP\t"), QStringLiteral("AT&FATDP")},
      {QStringLiteral("AT\x1b+++"), QStringLiteral("AT+++")},
      {QString(45, u'A'), QString(40, u'A')},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(SerialModem::CleanCommand(c.typed), c.sent) << c.typed.toStdString();
}

// With no backend installed, initialising fails and the status text stays empty.
TEST(Telephony, TheDefaultBackendNeverInitialises) {
  InstallTelephony(nullptr);
  EXPECT_FALSE(Phone().Initialise());
  EXPECT_TRUE(Phone().StatusText().isEmpty());
}

}  // namespace
