/*
 * Checks window names that are kept as text against the form registry and the list of windows not
 * built yet, and returns one message per call that breaks the rules. CheckNamedCalls takes each
 * call in turn. A pending name must not also be registered, and any other name must be registered.
 * A call with a member then loads its window. The member is then found in one of two ways: by
 * meta-object lookup (hasMember), or, for a negative argument count, through RecordForm::Offers
 * and the kProtocol table (offersMember).
 */
#include "WindowContract.h"

#include "FormRegistry.h"
#include "RecordForm.h"

#include <QMetaMethod>
#include <QWidget>
#include <utility>

namespace {

// Maps each record-form protocol name to the flag that Offers takes; a name not in this table
// yields "has no record-form member".
constexpr std::pair<const char*, RecordForm::Member> kProtocol[] = {
    {"Display", RecordForm::mDisplay},
    {"DisplaySet", RecordForm::mDisplaySet},
    {"DisplayNew", RecordForm::mDisplayNew},
    {"DisplayAddNew", RecordForm::mDisplayAddNew},
    {"DisplayRecord", RecordForm::mDisplayRecord},
    {"DisplayList", RecordForm::mDisplayList},
    {"DataUpdated", RecordForm::mDataUpdated},
    {"DataRecalc", RecordForm::mDataRecalc},
};

// methodCount includes inherited methods, so slots declared in base classes count too; both name
// (case-sensitive) and parameter count must match, e.g. Display(int) satisfies ("Display", 1) but
// not ("Display", 2).
bool hasMember(const QObject* window, const QString& member, int args) {
  const QMetaObject* meta = window->metaObject();
  for (int i = 0; i < meta->methodCount(); ++i) {
    const QMetaMethod m = meta->method(i);
    if (QString::fromLatin1(m.name()) == member && m.parameterCount() == args) return true;
  }
  return false;
}

// Returns an empty string when the member is offered, otherwise the reason text that is appended
// after the call's location.
QString offersMember(QWidget* window, const QString& member) {
  // A window not derived from RecordForm fails every protocol member, whatever its name.
  auto* record = dynamic_cast<RecordForm*>(window);
  if (!record) return QStringLiteral("is no record form");
  for (const auto& [name, flag] : kProtocol)
    if (member == QLatin1String(name))
      return record->Offers(flag) ? QString() : QStringLiteral("does not offer ") + member;
  return QStringLiteral("has no record-form member ") + member;
}

}  // namespace

QStringList CheckNamedCalls(const std::vector<NamedCall>& calls, const QStringList& notBuiltYet) {
  QStringList problems;
  for (const NamedCall& c : calls) {
    const QString at = c.where + QStringLiteral(": ") + c.form;
    const bool registered = FormRegistry::IsAvailable(c.form);
    const bool pending = notBuiltYet.contains(c.form, Qt::CaseInsensitive);
    // Pending is tested first: a pending name is never loaded, and it is reported only if it has
    // been registered meanwhile.
    if (pending) {
      if (registered) problems << at + QStringLiteral(" is registered: take it off the list of windows not built yet");
      continue;
    }
    if (!registered) {
      problems << at + QStringLiteral(" is neither registered nor on the list of windows not built yet");
      continue;
    }
    // An empty member means the window is only opened, so being registered is enough and nothing
    // is loaded.
    if (c.member.isEmpty()) continue;
    QWidget* window = FormRegistry::Load(c.form);
    if (!window) {
      problems << at + QStringLiteral(" does not load");
      continue;
    }
    // A negative argument count selects the protocol check; zero or more selects the meta-object
    // lookup.
    if (c.args < 0) {
      const QString wrong = offersMember(window, c.member);
      if (!wrong.isEmpty()) problems << at + QStringLiteral(" ") + wrong;
    } else if (!hasMember(window, c.member, c.args)) {
      problems << at + QStringLiteral(" has no member %1 with %2 argument(s)").arg(c.member).arg(c.args);
    }
  }
  return problems;
}
