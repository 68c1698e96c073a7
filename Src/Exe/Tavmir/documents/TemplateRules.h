#pragma once
// The rules of the three template registers: letter templates (kind 0,
// stddokumenter), merge templates (kind 1, Flettedokumenter) and offer templates
// (kind 2, Tilbudsskabeloner). A register's row names a short name and a text;
// its file is <template folder>/<short name><extension of the kind>.
//
// A row and its file belong together: a new row is saved first and its file made
// after it; a deleted row goes first and its file after it, so a row that cannot
// be deleted keeps its file.
#include <QString>
#include <QVariant>

namespace TemplateRules {

struct Register {
  const char* table;
  const char* keyColumn;
  const char* nameColumn;
  const char* textColumn;
  const char* titleKey;  // the window's title
  const char* title;
  int helpContext;
};

// The register of a kind (0, 1 or 2; any other is kind 0).
const Register& Of(int kind);
// The list of a kind: RecordID, NameField and TextField, by short name.
QString ListSql(int kind);

// What a check refused; the message has been shown.
enum class Refusal { None, Name, Text, Duplicate };
// The row about to be saved: a short name the user's word processor and the file system
// take, a text that is not blank, and a short name no other row of the register has
// (without regard to case; recordId is the row's own key, Null for a new row).
Refusal Validate(int kind, const QVariant& recordId, const QString& shortName, const QString& text);

// Adds a row; its key, or Null after the error is reported.
QVariant Add(int kind, const QString& shortName, const QString& text);
// Stores a row's text (its short name, the file's name, is never changed). False after the error.
bool Update(int kind, const QVariant& recordId, const QString& text);
// Deletes the row, then its file when it exists. False, with the error reported and the
// file kept, when the row cannot be deleted.
bool Delete(int kind, const QVariant& recordId);

}  // namespace TemplateRules
