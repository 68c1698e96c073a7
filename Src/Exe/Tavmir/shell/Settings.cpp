/*
 * Runs the workstation settings dialog: four folder boxes and the run-local switch are read from
 * the user settings in section DPATH, checked as the user leaves a box or browses, and all written
 * back on OK. The boxes come in pairs, 0 and 1 on the server and 2 and 3 on the local disk. The
 * even box of a pair is a program folder, valid only when it holds target.mdb. The odd box is a
 * user folder, filled in as the program folder plus "dokument/" when left empty. Display builds
 * the dialog and either runs it modally or shows it and lets it delete itself on close.
 */
#include "Settings.h"

#include "DialogService.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "StartSupport.h"
#include "modPersistenceUtil.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "ui_Settings.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
const QString kDpath = QStringLiteral("DPATH");
// Indexed like box(): entry i is the settings key of box i, and okClicked saves under the same
// keys.
const char* const kNames[] = {"ServerPath", "UserServerPath", "LocalPath", "UserLocalPath"};
constexpr int kDisableLocalTarget = 2;  // configuration switch "local target off"
}  // namespace

Settings::Settings(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::Settings>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  NvtLib::WorkScope work(QStringLiteral("Load Settings"));
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  // RunLocal is stored as "0" or "1" and defaults to "0"; any stored value other than "0" ticks
  // the box.
  ui->Check1->setChecked(modPersistenceUtil::GetUserSetting(kDpath, QStringLiteral("RunLocal"), QStringLiteral("0")) !=
                         QLatin1String("0"));
  // A folder never set shows where the program takes its data from: the place of
  // the running session (the folders of the command line, say), else the
  // program's own folder.
  const SessionState& session = Session();
  // A session counts only with a user number other than 0 and a data path. With user 0, for
  // example, the defaults are the program folder and that folder plus "dokument/".
  const bool placeOpen = session.CurrentUserNo != 0 && !session.DataPath.isEmpty();
  const QString program = placeOpen ? session.DataPath : modMain::ProgramFolder();
  const QString documents = placeOpen ? session.DocumentPath : program + QStringLiteral("dokument/");
  // The local pair has no default and shows empty until set.
  const QString defaults[] = {program, documents, QString(), QString()};
  for (int i = 0; i < 4; ++i) {
    box(i)->setText(modPersistenceUtil::GetUserSetting(kDpath, QString::fromLatin1(kNames[i]), defaults[i]));
    // i is captured by value, so each box's handler checks its own index rather than the loop's
    // last value.
    connect(box(i), &QLineEdit::editingFinished, this, [this, i] { leaveBox(i); });
    // A browse button is optional: one missing from the form leaves its box without a chooser.
    if (auto* b = findChild<QToolButton*>(QStringLiteral("cmdBrowse_%1").arg(i)))
      connect(b, &QToolButton::clicked, this, [this, i] { browse(i); });
  }
  // Starts false, so when the lookup inside ResumeNext doesn't complete, the local frame stays
  // shown.
  bool localOff = false;
  // Before logon nothing is bound: the switch is off.
  ResumeNext([&] { localOff = NvtLib::globalContext().Config().Switch(kDisableLocalTarget); });
  if (localOff) {
    ui->fraLocal->hide();
    ui->Check1->setChecked(false);
  }
  connect(ui->cmd_1, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(ui->cmd_0, &QPushButton::clicked, this, [this] { reject(); });
  adjustSize();
  // Centres on the primary screen; with no screen the window stays where it was placed.
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

Settings::~Settings() = default;

// Any index other than 0 to 2 gives txt_3, so the result is never null.
QLineEdit* Settings::box(int index) const {
  switch (index) {
    case 0:
      return ui->txt_0;
    case 1:
      return ui->txt_1;
    case 2:
      return ui->txt_2;
    default:
      return ui->txt_3;
  }
}

// The modeless path returns false at once even though the user may save later; the window then
// deletes itself on close. A constructor that fails leaves form null, and the call returns false.
bool Settings::Display(bool modal) {
  Settings* form = nullptr;
  {
    NvtLib::WorkScope work(QStringLiteral("Display Settings"));
    ResumeNext(QStringLiteral("Settings.Display"), [&] { form = new Settings; });
  }
  if (!form) return false;
  QGuiApplication::restoreOverrideCursor();
  if (!modal) {
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return false;
  }
  form->exec();
  // Saved is read before delete, because the flag lives in the form.
  const bool saved = form->Saved();
  delete form;
  return saved;
}

// An empty box in the pair not in use passes. Boxes 0 and 1 may be empty while Check1 is ticked,
// boxes 2 and 3 while it isn't. An empty box in the pair in use fails.
bool Settings::CheckBox(int index, bool withMessage) {
  QLineEdit* b = box(index);
  const bool serverBox = index < 2;
  const bool local = ui->Check1->isChecked();
  QString folder = b->text().trimmed();
  if (folder.isEmpty() && (serverBox ? local : !local)) return true;
  bool valid = false;
  if (!folder.isEmpty()) {
    // The box is rewritten with the normalized text, so C:\data becomes C:/data/ even when the
    // check then fails.
    folder = modMain::NormalizedFolder(folder);
    b->setText(folder);
    // A user folder passes whenever it has text; only a program folder must contain target.mdb.
    if (index % 2 == 1) {
      valid = true;
    } else if (modStdDisk::FileExists(folder + QStringLiteral("target.mdb"))) {
      valid = true;
      modStdDisk::ValidatePathExistence(folder, QStringLiteral("dokument"));
    }
  }
  if (!valid && withMessage) {
    const QLabel* label = findChild<QLabel*>(QStringLiteral("lbl_%1").arg(index));
    // The message names the rejected text, with the box's label as its title.
    Desktop::showStyled(modTranslateUtil::GetText(QStringLiteral("Text.250"),
                                                  QStringLiteral("TheTavmir is not installed in this directory")) +
                            QStringLiteral(": ") + b->text(),
                        label ? label->text() : QString(), Desktop::MsgBox::Information);
  }
  return valid;
}

void Settings::leaveBox(int index) {
  // Rounds down to the even index of the pair: leaving box 3 gives program box 2 and user box 3.
  const int programBox = index - index % 2;
  QLineEdit* program = box(programBox);
  QLineEdit* user = box(programBox + 1);
  if (index % 2 == 0) {
    // A valid program folder fills an empty user box, for example C:/data/ gives
    // C:/data/dokument/.
    if (CheckBox(index, false) && user->text().trimmed().isEmpty())
      user->setText(program->text() + QStringLiteral("dokument/"));
  } else {
    // Leaving an empty user box fills it from the pair's program folder before the check, so the
    // check sees the filled text.
    if (user->text().trimmed().isEmpty() && !program->text().trimmed().isEmpty())
      user->setText(modMain::NormalizedFolder(program->text().trimmed()) + QStringLiteral("dokument/"));
    CheckBox(index, false);
  }
}

void Settings::browse(int index) {
  const QLabel* label = findChild<QLabel*>(QStringLiteral("lbl_%1").arg(index));
  const QString title = label ? label->text() : QString();
  QString chosen;
  // A program box is chosen through its target.mdb file and keeps only that file's folder; a user
  // box is chosen as a folder directly.
  if (index % 2 == 0) {
    chosen = Desktop::Dialogs().getOpenFileName(this, title, box(index)->text(),
                                                QStringLiteral("tavmir database (target.mdb);;All files (*)"));
    if (!chosen.isEmpty()) chosen = modStdDisk::FolderOfPath(chosen);
  } else {
    chosen = Desktop::Dialogs().getExistingDirectory(this, title, box(index)->text());
  }
  if (chosen.isEmpty()) return;  // cancelled: the box stays as it was
  box(index)->setText(modMain::NormalizedFolder(chosen));
  // Runs the same filling and checking as leaving the box by hand.
  leaveBox(index);
}

void Settings::okClicked() {
  // Only the pair in use is checked: 2 and 3 when running locally, else 0 and 1. The first failing
  // box takes the focus, and nothing is saved.
  const int first = ui->Check1->isChecked() ? 2 : 0;
  for (int i = first; i < first + 2; ++i) {
    if (!CheckBox(i, true)) {
      box(i)->setFocus();
      return;
    }
  }
  // All four boxes are saved, trimmed, including the pair not in use.
  for (int i = 0; i < 4; ++i)
    modPersistenceUtil::SaveUserSetting(kDpath, QString::fromLatin1(kNames[i]), box(i)->text().trimmed());
  modPersistenceUtil::SaveUserSetting(kDpath, QStringLiteral("RunLocal"),
                                      ui->Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  // Set before accept, so Display reads true once exec returns.
  saved_ = true;
  modTranslateUtil::ShowBuiltinMessage(QStringLiteral("NTTEXT2"), Desktop::MsgBox::Information);
  accept();
}
