#include "modProgButtons.h"

#include "DatabaseContext.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "Launcher.h"
#include "Opener.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modAccess.h"
#include "modDBUtil.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"

#include <optional>

namespace modProgButtons {

namespace {

const QString kClickWhere = QStringLiteral("kontaktform.command2.click");

QString textOf(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

QString idText(const Vb::Variant& value) { return value.isNull() || value.isEmpty() ? QString() : value.toString(); }

void showMessage(const QString& key, const QString& defaultText, QWidget* /*owner*/) {
  Desktop::Dialogs().messageBox(modTranslateUtil::GetText(key, defaultText),
                                QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok,
                                Desktop::MsgIcon::Exclamation);
}

// The text after a prefix of ExeFile (case ignored), trimmed; nothing when it lacks the prefix.
std::optional<QString> afterPrefix(const QString& exeFile, const QString& prefix) {
  if (!exeFile.startsWith(prefix, Qt::CaseInsensitive)) return std::nullopt;
  return exeFile.mid(prefix.size()).trimmed();
}

// One button's definition row.
struct Definition {
  QString exeFile;
  QString commandLine;
  bool customerNumber = false;
};

std::optional<Definition> readDefinition(int buttonNumber) {
  auto rs = MainDatabase()->OpenRecordset(
      QStringLiteral("SELECT * FROM ProgButtons WHERE ButtonNumber = ") + modDBUtil::SqlValue(buttonNumber),
      Jet::dbOpenDynaset);
  if (rs->EOF()) return std::nullopt;
  Definition d;
  d.exeFile = textOf(rs->Fields(QStringLiteral("ExeFile")).Value());
  d.commandLine = textOf(rs->Fields(QStringLiteral("CommandLine")).Value());
  const QVariant number = rs->Fields(QStringLiteral("CustomerNumber")).Value();
  d.customerNumber = !number.isNull() && number.toBool();
  return d;
}

}  // namespace

std::array<ButtonFace, ButtonCount> LoadButtonFaces(bool userHasRights) {
  std::array<ButtonFace, ButtonCount> faces{};
  // The rows are walked until the end or the first error; what was read until then stands.
  ResumeNext([&] {
    auto rs = MainDatabase()->OpenRecordset(QStringLiteral("SELECT * FROM ProgButtons ORDER BY ButtonNumber"),
                                            Jet::dbOpenDynaset);
    int index = -1;
    for (; !rs->EOF(); rs->MoveNext()) {
      // A number that cannot be read leaves the previous row's index.
      const QVariant number = rs->Fields(QStringLiteral("ButtonNumber")).Value();
      bool ok = false;
      const double n = number.isNull() ? 0.0 : number.toDouble(&ok);
      if (ok) index = static_cast<int>(n) - 1;
      if (index < 0 || index >= ButtonCount) continue;
      ButtonFace& face = faces[static_cast<size_t>(index)];
      face.caption = textOf(rs->Fields(QStringLiteral("ButtonCaption")).Value());
      const QVariant visible = rs->Fields(QStringLiteral("ButtonVisible")).Value();
      face.visible = (!visible.isNull() && visible.toBool()) || (!face.caption.isEmpty() && userHasRights);
    }
  });
  return faces;
}

QStringList SplitCommandLine(const QString& commandLine) {
  QStringList arguments;
  QString current;
  bool inArgument = false;
  bool quoted = false;
  for (const QChar c : commandLine) {
    if (c == u'"') {
      quoted = !quoted;
      inArgument = true;
    } else if (!quoted && (c == u' ' || c == u'\t')) {
      if (inArgument) arguments << current;
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments << current;
  return arguments;
}

QString InsertAutonumber(const QString& commandLine, const Vb::Variant& recordId) {
  static const QString marker = QStringLiteral("/autonumber");
  const qsizetype at = commandLine.indexOf(marker);
  if (at < 0) return commandLine;
  QString result = commandLine;
  result.insert(at + marker.size(), u'=' + idText(recordId));
  return result;
}

void ButtonRunner::Press(int index, const CardContext& card) {
  if (index < 0 || index >= ButtonCount) return;
  std::optional<Definition> definition;
  if (!ResumeNext(kClickWhere, [&] { definition = readDefinition(index + 1); }) || !definition) return;
  const QString& exeFile = definition->exeFile;

  if (afterPrefix(exeFile, QStringLiteral("ActiveX:"))) {
    // Plug-in objects need a host this system does not have.
    showMessage(QStringLiteral("Text.PluginNotAvailable"),
                QStringLiteral("Plug-in buttons are not available on this system."), card.window);
    return;
  }
  // "AccessEx:" is tested first: "Access:" is not a prefix of it, but the order keeps that plain.
  if (const auto target = afterPrefix(exeFile, QStringLiteral("AccessEx:"))) {
    modAccess::CallTargetExService(*target, card.formName, card.recordId, QString());
    return;
  }
  if (const auto target = afterPrefix(exeFile, QStringLiteral("Access:"))) {
    modAccess::CallTargetService(*target, card.formName, card.recordId, QString());
    return;
  }
  if (afterPrefix(exeFile, QStringLiteral("DDE:"))) {
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("Text.DDENotAvailable"),
                                  QStringLiteral("DDE Feature not available in this version")),
        QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok);
    return;
  }

  ResumeNext(kClickWhere, [&] {
    // A bare file name is one of the data folder's.
    QString program = exeFile;
    if (!program.contains(u'/')) program = Session().DataPath + program;
    const QString commandLine = InsertAutonumber(definition->commandLine, card.recordId);
    QStringList arguments = SplitCommandLine(commandLine);
    qint64& taskId = taskIds_[static_cast<size_t>(index)];
    if (definition->customerNumber) {
      // The customer number is one argument, blanks and all; an empty one adds none.
      const QString number = idText(card.customerNumber);
      if (!number.isEmpty()) arguments << number;
    } else if (taskId != 0 && Desktop::Launching().running(taskId)) {
      // The program this button started still runs: no second copy. (Its window cannot
      // be raised from here; the desktop shows it in its task list.)
      return;
    }
    // A document is opened by the desktop; a program is started with its arguments.
    if (!modStdDisk::FileExists(program) || !Desktop::isRunnableFile(program)) {
      taskId = 0;
      TARGET::ShellOpen(program, card.window, commandLine);
      return;
    }
    taskId = Desktop::Launching().startTracked(program, arguments);
    if (taskId == 0) {
      QString text = modTranslateUtil::GetText(QStringLiteral("text.ErrorShellExecute"),
                                               QStringLiteral("Could not open/show %1 %2"));
      text.replace(QStringLiteral("%1"), program).replace(QStringLiteral("%2"), commandLine);
      Desktop::Dialogs().messageBox(text, QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok,
                                    Desktop::MsgIcon::Exclamation);
    }
  });
}

// Buttons bind nothing to the card on this system (plug-ins are not available), so
// there is nothing to hand the shown customer to and nothing to let go of. The
// programs a card started stay followed as long as the card.
void ButtonRunner::ShowRecord(const Vb::Variant&) {}
void ButtonRunner::Release() {}

}  // namespace modProgButtons
