/*
 * Writes desktop shortcuts as Desktop Entry text files and reports the desktop folder for folder
 * number 0. CreateShortcut turns the link name into a ".desktop" file name. It quotes the target
 * and each split argument through ExecArgument, escapes every other value with valueEscaped, and
 * writes the lines through QSaveFile before adding the execute bits. ExecArgument applies its Exec
 * quoting first and the value escapes second, so a backslash in an argument ends up as four in the
 * file.
 */
#include "modShellLink.h"

#include "ProgramInfo.h"
#include "modStdDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace modShellLink {

namespace {

// The escapes of a string value in a Desktop Entry file.
QString valueEscaped(const QString& text) {
  // Only backslash, newline, carriage return and tab are escaped; every other character, including
  // non-ASCII, is copied unchanged, since the file is written as UTF-8.
  QString out;
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'\\':
        out += QStringLiteral("\\\\");
        break;
      case u'\n':
        out += QStringLiteral("\\n");
        break;
      case u'\r':
        out += QStringLiteral("\\r");
        break;
      case u'\t':
        out += QStringLiteral("\\t");
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

bool GetSpecialFolderPath(QWidget* /*owner*/, int folderNumber, QString& path) {
  path.clear();
  if (folderNumber != 0) return false;
  path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // When QStandardPaths knows no desktop location it gives an empty path, and the result is false.
  return !path.isEmpty();
}

QString ExecArgument(const QString& argument) {
  // Inside double quotes, ", `, $ and \ take a backslash; % is written %% (no field code).
  QString quoted = QStringLiteral("\"");
  for (const QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
      quoted += u'\\' + QString(c);
    else if (c == u'%')
      quoted += QStringLiteral("%%");
    else
      quoted += c;
  }
  // Trace for "$HOME": the loop gives "\$HOME" inside the quotes, and valueEscaped then doubles
  // that backslash, so the Exec value holds "\\$HOME".
  quoted += u'"';
  // The string escapes of the file format apply on top of the quoting.
  return valueEscaped(quoted);
}

bool CreateShortcut(const QString& linkFile, const QString& target, const QString& workingFolder,
                    const QString& arguments, const QString& iconFile, int /*iconIndex*/, int /*showCommand*/) {
  if (linkFile.isEmpty() || target.isEmpty()) return false;
  try {
    QString file = modStdDisk::ToSlashes(linkFile);
    // "C:/x/My.App.lnk" becomes "C:/x/My.App.desktop", and completeBaseName gives the entry name
    // "My.App"; a name already ending in ".desktop" is kept.
    if (file.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)) file.chop(4);
    if (!file.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive)) file += QStringLiteral(".desktop");
    const QString name = QFileInfo(file).completeBaseName();

    QStringList exec{ExecArgument(modStdDisk::ToSlashes(target))};
    // The target always comes first. The argument string is split with QProcess::splitCommand, so
    // a quoted group stays one argument, and each piece is quoted on its own.
    for (const QString& a : QProcess::splitCommand(arguments)) exec << ExecArgument(a);

    QStringList lines;
    lines << QStringLiteral("[Desktop Entry]") << QStringLiteral("Type=Application") << QStringLiteral("Version=1.0")
          << QStringLiteral("Name=") + valueEscaped(name)
          << QStringLiteral("Comment=") + valueEscaped(QStringLiteral("Shortcut From ") + ProgramInfo::Title())
          << QStringLiteral("Exec=") + exec.join(u' ');
    if (!workingFolder.isEmpty()) lines << QStringLiteral("Path=") + valueEscaped(modStdDisk::ToSlashes(workingFolder));
    if (!iconFile.isEmpty()) lines << QStringLiteral("Icon=") + valueEscaped(modStdDisk::ToSlashes(iconFile));
    lines << QStringLiteral("Terminal=false");

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier shortcut in place.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    out.write((lines.join(u'\n') + u'\n').toUtf8());
    if (!out.commit()) return false;
    // Desktops start only entries that their owner may run.
    QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner | QFile::ExeUser);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace modShellLink
