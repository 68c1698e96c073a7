#pragma once
// How windows are reached through the form registry. A window that is not built
// yet shows "not available yet" naming it, writes a log line and opens nothing.
//
// A window calls another window of its area that it may include by its class:
//
//   FormCalls::Show<skund>(QStringLiteral("skund"), [](skund& search) { search.Display(3); });
//
// Call and Invoke, which name the member as text, are for what comes from data: the
// main window's menu table and the default faces of the areas not built yet.
#include <QString>
#include <QVariantList>
#include <QWidget>

namespace FormCalls {

// Says that the window is not available yet (message and log line).
void NotAvailable(const QString& formName);
// The same where the user chose the window by a caption: the message names the
// caption, the log line the window.
void NotAvailable(const QString& formName, const QString& caption);
// The loaded (or newly loaded) form; NotAvailable and nothing when it is not built.
QWidget* Get(const QString& formName);
// Loads and shows the form; False (after NotAvailable) when it is not built.
bool Open(const QString& formName);
// Loads the form, calls its member (a slot or invokable method of that name taking the
// arguments) and shows it; a form without that member is only shown.
bool Call(const QString& formName, const char* member, const QVariantList& args = {});
// Calls the member of that name whose parameter count equals the arguments', converting
// each argument to the parameter's type. False when there is no such member.
bool Invoke(QObject* target, const char* member, const QVariantList& args = {});
// Shows a loaded form as Call does after its member.
bool ShowLoaded(QWidget* form);

// Loads the window registered under the name, calls `call` with it as its class and
// shows it, as Call does with a member's name. False (after NotAvailable) when no
// window is registered under the name; false and nothing called when it is of
// another class.
template <class Window, class Fn>
bool Show(const QString& formName, Fn&& call) {
  auto* window = qobject_cast<Window*>(Get(formName));
  if (!window) return false;
  call(*window);
  return ShowLoaded(window);
}

}  // namespace FormCalls
