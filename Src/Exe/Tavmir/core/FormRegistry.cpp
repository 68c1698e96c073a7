/*
 * Keeps one registry of forms keyed by lower-cased name; each entry holds a factory and a guarded
 * pointer to at most one loaded instance. Load creates the instance on first use and returns the
 * same one afterwards. A form that is not a dialog and has no parent is placed in the main
 * window's MDI area. Unregister removes the entry and deletes its instance. Registration registers
 * a name for as long as the object exists.
 */
#include "FormRegistry.h"

#include "RecordForm.h"
#include "modFormUtil.h"
#include "modTavmirLog.h"

#include <QDialog>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace FormRegistry {

namespace {

// instance becomes null when its widget is destroyed, for example a form deleted on close, so the
// next Load creates a new one.
struct Entry {
  Factory factory;
  QPointer<QWidget> instance;
};

QHash<QString, Entry>& entries() {
  static QHash<QString, Entry> map;
  return map;
}

// Names match without regard to case: frmCamp and FRMCAMP share one entry.
QString keyOf(const QString& name) { return name.toLower(); }

}  // namespace

// Replaces only the factory; an instance that is already loaded stays.
void Register(const QString& formName, Factory factory) { entries()[keyOf(formName)].factory = std::move(factory); }

void Unregister(const QString& formName) {
  // The registry made the loaded instance, so it goes with its factory; an MDI
  // child goes with the frame the registry put it in.
  QPointer<QWidget> form = entries().take(keyOf(formName)).instance;
  if (!form) return;
  // The MDI frame is deleted only when it holds this form; deleting the frame also deletes the
  // form.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()); sub && sub->widget() == form)
    delete sub;
  else
    delete form.data();
}

bool IsAvailable(const QString& formName) {
  const auto it = entries().constFind(keyOf(formName));
  return it != entries().cend() && it->factory;
}

QStringList Names() { return entries().keys(); }

QWidget* Loaded(const QString& formName) {
  const auto it = entries().constFind(keyOf(formName));
  return it == entries().cend() ? nullptr : it->instance.data();
}

QWidget* Load(const QString& formName) {
  auto it = entries().find(keyOf(formName));
  // An unknown name or an entry without a factory is logged, and no form is made.
  if (it == entries().end() || !it->factory) {
    modTavmirLog::WriteLog(QStringLiteral("Form ") + formName + QStringLiteral(" is not available"));
    return nullptr;
  }
  if (it->instance) return it->instance.data();
  QWidget* form = it->factory();
  // A factory that returns null leaves the entry without an instance.
  if (!form) return nullptr;
  if (form->objectName().isEmpty()) form->setObjectName(formName);
  // Record forms are children of the main window; dialogs stand over it.
  if (!qobject_cast<QDialog*>(form) && !form->parentWidget()) {
    if (auto* main = qobject_cast<QMainWindow*>(modFormUtil::GetMDIForm()))
      if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget())) {
        QMdiSubWindow* sub = area->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        form->setAttribute(Qt::WA_DeleteOnClose);
      }
  }
  entries()[keyOf(formName)].instance = form;
  return form;
}

RecordForm* Record(const QString& formName, bool load) {
  QWidget* form = load ? Load(formName) : Loaded(formName);
  // Null when the name yields no form or the form is not a RecordForm.
  return dynamic_cast<RecordForm*>(form);
}

QList<QWidget*> LoadedForms() {
  QList<QWidget*> list;
  for (const Entry& e : entries())
    if (e.instance) list.append(e.instance.data());
  return list;
}

Registration::Registration(const QString& formName, Factory factory) : name_(formName) {
  Register(formName, std::move(factory));
}

Registration::~Registration() { Unregister(name_); }

}  // namespace FormRegistry
