#pragma once
// The program log, the user log and the one error report.
//
// How an error reaches the report: every procedure that can fail catches at
// its own boundary and hands what it caught to ReportError:
//
//     try { ... }
//     catch (const std::exception& e) { modTavmirLog::ReportError("frm.Proc", e); return false; }
//
// The error text is "Err #<n> - <description>" of the caught error (an engine
// error and a Vb::Error carry their own numbers; any other exception counts
// as the internal error 51 with its message as description), followed by the
// engine's first error when the engine's error list holds one. ReportError
// without an error logs "<No VB Error Code>". Nothing in this unit throws.
//
// The log needs no GUI, so the tools and the replication library log as the
// program does. What the program around it adds comes through Install (below):
// the program's GUI part installs its own (LogSupport::Install).
#include <QDateTime>
#include <QString>
#include <exception>
#include <functional>

class QObject;

namespace modTavmirLog {

// "<date and time><TAB><text>" CR LF appended to the file (made when missing); failures are ignored.
void AppendLogLine(const QString& path, const QString& text);

// One line in the program log "<folder><program file name>.log" ("[<user id>]<TAB><text>")
// and, while a user is logged on, in the user log "<folder><user id>.log" (the text alone).
void WriteLog(const QString& text);

// The program log's path: in the data folder, or in the temporary folder before logon.
QString ProgramLogFile();
// The user log's path; empty while no user is logged on.
QString UserLogFile();

void ReportError(const QString& where, const QObject* control = nullptr);
void ReportError(const QString& where, const std::exception& error, const QObject* control = nullptr);

// The number and description of a caught error, and "Err #<n> - <description>".
int ErrorNumber(const std::exception& error);
QString ErrorDescription(const std::exception& error);
QString ErrorText(const std::exception& error);

// Logs "Fejl: <number in sign-position form>: <text> i <where>" and gives 0.
int LogError(int number, const QString& text, const QString& where);

// "<form name>.<control name>[(<index>)][:<data field>]". The form is the nearest
// object above the control that the installed isForm takes for one. A control that
// is an element of a control array carries its index in the property "Index" (its
// object name is "<name>_<index>"); a bound control names its field in "DataField".
QString ControlDescription(const QObject* control);

void InstanceInc(const QString& formName);
void InstanceDec(const QString& formName);
qint16 LiveInstanceCount();

// Forgets the remembered suppressed error, as a new process starts (tests begin each case so).
void ResetSuppressedError();

// What the log takes from the program around it. Each hook left empty has its plain
// answer, which is all a program without windows needs.
struct Surroundings {
  // The time a line is stamped with; plain: the system's local time.
  std::function<QDateTime()> now;
  // Whether an object above a control is the control's form; plain: the topmost object.
  std::function<bool(const QObject* object)> isForm;
  // Shows the developer user a reported error (text and title given) and answers whether
  // the same error text is to be shown no more; plain: nothing is shown.
  std::function<bool(const QString& text, const QString& title)> askToSuppress;
};
// Installs the surroundings (empty ones: back to the plain answers). Call it at start-up,
// before anything is logged.
void Install(Surroundings surroundings);

}  // namespace modTavmirLog
