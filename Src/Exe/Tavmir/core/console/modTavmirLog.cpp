/*
 * Writes time-stamped lines to a program log and a per-user log. It also turns caught exceptions
 * into one error text, which is logged and, for a developer user, shown first. Process-wide
 * statics hold the installed Surroundings, the error text last suppressed and the instance
 * counters. ReportError goes through report, which builds the text with errorTextOf, adds the
 * control's description, offers it to showDeveloper and then hands it to WriteLog. WriteLog takes
 * its paths from the session's DataPath and user id, and AppendLogLine opens, writes and closes
 * the file for each line. Install is to run before the first line so that the time and form hooks
 * apply.
 */
#include "modTavmirLog.h"

#include "JetError.h"
#include "PathText.h"
#include "ProgramInfo.h"
#include "SessionState.h"
#include "Variant.h"

#include <QFile>
#include <QObject>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace modTavmirLog {

namespace {

// A function-local static, so it exists at first use. It stays empty until showDeveloper stores a
// text and is emptied only by ResetSuppressedError.
QString& lastSuppressedError() {
  static QString text;
  return text;
}

// Both counts only grow; the live count is their difference.
struct InstanceCounters {
  int created = 0;
  int ended = 0;
};

InstanceCounters& counters() {
  static InstanceCounters c;
  return c;
}

// Each hook is read here on every use, so whatever Install stored last takes effect at the next
// line or report.
Surroundings& surroundings() {
  static Surroundings installed;
  return installed;
}

// Without a now hook the stamp is the system's local time; a test can install a fixed clock to get
// stable stamps.
QDateTime now() {
  const Surroundings& s = surroundings();
  return s.now ? s.now() : QDateTime::currentDateTime();
}

// Without a hook only an object with no parent counts as a form, so ControlDescription takes the
// control's topmost ancestor.
bool isForm(const QObject* object) {
  const Surroundings& s = surroundings();
  return s.isForm ? s.isForm(object) : object->parent() == nullptr;
}

// Shows the developer an error not suppressed, and remembers it when the answer says so
// (or when showing it failed, so that a broken box is not met again and again).
void showDeveloper(const QString& where, const QString& errorText) {
  const Surroundings& s = surroundings();
  // Only one text is remembered. Suppressing a second, different error replaces the first, which
  // can then be shown again.
  if (!s.askToSuppress || errorText == lastSuppressedError()) return;
  try {
    // Only a true answer stores the text; a false answer leaves the same error to be shown again
    // next time.
    if (s.askToSuppress(QStringLiteral("Problem in '") + where + QStringLiteral("': \r\n") + errorText +
                            QStringLiteral("\r\n\r\nSupress further error messages if this problem is repeated?"),
                        ProgramInfo::Title() + QStringLiteral(" - DevUser")))
      lastSuppressedError() = errorText;
  } catch (...) {
    lastSuppressedError() = errorText;
  }
}

QString logFolder() {
  const QString data = Session().DataPath;
  // A set data folder is used as it stands, with backslashes turned into slashes, since session
  // folders already end in "/". Before logon the temporary folder gets the slash it lacks.
  if (!modStdDisk::IsBlankPath(data)) return modStdDisk::ToSlashes(data);
  return modStdDisk::GetTempFolder() + u'/';
}

// A log file for appending, never through a link (a link planted in the data
// folder would have the program write wherever it points). A new log is kept
// from other accounts: the installation's users share it through the folder's
// group. -1 when it cannot be opened.
int openLogFile(const QString& path) {
  // QFile::encodeName gives the bytes the OS call expects for the path's characters.
  const QByteArray name = QFile::encodeName(path);
  constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
  constexpr mode_t kShared = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
  // O_EXCL makes the existence test and the creation one step, so only the call that creates the
  // file sets its mode.
  int fd = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, kShared);
  if (fd >= 0) {
    ::fchmod(fd, kShared);  // the group may write, whatever the umask
  } else if (errno == EEXIST) {
    // The file already exists: it is reopened without O_CREAT, and O_NOFOLLOW still makes the open
    // fail when the last path element is a symbolic link.
    fd = ::open(name.constData(), kFlags);
  }
  if (fd < 0) return -1;
  struct stat st {};
  // Whatever was opened is checked after opening. Anything that is not a regular file, such as a
  // FIFO or a device, is closed and refused.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

QString errorTextOf(const std::exception* error) {
  // A null error stands for a report without an exception.
  QString text = error ? ErrorText(*error) : QStringLiteral("<No VB Error Code>");
  const auto& engineErrors = Jet::Engine::Errors();
  // Only the first entry of the engine's error list is added, after CR LF, in the same "#number -
  // description" form.
  if (!engineErrors.empty())
    text +=
        QStringLiteral("\r\nBaseErr #%1 - %2").arg(engineErrors.front().number).arg(engineErrors.front().description);
  return text;
}

void report(const QString& whereText, const std::exception* error, const QObject* control) noexcept {
  try {
    const QString errorText = errorTextOf(error);
    // The control's description follows the caller's place after a comma, e.g. "frm.Save,
    // frm.txtName".
    const QString where = control ? whereText + QStringLiteral(", ") + ControlDescription(control) : whereText;
    // The developer sees the error before it is written, and the catch below swallows anything
    // thrown by the box or by the write.
    if (Session().UserIsDev) showDeveloper(where, errorText);
    WriteLog(where + QStringLiteral(": \t") + errorText);
  } catch (...) {
    // The error report never fails its caller.
  }
}

}  // namespace

void AppendLogLine(const QString& path, const QString& text) {
  try {
    // The stamp is day, month and a two-digit year, with the hour not padded and the minutes two
    // digits.
    const QString stamp = now().toString(QStringLiteral("dd-MM-yy h:mm"));
    // The whole line, stamp and CR LF included, is encoded once as UTF-8, so it goes out in a
    // single write where the OS allows.
    const QByteArray line = (stamp + u'\t' + text + QStringLiteral("\r\n")).toUtf8();
    // One open, one write, one close: lines of several workstations interleave whole.
    const int fd = openLogFile(modStdDisk::ToSlashes(path));
    if (fd < 0) return;
    qsizetype done = 0;
    // write can take only part of the line. The loop goes on from where it stopped and retries
    // after a signal interrupted it. It stops at any other error or at a write of zero bytes.
    while (done < line.size()) {
      const ssize_t n = ::write(fd, line.constData() + done, static_cast<size_t>(line.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += n;
    }
    ::close(fd);
  } catch (...) {
  }
}

// A DataPath of "/data/" and an executable named "prog" give "/data/prog.log"; before logon the
// same name lies in the temporary folder.
QString ProgramLogFile() { return logFolder() + ProgramInfo::FileName() + QStringLiteral(".log"); }

QString UserLogFile() {
  const QString id = Session().CurrentUserId;
  // An id that is not one plain path element, such as one holding "/" or "..", gives no user log,
  // just as a blank id does.
  if (modStdDisk::IsBlankPath(id) || !modStdDisk::IsPathElement(id)) return QString();
  return logFolder() + id + QStringLiteral(".log");
}

void WriteLog(const QString& text) {
  try {
    // The program log line starts with the user id in brackets ("[]" before logon); the user log
    // gets the bare text.
    AppendLogLine(ProgramLogFile(), u'[' + Session().CurrentUserId + QStringLiteral("]\t") + text);
    const QString userLog = UserLogFile();
    if (!userLog.isEmpty()) AppendLogLine(userLog, text);
  } catch (...) {
  }
}

int ErrorNumber(const std::exception& error) {
  // Engine errors are tested first, then Vb::Error. std::bad_alloc counts as 7 and any other
  // exception as the internal error number.
  if (const auto* jet = dynamic_cast<const Jet::JetError*>(&error)) return jet->number();
  if (const auto* vb = dynamic_cast<const Vb::Error*>(&error)) return vb->number();
  if (dynamic_cast<const std::bad_alloc*>(&error)) return 7;
  return Vb::ErrNo::InternalError;
}

QString ErrorDescription(const std::exception& error) {
  if (const auto* jet = dynamic_cast<const Jet::JetError*>(&error)) return jet->description();
  if (const auto* vb = dynamic_cast<const Vb::Error*>(&error)) return vb->description();
  if (dynamic_cast<const std::bad_alloc*>(&error)) return QStringLiteral("Out of memory");
  // what() is read as UTF-8.
  return QString::fromUtf8(error.what());
}

QString ErrorText(const std::exception& error) {
  // A std::bad_alloc gives "Err #7 - Out of memory".
  return QStringLiteral("Err #%1 - %2").arg(ErrorNumber(error)).arg(ErrorDescription(error));
}

void ReportError(const QString& where, const QObject* control) { report(where, nullptr, control); }

void ReportError(const QString& where, const std::exception& error, const QObject* control) {
  report(where, &error, control);
}

int LogError(int number, const QString& text, const QString& where) {
  // A number that is not negative gets a space where a negative one has its minus: 5 gives " 5"
  // and -5 gives "-5". The result is always 0.
  const QString n = number < 0 ? QString::number(number) : u' ' + QString::number(number);
  WriteLog(QStringLiteral("Fejl: ") + n + QStringLiteral(": ") + text + QStringLiteral(" i ") + where);
  return 0;
}

QString ControlDescription(const QObject* control) {
  if (!control) return QString();
  const QObject* form = nullptr;
  // The walk starts at the parent, never at the control itself, and stops at the first object the
  // isForm hook accepts. When none is found, the description has no form prefix.
  for (const QObject* o = control->parent(); o; o = o->parent()) {
    if (isForm(o)) {
      form = o;
      break;
    }
  }
  QString name = control->objectName();
  QString text = form ? form->objectName() + u'.' : QString();
  const QVariant index = control->property("Index");
  if (index.isValid()) {
    // A control named "txtName_3" with Index 3 in form "frm" becomes "frm.txtName(3)". A name
    // without that suffix is kept whole before the index.
    const QString suffix = u'_' + index.toString();
    if (name.endsWith(suffix)) name.chop(suffix.size());
    text += name + u'(' + index.toString() + u')';
  } else {
    text += name;
  }
  const QVariant field = control->property("DataField");
  // A DataField property that is missing or empty adds nothing.
  if (field.isValid() && !field.toString().isEmpty()) text += u':' + field.toString();
  return text;
}

// The form name is not used; only the totals are counted.
void InstanceInc(const QString&) { ++counters().created; }
void InstanceDec(const QString&) { ++counters().ended; }
// The difference of the two counts is narrowed to qint16.
qint16 LiveInstanceCount() { return static_cast<qint16>(counters().created - counters().ended); }

// After this, an error that was suppressed is shown to the developer again.
void ResetSuppressedError() { lastSuppressedError().clear(); }

// All three hooks are replaced at once. Empty std::function members bring back the plain answers.
void Install(Surroundings installed) { surroundings() = std::move(installed); }

}  // namespace modTavmirLog
