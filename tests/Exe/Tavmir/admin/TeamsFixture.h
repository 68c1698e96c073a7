#pragma once
// The administration fixture with teams switched on and a few helpers to put
// teams, members and links into the main database.
#include "AdminFixture.h"

#include <QStringList>

class TeamsFixture : public AdminFixture {
 protected:
  void SetUp() override;

  // A team under its own key; the leader is the logged-on user.
  void team(int id, const QString& name) const;
  void member(int team, int user, const QString& role = {}) const;
  void link(int parent, int child) const;
  // A user of that key and id.
  void user(int no, const QString& id, const QString& name) const;
  // The lines of a drawing, without the empty part after its last line break.
  static QStringList lines(const QString& drawing);
};
