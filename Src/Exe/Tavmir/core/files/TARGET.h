#pragma once
// Small shared procedures: opening documents, web and mail addresses, the
// help pages, the developer-user test, the one-row report-selection table
// `system`, the user's own folder, and text helpers for phone numbers and names.
//
// Opening goes through the desktop's opener (Opener.h): only http, https and
// mailto addresses are opened, and a document that is a program, a script or a
// desktop entry is refused; nothing is ever run through a shell.
#include "Variant.h"

#include <QString>

class QWidget;

namespace TARGET {

// Result codes of ShellOpen: 32 and above is success.
inline constexpr int ShellOk = 42;
inline constexpr int ShellFileNotFound = 2;
inline constexpr int ShellAccessDenied = 5;
inline constexpr int ShellNoAssociation = 31;

// Opens a document file or a web or mail address with the desktop's default action.
// Gives ShellOk; otherwise shows the failure and gives its code: ShellNoAssociation when
// the desktop took nothing ("text.FileTypeNotRegistered"), ShellFileNotFound for a
// missing file and ShellAccessDenied for a refused address or document
// ("text.ErrorShellExecute"). The parameters cannot be handed to a document or an
// address; they only appear in the failure message.
int ShellOpen(const QString& file, QWidget* owner = nullptr, const QString& parameters = {});
// An empty path does nothing; an existing file is opened (ShellOpen), a missing one
// shows "text.FileDoesNotExist".
void OpenExistingFile(const QString& path, QWidget* owner = nullptr);
// An empty address does nothing; an address that begins with a scheme ("http://",
// "https://", "mailto:" ...) is opened as it is, any other gets "http://" in front.
void OpenUrl(const QString& address, QWidget* owner = nullptr);
// Opens "mailto:<address>[?subject=<encoded subject>][&body=<encoded body>]".
void OpenMailTo(const QString& address, QWidget* owner = nullptr, const QString& subject = {},
                const QString& body = {});
// Characters 0 to 31, the blank, "%", "&", "?" and "#" as "%" and two upper-case hex digits.
QString UrlEncode(const QString& text);

// The help page "<help folder>help/<context id>.html" (the folder of SessionState.HelpFile,
// else the data folder) in the browser, or the index "help/index.html" when the topic has no
// page; ShowHelpContents opens the index. Each page is taken in the program's language
// from "help/da/", "help/sv/" or "help/de/", else in English from "help/" itself.
void ShowHelpContext(int contextId);
void ShowHelpContents();
// The folder of the help pages, ending with "/".
QString HelpFolder();
// The path of the help page of that file name in the program's language, else the
// English one; empty when neither exists.
QString HelpPage(const QString& fileName);

// True when the id is not empty, equals the logged-on user's id (ignoring case) and
// the user's developer flag is set; False on any failure.
bool IsDeveloperUser(const QString& userId);

// Writes the one row of table `system` (adding it when the table is empty). Errors are skipped.
void SetReportSelection(const Vb::Variant& user, const Vb::Variant& fromDate, const Vb::Variant& toDate);

// Makes "<DocumentPath><user id>/" and copies "<DataPath>flet.mdb" into it when it has
// none. The user id must be one plain folder name. False (logged) on failure.
bool CreateUserDirectory(const QString& userId);

// The digits 0 to 9 of the text, in order.
QString DigitsOnly(const QString& text);
// "hANS  jENSEN" gives "Hans  jensen": the first character and each character after a
// blank upper-cased, the rest lower-cased (a blank after a blank stays a blank).
QString ProperCase(const QString& text);
// The text before its first NUL character (the whole text when it holds none).
QString TextBeforeNul(const QString& text);

}  // namespace TARGET
