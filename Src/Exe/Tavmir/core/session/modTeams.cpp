#include "modTeams.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "Rights.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"
#include "modUtil.h"

#include <QStringList>

namespace modTeams {

bool TeamsEnabled() { return modConfig::GetConfigSwitch(tcfgEnableTeams) && Rights::DeveloperUser(); }

namespace {

// Each entry of the comma list that is a whole number, written as digits: an
// entry that is none never reaches the statement.
QStringList entries(const QString& list) {
  QStringList out;
  for (const QString& e : list.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const qlonglong n = e.trimmed().toLongLong(&ok);
    if (ok) out << QString::number(n);
  }
  return out;
}

// The id as the digits of a whole number; "" when it is blank or none.
QString idText(const Vb::Variant& id) {
  if (modUtil::IsBlank(id)) return QString();
  try {
    return QString::number(id.toLong());
  } catch (...) {
    return QString();
  }
}

// The teams linked to the team: its children (up false) or its parents (up
// true), in the order read; what was read before a failure.
QStringList linkedTeams(const Vb::Variant& team, bool up) {
  QStringList linked;
  const QString sql = QStringLiteral("SELECT * FROM TeamLinks WHERE ") +
                      modDBUtil::SqlIdCondition(up ? QStringLiteral("SubTeam") : QStringLiteral("Team"), team);
  auto rs = modNvtDbFuncs::nvtOpenRs(sql, true);
  if (!rs) return linked;
  try {
    for (; !rs->EOF(); rs->MoveNext()) {
      const QVariant id = rs->Fields(up ? QStringLiteral("Team") : QStringLiteral("SubTeam")).Value();
      if (!id.isNull()) linked << QString::number(id.toLongLong());
    }
  } catch (...) {
    // what was read so far
  }
  return linked;
}

QString teamName(const Vb::Variant& team) {
  auto rs = modNvtDbFuncs::nvtOpenRs(
      QStringLiteral("SELECT Name FROM Teams WHERE ") + modDBUtil::SqlIdCondition(QStringLiteral("Team"), team), true);
  if (!rs) return QString();
  try {
    if (!rs->EOF()) return rs->Fields(QStringLiteral("Name")).Value().toString();
  } catch (...) {
  }
  return QString();
}

}  // namespace

bool IdListContains(const QString& list, const Vb::Variant& id) {
  const QString text = idText(id);
  return !text.isEmpty() && entries(list).contains(text);
}

QString CollectTeamIds(const Vb::Variant& team, const QString& list, bool up) {
  QString result = list;
  for (const QString& id : linkedTeams(team, up)) {
    if (entries(result).contains(id)) continue;
    if (!result.isEmpty()) result += u',';
    result += id;
    result = CollectTeamIds(Vb::Variant(id.toInt()), result, up);
  }
  return result;
}

QString TeamMemberUserList(const Vb::Variant& team, const QString& list, bool up) {
  const QString teams = CollectTeamIds(team, list, up);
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

QString TeamTreeText(const Vb::Variant& team, const QString& indent, const QString& path, bool up) {
  if (indent.size() > kTreeMaxIndent) return QString();
  const QString name = teamName(team);
  const QString id = idText(team);
  if (!id.isEmpty() && entries(path).contains(id)) return QStringLiteral("* ") + name + u'\n';
  const QString below = path.isEmpty() ? id : path + u',' + id;
  const QStringList linked = linkedTeams(team, up);
  QString lines;
  for (qsizetype i = 0; i < linked.size(); ++i) {
    const bool last = i == linked.size() - 1;
    const QString drawing =
        TeamTreeText(Vb::Variant(linked[i].toInt()),
                     indent + (last ? QStringLiteral("      ") : QStringLiteral("|     ")), below, up);
    // Past the deepest level there is nothing to draw: no branch without a team.
    if (drawing.isEmpty()) continue;
    lines += indent + (last ? QStringLiteral("\\__") : QStringLiteral("|__")) + drawing;
  }
  return name + u'\n' + lines;
}

void DeleteTeamRows(const Vb::Variant& team) {
  const QString id = idText(team);
  if (id.isEmpty()) return;
  const auto& db = MainDatabase();
  db->Execute(QStringLiteral("DELETE FROM TeamMembers WHERE Team = ") + id);
  db->Execute(QStringLiteral("DELETE FROM TeamLinks WHERE Team = ") + id + QStringLiteral(" OR SubTeam = ") + id);
}

}  // namespace modTeams
