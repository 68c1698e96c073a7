/*
 * Gathers the operating system, processor and memory facts of this machine. Memory and processor
 * facts come from /proc text files, which fieldOf scans line by line for "Name: value".
 * parseMemInfo turns the kB fields into byte counts, and parseProcessorModel tries several field
 * names in turn. programMemoryStatus holds one shared record that stays invalid until the program
 * fills it.
 */
#include "SystemInfo.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>

namespace Desktop {

namespace {

QString readProcFile(const QString& path) {
  QFile f(path);
  // A file that cannot be read gives "", which the parsers turn into an invalid status or an
  // unknown model.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  // Files of /proc report a size of 0: read until the end.
  return QString::fromUtf8(f.readAll());
}

// The value of the line "Name: <value>"; "" when there is none.
QString fieldOf(const QString& text, const QString& name) {
  const QStringList lines = text.split(u'\n');
  for (const QString& line : lines) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) continue;
    // The part before the first colon is trimmed and compared exactly, case included, so "model
    // name\t: X" matches "model name". The first matching line wins.
    if (line.left(colon).trimmed() == name) return line.mid(colon + 1).trimmed();
  }
  return {};
}

// "16318480 kB" in bytes; -1 when the field is missing.
qint64 kilobytes(const QString& text, const QString& name) {
  const QString value = fieldOf(text, name);
  if (value.isEmpty()) return -1;
  bool ok = false;
  // Only the first word is read and the unit is not checked. "16318480 kB" gives 16318480 × 1024 =
  // 16710123520 bytes.
  const qint64 n = value.section(u' ', 0, 0, QString::SectionSkipEmpty).toLongLong(&ok);
  return ok ? n * 1024 : -1;
}

}  // namespace

MemoryStatus parseMemInfo(const QString& text) {
  MemoryStatus m;
  const qint64 total = kilobytes(text, QStringLiteral("MemTotal"));
  qint64 available = kilobytes(text, QStringLiteral("MemAvailable"));
  // MemFree is used only when MemAvailable is missing altogether.
  if (available < 0) available = kilobytes(text, QStringLiteral("MemFree"));
  const qint64 swapTotal = kilobytes(text, QStringLiteral("SwapTotal"));
  const qint64 swapFree = kilobytes(text, QStringLiteral("SwapFree"));
  // Without MemTotal the status stays invalid and all amounts stay 0.
  if (total < 0) return m;
  m.valid = true;
  m.totalPhysical = static_cast<quint64>(total);
  // A field that is missing (-1) becomes 0.
  m.availablePhysical = static_cast<quint64>(qMax<qint64>(available, 0));
  m.totalSwap = static_cast<quint64>(qMax<qint64>(swapTotal, 0));
  m.availableSwap = static_cast<quint64>(qMax<qint64>(swapFree, 0));
  return m;
}

MemoryStatus& programMemoryStatus() {
  static MemoryStatus status;
  return status;
}

MemoryStatus readMemoryStatus() { return parseMemInfo(readProcFile(QStringLiteral("/proc/meminfo"))); }

QString operatingSystemName() {
  const QString pretty = QSysInfo::prettyProductName();
  return pretty.isEmpty() ? QSysInfo::kernelType() : pretty;
}

QString operatingSystemVersion() { return QSysInfo::kernelVersion(); }

QString parseProcessorModel(const QString& cpuinfo) {
  // The names are tried in this order, and the first one with a non-empty value wins.
  for (const char* name : {"model name", "Processor", "cpu model", "uarch"}) {
    const QString value = fieldOf(cpuinfo, QString::fromLatin1(name));
    if (!value.isEmpty()) return value;
  }
  return {};
}

QString processorModel() { return parseProcessorModel(readProcFile(QStringLiteral("/proc/cpuinfo"))); }

}  // namespace Desktop
