#pragma once
// How the main window and the jump queue open other windows: by name through
// the form registry, calling a member by name. A window that is not built yet
// shows "not available yet" naming it, writes a log line and opens nothing.
#include <QString>
#include <QVariantList>

class QObject;
class QWidget;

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

}  // namespace FormCalls
