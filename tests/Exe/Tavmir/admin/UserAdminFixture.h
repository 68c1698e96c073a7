#pragma once
// The administration fixture with the global object bound to the main
// database, the database version read, and helpers that put users in.
#include "AdminFixture.h"

#include <QString>

class bruger;

class UserAdminFixture : public AdminFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds a user and gives its number.
  int addUser(const QString& id, const QString& name, bool administrator = false, bool inactive = false,
              const QString& storedPassword = QStringLiteral("x"));
  // The built-in administrator's number.
  int builtinAdmin() const;
  // Logs the session on as that user, with or without the administrator right.
  void actAs(int userNo, bool administrator);
  // Opens the user administration.
  bruger* open();
};
