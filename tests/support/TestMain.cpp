// Test entry point: a QApplication on the offscreen platform, so widget and
// non-widget tests share one main. Each test process gets configuration and
// data folders (and a runtime folder) of its own, so no test reads or writes the user's real settings.
#include "JetDateTime.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  Jet::DateText::loadLocalTimeZoneOnce();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tavmir-home-XXXXXX"));
  if (home.isValid() && qEnvironmentVariableIsEmpty("TAVMIR_KEEP_XDG")) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
    // The runtime folder must be the user's alone (0700), as the session's is.
    const QString runtime = home.path() + QStringLiteral("/runtime");
    if (QDir().mkpath(runtime) &&
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
