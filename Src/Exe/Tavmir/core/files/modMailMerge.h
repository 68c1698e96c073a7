#pragma once
// The mail merge and the documents' files: the gate every merge road asks first,
// the standard folders of documents and templates, the file a document row names,
// new file names, opening and deleting the files of document rows, and the merge
// itself (a stand-in: this version drives no word processor, so a new letter is a
// copy of its template).
//
// A document row names its file by three columns: the external folder
// (`Dokument_tilknyt` / `td_tilknyt`), the file name (`Dokument_filnavn` /
// `td_filnavn`) and the common flag, with the row's user. Stored paths may hold
// "\" and are read with "/". A file of the user's or the common folder stays in
// that folder: a file name that is absolute or climbs out with ".." is refused.
#include "Variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace Jet {
class Recordset;
}

namespace modMailMerge {

// True when merge work may go on. For codes 4 and 5, when the user's merge
// database <DocumentPath><CurrentUserId>/flet.mdb has a short form that differs
// from the path, shows "Text.278" followed by the data folder and gives False.
// A path whose short form cannot be obtained passes.
bool CheckMergeDbShortPath();

// The file system's short (8.3) form of a path, "" when there is none (this
// platform has none). Tests put their own in; an empty function restores it.
void SetShortPathLookup(std::function<QString(const QString&)> lookup);

// ---- folders (none ends with "/") ----

// <DataPath>Common (an existing folder of that name in any letter case), made when
// missing; a folder that cannot be made throws Vb::Error from "DocumentDirectory"
// ("Validate Path Existence Failed").
QString CommonDirectory();
// <DocumentPath><User_ID of the user>, made when missing; "" for an unknown user.
QString UserDirectory(const Vb::Variant& userNo);
// The common folder when common, else the user's folder.
QString DocumentDirectory(bool common, const Vb::Variant& userNo);
// The path itself when not blank ("\" read as "/", no trailing "/"), else DocumentDirectory.
QString DocumentPathOrDefault(const QString& path, bool common, const Vb::Variant& userNo);
// <DataPath>template (in any letter case), made when missing; throws from "TemplateDirectory".
QString TemplateDirectory();
// The setting ExtBasePath when that folder exists, else the root of the current folder.
QString ExternalBasePath();

// ---- names ----

// ".lwp" for word-processor code 6, else ".doc".
QString DocumentExtension();
// The setting TemplateExt when set; else ".lwp" for code 6; else ".FLT" for kind 1,
// ".TSK" for kind 2, ".SKA" otherwise.
QString TemplateExtension(int kind);
// A proposed name for a new document: eight digits (no leading zero) and DocumentExtension().
QString NewDocumentName();
// False, after its message, for a short name a template cannot have: blank ("Text.72"), with
// blanks for code 6 ("Text.WordProNoSpaces"), longer than 8 characters for codes 4, 5 and 12
// ("Text.276"), or one that is no plain file name ("Template.BadName").
bool ValidateTemplateName(const QString& shortName);
// Whether a short name can be a template's file name: no "/", "\\", "..", leading dot, control
// character or character a shared folder's file names cannot hold (: * ? " < > |).
bool IsTemplateFileName(const QString& shortName);
// The template's file: <template folder>/<short name><extension>, the file found in any letter
// case when one lies there; "" for a short name that is no plain file name.
QString TemplateFile(const QString& shortName, int kind);

// ---- the file of a row ----

enum class FileStatus {
  Found,          // path names the file (it need not exist)
  MergeLetter,    // both file columns blank: a merge letter not saved on its own
  OutsideFolder,  // the file name would leave the user's or the common folder
  NoFolder,       // no folder (an unknown user)
};

struct DocumentFile {
  FileStatus status = FileStatus::NoFolder;
  QString path;
};

// The file a row names: the external folder when set (it may name the whole path, with
// a blank file name), else the common folder or the user's folder, joined with the file
// name. Sub-folders and the file are found in any letter case.
DocumentFile ResolveDocumentFile(const QString& fileName, const QString& attachment, bool common,
                                 const Vb::Variant& userNo);
// The relative name of a file inside its folder: "\" read as "/", and "" when the name is
// blank, absolute or holds "..", "." or an empty element.
QString RelativeName(const QString& fileName);

// Opens a row's file with the desktop: "Text.122" for a merge letter, "Dokument.NameOutsideFolder"
// for a name outside its folder, "Text.123" and the path for a missing file.
void Zoom_Document(const Vb::Variant& fileName, const Vb::Variant& attachment, bool common,
                   const Vb::Variant& documentUser);

// ---- deleting ----

// What a deleted row named.
struct DocumentFileRef {
  Vb::Variant key;
  QString fileName;
  QString attachment;
  bool common = false;
  Vb::Variant user;
  bool moved = false;
};

// The table a grid's document rows come from and the names of the set's columns.
struct DocumentColumns {
  QString table;  // "dokument" or "Tilbudsdokumenter"
  QString keyField;
  QString fileNameField;
  QString commonField;
  QString userField;
  QString attachmentField;
  QString movedField;
};

// The rows selected in the grid (an nvtRecordGrid on the set), or its current row when none is.
std::vector<DocumentFileRef> SelectedDocuments(QObject* grid, const std::shared_ptr<Jet::Recordset>& set,
                                               const DocumentColumns& columns);
// Deletes the rows by their keys in one transaction, then their files (RemoveDocumentFiles).
// False, with the error reported and nothing deleted, when the rows cannot be deleted.
bool DeleteDocuments(const std::vector<DocumentFileRef>& rows, const QString& table, const QString& keyColumn);
// After their rows are gone: deletes each file of the user's or the common folder that no
// other row of `dokument` or `Tilbudsdokumenter` names with the same common flag. A moved file
// registered by its whole path stays where it is, and the user is told where.
void RemoveDocumentFiles(const std::vector<DocumentFileRef>& rows);
// The grid's selected rows: rows, then files. The number of rows deleted.
int DeleteSelectedDocuments(QObject* grid, const std::shared_ptr<Jet::Recordset>& set, const DocumentColumns& columns);

// ---- merging ----

// Makes a new document from a template: the target is path/fileName, path defaulting to the
// standard folder; an existing target is overwritten only after "Text.245" is answered Yes;
// a missing template gives "Text.56" and its path. This version copies the template to the
// target and writes a log line. True when the target was written.
bool DoPrint(const QString& fileName, const QString& path, bool common, const QString& templateName, int kind,
             const Vb::Variant& user, const Vb::Variant& customer, const Vb::Variant& contact,
             const Vb::Variant& offerNo, const QString& headline);
// Opens a template for editing, making a blank one when it does not exist: "Text.57" without a
// word processor, "Text.55" for a blank name, a name problem's own key otherwise.
bool OpenTemplate(const QString& templateName, int kind);

}  // namespace modMailMerge
