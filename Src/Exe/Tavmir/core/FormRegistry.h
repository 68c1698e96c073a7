#pragma once
// The registry of forms by name. Each form registers a factory under its name
// (the form's class name, "kundeform"); other windows find and open it here,
// so a form that is not built yet answers "not available" (nothing, and a log
// line) instead of breaking the build.
//
// A form has one instance at a time, as the program's forms always had: Load
// makes it when it is not loaded (as an MDI child of the main window when one
// is open), and it stays loaded until it is closed and destroyed.
//
//     FormRegistry::Registration reg(QStringLiteral("frmDemo"), [] { return new frmDemo; });
//     if (auto* form = FormRegistry::Record(QStringLiteral("kundeform"))) form->DisplayRecord(id);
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

// The loaded instance, or nothing.
QWidget* Loaded(const QString& formName);
// The instance, made when it is not loaded; nothing (and the log line
// "Form <name> is not available") when no form of that name is built.
// A factory's error is the caller's to handle.
QWidget* Load(const QString& formName);
// The form's record-form protocol (loading it when asked); nothing when the
// form is not available or offers no protocol.
RecordForm* Record(const QString& formName, bool load = true);
// Every loaded instance.
QList<QWidget*> LoadedForms();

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
