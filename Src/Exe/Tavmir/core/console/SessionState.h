#pragma once
// The logged-on user's state: one record that the logon fills and every other
// part of the program reads. Text members are empty and numbers 0 before the
// first logon. Folders end with "/".
#include <QString>
#include <QtGlobal>

struct SessionState {
  int LogonMode = 0;  // 1 server, 2 off-line, 3 custom; 0 before the first logon
  QString PlaceCaption;
  QString CmdLineDatabasePath;
  QString CmdLineDocumentPath;
  QString CmdLineTitle;
  QString ServerPath;
  QString UserServerPath;
  QString LocalPath;
  QString UserLocalPath;
  QString DataPath;      // folder of the place's target.mdb, the logs and the templates
  QString DocumentPath;  // document folder; "<DocumentPath><CurrentUserId>/" is the user's own folder
  QString HelpFile;
  qint32 CurrentUserNo = 0;  // 0 = nobody
  QString CurrentUserId;     // at most 4 characters
  QString LogUserId;         // the typed id in exactly 6 characters
  QString CurrentUserName;
  qint16 UserLevel = 0;
  qint16 UserLevelFrom = 0;
  qint16 UserLevelTo = 0;
  qint16 UserOfferGroup = 0;     // 0 = all offer groups
  qint16 UserPopupInterval = 0;  // minutes between phone-task alarms
  qint32 AlarmResetTime = 0;     // seconds since midnight
  QString UserModemString;
  qint16 UserModemPort = 0;
  qint16 UserWordProcessor = 0;
  QString UserWordProcessorProgram;
  QString UserWordProcessorPath;
  qint16 UserSpreadsheet = 0;
  QString UserSpreadsheetProgram;
  QString UserSpreadsheetPath;
  bool UserTimeFixed = false;
  bool UserMayEditOthers = false;
  bool UserIsAdministrator = false;
  bool UserIsSuper = false;
  bool UserIsDev = false;
  bool UserIsBuiltinAdmin = false;
  QString RepeatedPassword;
  qint16 SearchOrigin = 0;  // 1 customer card, 2 contact editor, 3 customer editor
};

// The process's one session.
SessionState& Session();

// The main window's caption: "<place> [ <user name> ] " while a user is logged
// on, the place alone before.
QString MainWindowTitle(const SessionState& session = Session());
