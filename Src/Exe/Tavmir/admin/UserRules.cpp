/*
 * Answers the questions the user form asks about a user row. Pure text rules (suggested id, id
 * form, level form, who is an administrator) run without the database. The counting rules run one
 * parameterized COUNT query on the main database through count(), and return nothing when that
 * count cannot be read, so callers can refuse the change. keyOf turns the row's key into the
 * parameter those queries compare against. EnsureUserFolder prepares a user's document folder from
 * the data folder's template database.
 */
#include "UserRules.h"

#include "DatabaseContext.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "modStdDisk.h"

#include <QRegularExpression>

namespace UserRules {

namespace {

// Reads the first cell of the first row as an int. No row, a cell that is no whole number, or any
// exception gives nullopt.
std::optional<int> count(const QString& sql, const std::vector<QVariant>& parameters) {
  try {
    const auto t = MainDatabase()->Select(sql, parameters);
    if (t.rows.empty() || t.rows.front().empty()) return std::nullopt;
    bool ok = false;
    const int n = t.rows.front().front().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}

// The key as a parameter; a row without a key (a new one) is every row's other.
QVariant keyOf(const Vb::Variant& userNo) {
  // A Null or Empty key, or one that cannot be converted, becomes 0. The row being added is then
  // compared against the key 0.
  try {
    if (userNo.isNull() || userNo.isEmpty()) return QVariant(0);
    return QVariant(static_cast<int>(userNo.toLong()));
  } catch (...) {
    return QVariant(0);
  }
}

}  // namespace

QString InitialsId(const QString& name) {
  const QString t = name.trimmed();
  if (t.isEmpty()) return {};
  // Searching the trimmed text means a leading blank cannot be found. So blank is either -1 or
  // greater than 0.
  const int blank = t.indexOf(u' ');
  QChar second = t.at(0);
  if (blank > 0) {
    // Trimming skips runs of blanks, so "Karl   Nielsen" still gives N as the second letter.
    const QString rest = t.mid(blank).trimmed();
    if (!rest.isEmpty()) second = rest.at(0);
  }
  return (QString(t.at(0)) + second).toUpper();
}

bool IsValidUserId(const QString& id) {
  // Only capitals match, so a lower-case id such as "kn" is refused.
  static const QRegularExpression form(QStringLiteral("^[A-Z0-9]{1,4}$"));
  return form.match(id).hasMatch();
}

QString LevelProblem(const QString& typed) {
  const QString t = typed.trimmed();
  if (t.isEmpty()) return QStringLiteral("Text.35");
  bool ok = false;
  const int level = t.toInt(&ok);
  // A level that is not a whole number, or is negative, throws rather than returning a message
  // key.
  if (!ok || level < 0) throw Vb::Error::typeMismatch();
  if (level == 0) return {};
  // Example: "999" gives Text.36, while "0999" has four characters but is below 1000, so it gives
  // Text.37. "0000" converts to 0 and is valid.
  if (t.size() <= 3) return QStringLiteral("Text.36");
  if (level < 1000) return QStringLiteral("Text.37");
  return {};
}

std::optional<int> OtherUsersWithId(const QString& id, const Vb::Variant& userNo) {
  // Both sides are trimmed and upper-cased, so " kn" collides with "KN".
  return count(QStringLiteral("SELECT COUNT(*) FROM [user] WHERE UCase(Trim(User_ID)) = UCase(Trim(prmId)) "
                              "AND User_Nummer <> prmUser"),
               {QVariant(id), keyOf(userNo)});
}

bool IsAdministrator(const QString& userId, bool masterFlag) {
  if (masterFlag) return true;
  const QString builtin = InstallationSettings::BuiltinAdminId();
  // An empty built-in id never matches, so then only the flag counts.
  return !builtin.isEmpty() && userId.trimmed().compare(builtin, Qt::CaseInsensitive) == 0;
}

std::optional<int> OtherActiveAdministrators(const Vb::Variant& userNo) {
  // Active means User_brugere is false or Null. Administrator means the master flag or the
  // built-in id, matched the same way IsAdministrator matches it.
  return count(QStringLiteral("SELECT COUNT(*) FROM [user] WHERE User_Nummer <> prmUser "
                              "AND (User_brugere = false OR User_brugere IS NULL) "
                              "AND (User_Master = true OR UCase(Trim(User_ID)) = UCase(prmBuiltin))"),
               {keyOf(userNo), QVariant(InstallationSettings::BuiltinAdminId())});
}

bool EnsureUserFolder(const QString& documentPath, const QString& dataPath, const QString& userId) {
  const QString id = userId.trimmed();
  // The id must pass IsPathElement before it is joined to documentPath. The two are joined without
  // a separator, so documentPath must already end with one.
  if (!modStdDisk::IsPathElement(id)) return false;
  const QString folder = documentPath + id;
  // An existing folder returns true at once and its contents are not touched.
  if (modStdDisk::DirExists(folder)) return true;
  if (!modStdDisk::ValidatePathExistence(documentPath, id)) return false;
  modStdDisk::KopierFil(dataPath + QStringLiteral("flet.mdb"), folder + QStringLiteral("/flet.mdb"));
  return true;
}

}  // namespace UserRules
