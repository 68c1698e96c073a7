/*
 * Disk operations on paths that may hold "\" separators; each one turns them into "/" through
 * ToSlashes before QFileInfo, QFile or std::filesystem sees them. Every path handed to
 * std::filesystem is built by fsPath, which refuses a NUL by throwing. The tests, rename, delete
 * and name helpers answer false or empty text on blank input. CopyFileSafe throws a Vb::Error
 * built by fileError, and KopierFil, KopierFilWithEvents and CopyFileApi turn failures into log
 * entries and false. ValidatePathExistence creates at most one missing folder level and logs each
 * attempt.
 */
#include "modStdDisk.h"

#include "Variant.h"
#include "modTavmirLog.h"
#include "modUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace modStdDisk {

namespace {

bool isSeparator(QChar c) { return c == u'/' || c == u'\\'; }

// The path for the file system; a NUL would cut the name short, so it is refused.
std::filesystem::path fsPath(const QString& path) {
  // Error 52 is thrown, not returned, so a caller that builds a path here must be ready to catch
  // Vb::Error.
  if (path.contains(QChar(0))) throw Vb::Error(52, QStringLiteral("Bad file name or number"));
  return std::filesystem::path(ToSlashes(path).toStdString());
}

// The run-time error that stands for a failed file operation.
Vb::Error fileError(const std::error_code& ec, bool sourceMissing, bool targetFolderMissing) {
  // The checks run in this order, so a missing source is reported as file not found even when the
  // target folder is missing too. Only when both exist does the error code decide, with the system
  // message kept for anything unmatched.
  if (sourceMissing) return Vb::Error(Vb::ErrNo::FileNotFound, QStringLiteral("File not found"));
  if (targetFolderMissing) return Vb::Error(Vb::ErrNo::PathNotFound, QStringLiteral("Path not found"));
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
    return Vb::Error(Vb::ErrNo::PermissionDenied, QStringLiteral("Permission denied"));
  if (ec == std::errc::file_exists)
    return Vb::Error(Vb::ErrNo::FileAlreadyExists, QStringLiteral("File already exists"));
  return Vb::Error(Vb::ErrNo::PathFileAccessError,
                   QStringLiteral("Path/File access error (%1)").arg(QString::fromStdString(ec.message())));
}

// Copies by reading the source and writing the target.
bool streamCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return false;
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << in.rdbuf();
  // The result is the output stream's state after the flush, so a write error anywhere in the copy
  // gives false.
  return static_cast<bool>(out.flush());
}

}  // namespace

// ---- disk ------------------------------------------------------------------------

bool DirExists(const QString& path) {
  if (modUtil::IsBlank(path)) return false;
  return QFileInfo(ToSlashes(path)).isDir();
}

bool FileExists(const QString& path) {
  if (modUtil::IsBlank(path)) return false;
  const QFileInfo info(ToSlashes(path));
  return info.exists() && !info.isDir();
}

bool RenameFile(const QString& oldPath, const QString& newPath) {
  if (!FileExists(oldPath)) return false;
  return QFile::rename(ToSlashes(oldPath), ToSlashes(newPath));
}

void DeleteFileIn(const QString& folder, const QString& fileName) {
  if (!IsPathElement(fileName)) return;
  QString dir = folder;
  // A folder ending in "/" or "\" is used as it is; otherwise "/" is added, so "C:\Data\" and
  // "C:/Data" both give one separator before the name.
  if (dir.isEmpty() || !isSeparator(dir.back())) dir += u'/';
  const QString path = dir + fileName;
  // A missing file is left alone without error, and the result of the removal is not passed on.
  if (FileExists(path)) QFile::remove(ToSlashes(path));
}

QString GetFullPath(const QString& path) {
  if (modUtil::IsBlank(path)) return QString();
  const QString p = ToSlashes(path);
  QString full = QDir::cleanPath(QDir::current().absoluteFilePath(p));
  // cleanPath drops a trailing slash, so it is put back: "sub/" under current folder "/home/u"
  // gives "/home/u/sub/", while "sub" gives "/home/u/sub".
  if (p.endsWith(u'/') && !full.endsWith(u'/')) full += u'/';
  return full;
}

QString UniqueFileName(const QString& folder, const QString& extension) {
  for (;;) {
    // bounded excludes its upper limit, so the number always has eight digits, 10000000 to
    // 99999999, e.g. "48213907.tmp" for extension ".tmp"; the extension must carry its own dot.
    const QString candidate = QString::number(QRandomGenerator::global()->bounded(10000000, 100000000)) + extension;
    if (modUtil::IsBlank(folder)) return candidate;
    // The loop runs until an unused name turns up, checking the disk through FileExists on each
    // try.
    if (!FileExists(JoinPath(folder, candidate))) return candidate;
  }
}

QString SafeFileName(const QString& text) {
  static const std::pair<QChar, const char*> replacements[] = {
      {u'?', " Q "},  {u'*', " x "},  {u'|', " I "}, {u'/', "-"}, {u'\\', "-"}, {u'!', "."},
      {u'#', " "},    {u'%', " "},    {u':', "="},   {u';', ","}, {u'[', "{"},  {u']', "}"},
      {u'>', " gt "}, {u'<', " lt "}, {u'`', "'"},   {u'"', "'"},
  };
  QString s = text;
  // Each entry replaces every occurrence, e.g. "a:b?" becomes "a=b Q ". No replacement text holds
  // a character that a later entry replaces, so the order of the table does not change the result.
  for (const auto& [from, to] : replacements) s.replace(from, QLatin1String(to));
  return s;
}

// ---- copying ---------------------------------------------------------------------

void CopyFileSafe(const QString& source, const QString& target) {
  const auto from = fsPath(source);
  const auto to = fsPath(target);
  std::error_code ec;
  // With overwrite_existing an existing target is replaced; a true result ends the work, and every
  // other way through this function ends in the throw below.
  if (std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec)) return;
  // A source that is locked against the plain copy may still be read through.
  if ((ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) && streamCopy(from, to)) return;
  std::error_code probe;
  const bool sourceMissing = !std::filesystem::is_regular_file(from, probe);
  const bool targetFolderMissing =
      !sourceMissing && !std::filesystem::is_directory(to.parent_path().empty() ? "." : to.parent_path(), probe);
  throw fileError(ec, sourceMissing, targetFolderMissing);
}

// Both a Vb::Error from CopyFileSafe and any other standard exception are logged under "KopierFil"
// with source, target and description, and neither reaches the caller.
bool KopierFil(const QString& source, const QString& target) {
  try {
    CopyFileSafe(source, target);
    return true;
  } catch (const Vb::Error& e) {
    modTavmirLog::LogError(e.number(),
                           QStringLiteral("Copyfile from %1 to %2. %3").arg(source, target, e.description()),
                           QStringLiteral("KopierFil"));
  } catch (const std::exception& e) {
    modTavmirLog::LogError(
        Vb::ErrNo::InternalError,
        QStringLiteral("Copyfile from %1 to %2. %3").arg(source, target, QString::fromUtf8(e.what())),
        QStringLiteral("KopierFil"));
  }
  return false;
}

bool KopierFilWithEvents(const QString& source, const QString& target) {
  // Pending events run before and after the copy, so the window can repaint around it; the copy
  // itself runs without yielding.
  QCoreApplication::processEvents();
  const bool ok = KopierFil(source, target);
  QCoreApplication::processEvents();
  return ok;
}

bool CopyFileApi(const QString& source, const QString& target, bool failIfExists) {
  try {
    std::error_code ec;
    const auto options =
        failIfExists ? std::filesystem::copy_options::none : std::filesystem::copy_options::overwrite_existing;
    // Without overwrite_existing, an existing target makes copy_file fail with an error code,
    // which then goes into the report.
    if (std::filesystem::copy_file(fsPath(source), fsPath(target), options, ec)) return true;
    modTavmirLog::ReportError(
        QStringLiteral("Copyfile from %1 to %2 failed. GetLastError: %3").arg(source, target).arg(ec ? ec.value() : 0));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("Copyfile from %1 to %2.").arg(source, target), e);
  }
  return false;
}

// ---- folders ------------------------------------------------------------------------

bool ValidatePathExistence(const QString& base, const QString& subFolder) {
  // base and subFolder are joined with no separator, so base must end in one: "/data/" and "Temp"
  // give "/data/Temp".
  const QString folder = ToSlashes(base + subFolder);
  const QString where = QStringLiteral("ValidatePathExistence ") + folder;
  // A sub-folder of more than one element, or a combined path holding a NUL, is refused with error
  // 52 before fsPath is called, so fsPath does not throw here.
  if ((!subFolder.isEmpty() && !IsPathElement(subFolder)) || folder.contains(QChar(0))) {
    modTavmirLog::ReportError(where, Vb::Error(52, QStringLiteral("Bad file name or number")));
    return false;
  }
  const std::filesystem::path p = fsPath(folder);
  std::error_code ec;
  const auto status = std::filesystem::status(p, ec);
  if (std::filesystem::is_directory(status)) return true;
  // A missing path, or a non-folder in its parent chain, means creation is worth trying; any other
  // status error, such as permission denied, is reported and gives false.
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
    modTavmirLog::ReportError(where, fileError(ec, false, false));
    return false;
  }
  std::error_code made;
  // create_directory makes only the last level; a missing parent leaves made set, and the result
  // is false.
  std::filesystem::create_directory(p, made);
  const bool ok = !made && std::filesystem::is_directory(p, ec);
  // This line is written on every creation attempt, including one that failed.
  modTavmirLog::WriteLog(QStringLiteral("ValidatePathExistence.AutoCreated ") + folder);
  return ok;
}

}  // namespace modStdDisk
