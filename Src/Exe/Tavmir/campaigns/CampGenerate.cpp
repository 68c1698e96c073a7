/*
 * Builds the Jet SQL that selects an element's candidate participants and uses it twice: wrapped
 * in Count(*) for the question, and as the source of an INSERT … SELECT DISTINCT into Tasks.
 * AddActivities turns the Element into a column list and matching value expressions, evaluated per
 * candidate row. It then runs the insert inside a Jet::Transaction, announces an Activity change
 * when rows were added, and commits. Because both callers share CandidatePart, the count and the
 * insert judge candidates by the same conditions.
 */
#include "CampGenerate.h"

#include "Changes.h"
#include "JetDatabase.h"
#include "JetTransaction.h"
#include "modDBUtil.h"
#include "modUtil.h"

#include <QDateTime>

namespace CampGenerate {

// Active participants joined to the element through CampParticipElms, to their customer, and (by
// LEFT JOIN) to their contact. Those that already have a Task for the element with the same
// customer and contact are left out; a Null contact matches only a task whose contact is also
// Null. The element appears twice as digits, so element 17 gives "CampElm=17" in both places. The
// leading space lets the text follow a select list directly.
QString CandidatePart(long element) {
  const QString e = QString::number(element);
  return QStringLiteral(
             " FROM Kunder INNER JOIN ((CampParticips LEFT JOIN Kontakt ON CampParticips.Contact = "
             "Kontakt.Kontakt_nummer) INNER JOIN CampParticipElms ON CampParticips.CampParticip = "
             "CampParticipElms.CampParticip) ON Kunder.Firma_Nummer = CampParticips.Customer  WHERE ( NOT "
             "CampParticips.Deactivated)  AND (CampParticipElms.CampElm=") +
         e +
         QStringLiteral(
             ")  AND NOT (Exists (SELECT * FROM Tasks WHERE (CampParticips.Customer = task_kundenummer) AND "
             "((CampParticips.Contact=task_kontaktnummer) OR ((CampParticips.Contact IS Null) AND "
             "(task_kontaktnummer IS Null))) AND (CampElm=") +
         e + QStringLiteral("))) ");
}

long CountCandidates(Jet::Database& db, long element) {
  const auto rows = db.Select(QStringLiteral("SELECT Count(*) AS Cnt ") + CandidatePart(element)).rows;
  // A result with no rows counts as 0; otherwise the first column of the first row is the count.
  return rows.empty() ? 0 : static_cast<long>(rows[0][0].toLongLong());
}

long AddActivities(Jet::Database& db, const Element& e) {
  // An empty text becomes SQL Null rather than an empty string literal.
  const auto text = [](const QString& t) { return t.isEmpty() ? QStringLiteral("Null") : modDBUtil::SqlQuote(t); };
  const auto yesNo = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
  // The element's user, else the contact's own salesperson, else the customer's; an
  // activity that would still belong to nobody goes to the fallback user.
  const QString salesperson = QStringLiteral(
      "IIf(Kontakt.Kontakt_Peger_til_sælger Is Null, Kunder.Firma_Peger_til_sælger, "
      "Kontakt.Kontakt_Peger_til_sælger)");
  // With no element user, the owner is an IIf evaluated per row. With fallbackUser 5 it reads
  // IIf(<salesperson> Is Null, 5, <salesperson>).
  const QString user = modUtil::IsBlank(e.employee)
                           ? QStringLiteral("IIf(") + salesperson + QStringLiteral(" Is Null, ") +
                                 QString::number(e.fallbackUser) + QStringLiteral(", ") + salesperson + u')'
                           : modDBUtil::SqlValue(e.employee, Vb::vbLong);
  // A taskType outside 0..2 leaves the telephone, timing and start columns out of the insert
  // entirely.
  const bool typed = e.taskType >= 0 && e.taskType <= 2;
  QString columns = QStringLiteral(
      "task_kundenummer, task_firmanavn, task_kontaktnummer, task_kontaktnavn, Attachment_Type, CampElm, Camp, "
      "task_opfølgningsnummer, task_aktivitet, task_foreløbig, task_udført, task_bruger, task_dato, task_tekst, "
      "Task_fuld_tekst");
  // Attachment_Type is always 2, and the new activity is neither provisional nor done. A valid
  // date is stored at midnight; an invalid one gives Null.
  QString values =
      QStringLiteral(
          "CampParticips.Customer, Kunder.Firma_Firmanavn_1, CampParticips.Contact, IIf(CampParticips.Contact Is "
          "Null, ") +
      text(e.attentionText) + QStringLiteral(", Kontakt.Kontakt_navn), 2, ") + QString::number(e.element) +
      QStringLiteral(", ") + QString::number(e.camp) + QStringLiteral(", ") +
      modDBUtil::SqlValue(e.followUp, Vb::vbLong) + QStringLiteral(", ") + text(e.followUpText) +
      QStringLiteral(", False, False, ") + user + QStringLiteral(", ") +
      (e.date.isValid() ? modDBUtil::SqlValue(Vb::Variant(QDateTime(e.date, QTime(0, 0)))) : QStringLiteral("Null")) +
      QStringLiteral(", Left(Trim(") + text(e.followUpText + u' ') +
      QStringLiteral(" & Left(Kunder.Firma_Firmanavn_1, 25)), 40), ") + text(e.fullText);
  if (typed) {
    // Phone and meeting keep their time of day; a task has none.
    const bool timed = e.taskType != 0 && e.time.isValid();
    columns += QStringLiteral(", task_telefon, task_tidsfastsat, task_start, task_starttext");
    // Telephone is True only for 1; timed is True for 0 and 1. For taskType 2 at 09:30 this writes
    // False, False, the time and '09:30'; an untimed row gets Null and an empty start text.
    values += QStringLiteral(", ") + yesNo(e.taskType == 1) + QStringLiteral(", ") + yesNo(e.taskType != 2) +
              QStringLiteral(", ") + (timed ? modDBUtil::SqlValue(Vb::Variant(e.time)) : QStringLiteral("Null")) +
              QStringLiteral(", ") + (timed ? text(e.time.toString(QStringLiteral("hh:mm"))) : QStringLiteral("''"));
    // task_type is written only when the database has the column.
    if (e.withTaskType) {
      columns += QStringLiteral(", task_type");
      values += QStringLiteral(", ") + QString::number(e.taskType);
    }
  }
  // One statement inside the transaction: the candidates are read where the rows are
  // written, so a run that waited for another adds only what is still missing. A
  // participant listed twice (the same customer and contact) gets one activity.
  Jet::Transaction tx(db);
  db.Execute(QStringLiteral("INSERT INTO Tasks (") + columns + QStringLiteral(") SELECT DISTINCT ") + values +
             CandidatePart(e.element));
  // Read right after Execute, before the commit, so the count belongs to this insert.
  const long added = static_cast<long>(db.RecordsAffected());
  // Other views are told of new activities only when at least one row was inserted.
  if (added > 0) Changes::Announce(Changes::Record::Activity);
  tx.Commit();
  return added;
}

}  // namespace CampGenerate
