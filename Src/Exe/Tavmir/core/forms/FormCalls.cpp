/*
 * Reaches registered windows by name. Get and Open first ask FormRegistry whether the window
 * exists, show the "not available" message when it does not, and otherwise leave loading or
 * showing to modFormUtil. Call chains Get, Invoke and ShowLoaded. Invoke finds a meta-object
 * method by name and argument count and converts each argument to the parameter's type before a
 * direct call.
 */
#include "FormCalls.h"

#include "DialogService.h"
#include "FormRegistry.h"
#include "modFormUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"

#include <QMetaMethod>
#include <QWidget>
#include <array>

namespace FormCalls {

void NotAvailable(const QString& formName) { NotAvailable(formName, formName); }

void NotAvailable(const QString& formName, const QString& caption) {
  modTavmirLog::WriteLog(QStringLiteral("Window ") + formName + QStringLiteral(" is not available yet"));
  QString text = modTranslateUtil::GetText(QStringLiteral("Info.NotAvailableYet"),
                                           QStringLiteral("The window '%1' is not available yet."));
  // replace is used instead of arg, so a caption holding "%" characters is put in literally.
  text.replace(QStringLiteral("%1"), caption);
  Desktop::Dialogs().messageBox(text, QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok,
                                Desktop::MsgIcon::Information);
}

QWidget* Get(const QString& formName) {
  if (!FormRegistry::IsAvailable(formName)) {
    NotAvailable(formName);
    return nullptr;
  }
  // A registered form that fails to load gives null with no message here.
  if (!modFormUtil::LoadFormSafe(formName)) return nullptr;
  return FormRegistry::Loaded(formName);
}

bool Open(const QString& formName) {
  if (!FormRegistry::IsAvailable(formName)) {
    NotAvailable(formName);
    return false;
  }
  return modFormUtil::GotoForm(formName);
}

bool Call(const QString& formName, const char* member, const QVariantList& args) {
  QWidget* form = Get(formName);
  if (!form) return false;
  // The result of Invoke is ignored, so the form is shown even when no member matched.
  Invoke(form, member, args);
  return ShowLoaded(form);
}

bool ShowLoaded(QWidget* form) { return modFormUtil::ShowFormSafe(form); }

bool Invoke(QObject* target, const char* member, const QVariantList& args) {
  // QMetaMethod::invoke takes at most ten arguments, so more are refused at once.
  if (!target || args.size() > 10) return false;
  const QMetaObject* meta = target->metaObject();
  // Scanning from the highest index tries the most derived class's methods before inherited ones
  // with the same name and count.
  for (int i = meta->methodCount() - 1; i >= 0; --i) {
    const QMetaMethod method = meta->method(i);
    if (method.name() != member || method.parameterCount() != args.size()) continue;
    QVariantList converted = args;
    bool ok = true;
    for (int p = 0; p < args.size() && ok; ++p) {
      const QMetaType type = method.parameterMetaType(p);
      if (type.id() == QMetaType::QVariant) {
        converted[p] = QVariant::fromValue(args[p]);
        continue;
      }
      // A null argument always passes and becomes the default value of the parameter type, e.g. a
      // null for an int parameter becomes 0. Any other argument that cannot be converted moves the
      // search on to the next method.
      ok = converted[p].convert(type) || args[p].isNull();
      if (args[p].isNull()) converted[p] = QVariant(type);
    }
    if (!ok) continue;
    // Slots past the argument count stay default-constructed, and invoke reads them as absent
    // arguments.
    std::array<QGenericArgument, 10> a{};
    for (int p = 0; p < converted.size(); ++p) {
      const QVariant& v = converted[p];
      a[p] = method.parameterMetaType(p).id() == QMetaType::QVariant ? QGenericArgument("QVariant", v.constData())
                                                                     : QGenericArgument(v.typeName(), v.constData());
    }
    // A direct connection runs the member on this thread before returning. The result is invoke's
    // success, not the member's return value.
    return method.invoke(target, Qt::DirectConnection, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
  }
  return false;
}

}  // namespace FormCalls
