/*
 * Date defaults, checks and report filters for the task lists, one per list kind. PresetsOf gives
 * a kind's starting dates and Check validates the user's choices. ReportNumber, Formula and Filter
 * then turn the choices into a report number, a selection formula and a compact filter value.
 * Nothing here reads a database or a control.
 */
#include "ToDoRules.h"

#include "modCrystalReports.h"

namespace ToDoRules {

namespace {

// Invalid, null and whitespace-only values count as not chosen.
bool chosen(const QVariant& v) { return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty(); }

QString number(const QVariant& v) { return QString::number(v.toLongLong()); }

// The activity type of the list, by the type column or, on older databases, by the phone flag.
QString typePart(int kind, bool typeColumn) {
  // Tasks maps to 0 and Telephone to 1; every other kind, such as Visit, maps to 2.
  const int type = kind == Tasks ? 0 : kind == Telephone ? 1 : 2;
  if (typeColumn) return QStringLiteral(" and {tasks.Task_type}=") + QString::number(type);
  return kind == Telephone ? QStringLiteral(" and {tasks.Task_telefon}=Yes")
                           : QStringLiteral(" and {tasks.Task_telefon}=No");
}

}  // namespace

Presets PresetsOf(int kind, const QDate& today) {
  switch (kind) {
    case TooLate:
      // The overdue list has no start date and runs up to today.
      return {QDate(), today, false};
    case Completed:
    case Visit:
      // Completed and Visit look back over the last 14 days; every other kind looks 14 days ahead
      // of today.
      return {today.addDays(-14), today, true};
    default:
      return {today, today.addDays(14), true};
  }
}

std::optional<Failure> Check(const Choices& c) {
  // A reversed range is reported before anything else and moves the focus to From.
  if (c.from.isValid() && c.to.isValid() && c.to < c.from) return Failure{QStringLiteral("Text.182"), Field::From};
  if (c.kind < Appointments || c.kind > Telephone) return Failure{QStringLiteral("Text.213"), Field::None};
  // The overdue list has no lower bound, but it needs the day it runs to.
  if (!c.to.isValid() || (c.kind != TooLate && !c.from.isValid()))
    return Failure{QStringLiteral("Text.181"), Field::From};
  // A chosen user outside the chosen level is refused.
  if (chosen(c.user) && c.userOutsideLevel) return Failure{QStringLiteral("Text.171"), Field::None};
  return std::nullopt;
}

int ReportNumber(int kind) {
  switch (kind) {
    case Telephone:
      // Telephone always uses report 11; every other kind uses 10 plus its kind number.
      return 11;
    default:
      return 10 + kind;
  }
}

QString Formula(const Choices& c) {
  QString f;
  // A chosen user overrides the level; a nonzero level restricts users to levelFrom through
  // levelTo.
  if (chosen(c.user))
    f = QStringLiteral("{tasks.task_bruger}=") + number(c.user) + QStringLiteral(" and ");
  else if (c.level != 0)
    f = QStringLiteral("{user.user_brugerniveau}>=") + QString::number(c.levelFrom) +
        QStringLiteral(" and {user.user_brugerniveau}<=") + QString::number(c.levelTo) + QStringLiteral(" and ");
  const QString from = c.from.isValid() ? modCrystalReports::CrystalDate(c.from) : QString();
  const QString to = c.to.isValid() ? modCrystalReports::CrystalDate(c.to) : QString();
  const QString fu =
      chosen(c.followUp) ? QStringLiteral(" and {tasks.task_opfølgningsnummer}=") + number(c.followUp) : QString();
  const QString fromOn = QStringLiteral("{tasks.Task_Dato}>=") + from;
  const QString toOn = QStringLiteral("{tasks.Task_Dato}<=") + to;
  switch (c.kind) {
    case Appointments:
    case Tasks:
    case Telephone:
      return f + fromOn + QStringLiteral(" and ") + toOn + QStringLiteral(" and {tasks.Task_udført}=No") + fu +
             typePart(c.kind, c.typeColumn);
    case TooLate:
      // The overdue list uses no start date, so from is never used here.
      return f + QStringLiteral("{tasks.Task_udført}=No and ") + toOn + fu;
    case Completed:
      return f + toOn + QStringLiteral(" and ") + fromOn + QStringLiteral(" and {tasks.Task_udført}=Yes") + fu;
    case AllFuture:
      return f + fromOn + QStringLiteral(" and ") + toOn + QStringLiteral(" and {tasks.Task_udført}=No ") + fu;
    case Visit:
      return f + toOn + QStringLiteral(" and ") + fromOn + QStringLiteral(" and {tasks.Task_udført}=Yes") + fu +
             typePart(c.kind, c.typeColumn);
    default:
      return f;
  }
}

ToDoReportFilter Filter(const Choices& c) {
  ToDoReportFilter filter;
  // A negative kind is stored as 0, and an unchosen follow-up or user is stored as 0.
  filter.kind = static_cast<quint8>(c.kind < 0 ? 0 : c.kind);
  filter.from = c.from;
  filter.to = c.to;
  filter.followUp = chosen(c.followUp) ? c.followUp.toInt() : 0;
  filter.user = chosen(c.user) ? c.user.toInt() : 0;
  return filter;
}

}  // namespace ToDoRules
