/*
 * Keeps the database schema version in a file-level DbVersionInfo, which ReadDbVersion fills and
 * DbVersion, DbVersionAtLeast and Reset read or clear. CheckVersionCompatibility calls
 * ReadDbVersion first. It then compares the program's version text with two database properties as
 * decimals, and writes the minimum "3.00" into any property that is blank.
 */
#include "modVersionCheck.h"

#include "DatabaseContext.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "ProgramInfo.h"
#include "Variant.h"
#include "modNvtDbFuncs.h"

#include <QFileInfo>

namespace modVersionCheck {

namespace {
// Starts as 3, 0, 0 and goes back to that on Reset and at the start of each read.
DbVersionInfo version;

// The decimal value of a version text ("6.10" is 6.1); 0 when it is not a number.
double decimal(const QString& text) {
  bool ok = false;
  // "3.00" gives 3.0; text that is not a number counts as 0.
  const double v = text.trimmed().toDouble(&ok);
  return ok ? v : 0.0;
}
}  // namespace

const DbVersionInfo& DbVersion() { return version; }
void Reset() { version = DbVersionInfo{}; }

QString ProgramVersionText() {
  // Major 5 and minor 7 give "5.7".
  return QStringLiteral("%1.%2").arg(ProgramInfo::VersionMajor()).arg(ProgramInfo::VersionMinor());
}

void ReadDbVersion() {
  // Cleared first, so a failed or empty read leaves 3, 0, 0 or only the parts read before the
  // failure.
  version = DbVersionInfo{};
  try {
    auto rs = modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT COUNT(*) AS Build FROM [version_history]"), true);
    if (!rs) return;
    if (!rs->EOF()) version.Build = static_cast<qint16>(rs->Fields(QStringLiteral("Build")).Value().toInt());
    rs->Close();
    rs = modNvtDbFuncs::nvtOpenRs(
        QStringLiteral("SELECT  TOP 1 [dbversion] FROM [version_history] ORDER BY [changed] DESC"), true);
    if (!rs) return;
    QString text;
    if (!rs->EOF()) text = rs->Fields(QStringLiteral("DBVersion")).Value().toString();
    rs->Close();
    // "5.7" gives Major 5 and Minor 7; text without a dot keeps 3 and 0, and a non-numeric part
    // becomes 0.
    const int dot = text.indexOf(u'.');
    if (dot >= 0) {
      version.Major = static_cast<qint16>(text.left(dot).trimmed().toInt());
      version.Minor = static_cast<qint16>(text.mid(dot + 1).trimmed().toInt());
    }
  } catch (...) {
    // what was read so far stays
  }
}

bool DbVersionAtLeast(int major, int minor) {
  return version.Major > major || (version.Major == major && version.Minor >= minor);
}

bool CheckVersionCompatibility() {
  ReadDbVersion();
  auto& ctx = DatabaseContext::instance();
  const QString minimumDb = QString::fromLatin1(kMinimumDbVersion);
  const QString e = ProgramVersionText();
  QString d, x;
  try {
    d = ctx.GetProperty(QStringLiteral("TavmirDBVersion"));
  } catch (...) {
  }
  try {
    x = ctx.GetProperty(QStringLiteral("TavmirMinimumExeVersion"));
  } catch (...) {
  }
  // A blank property is taken as the minimum and written back; a failed write is ignored and the
  // check goes on with that value.
  if (d.trimmed().isEmpty()) {
    d = minimumDb;
    try {
      ctx.SetProperty(QStringLiteral("TavmirDBVersion"), d);
    } catch (...) {
    }
  }
  if (x.trimmed().isEmpty()) {
    x = minimumDb;
    try {
      ctx.SetProperty(QStringLiteral("TavmirMinimumExeVersion"), x);
    } catch (...) {
    }
  }
  const QString body = QStringLiteral("Actual Tavmir executable version: ") + e +
                       QStringLiteral("\t\t(requires minimum database version: ") + minimumDb +
                       QStringLiteral(")\r\nActual Tavmir database version: ") + d +
                       QStringLiteral("\t\t(requires minimum executable version: ") + x + QStringLiteral(")\r\n\r\n");
  QString fileName;
  if (ctx.Database()) fileName = ctx.Database()->Name();
  const QString title = QStringLiteral("Tavmir Compatibility Problem");
  // The executable check comes first, so at most one message shows; e.g. x "5.8" against program
  // "5.7" returns false.
  if (decimal(x) > decimal(e)) {
    Desktop::Dialogs().messageBox(
        body + QStringLiteral("The Tavmir executable needs upgrade to open database:\r\n") + fileName, title);
    return false;
  }
  // E.g. a database property of "2.50" is below the minimum 3.0.
  if (decimal(minimumDb) > decimal(d)) {
    Desktop::Dialogs().messageBox(body + QStringLiteral("Database needs upgrade to fit The Tavmir:\r\n") + fileName,
                                  title);
    return false;
  }
  return true;
}

}  // namespace modVersionCheck
