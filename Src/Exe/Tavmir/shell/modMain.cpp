/*
 * Drives the program's start. Main runs a few setup statements under Abort, Retry and Ignore
 * prompts, then the seven start-up steps, then the logon in the mode chosen from the command line
 * and DPATH\RunLocal. When any stage stops the start, Main closes the top-level windows, logs the
 * end and calls EndProgram. The command line and the instance test are file-level state that
 * SetCommandLine and SetPrevInstanceTest fill and the steps read. ParseCommand copies the command
 * line's parts into the session state.
 */
#include "modMain.h"

#include "DialogService.h"
#include "IntegrationFace.h"
#include "JetDatabase.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "ProgramInfo.h"
#include "QtTranslations.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "Settings.h"
#include "Splash.h"
#include "SystemInfo.h"
#include "logstart.h"
#include "modExternal.h"
#include "modFormUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modWinApi.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>

namespace modMain {

namespace {

// Empty unless SetCommandLine was called; an empty line means logon mode 1 or 2, and ParseCommand
// has nothing to check.
QString commandLine;
// Empty until SetPrevInstanceTest is called; CheckPrevInstance then falls back to the instance
// lock.
std::function<bool()> prevInstanceTest;

const QString kDpath = QStringLiteral("DPATH");

QString setting(const QString& section, const QString& name, const QString& fallback) {
  return modPersistenceUtil::GetUserSetting(section, name, fallback);
}

// True when TakeInstanceLock fails, which is read as another instance holding the lock.
bool defaultPrevInstanceTest() { return !TakeInstanceLock(); }

// Written before each step, so a start that stops inside a step leaves that step's number for
// RunStartupSteps to report on the next start.
void storeStep(int step) {
  modPersistenceUtil::SaveUserSetting(QStringLiteral("Debug"), QStringLiteral("CurrentStep"), QString::number(step));
}

}  // namespace

void SetCommandLine(const QString& line) { commandLine = line; }
QString CommandLine() { return commandLine; }

void SetPrevInstanceTest(std::function<bool()> test) { prevInstanceTest = std::move(test); }

bool RunStartStatement(const QString& prefix, const std::function<void()>& statement) {
  // Loops only while the user answers Retry; Ignore returns true, and Abort or any other answer
  // returns false.
  for (;;) {
    int answer = Desktop::MsgBox::Ignore;
    try {
      statement();
      return true;
    } catch (const std::exception& e) {
      answer = Desktop::showStyled(QStringLiteral("%1 #%2 - %3")
                                       .arg(prefix)
                                       .arg(modTavmirLog::ErrorNumber(e))
                                       .arg(modTavmirLog::ErrorDescription(e)),
                                   {}, Desktop::MsgBox::AbortRetryIgnore);
    } catch (...) {
      // A non-standard exception gets a generic description, so the prompt keeps its "prefix
      // #number - description" form.
      const std::runtime_error unknown("Unknown error");
      answer = Desktop::showStyled(QStringLiteral("%1 #%2 - %3")
                                       .arg(prefix)
                                       .arg(modTavmirLog::ErrorNumber(unknown))
                                       .arg(modTavmirLog::ErrorDescription(unknown)),
                                   {}, Desktop::MsgBox::AbortRetryIgnore);
    }
    if (answer != Desktop::MsgBox::Retry) return answer == Desktop::MsgBox::Ignore;
  }
}

bool Main() {
  // Each statement asks Abort, Retry or Ignore when it fails; Abort ends the start.
  const QString problem = QStringLiteral("Start Problem");
  // go turns false at the first Abort, and each later guarded statement is skipped; the ResumeNext
  // statements still run.
  bool go = RunStartStatement(problem, [] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); });
  if (go) go = RunStartStatement(problem, [] { QApplication::setWindowIcon(ProgramIcon()); });
  if (go)
    go = RunStartStatement(problem, [] { std::srand(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch())); });
  // The memory status at start, against which the developer tools measure.
  ResumeNext([] { Desktop::programMemoryStatus() = Desktop::readMemoryStatus(); });
  bool stepsPassed = false;
  // stepsPassed stays false when a step declines, which skips the logon without counting as an
  // Abort.
  if (go) go = RunStartStatement(problem, [&] { stepsPassed = RunStartupSteps(); });
  bool loggedOn = false;
  if (go && stepsPassed) go = RunStartStatement(problem, [&] { loggedOn = RunLogon(GetLogonMode()); });
  // Pops every pushed wait cursor, not only the one set above, so the cursor is normal however the
  // start ended.
  ResumeNext([] {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  });
  if (go && loggedOn) return true;

  // Each window is held by a QPointer because closing one window and processing events can delete
  // another one in the list.
  for (const QPointer<QWidget>& w : TopLevelWindows()) {
    ResumeNext([&w] {
      if (!w) return;  // an earlier close took it
      w->close();
      QApplication::processEvents();
    });
  }
  ResumeNext([] { modTavmirLog::WriteLog(QStringLiteral("The start ended without a logon")); });
  EndProgram();
  return false;
}

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/tavmir/tavmir.png")); }

bool RunStartupSteps() {
  bool ok = false;
  // A stored value of 0 or more means the last start stopped inside that step; -1 or an unreadable
  // value means it finished.
  const int last = setting(QStringLiteral("Debug"), QStringLiteral("CurrentStep"), QStringLiteral("-1")).toInt(&ok);
  if (ok && last >= 0) modTavmirLog::WriteLog(QStringLiteral("Last Startup only reached step %1!").arg(last));
  // Entry k-1 of this table is step k, so the order here fixes the numbers that are stored and
  // logged.
  bool (*const steps[])() = {ShowSplash,        ClearWorkStack,        InitDisplayAndLanguage,
                             CheckPrevInstance, CheckRegionalSettings, ParseCommand,
                             CheckFolders};
  for (int k = 1; k <= 7; ++k) {
    storeStep(k);
    bool passed = true;
    try {
      passed = steps[k - 1]();
    } catch (...) {
      passed = true;  // an error the step does not handle itself counts as passed
    }
    if (!passed) return false;
  }
  // Reached only when all seven steps passed; a declining step returns before this and leaves its
  // number stored.
  storeStep(-1);
  return true;
}

int GetLogonMode() {
  if (!commandLine.trimmed().isEmpty()) return 3;
  return setting(kDpath, QStringLiteral("RunLocal"), QStringLiteral("0")) == QLatin1String("1") ? 2 : 1;
}

// Only std::exception is caught here; any other exception reaches the RunStartStatement around
// this call in Main, which prompts.
bool RunLogon(int mode) {
  try {
    return logstart::Logon(mode);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("modMain.RunLogon"), e);
    return false;
  }
}

bool ShowSplash() {
  ResumeNext([] {
    // Reuses an existing splash instead of creating a second one.
    auto* splash = Splash::Current() ? Splash::Current() : new Splash;
    splash->show();
    QApplication::processEvents();
  });
  return true;
}

bool ClearWorkStack() {
  ResumeNext([] { QApplication::processEvents(); });
  ResumeNext([] {
    WorkStatus& work = NvtLib::workStatus().Current();
    // At most 50 pops, so a work stack whose depth never falls cannot hold up the start.
    for (int i = 0; i < 50; ++i) {
      if (work.Depth() <= 0) break;
      work.Pop(QStringLiteral("CleanUp_Ide"));
    }
  });
  return true;
}

bool InitDisplayAndLanguage() {
  ResumeNext([] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the many-colour palette is assumed; a depth of 8 bits or fewer gets
    // plain yellow and cyan highlights.
    const bool manyColours = !screen || screen->depth() > 8;
    modTranslateUtil::SetHighlightBackColor(manyColours ? QColor(255, 255, 204) : QColor(255, 255, 0));
    modTranslateUtil::SetGridHighlightColor(manyColours ? QColor(223, 255, 255) : QColor(0, 255, 255));
  });
  ResumeNext([] {
    const QString language =
        setting(kDpath, QStringLiteral("Language"), QString::number(modTranslateUtil::GetDefaultLanguage()));
    NvtLib::translator().SetLanguageID(language.toInt());
  });
  // Qt's standard buttons follow the program's language.
  ResumeNext([] { QtTranslations::Follow(NvtLib::translator()); });
  ResumeNext([] {
    const QString hobrim = ProgramFolder() + QStringLiteral("hobrim.mdb");
    // The language database is optional; without the file the step still passes.
    if (modStdDisk::FileExists(hobrim)) OpenLanguageDatabase(hobrim);
  });
  ResumeNext([] { Session().HelpFile = ProgramFolder() + QStringLiteral("tavmir.hlp"); });
  return true;
}

bool CheckPrevInstance() {
  // A test set through SetPrevInstanceTest replaces the lock check; Cancel, the default button,
  // then stops the start, and OK lets this instance go on.
  const bool another = prevInstanceTest ? prevInstanceTest() : defaultPrevInstanceTest();
  if (!another) return true;
  const int answer = modTranslateUtil::AskBuiltinMessage(QStringLiteral("NTTEXT1"),
                                                         Desktop::MsgBox::OKCancel | Desktop::MsgBox::DefaultButton2);
  return answer == Desktop::MsgBox::OK;
}

// Dates and times are stored and rendered by the program itself (ISO text in the
// files, fixed literals in SQL), so the locale's time separator and its AM/PM clock
// change nothing the program depends on and are not asked about. A short-date
// format longer than 10 characters still asks, as the date columns of the lists
// are made for that width.
bool CheckRegionalSettings() {
  // The empty fallback gives length 0 when the setting is missing, so the start goes on without
  // asking.
  const QString shortDate = modWinApi::GetWinIniString(QStringLiteral("intl"), QStringLiteral("sShortDate"), {});
  if (shortDate.length() > 10) {
    const int answer = modTranslateUtil::AskBuiltinMessage(QStringLiteral("NTTEXT3"),
                                                           Desktop::MsgBox::OKCancel | Desktop::MsgBox::DefaultButton2);
    return answer == Desktop::MsgBox::OK;
  }
  return true;
}

bool ParseCommand() {
  const QString cmd = commandLine;
  if (cmd.isEmpty()) return true;
  const QString up = cmd.toUpper();
  auto wrong = [&] {
    modTranslateUtil::ShowBuiltinMessage(QStringLiteral("NTTEXT6"), Desktop::MsgBox::OKOnly, cmd);
    return false;
  };
  const qsizetype s = up.indexOf(QLatin1String("/S:"));
  if (s < 0) return wrong();
  const qsizetype blank1 = cmd.indexOf(u' ');
  // The values end at the first and second blank by position, so /s must come before /b, and
  // neither path may contain a blank.
  if (blank1 < 0 || blank1 < s + 3) return wrong();
  const QString database = cmd.mid(s + 3, blank1 - (s + 3));
  const qsizetype b = up.indexOf(QLatin1String("/B:"));
  if (b < 0) return wrong();
  const qsizetype blank2 = cmd.indexOf(u' ', blank1 + 1);
  if (blank2 < 0 || blank2 < b + 3) return wrong();
  const QString document = cmd.mid(b + 3, blank2 - (b + 3));
  const qsizetype o = up.indexOf(QLatin1String("/O:"));
  if (o < 0) return wrong();
  QString title = cmd.mid(o + 3).trimmed();
  if (!title.isEmpty()) title += QStringLiteral(" - ");

  // The parts are stored in the session first; the start goes on only when both folders are
  // present.
  SessionState& session = Session();
  session.CmdLineDatabasePath = NormalizedFolder(database);
  session.CmdLineDocumentPath = NormalizedFolder(document);
  session.CmdLineTitle = title;
  if (!database.isEmpty() && !document.isEmpty()) return true;
  Desktop::Dialogs().messageBox(
      QStringLiteral("Incomplete commandline, syntax is:\r\n/s:[DatabaseLocation]\\ /b:[DocumentFolder]\\ /o:[Title]"),
      QString());
  return false;
}

bool CheckFolders() {
  ReadFolderSettings();
  const SessionState& s = Session();
  // The same RunLocal setting that GetLogonMode reads decides whether the local pair or the server
  // pair of folders must both be set.
  const bool local = setting(kDpath, QStringLiteral("RunLocal"), QStringLiteral("0")) == QLatin1String("1");
  const bool present = local ? !s.LocalPath.isEmpty() && !s.UserLocalPath.isEmpty()
                             : !s.ServerPath.isEmpty() && !s.UserServerPath.isEmpty();
  if (present) return true;
  // Saving ends this start (the folders apply from the next one); leaving the
  // window without saving ends it too.
  Settings::Display(true);
  return false;
}

}  // namespace modMain
