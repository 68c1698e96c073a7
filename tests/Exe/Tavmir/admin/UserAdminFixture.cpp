/*
 * Prepares user administration tests. SetUp binds the global context to the main database as the
 * session's user and reads the database version; TearDown closes the registered windows before
 * unbinding. The helpers insert users with values quoted by SqlValue, find the built-in
 * administrator by its id, switch every holder of the current user to another user, and load the
 * bruger form through the form registry.
 */
#include "UserAdminFixture.h"

#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "GlobalContext.h"
#include "NvtLib.h"
#include "SessionState.h"
#include "bruger.h"
#include "modDBUtil.h"
#include "modVersionCheck.h"

#include <QApplication>

void UserAdminFixture::SetUp() {
  AdminFixture::SetUp();
  NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), Session().CurrentUserNo);
  modVersionCheck::ReadDbVersion();
}

void UserAdminFixture::TearDown() {
  unregisterAllWindows();
  NvtLib::globalContext().Bind(nullptr, 0);
  AdminFixture::TearDown();
}

int UserAdminFixture::addUser(const QString& id, const QString& name, bool administrator, bool inactive,
                              const QString& storedPassword) {
  exec(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_Password, User_Master, User_brugere, "
                      "user_brugerniveau, user_gruppe, user_kategori) VALUES (%1, %2, %3, %4, %5, 0, 0, 1)")
           .arg(modDBUtil::SqlValue(Vb::Variant(id)), modDBUtil::SqlValue(Vb::Variant(name)),
                modDBUtil::SqlValue(Vb::Variant(storedPassword)),
                administrator ? QStringLiteral("True") : QStringLiteral("False"),
                inactive ? QStringLiteral("True") : QStringLiteral("False")));
  // The global user list is refreshed so that lookups made through it see the new row.
  NvtLib::globalContext().Users().Refresh();
  // The new user's number is read back as the highest User_Nummer, which is correct only while a
  // new row always gets the highest key.
  return count(QStringLiteral("SELECT MAX(User_Nummer) FROM [user]"));
}

int UserAdminFixture::builtinAdmin() const {
  return count(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'KQ'"));
}

// The user number is kept in three places (the session state, the database context and the global
// context), and all of them are set here. Clearing the built-in flag makes the session an ordinary
// administrator or a plain user, according to the flag passed in.
void UserAdminFixture::actAs(int userNo, bool administrator) {
  SessionState& s = Session();
  s.CurrentUserNo = userNo;
  s.UserIsAdministrator = administrator;
  s.UserIsBuiltinAdmin = false;
  DatabaseContext::instance().SetCurrentUserNo(userNo);
  NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), userNo);
}

// dynamic_cast yields null if the form that is loaded is not a bruger, which is why the tests
// assert the pointer first.
bruger* UserAdminFixture::open() { return dynamic_cast<bruger*>(FormRegistry::Load(QStringLiteral("bruger"))); }
