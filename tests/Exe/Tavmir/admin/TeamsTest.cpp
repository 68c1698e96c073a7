// The teams below and above a team, their members and the drawing of the
// hierarchy: cycles end the walks, ids are compared as whole entries, and a
// deep hierarchy is cut at its deepest level with every line whole.
#include "TeamsFixture.h"

#include "GlobalContext.h"
#include "InstallationSettings.h"
#include "NvtLib.h"
#include "modConfig.h"
#include "modTeams.h"

#include <QSettings>

#include <QRegularExpression>

namespace {

// Adds a three-team cycle and a shortcut that draws from a team with two empty strings and false.
// The expected results below show that false walks from a team to its sub-teams, and true walks
// from a team to the teams above it.
class TeamsTest : public TeamsFixture {
 protected:
  // A(1) -> B(2) -> C(3) -> A.
  void cycle() const {
    team(1, QStringLiteral("A"));
    team(2, QStringLiteral("B"));
    team(3, QStringLiteral("C"));
    link(1, 2);
    link(2, 3);
    link(3, 1);
  }
  static QString down(int id) { return modTeams::TeamTreeText(Vb::Variant(id), QString(), QString(), false); }
};

// The switch alone is not enough. The current user also needs the developer flag, and the
// installation settings must name this user as the developer user. The user object is refreshed
// after each direct UPDATE so that TeamsEnabled sees the new flag.
TEST_F(TeamsTest, TeamsShowWithTheSwitchForTheDeveloperUserOnly) {
  EXPECT_TRUE(modTeams::TeamsEnabled());
  modConfig::SetConfigSwitch(tcfgEnableTeams, false);
  EXPECT_FALSE(modTeams::TeamsEnabled()) << "the switch is off";
  modConfig::SetConfigSwitch(tcfgEnableTeams, true);
  exec(QStringLiteral("UPDATE [user] SET User_Dev = False"));
  NvtLib::globalContext().CurrentUser().Refresh();
  EXPECT_FALSE(modTeams::TeamsEnabled()) << "the user is named as developer user but has no developer flag";
  exec(QStringLiteral("UPDATE [user] SET User_Dev = True"));
  NvtLib::globalContext().CurrentUser().Refresh();
  {
    // The QSettings object lives in its own block so that it is destroyed, and its value written
    // to the file, before TeamsEnabled reads the installation settings.
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/DeveloperUserId"), QStringLiteral("XY"));
  }
  EXPECT_FALSE(modTeams::TeamsEnabled()) << "another user is the developer user";
}

TEST_F(TeamsTest, ACycleIsWalkedOnceAndDrawnWithItsMark) {
  cycle();
  // Trace: the list starts as "1". The walk from 1 adds 2, then 3, then meets 1, which is already
  // listed, and stops with "1,2,3".
  EXPECT_EQ(modTeams::CollectTeamIds(Vb::Variant(1), QStringLiteral("1"), false), QStringLiteral("1,2,3"));
  // Walking upwards: the team above 1 is 3 (link 3->1), the team above 3 is 2, and the team above
  // 2 is 1, which is already listed. The result is "1,3,2".
  EXPECT_EQ(modTeams::CollectTeamIds(Vb::Variant(1), QStringLiteral("1"), true), QStringLiteral("1,3,2"));
  // With an empty list the walk adds 2 and 3, then adds 1 because it is not yet present, then
  // stops at 2, which is already present.
  EXPECT_EQ(modTeams::CollectTeamIds(Vb::Variant(1), QString(), false), QStringLiteral("2,3,1"))
      << "without a starting list the team comes in only through the cycle";
  // The walk from 2 adds 3, 1 and then 2 behind the given "7". The start team is added only when
  // the cycle leads back to it.
  EXPECT_EQ(modTeams::CollectTeamIds(Vb::Variant(2), QStringLiteral("7"), false), QStringLiteral("7,3,1,2"))
      << "the given list is kept in front";

  // Each level below the first adds six characters of indent. A team already on the path being
  // drawn gets "* " before its name, and the drawing stops there instead of looping.
  EXPECT_EQ(lines(down(1)), (QStringList{"A", "\\__B", "      \\__C", "            \\__* A"}));
  EXPECT_EQ(lines(modTeams::TeamTreeText(Vb::Variant(1), QString(), QString(), true)),
            (QStringList{"A", "\\__C", "      \\__B", "            \\__* A"}));
}

TEST_F(TeamsTest, BranchesAndTeamsReachedTwoWays) {
  team(1, QStringLiteral("Sales"));
  team(2, QStringLiteral("North"));
  team(3, QStringLiteral("Copenhagen"));
  team(4, QStringLiteral("South"));
  link(1, 2);
  link(2, 3);
  link(1, 4);
  // North is not the last child of Sales, so its line starts with "|__", and its children keep "|
  // " in their indent to carry the bar down to South. South is the last child, so it uses "\\__",
  // and plain blanks follow below it.
  EXPECT_EQ(lines(down(1)), (QStringList{"Sales", "|__North", "|     \\__Copenhagen", "\\__South"}));

  // Copenhagen also under South: drawn under both, no cycle mark; collected once.
  link(4, 3);
  // Copenhagen now appears under both branches without the "* " mark, because it is not on the
  // path being drawn when it is reached the second time.
  EXPECT_EQ(lines(down(1)),
            (QStringList{"Sales", "|__North", "|     \\__Copenhagen", "\\__South", "      \\__Copenhagen"}));
  // Each id is collected once: 3, found under 2, is not added again when the walk reaches it under
  // 4.
  EXPECT_EQ(modTeams::CollectTeamIds(Vb::Variant(1), QStringLiteral("1"), false), QStringLiteral("1,2,3,4"));
}

// An id must match a whole comma-separated entry, not a substring. For example, a list holding
// "12" must not count as containing 1 or 2.
TEST_F(TeamsTest, IdsAreComparedAsWholeEntries) {
  team(1, QStringLiteral("One"));
  team(12, QStringLiteral("Twelve"));
  team(2, QStringLiteral("Two"));
  link(2, 12);
  link(2, 1);
  link(12, 1);
  // 1 is still added although the list "12" contains the digit 1.
  EXPECT_EQ(modTeams::CollectTeamIds(Vb::Variant(12), QStringLiteral("12"), false), QStringLiteral("12,1"));
  EXPECT_EQ(modTeams::CollectTeamIds(Vb::Variant(2), QStringLiteral("2"), false), QStringLiteral("2,12,1"));
  // The list "21,112" contains "1", "2" and "12" as substrings, yet 12 and 1 are still added
  // behind it.
  EXPECT_EQ(modTeams::CollectTeamIds(Vb::Variant(2), QStringLiteral("21,112"), false), QStringLiteral("21,112,12,1"));

  member(12, 12);
  member(1, 1);
  member(1, 12);
  // The walk from 2 reaches teams 12 and 1. Their members are users 12; 1 and 12, and user 12 is
  // listed once. The order of the result is not fixed, so it is sorted before comparing.
  QStringList users = modTeams::TeamMemberUserList(Vb::Variant(2), QStringLiteral("2"), false).split(u',');
  users.sort();
  EXPECT_EQ(users, (QStringList{"1", "12"}));

  // " 3, 4" shows that blanks around entries are ignored. "" shows that an empty list contains
  // nothing.
  struct Case {
    const char* list;
    int id;
    bool found;
  } cases[] = {{"12", 1, false},   {"1,12", 12, true}, {"112,21", 1, false}, {"112,21", 21, true},
               {" 3, 4", 4, true}, {"", 1, false},     {"12", 2, false}};
  for (const Case& c : cases)
    EXPECT_EQ(modTeams::IdListContains(QString::fromLatin1(c.list), Vb::Variant(c.id)), c.found)
        << c.list << " / " << c.id;
}

TEST_F(TeamsTest, MembersOfTheTeamOnlyWhenItIsInTheStartingList) {
  team(1, QStringLiteral("Alone"));
  member(1, 5);
  member(1, 6);
  member(1, 5, QStringLiteral("twice"));
  // Without a starting list, team 1 is not among the teams searched, because it has no sub-teams
  // and is not in a cycle. The result is therefore empty. With "1", user 5 appears once although
  // he has two membership rows.
  EXPECT_EQ(modTeams::TeamMemberUserList(Vb::Variant(1), QString(), false), QString());
  EXPECT_EQ(modTeams::TeamMemberUserList(Vb::Variant(1), QStringLiteral("1"), false), QStringLiteral("5,6"));
}

TEST_F(TeamsTest, ADeepHierarchyIsCutAtItsDeepestLevelWithWholeLines) {
  // A chain 1 -> 2 -> ... -> 6, then two branches 7 and 8 under 6, each with a chain of its own below.
  for (int id = 1; id <= 12; ++id) team(id, QStringLiteral("T%1").arg(id));
  for (int id = 1; id < 6; ++id) link(id, id + 1);
  link(6, 7);
  link(6, 8);
  link(7, 9);
  link(8, 10);
  link(10, 11);
  link(11, 12);
  // The twelve teams are drawn from T1 in eight lines. These are T1 to T6, then T7 and T8 six
  // levels below T1; nothing below them (T9 to T12) is drawn.
  const QStringList drawn = lines(down(1));
  ASSERT_EQ(drawn.size(), 8) << down(1).toStdString();
  // 24 blanks are four six-character steps, since the first level under the top team has no
  // indent.
  EXPECT_EQ(drawn[5], QString(24, u' ') + QStringLiteral("\\__T6"));
  EXPECT_EQ(drawn[6], QString(30, u' ') + QStringLiteral("|__T7"));
  EXPECT_EQ(drawn[7], QString(30, u' ') + QStringLiteral("\\__T8"));
  // Every line: the indent, one branch and a team's name.
  const QRegularExpression whole(QStringLiteral("^(?:(?:      |\\|     )*(?:\\\\__|\\|__))?T\\d+$"));
  for (const QString& line : drawn) EXPECT_TRUE(whole.match(line).hasMatch()) << line.toStdString();
  // The drawing ends in a line break, which lines() drops before counting.
  EXPECT_TRUE(down(1).endsWith(u'\n'));

  // Drawn from a team deeper down, the same teams come within reach.
  EXPECT_EQ(lines(down(6)).size(), 7);
  // From T6 the whole subtree fits in seven lines: T6, T7, T9, T8, T10, T11 and T12. T12 sits four
  // levels down, which gives 18 blanks of indent.
  EXPECT_EQ(lines(down(6)).last(), QString(18, u' ') + QStringLiteral("\\__T12"));
}

}  // namespace
