/*
 * Finds where mail-merge documents and templates live and acts on their files: folder lookup under
 * the session's data and document paths, template-name checks, resolving the file a document row
 * names, opening, deleting, and making a new document by copying a template. The folder helpers
 * turn "\" into "/", reuse an existing entry of any letter case, validate or make the folder and
 * strip trailing slashes, and ResolveDocumentFile builds on them. Deleting runs in two stages:
 * DeleteDocuments removes rows by key in one transaction, and only after the commit
 * RemoveDocumentFiles removes files that no remaining row of either document table names. The
 * short-path lookup is one process-wide function set by SetShortPathLookup and read by
 * CheckMergeDbShortPath.
 */
#include "modMailMerge.h"

#include "DialogService.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "Opener.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modMailMerge {

namespace {

// A function-local static, so the lookup exists on first use whatever the order of static
// initialisation; it stays empty until SetShortPathLookup fills it.
std::function<QString(const QString&)>& shortPathLookup() {
  static std::function<QString(const QString&)> lookup;
  return lookup;
}

// With no lookup installed the result is "", which CheckMergeDbShortPath treats as passing.
QString shortPathOf(const QString& path) { return shortPathLookup() ? shortPathLookup()(path) : QString(); }

// Strips every trailing "/" but keeps a lone "/": "a/b//" gives "a/b", while "/" stays "/".
QString withoutTrailingSlash(QString path) {
  path = modStdDisk::ToSlashes(path);
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  return path;
}

// The entry of the folder whose name equals `name` in any letter case (the name itself first).
QString entryInAnyCase(const QString& folder, const QString& name) {
  // Fast path: an empty name, or one that exists as written, is returned without listing the
  // folder. Otherwise the first case-insensitive match wins, and with no match the name comes back
  // as given, so the caller can make it.
  if (name.isEmpty() || QFileInfo::exists(modStdDisk::JoinPath(folder, name))) return name;
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  return name;
}

// <DataPath><name> in any letter case, made when missing.
QString dataFolder(const QString& name, const char* source) {
  const QString base = modStdDisk::ToSlashes(Session().DataPath);
  // The entry is matched before validation, so an existing "common" is the folder checked rather
  // than a second "Common" beside it.
  const QString entry = entryInAnyCase(base, name);
  // The error carries code 76 and the caller's source name, so a failure for the Common folder
  // reports "DocumentDirectory".
  if (!modStdDisk::ValidatePathExistence(base, entry))
    throw Vb::Error(76, QStringLiteral("Validate Path Existence Failed"), QString::fromLatin1(source));
  return withoutTrailingSlash(base + entry);
}

void showMessage(const QString& key, int style, const QString& extra = {}) {
  modTranslateUtil::ShowTextMessage(key, style, extra);
}

Vb::Variant fieldOf(const std::shared_ptr<Jet::Recordset>& set, const QString& name) {
  // An empty column name gives an empty Variant without touching the set, so a DocumentColumns may
  // leave unused columns blank.
  if (name.isEmpty()) return {};
  return Vb::Variant(set->Fields(name).Value());
}

bool asFlag(const Vb::Variant& v) {
  // Blank values and values that cannot be converted both count as false, so an odd flag never
  // stops the collection of rows.
  if (modUtil::IsBlank(v)) return false;
  try {
    return v.toBoolean();
  } catch (...) {
    return false;
  }
}

// How many rows of both document tables name the file with the common flag.
long long rowsNaming(const QString& fileName, bool common) {
  // Counts over both document tables, since either may name the file. Nz makes a NULL flag count
  // as False, matching asFlag's false for a blank value. Example: one dokument row and one
  // Tilbudsdokumenter row naming "a.doc" with the same flag give 2.
  auto db = MainDatabase();
  const QString name = modDBUtil::SqlValue(Vb::Variant(fileName));
  const QString flag = common ? QStringLiteral("True") : QStringLiteral("False");
  long long count = 0;
  for (const auto& [table, file, commonColumn] : {std::tuple{"dokument", "Dokument_filnavn", "Dokument_common"},
                                                  std::tuple{"Tilbudsdokumenter", "td_filnavn", "td_common"}}) {
    const auto rows =
        db->Select(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3 AND Nz(%4, False) = %5")
                       .arg(QLatin1String(table), QLatin1String(file), name, QLatin1String(commonColumn), flag))
            .rows;
    // A result with no row or no column adds nothing instead of failing.
    if (!rows.empty() && !rows.front().empty()) count += rows.front().front().toLongLong();
  }
  return count;
}

}  // namespace

// An empty function put here makes shortPathOf give "" again.
void SetShortPathLookup(std::function<QString(const QString&)> lookup) { shortPathLookup() = std::move(lookup); }

bool CheckMergeDbShortPath() {
  const SessionState& s = Session();
  // Only word-processor codes 4 and 5 are checked; every other code passes at once.
  if (s.UserWordProcessor != 4 && s.UserWordProcessor != 5) return true;
  const QString path = s.DocumentPath + s.CurrentUserId + QStringLiteral("/flet.mdb");
  const QString shortPath = shortPathOf(path);
  // Passes when no short form exists or it equals the long path; only a differing short form stops
  // the merge.
  if (shortPath.isEmpty() || shortPath == path) return true;
  Desktop::Dialogs().messageBox(modTranslateUtil::GetText(QStringLiteral("Text.278")) + s.DataPath,
                                QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok);
  return false;
}

// ---- folders ----

QString CommonDirectory() { return dataFolder(QStringLiteral("Common"), "DocumentDirectory"); }

QString UserDirectory(const Vb::Variant& userNo) {
  // A blank user number gives "" at once, without a query.
  if (modUtil::IsBlank(userNo)) return QString();
  const auto rows =
      MainDatabase()
          ->Select(QStringLiteral("SELECT User_ID FROM [user] WHERE User_Nummer = ") + modDBUtil::SqlValue(userNo))
          .rows;
  // The first row's first column, trimmed; with no row the id is "" and is handed to IsPathElement
  // like any other id.
  const QString id = rows.empty() ? QString() : rows.front().front().toString().trimmed();
  if (!modStdDisk::IsPathElement(id)) return QString();
  const QString base = modStdDisk::ToSlashes(Session().DocumentPath);
  const QString entry = entryInAnyCase(base, id);
  // Unlike dataFolder, the result of ValidatePathExistence is not checked here, so the path is
  // returned even when the folder could not be made.
  modStdDisk::ValidatePathExistence(base, entry);
  return withoutTrailingSlash(base + entry);
}

QString DocumentDirectory(bool common, const Vb::Variant& userNo) {
  return common ? CommonDirectory() : UserDirectory(userNo);
}

QString DocumentPathOrDefault(const QString& path, bool common, const Vb::Variant& userNo) {
  // A non-blank path wins after trimming; only a blank one falls back to the standard folder.
  if (!path.trimmed().isEmpty()) return withoutTrailingSlash(path.trimmed());
  return DocumentDirectory(common, userNo);
}

QString TemplateDirectory() { return dataFolder(QStringLiteral("template"), "TemplateDirectory"); }

QString ExternalBasePath() {
  const QString setting = modStdDisk::ToSlashes(modConfig::GetConfigString(QStringLiteral("ExtBasePath")).trimmed());
  // The setting counts only when it names an existing folder; otherwise the root of the working
  // folder, or "" when PathRoot gives none.
  if (!setting.isEmpty() && modStdDisk::DirExists(setting)) return withoutTrailingSlash(setting);
  const QString current = QDir::currentPath();
  const QString root = modStdDisk::PathRoot(current);
  return root.isEmpty() ? QString() : withoutTrailingSlash(root);
}

// ---- names ----

QString DocumentExtension() {
  return Session().UserWordProcessor == 6 ? QStringLiteral(".lwp") : QStringLiteral(".doc");
}

QString TemplateExtension(int kind) {
  // TemplateExt, trimmed, overrides both the word-processor code and the kind.
  const QString setting = modConfig::GetConfigString(QStringLiteral("TemplateExt")).trimmed();
  if (!setting.isEmpty()) return setting;
  if (Session().UserWordProcessor == 6) return QStringLiteral(".lwp");
  switch (kind) {
    case 1:
      return QStringLiteral(".FLT");
    case 2:
      return QStringLiteral(".TSK");
    default:
      return QStringLiteral(".SKA");
  }
}

// An empty folder argument is passed; only the extension follows the word processor.
QString NewDocumentName() { return modStdDisk::UniqueFileName(QString(), DocumentExtension()); }

bool IsTemplateFileName(const QString& shortName) {
  // A short name becomes a file name in the template folder: it may not climb out of it, hide
  // the file, or hold a character that a file name on a shared folder cannot.
  static const QString refused = QStringLiteral("/\\:*?\"<>|");
  // Checked in order: one plain path element, no leading dot, no ".." anywhere (so "a..b" is
  // refused too), then each character against 0x00-0x1F, DEL and the refused set.
  if (!modStdDisk::IsPathElement(shortName) || shortName.startsWith(u'.') || shortName.contains(QStringLiteral("..")))
    return false;
  for (QChar c : shortName)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c)) return false;
  return true;
}

bool ValidateTemplateName(const QString& shortName) {
  const int code = Session().UserWordProcessor;
  QString key;
  // The first rule that matches picks the one message shown. Example: code 4 with "my letter1"
  // gives Text.276, because its length of 10 is checked before the file-name rule.
  if (shortName.trimmed().isEmpty())
    key = QStringLiteral("Text.72");
  else if (code == 6 && shortName.contains(u' '))
    key = QStringLiteral("Text.WordProNoSpaces");
  else if ((code == 4 || code == 5 || code == 12) && shortName.size() > 8)
    key = QStringLiteral("Text.276");
  else if (!IsTemplateFileName(shortName))
    key = QStringLiteral("Template.BadName");
  if (key.isEmpty()) return true;
  showMessage(key, Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical);
  return false;
}

QString TemplateFile(const QString& shortName, int kind) {
  // The extension is added after trimming; both the short name and the full name must be single
  // path elements, so "a/b" gives "".
  const QString name = shortName.trimmed() + TemplateExtension(kind);
  if (!modStdDisk::IsPathElement(shortName.trimmed()) || !modStdDisk::IsPathElement(name)) return QString();
  const QString folder = TemplateDirectory();
  // An existing file in another letter case, such as "brev.flt" for "Brev.FLT", is the one
  // returned.
  return modStdDisk::JoinPath(folder, entryInAnyCase(folder, name));
}

// ---- the file of a row ----

QString RelativeName(const QString& fileName) {
  const QString name = modStdDisk::ToSlashes(fileName.trimmed());
  // Refuses a leading "/" and any name whose second character is ":", so "C:x" and "C:/x" both
  // fail.
  if (name.isEmpty() || name.startsWith(u'/') || (name.size() > 1 && name[1] == u':')) return QString();
  const QStringList parts = name.split(u'/');
  // Every "/"-separated part goes through IsPathElement on its own, including the empty part that
  // "a//b" yields.
  for (const QString& part : parts)
    if (!modStdDisk::IsPathElement(part)) return QString();
  return name;
}

DocumentFile ResolveDocumentFile(const QString& fileName, const QString& attachment, bool common,
                                 const Vb::Variant& userNo) {
  DocumentFile result;
  const QString name = fileName.trimmed();
  const QString external = attachment.trimmed();
  // Both columns blank: a merge letter with no file of its own.
  if (name.isEmpty() && external.isEmpty()) {
    result.status = FileStatus::MergeLetter;
    return result;
  }
  if (!external.isEmpty()) {
    // Only the external column may name any folder; its file name is joined as it stands.
    result.status = FileStatus::Found;
    const QString folder = withoutTrailingSlash(external);
    // A blank file name makes the external value the whole path.
    result.path = name.isEmpty() ? folder : modStdDisk::JoinPath(folder, modStdDisk::ToSlashes(name));
    return result;
  }
  // Only names without the external column pass through RelativeName.
  const QString relative = RelativeName(name);
  if (relative.isEmpty()) {
    result.status = FileStatus::OutsideFolder;
    return result;
  }
  QString folder = DocumentDirectory(common, userNo);
  // An empty folder leaves the default status, NoFolder, with an empty path.
  if (folder.isEmpty()) return result;
  // Each part is matched in any letter case inside the folder built so far, so "Sub/Brev.doc" can
  // find "sub/brev.DOC".
  for (const QString& part : relative.split(u'/')) folder = modStdDisk::JoinPath(folder, entryInAnyCase(folder, part));
  result.status = FileStatus::Found;
  result.path = folder;
  return result;
}

void Zoom_Document(const Vb::Variant& fileName, const Vb::Variant& attachment, bool common,
                   const Vb::Variant& documentUser) {
  try {
    const DocumentFile file =
        ResolveDocumentFile(modUtil::IsBlank(fileName) ? QString() : fileName.toString(),
                            modUtil::IsBlank(attachment) ? QString() : attachment.toString(), common, documentUser);
    switch (file.status) {
      case FileStatus::MergeLetter:
        showMessage(QStringLiteral("Text.122"), Desktop::MsgBox::OKOnly | Desktop::MsgBox::Information);
        return;
      case FileStatus::OutsideFolder:
        showMessage(QStringLiteral("Dokument.NameOutsideFolder"), Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical);
        return;
      // NoFolder goes on with an empty path, which the existence test below reports as Text.123.
      case FileStatus::NoFolder:
      case FileStatus::Found:
        break;
    }
    if (file.path.isEmpty() || !modStdDisk::FileExists(file.path)) {
      showMessage(QStringLiteral("Text.123"), Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical, file.path);
      return;
    }
    // The result code is not used here; ShellOpen shows its own failure.
    TARGET::ShellOpen(file.path);
  } catch (const std::exception& e) {
    // Errors from folder lookup, such as a Common folder that cannot be made, are logged, not
    // shown.
    modTavmirLog::ReportError(QStringLiteral("modMailMerge.Zoom_Document"), e);
  }
}

// ---- deleting ----

std::vector<DocumentFileRef> SelectedDocuments(QObject* grid, const std::shared_ptr<Jet::Recordset>& set,
                                               const DocumentColumns& columns) {
  std::vector<DocumentFileRef> rows;
  auto* g = qobject_cast<nvtRecordGrid*>(grid);
  if (!g || !set) return rows;
  std::vector<QByteArray> marks;
  // Every selected bookmark is collected first; with no selection the current row is used, and
  // only when the set stands on a record.
  for (int i = 0; i < g->SelBookmarksCount(); ++i) marks.push_back(g->SelBookmarks(i));
  if (marks.empty() && !set->EOF() && !set->BOF()) marks.push_back(set->Bookmark());
  // The current position is kept and restored after the walk, so the set's current row is
  // unchanged.
  const QByteArray back = (!set->EOF() && !set->BOF()) ? set->Bookmark() : QByteArray();
  for (const QByteArray& mark : marks) {
    // Empty bookmarks are skipped.
    if (mark.isEmpty()) continue;
    set->SetBookmark(mark);
    DocumentFileRef ref;
    ref.key = fieldOf(set, columns.keyField);
    const Vb::Variant name = fieldOf(set, columns.fileNameField);
    const Vb::Variant attachment = fieldOf(set, columns.attachmentField);
    ref.fileName = modUtil::IsBlank(name) ? QString() : name.toString();
    ref.attachment = modUtil::IsBlank(attachment) ? QString() : attachment.toString();
    ref.common = asFlag(fieldOf(set, columns.commonField));
    ref.user = fieldOf(set, columns.userField);
    ref.moved = asFlag(fieldOf(set, columns.movedField));
    rows.push_back(ref);
  }
  if (!back.isEmpty()) set->SetBookmark(back);
  return rows;
}

bool DeleteDocuments(const std::vector<DocumentFileRef>& rows, const QString& table, const QString& keyColumn) {
  // An empty list succeeds without opening a transaction.
  if (rows.empty()) return true;
  try {
    auto db = MainDatabase();
    // Commit is reached only after every DELETE has run; a throw on any row skips it.
    Jet::Transaction tx(*db);
    for (const DocumentFileRef& row : rows)
      db->Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(table, keyColumn, modDBUtil::SqlValue(row.key)));
    tx.Commit();
  } catch (const std::exception& e) {
    // Nothing was deleted; the user is told, and no file is touched.
    modTavmirLog::ReportError(QStringLiteral("modMailMerge.DeleteSelectedDocuments"), e);
    modTranslateUtil::ShowTextMessage(QStringLiteral("Dokument.DeleteFailed"),
                                      Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical,
                                      QStringLiteral("\r\n\r\n") + modTavmirLog::ErrorText(e));
    return false;
  }
  // Files are removed only after the commit, so rowsNaming no longer counts the rows just deleted.
  RemoveDocumentFiles(rows);
  return true;
}

void RemoveDocumentFiles(const std::vector<DocumentFileRef>& rows) {
  for (const DocumentFileRef& row : rows) {
    try {
      // A row with an external folder never loses its file; the message appears only for moved
      // rows with a blank file name.
      if (!row.attachment.trimmed().isEmpty()) {
        // A file taken in and registered by its whole path stays; the user is told where.
        if (row.moved && row.fileName.trimmed().isEmpty())
          modTranslateUtil::ShowTextMessage(QStringLiteral("Dokument.MovedFileStays"),
                                            Desktop::MsgBox::OKOnly | Desktop::MsgBox::Information,
                                            QStringLiteral("\n") + modStdDisk::ToSlashes(row.attachment.trimmed()));
        continue;
      }
      const DocumentFile file = ResolveDocumentFile(row.fileName, QString(), row.common, row.user);
      // Merge letters, names outside their folder and rows without a folder have no file to
      // remove.
      if (file.status != FileStatus::Found) continue;
      // Another row naming the same trimmed file name with the same flag keeps the file; the count
      // matches by name and flag only, not by user.
      if (rowsNaming(row.fileName.trimmed(), row.common) > 0) continue;
      if (modStdDisk::FileExists(file.path)) QFile::remove(file.path);
    } catch (const std::exception& e) {
      // A failure on one row is logged and the loop goes on with the next.
      modTavmirLog::ReportError(QStringLiteral("modMailMerge.DeleteSelectedDocuments"), e);
    }
  }
}

int DeleteSelectedDocuments(QObject* grid, const std::shared_ptr<Jet::Recordset>& set, const DocumentColumns& columns) {
  std::vector<DocumentFileRef> rows;
  try {
    // If collecting the rows throws, nothing is deleted and 0 is returned.
    rows = SelectedDocuments(grid, set, columns);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modMailMerge.DeleteSelectedDocuments"), e);
    return 0;
  }
  if (!DeleteDocuments(rows, columns.table, columns.keyField)) return 0;
  // Equal to the rows deleted, since the transaction committed all of them.
  return static_cast<int>(rows.size());
}

// ---- merging ----

bool DoPrint(const QString& fileName, const QString& path, bool common, const QString& templateName, int kind,
             const Vb::Variant& user, const Vb::Variant& customer, const Vb::Variant& contact,
             const Vb::Variant& offerNo, const QString& headline) {
  try {
    const QString relative = RelativeName(fileName);
    // A name outside its folder is refused only when no explicit path is given; with a path, the
    // name is joined as written.
    if (relative.isEmpty() && path.trimmed().isEmpty()) {
      showMessage(QStringLiteral("Dokument.NameOutsideFolder"), Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical);
      return false;
    }
    const QString folder = DocumentPathOrDefault(path, common, user);
    // Thrown so the catch below logs it and shows Dokument.MergeFailed.
    if (folder.isEmpty()) throw Vb::Error(76, QStringLiteral("Path not found"), QStringLiteral("DocumentDirectory"));
    const QString target = modStdDisk::JoinPath(folder, modStdDisk::ToSlashes(fileName.trimmed()));
    const QString source = TemplateFile(templateName, kind);
    if (source.isEmpty() || !modStdDisk::FileExists(source)) {
      // The message names the template path when one was built, else the name the caller passed.
      showMessage(QStringLiteral("Text.56"), Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical,
                  source.isEmpty() ? templateName : source);
      return false;
    }
    if (modStdDisk::FileExists(target)) {
      // Any answer other than Yes leaves the existing target and gives false.
      if (modTranslateUtil::AskTextMessage(QStringLiteral("Text.245"), Desktop::MsgBox::YesNo) != Desktop::MsgBox::Yes)
        return false;
      QFile::remove(target);
    }
    modStdDisk::CopyFileSafe(source, target);
    // Blank Variants are logged as empty text.
    auto shown = [](const Vb::Variant& v) { return modUtil::IsBlank(v) ? QString() : v.toString(); };
    modTavmirLog::WriteLog(
        QStringLiteral("DoPrint %1 -> %2 (customer %3, contact %4, user %5, offer %6, %7)")
            .arg(source, target, shown(customer), shown(contact), shown(user), shown(offerNo), headline));
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modMailMerge.DoPrint"), e);
    modTranslateUtil::ShowTextMessage(QStringLiteral("Dokument.MergeFailed"),
                                      Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical,
                                      QStringLiteral("\r\n\r\n") + modTavmirLog::ErrorText(e));
    return false;
  }
}

bool OpenTemplate(const QString& templateName, int kind) {
  try {
    // Code 0 means no word processor, so there is nothing to open the template with.
    if (Session().UserWordProcessor == 0) {
      showMessage(QStringLiteral("Text.57"), Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical);
      return false;
    }
    if (templateName.trimmed().isEmpty()) {
      showMessage(QStringLiteral("Text.55"), Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical);
      return false;
    }
    if (!ValidateTemplateName(templateName.trimmed())) return false;
    // The untrimmed name is passed; TemplateFile trims it itself.
    const QString file = TemplateFile(templateName, kind);
    if (!modStdDisk::FileExists(file)) {
      // A missing template is made as an empty file so the desktop has one to open; a path that
      // cannot be written throws code 75, caught below.
      QFile blank(file);
      if (!blank.open(QIODevice::WriteOnly)) throw Vb::Error(75, QStringLiteral("Path/File access error"), file);
    }
    // True only when ShellOpen gives ShellOk.
    return TARGET::ShellOpen(file) == TARGET::ShellOk;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modMailMerge.OpenTemplate"), e);
    return false;
  }
}

}  // namespace modMailMerge
