/*
 * Keeps three template registers (letter templates, merge templates and offer templates), each a
 * table with key, short-name and text columns. Of picks a register by kind 0 to 2. Validate checks
 * a name, its text and that the name is unique in that register. Add inserts a template and reads
 * its key back in one transaction; Update and Delete change or remove a row, and Delete also
 * removes the template's file. Failures are logged and reported through return values rather than
 * thrown.
 */
#include "TemplateRules.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "modMailMerge.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"

#include <QFile>
#include <array>
#include <stdexcept>

namespace TemplateRules {

namespace {

// Table and column names are spliced into SQL with %-arguments; values always go through the prm
// parameters.
constexpr std::array<Register, 3> kRegisters{{
    {"stddokumenter", "Stddoc_nummer", "stddoc_kortnavn", "stddoc_tekst", "Template.Caption",
     "Vedligeholdelse af Brevskabeloner", 268},
    {"flettedokumenter", "flet_nummer", "flet_kortnavn", "flet_tekst", "MergeTemplate.Caption",
     "Vedligeholdelse af Flette skabeloner", 268},
    {"Tilbudsskabeloner", "ts_nummer", "ts_kortnavn", "ts_tekst", "TDocT.Caption",
     "Vedligeholdelse af Tilbudsskabeloner", 137},
}};

QString name(const char* text) { return QString::fromLatin1(text); }

void refuse(const QString& key) {
  modTranslateUtil::ShowTextMessage(key, Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical);
}

// The short name of a row; "" when there is none.
QString shortNameOf(const Register& r, const QVariant& recordId) {
  const auto rows = MainDatabase()
                        ->Select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = prmKey")
                                     .arg(name(r.nameColumn), name(r.table), name(r.keyColumn)),
                                 {recordId})
                        .rows;
  return rows.empty() ? QString() : rows.front().front().toString();
}

}  // namespace

// Any kind outside 0 to 2 falls back to the first register, so Of(5) gives stddokumenter.
const Register& Of(int kind) { return kRegisters[kind >= 0 && kind <= 2 ? kind : 0]; }

QString ListSql(int kind) {
  const Register& r = Of(kind);
  // Fixed aliases let callers read any register with the same column names, ordered by short name.
  return QStringLiteral("SELECT %1 AS RecordID, %2 AS NameField, %3 AS TextField FROM %4 ORDER BY %2")
      .arg(name(r.keyColumn), name(r.nameColumn), name(r.textColumn), name(r.table));
}

Refusal Validate(int kind, const QVariant& recordId, const QString& shortName, const QString& text) {
  if (!modMailMerge::ValidateTemplateName(shortName)) return Refusal::Name;
  if (text.trimmed().isEmpty()) {
    refuse(QStringLiteral("Text.73"));
    return Refusal::Text;
  }
  const Register& r = Of(kind);
  // The engine compares text without regard to case for every letter (æ and Æ alike).
  QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = prmName").arg(name(r.table), name(r.nameColumn));
  // The name is compared trimmed, as Add stores it.
  std::vector<QVariant> parameters{shortName.trimmed()};
  // When an existing row is edited, its own key is excluded, so keeping its current name is not a
  // duplicate.
  if (recordId.isValid() && !recordId.isNull()) {
    sql += QStringLiteral(" AND %1 <> prmKey").arg(name(r.keyColumn));
    parameters.push_back(recordId);
  }
  const auto rows = MainDatabase()->Select(sql, parameters).rows;
  if (!rows.empty() && rows.front().front().toInt() > 0) {
    refuse(QStringLiteral("Text.74"));
    return Refusal::Duplicate;
  }
  return Refusal::None;
}

QVariant Add(int kind, const QString& shortName, const QString& text) {
  const Register& r = Of(kind);
  try {
    auto database = MainDatabase();
    Jet::Transaction tx(*database);
    database->Execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (prmName, prmText)")
                          .arg(name(r.table), name(r.nameColumn), name(r.textColumn)),
                      std::vector<QVariant>{shortName.trimmed(), text});
    // The key is read back by name inside the transaction. This relies on names being unique,
    // which Validate checks.
    const auto rows = database
                          ->Select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = prmName")
                                       .arg(name(r.keyColumn), name(r.table), name(r.nameColumn)),
                                   {shortName.trimmed()})
                          .rows;
    tx.Commit();
    // A missing row or a failure gives a null QVariant.
    return rows.empty() ? QVariant() : rows.front().front();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmTemplates.Add"), e);
    return QVariant();
  }
}

bool Update(int kind, const QVariant& recordId, const QString& text) {
  const Register& r = Of(kind);
  try {
    MainDatabase()->Execute(QStringLiteral("UPDATE %1 SET %2 = prmText WHERE %3 = prmKey")
                                .arg(name(r.table), name(r.textColumn), name(r.keyColumn)),
                            std::vector<QVariant>{text, recordId});
    // True once the statement runs without throwing, even if no row matched the key.
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmTemplates.Update"), e);
    return false;
  }
}

bool Delete(int kind, const QVariant& recordId) {
  const Register& r = Of(kind);
  QString shortName;
  try {
    // The short name is read before the row is deleted, because it names the file to remove
    // afterwards.
    shortName = shortNameOf(r, recordId);
    MainDatabase()->Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = prmKey").arg(name(r.table), name(r.keyColumn)),
                            std::vector<QVariant>{recordId});
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmTemplates.Delete"), e);
    modTranslateUtil::ShowTextMessage(QStringLiteral("Template.DeleteFailed"),
                                      Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical,
                                      QStringLiteral("\r\n\r\n") + modTavmirLog::ErrorText(e));
    return false;
  }
  // The row is gone; a file that cannot be named or is missing leaves nothing to remove.
  try {
    // From here on, failures are only logged. The row is already gone, so Delete still returns
    // true.
    if (!modMailMerge::IsTemplateFileName(shortName.trimmed())) return true;
    const QString file = modMailMerge::TemplateFile(shortName, kind);
    // Throwing sends a failed removal through the same log path as other errors.
    if (!file.isEmpty() && modStdDisk::FileExists(file) && !QFile::remove(file))
      throw std::runtime_error(("The file could not be deleted: " + file).toStdString());
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmTemplates.Delete"), e);
  }
  return true;
}

}  // namespace TemplateRules
