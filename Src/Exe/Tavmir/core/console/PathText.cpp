#include "PathText.h"

#include <QDir>
#include <algorithm>

namespace modStdDisk {

namespace {

bool isSeparator(QChar c) { return c == u'/' || c == u'\\'; }

}  // namespace

QString ToSlashes(const QString& path) {
  QString p = path;
  p.replace(u'\\', u'/');
  return p;
}

bool IsPathElement(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar c : name)
    if (isSeparator(c) || c == QChar(0)) return false;
  return true;
}

QString PathRoot(const QString& path) {
  // The search starts at index 1, so a leading separator stays in the root: "/a/b" gives "/a", and
  // "a" with no later separator gives empty.
  for (qsizetype i = 1; i < path.size(); ++i)
    if (isSeparator(path[i])) return path.left(i);
  return QString();
}

QString FolderOfPath(const QString& path) {
  // The search stops above index 0, so "/x" gives empty rather than "/", while "a/b/c" gives
  // "a/b".
  for (qsizetype i = path.size() - 1; i > 0; --i)
    if (isSeparator(path[i])) return path.left(i);
  return QString();
}

QString FileNameOfPath(const QString& path) {
  // A drive colon also ends the folder part: "C:x.txt" gives "x.txt".
  for (qsizetype i = path.size() - 1; i >= 0; --i)
    if (isSeparator(path[i]) || path[i] == u':') return path.mid(i + 1);
  return path;
}

QString FileExtension(const QString& path) {
  const QString name = FileNameOfPath(path);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? QString() : name.mid(dot);
}

bool IsBlankPath(const QString& path) {
  return std::all_of(path.begin(), path.end(), [](QChar c) { return c == u' '; });
}

QString JoinPath(const QString& folder, const QString& name) {
  // Blank text (empty or all spaces) counts as ending or starting with a separator. So "a/" with
  // "/b" drops one slash and gives "a/b", and "" with "b" stays "b".
  const bool folderSep = IsBlankPath(folder) || (!folder.isEmpty() && isSeparator(folder.back()));
  const bool nameSep = IsBlankPath(name) || (!name.isEmpty() && isSeparator(name.front()));
  if (folderSep && nameSep) return folder + name.mid(1);
  if (folderSep || nameSep) return folder + name;
  return folder + u'/' + name;
}

QString GetTempFolder() {
  QString t = QDir::tempPath();
  while (t.size() > 1 && t.endsWith(u'/')) t.chop(1);
  return t;
}

}  // namespace modStdDisk
