#pragma once
// The logon dialog: decides where the user works (server, local replica or
// the folders of the command line), opens that place's main database, checks
// the user's id and password and fills the session.
//
// The shared database is not changed before the password has been checked. The dialog
// stands on the main window the MainWindowHost serves (alone when none is served), and
// tells it when the session changed.
#include "SessionState.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Jet {
class Database;
class Recordset;
}  // namespace Jet

namespace Ui {
class logstart;
}

class logstart : public QDialog {
  Q_OBJECT
 public:
  explicit logstart(QWidget* parent = nullptr);
  ~logstart() override;

  // Shows the dialog for the mode (1 server, 2 off-line, 3 custom); True when a user
  // is logged on when it closes.
  static bool Logon(int mode);
  // The dialog while Logon shows it.
  static logstart* Current();

  // Opens "<folder>target.mdb" for the dialog; shows the first-use message on a
  // database with one user.
  bool OpenTarget(const QString& folder);
  // Checks the user row against the typed password; shows why it refuses.
  bool CheckUserEntry(Jet::Recordset* rs);
  // Makes sure tasks.task_starttext exists; False when it cannot be made.
  static bool EnsureTaskStartText(Jet::Database* db);
  // Makes the indexes that the template gained later on a file that lacks them. A
  // missing index costs speed only: one that cannot be made is logged and skipped.
  static void EnsureLaterIndexes(Jet::Database* db);

  // The range of user levels a level gives (0: 0 to 9999; 50: 5000 to 5999).
  static void UserLevelRange(int level, int& from, int& to);
  // The id trimmed, padded with blanks or cut to 6 characters.
  static QString LogUserIdOf(const QString& userId);

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void loginClicked();
  void cancelClicked();
  void updateLoginEnabled();
  std::optional<bool> findPlace(int mode);
  void finishLogin(Jet::Recordset& rs, bool clearText);
  void savePassword(Jet::Recordset& rs, bool clearText, const QString& typedId);
  // After a refused attempt: the session as the dialog opened, the outside
  // objects bound to the previous logon again (released when there was none).
  void undoAttempt();

  std::unique_ptr<Ui::logstart> ui;
  QString dataFolder_;
  QString documentFolder_;
  QString placeCaption_;
  std::shared_ptr<Jet::Database> db_;
  int mode_ = 0;         // the mode the dialog was opened for
  SessionState before_;  // the session of the logon that was in force when the dialog opened
  int prevMode_ = 0;     // its mode; 0 when the same mode was asked for (a log-off)
  bool cancelling_ = false;
};
