#include "modMailMerge.h"

#include "DialogService.h"
#include "SessionState.h"
#include "modTranslateUtil.h"

namespace modMailMerge {

namespace {

std::function<QString(const QString&)>& shortPathLookup() {
  static std::function<QString(const QString&)> lookup;
  return lookup;
}

QString shortPathOf(const QString& path) { return shortPathLookup() ? shortPathLookup()(path) : QString(); }

}  // namespace

void SetShortPathLookup(std::function<QString(const QString&)> lookup) { shortPathLookup() = std::move(lookup); }

bool CheckMergeDbShortPath() {
  const SessionState& s = Session();
  if (s.UserWordProcessor != 4 && s.UserWordProcessor != 5) return true;
  const QString path = s.DocumentPath + s.CurrentUserId + QStringLiteral("/flet.mdb");
  const QString shortPath = shortPathOf(path);
  if (shortPath.isEmpty() || shortPath == path) return true;
  Desktop::Dialogs().messageBox(modTranslateUtil::GetText(QStringLiteral("Text.278")) + s.DataPath,
                                QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok);
  return false;
}

}  // namespace modMailMerge
