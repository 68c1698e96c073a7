/*
 * Walks the TeamLinks table from one team to the teams below or above it, building a comma list of
 * team ids. It then reads the distinct members of those teams from TeamMembers. A read error ends
 * a loop quietly and keeps the rows read so far.
 */
#include "modTeams.h"

#include "JetRecordset.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"

#include <QStringList>

namespace modTeams {

bool TeamsEnabled() { return modConfig::GetConfigSwitch(tcfgEnableTeams); }

namespace {

// Each entry of the comma list that is a whole number, written as digits: an
// entry that is none never reaches the statement.
QStringList entries(const QString& list) {
  QStringList out;
  for (const QString& e : list.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    // Entries are trimmed before parsing, so " 12" gives "12", while "1a" or a blank entry is
    // dropped.
    const qlonglong n = e.trimmed().toLongLong(&ok);
    if (ok) out << QString::number(n);
  }
  return out;
}

}  // namespace

QString CollectTeamIds(const Vb::Variant& team, const QString& list, bool up) {
  QString result = list;
  const QString sql = QStringLiteral("SELECT * FROM TeamLinks WHERE ") +
                      modDBUtil::SqlIdCondition(up ? QStringLiteral("SubTeam") : QStringLiteral("Team"), team);
  auto rs = modNvtDbFuncs::nvtOpenRs(sql, true);
  if (!rs) return result;
  QStringList linked;
  try {
    for (; !rs->EOF(); rs->MoveNext()) {
      const QVariant id = rs->Fields(up ? QStringLiteral("Team") : QStringLiteral("SubTeam")).Value();
      if (!id.isNull()) linked << QString::number(id.toLongLong());
    }
  } catch (...) {
    // what was read so far
  }
  for (const QString& id : linked) {
    // The list is parsed again for each id so that ids added by deeper calls count too. With links
    // 1→2, 1→3 and 2→3 and an empty list, team 1 gives "2,3": 3 is added while following 2 and
    // then skipped.
    if (entries(result).contains(id)) continue;
    if (!result.isEmpty()) result += u',';
    result += id;
    result = CollectTeamIds(Vb::Variant(id.toInt()), result, up);
  }
  return result;
}

QString TeamMemberUserList(const Vb::Variant& team, const QString& list, bool up) {
  const QString teams = CollectTeamIds(team, list, up);
  // Without any numeric team the IN list would be empty, so no query is made.
  if (entries(teams).isEmpty()) return QString();
  auto rs = modNvtDbFuncs::nvtOpenRs(
      QStringLiteral("SELECT DISTINCT TeamMembers.[User_Nummer] FROM TeamMembers WHERE (TeamMembers.Team IN (") +
          entries(teams).join(u',') + QStringLiteral("))"),
      true);
  QStringList users;
  if (!rs) return QString();
  try {
    for (; !rs->EOF(); rs->MoveNext()) {
      const QVariant user = rs->Fields(QStringLiteral("User_Nummer")).Value();
      if (user.isNull()) continue;
      const QString text = QString::number(user.toLongLong());
      if (!users.contains(text)) users << text;
    }
  } catch (...) {
    // what was read so far
  }
  return users.join(u',');
}

}  // namespace modTeams
