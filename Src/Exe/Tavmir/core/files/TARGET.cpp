/*
 * Opens files, addresses, mail links and help pages through the desktop opener, and reports each
 * failure in a translated message box. ShellOpen does the opening and returns one of the Shell*
 * codes; OpenExistingFile, OpenUrl, OpenMailTo and the help functions build their targets and pass
 * them on to it or to the opener. Help pages are looked up in a language subfolder of the help
 * folder first, then in the folder itself. The file also holds helpers for the current user's
 * report selection and user folder, and small text functions.
 */
#include "TARGET.h"

#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "Opener.h"
#include "SessionState.h"
#include "Translator.h"
#include "modNvtDbFuncs.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modUtil.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace TARGET {

namespace {

void showFailure(const QString& text) {
  Desktop::showStyled(text, QGuiApplication::applicationDisplayName(), Desktop::MsgBox::OKOnly);
}

// Returns the code it was given, so callers can write return report(...). An exception thrown
// while translating or showing the message is swallowed, and the code still comes back.
int report(int code, const QString& file, const QString& parameters) {
  Translator& tr = NvtLib::translator();
  try {
    if (code == ShellNoAssociation)
      showFailure(tr.FormatText(QStringLiteral("text.FileTypeNotRegistered"),
                                QStringLiteral("%1's type er ikke registreret og kan derfor ikke vises."), {file}));
    else
      showFailure(tr.FormatText(QStringLiteral("text.ErrorShellExecute"), QStringLiteral("Kunne ikke åbne/vise %1 %2"),
                                {file, QStringLiteral(" ") + parameters}));
  } catch (...) {
  }
  return code;
}

}  // namespace

// Checks run in a fixed order. An address with a scheme that is not openable gives
// ShellAccessDenied, and a failed open gives ShellNoAssociation. A file path is turned to slashes:
// a missing file gives ShellFileNotFound, a runnable file is refused with ShellAccessDenied, and a
// failed open gives ShellNoAssociation. Any exception gives ShellAccessDenied.
int ShellOpen(const QString& file, QWidget* /*owner*/, const QString& parameters) {
  try {
    Desktop::Opener& opener = Desktop::Opening();
    if (!Desktop::addressScheme(file).isEmpty()) {
      if (!Desktop::isOpenableAddress(file)) return report(ShellAccessDenied, file, parameters);
      return opener.openUrl(file) ? ShellOk : report(ShellNoAssociation, file, parameters);
    }
    const QString path = modStdDisk::ToSlashes(file);
    if (!modStdDisk::FileExists(path)) return report(ShellFileNotFound, file, parameters);
    if (Desktop::isRunnableFile(path)) return report(ShellAccessDenied, file, parameters);
    return opener.openFile(path) ? ShellOk : report(ShellNoAssociation, file, parameters);
  } catch (...) {
    return report(ShellAccessDenied, file, parameters);
  }
}

// An empty path does nothing. A missing file gets its own message, while an existing one goes on
// to ShellOpen.
void OpenExistingFile(const QString& path, QWidget* owner) {
  if (path.isEmpty()) return;
  if (modStdDisk::FileExists(path)) {
    ShellOpen(path, owner);
    return;
  }
  try {
    showFailure(NvtLib::translator().FormatText(QStringLiteral("text.FileDoesNotExist"),
                                                QStringLiteral("%1 eksisterer ikke og kan derfor ikke vises."),
                                                {path}));
  } catch (...) {
  }
}

void OpenUrl(const QString& address, QWidget* owner) {
  if (address.isEmpty()) return;
  // An address that names its scheme is opened as it is; only a bare host name gets "http://".
  const QString scheme = Desktop::addressScheme(address);
  const bool hasScheme =
      !scheme.isEmpty() && (address.mid(scheme.size(), 3) == QLatin1String("://") || scheme == QLatin1String("mailto"));
  ShellOpen(hasScheme ? address : QStringLiteral("http://") + address, owner);
}

void OpenMailTo(const QString& address, QWidget* owner, const QString& subject, const QString& body) {
  if (address.isEmpty()) return;
  // A "mailto:" prefix in any letter case is kept; otherwise one is added.
  QString url =
      address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) ? address : QStringLiteral("mailto:") + address;
  QString query;
  // Subject and body are joined by "&", and the query follows a "?" only when at least one of them
  // is given.
  if (!subject.isEmpty()) query = QStringLiteral("subject=") + UrlEncode(subject);
  if (!body.isEmpty()) {
    if (!query.isEmpty()) query += u'&';
    query += QStringLiteral("body=") + UrlEncode(body);
  }
  if (!query.isEmpty()) url += u'?' + query;
  ShellOpen(url, owner);
}

// Escapes only control characters below 32, space, %, &, ? and # as "%" plus two upper-case hex
// digits, so a space becomes "%20" and a line feed "%0A". All other characters, non-ASCII
// included, pass through unchanged.
QString UrlEncode(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 32 || u == u' ' || u == u'%' || u == u'&' || u == u'?' || u == u'#')
      out += u'%' + QString::number(u, 16).toUpper().rightJustified(2, u'0');
    else
      out += c;
  }
  return out;
}

QString HelpFolder() {
  const SessionState& s = Session();
  // The help file's folder is used when a help file is set, else the data path. A trailing slash
  // is added before "help/", so with both empty the result is just "help/".
  QString folder = s.HelpFile.isEmpty() ? s.DataPath : modStdDisk::FolderOfPath(s.HelpFile);
  folder = modStdDisk::ToSlashes(folder);
  if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
  return folder + QStringLiteral("help/");
}

// Tries the page in the language subfolder first, unless the language code is empty or "en", then
// in the help folder itself. It returns "" when neither file exists.
QString HelpPage(const QString& fileName) {
  const QString folder = HelpFolder();
  const QString code = Translator::LanguageCode(NvtLib::translator().LanguageID());
  if (!code.isEmpty() && code != QLatin1String("en")) {
    const QString page = folder + code + u'/' + fileName;
    if (modStdDisk::FileExists(page)) return page;
  }
  const QString page = folder + fileName;
  return modStdDisk::FileExists(page) ? page : QString();
}

namespace {

// Opens a help page found by HelpPage; without one, the English index is the page
// that is missing. A page that is missing or that no program opens is named as
// "help/<page>", the way it lies in the data folder, not by its whole path.
void openHelpPage(const QString& page) {
  const QString folder = HelpFolder();
  const QString path = page.isEmpty() ? folder + QStringLiteral("index.html") : page;
  // For example, with a folder of "D/help/" the page "D/help/da/7.html" is named "help/da/7.html".
  const QString name = QStringLiteral("help/") + (path.startsWith(folder) ? path.mid(folder.size()) : path);
  try {
    Translator& tr = NvtLib::translator();
    if (page.isEmpty())
      showFailure(tr.FormatText(QStringLiteral("text.HelpPageMissing"),
                                QStringLiteral("Hjælpesiden %1 findes ikke og kan derfor ikke vises."), {name}));
    else if (!Desktop::Opening().openFile(path))
      showFailure(tr.FormatText(QStringLiteral("text.HelpPageNotOpened"),
                                QStringLiteral("Hjælpesiden %1 kunne ikke åbnes."), {name}));
  } catch (...) {
  }
}

}  // namespace

// For example, context 42 looks for "42.html".
void ShowHelpContext(int contextId) {
  // A topic that has no page of its own opens the index, where every page is listed.
  QString page = HelpPage(QString::number(contextId) + QStringLiteral(".html"));
  if (page.isEmpty()) page = HelpPage(QStringLiteral("index.html"));
  openHelpPage(page);
}

void ShowHelpContents() { openHelpPage(HelpPage(QStringLiteral("index.html"))); }

// A blank id gives false. Otherwise the id must equal the current user's id, in any letter case,
// and that user must be a developer. Any exception gives false.
bool IsDeveloperUser(const QString& userId) {
  try {
    if (userId.trimmed().isEmpty()) return false;
    GlobalCurrentUser& user = NvtLib::globalContext().CurrentUser();
    return userId.compare(user.UserId(), Qt::CaseInsensitive) == 0 && user.IsDeveloper();
  } catch (...) {
    return false;
  }
}

// Writes into the first row of the "system" set, or into a new row when the set is empty. A blank
// user stores group "0" with the current user's name; any other user stores that user as the
// group, with "For " and the user's display name. Exceptions are swallowed.
void SetReportSelection(const Vb::Variant& user, const Vb::Variant& fromDate, const Vb::Variant& toDate) {
  try {
    auto rs = modNvtDbFuncs::nvtOpenRs(QStringLiteral("system"));
    if (!rs) return;
    if (rs->EOF() && rs->BOF())
      rs->AddNew();
    else {
      rs->MoveFirst();
      rs->Edit();
    }
    rs->Fields(QStringLiteral("system_start")).SetValue(fromDate.toQVariant());
    rs->Fields(QStringLiteral("system_slut")).SetValue(toDate.toQVariant());
    if (modUtil::IsBlank(user)) {
      rs->Fields(QStringLiteral("system_gruppe")).SetValue(QStringLiteral("0"));
      rs->Fields(QStringLiteral("system_tekst"))
          .SetValue(Session().CurrentUserName.trimmed() + QStringLiteral("'s gruppe"));
    } else {
      rs->Fields(QStringLiteral("system_gruppe")).SetValue(user.toString());
      rs->Fields(QStringLiteral("system_tekst"))
          .SetValue(QStringLiteral("For ") + NvtLib::globalContext().Users().DisplayName(user.toLong()));
    }
    rs->Update();
    rs->Close();
  } catch (...) {
  }
}

bool CreateUserDirectory(const QString& userId) {
  try {
    // The id must pass IsPathElement before it is joined to the documents path.
    if (!modStdDisk::IsPathElement(userId)) throw Vb::Error(Vb::ErrNo::PathNotFound, QStringLiteral("Path not found"));
    const QString documents = modStdDisk::ToSlashes(Session().DocumentPath);
    const QString folder = modStdDisk::JoinPath(documents, userId);
    if (!modStdDisk::DirExists(folder) && !QDir().mkpath(folder))
      throw Vb::Error(Vb::ErrNo::PathNotFound, QStringLiteral("Path not found"));
    const QString target = modStdDisk::JoinPath(folder, QStringLiteral("flet.mdb"));
    const QString source = modStdDisk::ToSlashes(Session().DataPath) + QStringLiteral("flet.mdb");
    // flet.mdb is copied from the data path only when the user has none yet and the source exists.
    if (!modStdDisk::FileExists(target) && modStdDisk::FileExists(source)) {
      modStdDisk::CopyFileSafe(source, target);
      // A data file of the installation: its users share it through the folder's group.
      QFile::setPermissions(
          target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    }
    return true;
  } catch (const std::exception& e) {
    // Any std::exception, including the errors thrown above, is logged and gives false.
    modTavmirLog::LogError(modTavmirLog::ErrorNumber(e), modTavmirLog::ErrorDescription(e),
                           QStringLiteral("CreateUserDirectory"));
    return false;
  }
}

// Keeps only the ASCII digits 0 to 9, in order.
QString DigitsOnly(const QString& text) {
  QString out;
  for (const QChar c : text)
    if (c >= u'0' && c <= u'9') out += c;
  return out;
}

// Trims the text, then upper-cases the first letter and the one right after each blank, and
// lower-cases the rest. "aBC dEF" becomes "Abc Def", but "aBC  dEF" becomes "Abc  def", because
// after two blanks the upper-cased character is the second blank.
QString ProperCase(const QString& text) {
  if (text.isEmpty()) return text;
  const QString t = text.trimmed();
  if (t.isEmpty()) return t;
  QString out = t.left(1).toUpper();
  qsizetype pos = 1;
  for (;;) {
    const qsizetype blank = t.indexOf(u' ', pos);
    if (blank < 0) break;
    out += t.mid(pos, blank - pos).toLower() + u' ';
    if (blank + 1 >= t.size()) {
      pos = t.size();
      break;
    }
    out += t.mid(blank + 1, 1).toUpper();
    pos = blank + 2;
  }
  out += t.mid(pos).toLower();
  return out;
}

// Cuts the text at its first NUL character; a text with no NUL comes back whole.
QString TextBeforeNul(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(0));
  return nul < 0 ? text : text.left(nul);
}

}  // namespace TARGET
