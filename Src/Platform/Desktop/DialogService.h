#pragma once
// The one road by which the program asks the user something: message boxes,
// input boxes and the file and folder choosers. The program calls Dialogs(); the running program uses the
// Qt implementation, tests install a ScriptedDialogService that answers from
// a list and reports every question it was not told to expect, so nothing
// ever waits for a user in a headless run.
#include "Installed.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

namespace Desktop {

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The answers keep the numbers callers of message boxes have always tested.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxRequest {
  QString text;
  QString title;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
  int defaultButton = 1;  // 1, 2 or 3: which of the buttons is the default, from the left
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual MsgResult messageBox(const MessageBoxRequest& request) = 0;
  // The typed text; the empty text when the user cancels.
  virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
  // The chosen folder, starting in `start`; the empty text when the user cancels.
  virtual QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& start) = 0;
  // The chosen existing file, starting at `start` (a folder or a file); `filter` in Qt's
  // form ("Name (*.x);;All files (*)"). The empty text when the user cancels.
  virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter) = 0;
  // The file to write, starting at `start`; an existing file is confirmed first. The empty
  // text when the user cancels.
  virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                                  const QString& filter) = 0;
  virtual void beep() = 0;

  // Shorthand for the common case.
  MsgResult messageBox(const QString& text, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                       MsgIcon icon = MsgIcon::None, int defaultButton = 1);
};

// Message boxes, input boxes and file dialogs of Qt, owned by the active window
// (or the given parent). A message box stands centred on the program's main
// window while one is shown, and carries the icon its kind calls for when the
// caller named none: a question mark when it asks (Yes/No, OK/Cancel), a warning
// when it offers to try again (Abort/Retry/Ignore, Retry/Cancel), else the
// information icon.
class QtDialogService : public DialogService {
 public:
  using DialogService::messageBox;
  MsgResult messageBox(const MessageBoxRequest& request) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& start) override;
  QString getOpenFileName(QWidget* parent, const QString& caption, const QString& start,
                          const QString& filter) override;
  QString getSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                          const QString& filter) override;
  void beep() override;

  // The icon a box of this request shows.
  static MsgIcon shownIcon(const MessageBoxRequest& request);
  // The title a box or an input box shows: the given one, else the program's title.
  static QString shownTitle(const QString& title);
};

// A recording fake: each question takes the next scripted answer. A question
// that comes when no answer is left, or whose kind or text does not match the
// script, is a failure: it is handed to the failure handler (a test makes that
// a test failure), and the question gets the safe answer (Cancel, No, Ok, "").
class ScriptedDialogService : public DialogService {
 public:
  enum class Kind { MessageBox, InputBox, FolderChooser, FileChooser, SaveChooser };

  struct Question {
    Kind kind;
    QString text;  // the message, the prompt or the chooser's caption
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;
    QString defaultText;  // an input box's default; a chooser's start
    QString filter;       // a file chooser's filter
  };

  ScriptedDialogService();
  using DialogService::messageBox;

  // The next message box, whose text contains `textPart` (any text when empty), answers `answer`.
  ScriptedDialogService& expectMessageBox(MsgResult answer, const QString& textPart = {});
  // The next input box, whose prompt contains `promptPart` (any when empty), answers `answer`.
  ScriptedDialogService& expectInputBox(const QString& answer, const QString& promptPart = {});
  // The next folder chooser, whose caption contains `captionPart` (any when empty), gives
  // `answer` ("" is a cancel).
  ScriptedDialogService& expectFolder(const QString& answer, const QString& captionPart = {});
  // The next file chooser, whose caption contains `captionPart` (any when empty), gives
  // `answer` ("" is a cancel).
  ScriptedDialogService& expectOpenFile(const QString& answer, const QString& captionPart = {});
  // The next save chooser, likewise.
  ScriptedDialogService& expectSaveFile(const QString& answer, const QString& captionPart = {});

  MsgResult messageBox(const MessageBoxRequest& request) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& start) override;
  QString getOpenFileName(QWidget* parent, const QString& caption, const QString& start,
                          const QString& filter) override;
  QString getSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                          const QString& filter) override;
  void beep() override { ++beeps_; }

  // Every question asked, in order.
  const std::vector<Question>& asked() const { return asked_; }
  int beeps() const { return beeps_; }
  // Scripted answers that no question took.
  int unanswered() const { return static_cast<int>(script_.size()); }
  // Failures seen so far (unexpected or mismatched questions).
  const QStringList& failures() const { return failures_; }
  void setFailureHandler(std::function<void(const QString&)> handler) { onFailure_ = std::move(handler); }
  void clear();

 private:
  struct Answer {
    Kind kind;
    QString match;
    MsgResult result = MsgResult::Ok;
    QString text;
  };
  // Takes the next answer for a question of this kind; nullptr (after a failure) when none fits.
  const Answer* take(Kind kind, const QString& text, Answer& holder);
  void fail(const QString& what);

  std::deque<Answer> script_;
  std::vector<Question> asked_;
  QStringList failures_;
  int beeps_ = 0;
  std::function<void(const QString&)> onFailure_;
};

// The program's title, which boxes without a title of their own carry (the
// application name until the program sets it).
QString programTitle();
void setProgramTitle(const QString& title);

// The service in use; the Qt one until another is installed.
DialogService& Dialogs();
// Installs a service (nullptr: back to the Qt one). The caller keeps ownership.
void setDialogs(DialogService* service);

// Installs one for the lifetime of the holder and puts the previous one back.
using ScopedDialogs = ScopedInstall<DialogService>;

}  // namespace Desktop
