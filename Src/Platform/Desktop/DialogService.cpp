/*
 * Implements the dialog service twice: over Qt's real dialogs, and as a scripted fake that answers
 * from a queue. Both implementations take every message box as a MessageBoxRequest, and questions
 * with no usable answer fall back to the same safe answer. The fake records each question in
 * asked_ before it consumes the front of script_, and sends every mismatch through fail().
 * Dialogs() hands out whichever service is installed in the shared slot, else a static Qt service.
 */
#include "DialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QtGlobal>

namespace Desktop {

namespace {

// Readable kind names, used only to build failure messages.
QString kindName(ScriptedDialogService::Kind kind) {
  switch (kind) {
    case ScriptedDialogService::Kind::MessageBox:
      return QStringLiteral("message box");
    case ScriptedDialogService::Kind::InputBox:
      return QStringLiteral("input box");
    case ScriptedDialogService::Kind::FolderChooser:
      return QStringLiteral("folder chooser");
    case ScriptedDialogService::Kind::FileChooser:
      return QStringLiteral("file chooser");
    case ScriptedDialogService::Kind::SaveChooser:
      return QStringLiteral("save chooser");
  }
  // Reached only if the enum holds a value outside its listed members.
  return QStringLiteral("dialog");
}

// A null parent falls back to the active window, which may itself be null.
QWidget* ownerOr(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }

// The answer a question gets when nobody scripted one: the one that changes nothing.
MsgResult safeAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgResult::Ok;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel:
      return MsgResult::Cancel;
    case MsgButtons::AbortRetryIgnore:
      return MsgResult::Abort;
    case MsgButtons::YesNo:
      return MsgResult::No;
  }
  // Only an out-of-range button value gets here; Cancel is the fallback.
  return MsgResult::Cancel;
}

// Texts keep CR LF line ends; Qt's labels want a plain line feed.
QString forDisplay(const QString& text) {
  QString t = text;
  // CR LF must be replaced before lone CRs: "a\r\nb" becomes "a\nb", whereas the other order would
  // give "a\n\nb".
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

}  // namespace

// Packs the arguments into one request, so an implementation overrides only the request form.
MsgResult DialogService::messageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                                    int defaultButton) {
  return messageBox(MessageBoxRequest{text, title, buttons, icon, defaultButton});
}

// ---- Qt ---------------------------------------------------------------------

namespace {
// The program's main window, while one is shown.
QWidget* mainWindow() {
  // The first visible QMainWindow among the top-level widgets; hidden main windows are skipped.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  return nullptr;
}
}  // namespace

MsgIcon QtDialogService::shownIcon(const MessageBoxRequest& request) {
  if (request.icon != MsgIcon::None) return request.icon;
  switch (request.buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
    case MsgButtons::OkCancel:
      return MsgIcon::Question;
    case MsgButtons::AbortRetryIgnore:
    case MsgButtons::RetryCancel:
      return MsgIcon::Exclamation;
    case MsgButtons::Ok:
      break;
  }
  // Ok buttons, and any unknown button set, get the information icon.
  return MsgIcon::Information;
}

namespace {
// A function-local static, so the title exists on first call whatever order static objects are set
// up in.
QString& programTitleStore() {
  static QString title;
  return title;
}
}  // namespace

QString programTitle() {
  const QString& title = programTitleStore();
  // An empty stored title means the application name, so setProgramTitle with "" restores the
  // default.
  return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

void setProgramTitle(const QString& title) { programTitleStore() = title; }

// A title of only blanks counts as none: "  " shows programTitle().
QString QtDialogService::shownTitle(const QString& title) { return title.trimmed().isEmpty() ? programTitle() : title; }

MsgResult QtDialogService::messageBox(const MessageBoxRequest& request) {
  // Owned by the active window directly; when none is active the box has no parent.
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(shownTitle(request.title));
  box.setText(forDisplay(request.text));
  switch (shownIcon(request)) {
    case MsgIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case MsgIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MsgIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MsgIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
  }
  // The buttons from left to right, each paired with the answer it gives; this order is what
  // defaultButton counts in.
  std::vector<std::pair<QMessageBox::StandardButton, MsgResult>> buttons;
  switch (request.buttons) {
    case MsgButtons::Ok:
      buttons = {{QMessageBox::Ok, MsgResult::Ok}};
      break;
    case MsgButtons::OkCancel:
      buttons = {{QMessageBox::Ok, MsgResult::Ok}, {QMessageBox::Cancel, MsgResult::Cancel}};
      break;
    case MsgButtons::AbortRetryIgnore:
      buttons = {{QMessageBox::Abort, MsgResult::Abort},
                 {QMessageBox::Retry, MsgResult::Retry},
                 {QMessageBox::Ignore, MsgResult::Ignore}};
      break;
    case MsgButtons::YesNoCancel:
      buttons = {{QMessageBox::Yes, MsgResult::Yes},
                 {QMessageBox::No, MsgResult::No},
                 {QMessageBox::Cancel, MsgResult::Cancel}};
      break;
    case MsgButtons::YesNo:
      buttons = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
      break;
    case MsgButtons::RetryCancel:
      buttons = {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}};
      break;
  }
  QMessageBox::StandardButtons set;
  // Qt takes the buttons as one flag set; the vector keeps the order that the flags lose.
  for (const auto& b : buttons) set |= b.first;
  box.setStandardButtons(set);
  // defaultButton is clamped to the buttons there are, then made zero-based: 3 on YesNo gives
  // qBound(1,3,2)=2, index 1, No; 0 gives index 0.
  const size_t def = static_cast<size_t>(qBound(1, request.defaultButton, static_cast<int>(buttons.size())) - 1);
  box.setDefaultButton(buttons[def].first);
  // adjustSize runs first so that rect() has the box's final size before the offset to the
  // window's centre is taken.
  if (QWidget* main = mainWindow()) {
    box.adjustSize();
    box.move(main->frameGeometry().center() - box.rect().center());
  }
  box.exec();
  // A box closed without a listed button yields a value that matches no pair and falls through to
  // the safe answer.
  const auto clicked = box.standardButton(box.clickedButton());
  for (const auto& b : buttons)
    if (b.first == clicked) return b.second;
  return safeAnswer(request.buttons);  // closed without a button
}

QString QtDialogService::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  bool ok = false;
  const QString text = QInputDialog::getText(QApplication::activeWindow(), shownTitle(title), forDisplay(prompt),
                                             QLineEdit::Normal, defaultText, &ok);
  // When the dialog is cancelled, the typed text is dropped and the empty string returned.
  return ok ? text : QString();
}

QString QtDialogService::getExistingDirectory(QWidget* parent, const QString& caption, const QString& start) {
  return QFileDialog::getExistingDirectory(ownerOr(parent), caption, start);
}

QString QtDialogService::getOpenFileName(QWidget* parent, const QString& caption, const QString& start,
                                         const QString& filter) {
  return QFileDialog::getOpenFileName(ownerOr(parent), caption, start, filter);
}

QString QtDialogService::getSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                                         const QString& filter) {
  return QFileDialog::getSaveFileName(ownerOr(parent), caption, start, filter);
}

void QtDialogService::beep() { QApplication::beep(); }

// ---- scripted ---------------------------------------------------------------

ScriptedDialogService::ScriptedDialogService() {
  // By default failures only print a warning; a test swaps the handler in with setFailureHandler.
  onFailure_ = [](const QString& what) { qWarning("Unexpected dialog: %s", qUtf8Printable(what)); };
}

ScriptedDialogService& ScriptedDialogService::expectMessageBox(MsgResult answer, const QString& textPart) {
  // A message-box answer lives in result; the text field stays empty.
  script_.push_back(Answer{Kind::MessageBox, textPart, answer, {}});
  return *this;
}

ScriptedDialogService& ScriptedDialogService::expectInputBox(const QString& answer, const QString& promptPart) {
  // Text answers carry their value in text; result is filler.
  script_.push_back(Answer{Kind::InputBox, promptPart, MsgResult::Ok, answer});
  return *this;
}

ScriptedDialogService& ScriptedDialogService::expectFolder(const QString& answer, const QString& captionPart) {
  script_.push_back(Answer{Kind::FolderChooser, captionPart, MsgResult::Ok, answer});
  return *this;
}

ScriptedDialogService& ScriptedDialogService::expectOpenFile(const QString& answer, const QString& captionPart) {
  script_.push_back(Answer{Kind::FileChooser, captionPart, MsgResult::Ok, answer});
  return *this;
}

ScriptedDialogService& ScriptedDialogService::expectSaveFile(const QString& answer, const QString& captionPart) {
  script_.push_back(Answer{Kind::SaveChooser, captionPart, MsgResult::Ok, answer});
  return *this;
}

void ScriptedDialogService::fail(const QString& what) {
  // Recorded before the handler runs, so failures() lists it even if the handler throws.
  failures_ << what;
  if (onFailure_) onFailure_(what);
}

// holder is caller-owned storage, so the returned pointer outlives pop_front.
const ScriptedDialogService::Answer* ScriptedDialogService::take(Kind kind, const QString& text, Answer& holder) {
  if (script_.empty()) {
    fail(QStringLiteral("unexpected %1: \"%2\"").arg(kindName(kind), text));
    return nullptr;
  }
  // The front answer is consumed even when it then fails to match. With a script of [message box
  // "Save"], an input box removes that answer, fails, and leaves unanswered() at 0.
  holder = script_.front();
  script_.pop_front();
  if (holder.kind != kind) {
    fail(QStringLiteral("expected a %1 but got a %2: \"%3\"").arg(kindName(holder.kind), kindName(kind), text));
    return nullptr;
  }
  // A case-sensitive substring test; an empty match accepts any text.
  if (!holder.match.isEmpty() && !text.contains(holder.match)) {
    fail(QStringLiteral("expected a %1 with \"%2\" but got \"%3\"").arg(kindName(kind), holder.match, text));
    return nullptr;
  }
  return &holder;
}

MsgResult ScriptedDialogService::messageBox(const MessageBoxRequest& request) {
  // Recorded before take(), so asked() also lists questions that failed.
  asked_.push_back(Question{
      Kind::MessageBox, request.text, request.title, request.buttons, request.icon, request.defaultButton, {}, {}});
  // If no answer fits, safeAnswer gives the same result the Qt box gives when closed without a
  // button.
  Answer holder;
  const Answer* a = take(Kind::MessageBox, request.text, holder);
  return a ? a->result : safeAnswer(request.buttons);
}

QString ScriptedDialogService::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  // An input box has no buttons or icon; OkCancel, None and 1 are filler, and the default text
  // goes in defaultText.
  asked_.push_back(Question{Kind::InputBox, prompt, title, MsgButtons::OkCancel, MsgIcon::None, 1, defaultText, {}});
  Answer holder;
  const Answer* a = take(Kind::InputBox, prompt, holder);
  return a ? a->text : QString();
}

QString ScriptedDialogService::getExistingDirectory(QWidget* /*parent*/, const QString& caption, const QString& start) {
  // The caption fills both text and title, and the start folder goes in defaultText.
  asked_.push_back(Question{Kind::FolderChooser, caption, caption, MsgButtons::OkCancel, MsgIcon::None, 1, start, {}});
  Answer holder;
  const Answer* a = take(Kind::FolderChooser, caption, holder);
  return a ? a->text : QString();
}

QString ScriptedDialogService::getOpenFileName(QWidget* /*parent*/, const QString& caption, const QString& start,
                                               const QString& filter) {
  asked_.push_back(
      Question{Kind::FileChooser, caption, caption, MsgButtons::OkCancel, MsgIcon::None, 1, start, filter});
  Answer holder;
  const Answer* a = take(Kind::FileChooser, caption, holder);
  return a ? a->text : QString();
}

QString ScriptedDialogService::getSaveFileName(QWidget* /*parent*/, const QString& caption, const QString& start,
                                               const QString& filter) {
  asked_.push_back(
      Question{Kind::SaveChooser, caption, caption, MsgButtons::OkCancel, MsgIcon::None, 1, start, filter});
  Answer holder;
  const Answer* a = take(Kind::SaveChooser, caption, holder);
  return a ? a->text : QString();
}

// Empties the script, the record and the beep count; the failure handler stays.
void ScriptedDialogService::clear() {
  script_.clear();
  asked_.clear();
  failures_.clear();
  beeps_ = 0;
}

// ---- the installed service ----------------------------------------------------

DialogService& Dialogs() {
  // The static Qt service is created only by a call that finds nothing installed.
  if (DialogService* s = installedSlot<DialogService>()) return *s;
  static QtDialogService qt;
  return qt;
}

// Stores the pointer without taking ownership; the object must outlive its installation.
void setDialogs(DialogService* service) { installedSlot<DialogService>() = service; }

}  // namespace Desktop
