#pragma once
// The registry of forms by name. Each form registers a factory under its name
// (the form's class name, "kundeform"); other windows find and open it here,
// so a form that is not built yet answers "not available" (nothing, and a log
// line) instead of breaking the build.
//
// A form has one instance per key at a time: Load makes it when it is not
// loaded (as an MDI child of the main window when one is open), and it stays
// loaded until it is closed and destroyed. Most forms have one instance, under
// the empty key; a form that stands open several times at once (a window per
// code list, per template kind) gives each instance its own key.
//
//     FormRegistry::Registration reg(QStringLiteral("frmDemo"), [] { return new frmDemo; });
//     if (auto* form = FormRegistry::Record(QStringLiteral("kundeform"))) form->DisplayRecord(id);
//     QWidget* letters = FormRegistry::Load(QStringLiteral("frmTemplates"), QStringLiteral("0"));
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class RecordForm;

namespace FormRegistry {

using Factory = std::function<QWidget*()>;

// Registers (or replaces) the factory of a form.
void Register(const QString& formName, Factory factory);
// Removes the factory and deletes the loaded instance (with its MDI frame).
void Unregister(const QString& formName);
bool IsAvailable(const QString& formName);
QStringList Names();

// The loaded instance under the key, or nothing.
QWidget* Loaded(const QString& formName, const QString& key = {});
// The instance under the key, made when it is not loaded; nothing (and the log
// line "Form <name> is not available") when no form of that name is built.
// A factory's error is the caller's to handle.
QWidget* Load(const QString& formName, const QString& key = {});
// The form's record-form protocol (loading it when asked); nothing when the
// form is not available or offers no protocol. The caller includes RecordForm.h
// (the registry itself knows the protocol only by name).
template <class Form = RecordForm>
Form* Record(const QString& formName, bool load = true, const QString& key = {}) {
  return dynamic_cast<Form*>(load ? Load(formName, key) : Loaded(formName, key));
}
// Every loaded instance of every form, under every key.
QList<QWidget*> LoadedForms();
// The keys under which the form has a loaded instance.
QStringList LoadedKeys(const QString& formName);
// The program's main window (the top-level window whose centre is the workspace the forms
// open in); nothing before it is made.
QWidget* MainWindow();

// Registers a factory for the lifetime of the object.
class Registration {
 public:
  Registration(const QString& formName, Factory factory);
  ~Registration();
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

 private:
  QString name_;
};

}  // namespace FormRegistry
