#pragma once
// The customer search's criteria and the statement they make. The builder is a
// function of the criteria alone (the team's users come through a function the
// caller may replace), so the search window and its tests share it.
//
// Every typed text enters the statement only as a literal made by
// modDBUtil::SqlValue; numbers that the user typed are checked to be whole
// numbers first, and a rest that is none matches no row.
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <vector>

namespace CustomerSearch {

// The number of text boxes of the search window (Text1(0) .. Text1(39)).
constexpr int kTextBoxes = 40;

// A code-list choice: the chosen row's value and the text the list shows.
struct Choice {
  QVariant value;
  QString shown;
};

struct Criteria {
  // The text boxes by their index, as typed (not trimmed).
  std::array<QString, kTextBoxes> text;
  // The code lists: own list, trade, target group and customer group.
  Choice ownList, trade, target, group;
  // Responsible salesperson: a team (when team is ticked) or a user.
  bool team = false;
  QVariant teamId;
  QVariant user;
  // Extra salesperson link: user and link type (used only when linksOn).
  QVariant linkUser;
  QVariant linkType;
  // What the user, link-user and link-type combos show (for the developer's criteria record).
  QString userShown, linkUserShown, linkTypeShown;

  // The installation: user links switched on; a database before version 5.6
  // (grouped statement without the trade and target-group texts).
  bool linksOn = false;
  bool oldDatabase = false;
};

enum class Outcome {
  Ok,
  NoCriteria,   // nothing filled: "Does not compute"
  BadPriority,  // the priority is no letter (or run of letters) from A to L
};

struct Statement {
  Outcome outcome = Outcome::NoCriteria;
  QString sql;    // the whole statement
  QString where;  // from "Where" up to and including its closing parenthesis
};

// The comma list of the user numbers of a team and every team below it.
using TeamUsers = std::function<QString(const QVariant& team)>;
// modTeams::TeamMemberUserList(team, team, false).
QString TeamUsersFromDatabase(const QVariant& team);

// The condition text of the filled criteria, "" when none is filled; bad is set
// when the priority is refused.
QString Conditions(const Criteria& c, const TeamUsers& teamUsers, bool& badPriority);
// The whole statement.
Statement Build(const Criteria& c, const TeamUsers& teamUsers = TeamUsersFromDatabase);

// The text box of own field n (1 to 20).
int OwnFieldBox(int n);

// ---- the developer user's report road ----
// One column of the report's spool table with the value the criteria give it: a
// text ("" when not filled), a whole number (0 when not chosen) or the team flag.
struct SpoolValue {
  QString column;
  QVariant value;
};
using SpoolFilter = std::vector<SpoolValue>;
// The spool table of the customer list report (report 7).
inline const QString kSpoolTable = QStringLiteral("Spool_Skunder");
// The criteria record: every Ext_ column of the spool table, in its order.
SpoolFilter CriteriaRecord(const Criteria& c);
// The UPDATE that writes the filled values into every row of the spool table:
// texts that are not blank, numbers above 0, the team flag when ticked; "" when
// nothing is filled.
QString AddFilterSql(const SpoolFilter& filter);
// The INSERT that fills the spool table, in the merge database file, with the
// rows of the saved report query that the search's where text finds.
QString SpoolFillSql(const QString& mergeFile, const QString& where);

}  // namespace CustomerSearch
