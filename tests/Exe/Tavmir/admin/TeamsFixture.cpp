/*
 * Sets up team tests on top of the administration fixture and writes team, member, link and user
 * rows straight into the main database with formatted SQL. SetUp has to run before any helper,
 * because it makes the logged-on user the developer user and turns the teams switch on.
 */
#include "TeamsFixture.h"

#include "FormRegistry.h"
#include "SessionState.h"
#include "modConfig.h"

#include <QApplication>

void TeamsFixture::SetUp() {
  AdminFixture::SetUp();
  // Teams show for the developer user only (this binds the switches' database too).
  makeDeveloperUser();
  modConfig::SetConfigSwitch(tcfgEnableTeams, true);
}

void TeamsFixture::team(int id, const QString& name) const {
  exec(QStringLiteral("INSERT INTO Teams (Team, [Name], Leader) VALUES (%1, '%2', %3)")
           .arg(id)
           .arg(name)
           .arg(Session().CurrentUserNo));
}

// An omitted role is written as an empty quoted string, so the row gets '' rather than NULL.
void TeamsFixture::member(int teamId, int userNo, const QString& role) const {
  exec(QStringLiteral("INSERT INTO TeamMembers (Team, User_Nummer, Role) VALUES (%1, %2, '%3')")
           .arg(teamId)
           .arg(userNo)
           .arg(role));
}

void TeamsFixture::link(int parent, int child) const {
  exec(QStringLiteral("INSERT INTO TeamLinks (Team, SubTeam) VALUES (%1, %2)").arg(parent).arg(child));
}

void TeamsFixture::user(int no, const QString& id, const QString& name) const {
  exec(QStringLiteral(
           "INSERT INTO [user] (User_Nummer, User_ID, User_Navn, User_brugere) VALUES (%1, '%2', '%3', False)")
           .arg(no)
           .arg(id, name));
}

// Example: "A\n\\__B\n" splits into "A", "\\__B" and "", and the trailing empty entry is dropped.
// An empty drawing splits into one empty string, which is dropped too, so the result is an empty
// list.
QStringList TeamsFixture::lines(const QString& drawing) {
  QStringList out = drawing.split(u'\n');
  if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
  return out;
}
