#pragma once
// Who may do what: the rights of the logged-on user, defined once. The main
// window shows its menus by them, and every window that only some users may
// open asks Require when it opens, whoever opens it.
#include <QString>

namespace Rights {

// Somebody is logged on.
bool LoggedOn();
// Logged on and not the built-in administrator.
bool OrdinaryUser();
// The administrator flag, or the built-in administrator.
bool Administrator();
// The super-user flag.
bool SuperUser();
// The developer flag.
bool Developer();
// The developer user: the installation's developer user id, logged on with the developer flag.
bool DeveloperUser();

// True when the right holds; otherwise shows "Admin Required", writes a log line
// naming the window and gives False.
bool Require(bool right, const QString& formName);

}  // namespace Rights
