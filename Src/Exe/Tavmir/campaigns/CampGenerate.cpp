#include "CampGenerate.h"

#include "JetDatabase.h"
#include "JetTransaction.h"
#include "modUtil.h"

#include <QDateTime>
#include <QSet>
#include <limits>
#include <utility>
#include <vector>

namespace CampGenerate {

namespace {

constexpr qint64 kNoContact = std::numeric_limits<qint64>::min();

qint64 keyOf(const QVariant& v) { return v.isNull() || !v.isValid() ? kNoContact : v.toLongLong(); }

}  // namespace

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
  return rows.empty() ? 0 : static_cast<long>(rows[0][0].toLongLong());
}

QString ShortText(const QString& followUpText, const QString& customerName) {
  return (followUpText + u' ' + customerName.left(25)).trimmed().left(40);
}

long AddActivities(Jet::Database& db, const Element& e) {
  const QString user = modUtil::IsBlank(e.employee)
                           ? QStringLiteral(
                                 "IIf(Kontakt.Kontakt_Peger_til_sælger Is Null, Kunder.Firma_Peger_til_sælger, "
                                 "Kontakt.Kontakt_Peger_til_sælger)")
                           : QString::number(e.employee.toLong());
  const bool typed = e.taskType >= 0 && e.taskType <= 2;
  QString columns = QStringLiteral(
      "task_kundenummer, task_firmanavn, task_kontaktnummer, task_kontaktnavn, Attachment_Type, CampElm, Camp, "
      "task_opfølgningsnummer, task_aktivitet, task_foreløbig, task_udført, task_bruger, task_dato, "
      "task_tekst, Task_fuld_tekst");
  QString values = QStringLiteral(
      "pCustomer, pName, pContact, pContactName, 2, pElement, pCamp, pFollowUp, pActivity, False, False, pUser, "
      "pDate, pText, pFullText");
  if (typed) {
    columns += QStringLiteral(", task_telefon, task_tidsfastsat, task_start, task_starttext");
    values += QStringLiteral(", pPhone, pTimed, pStart, pStartText");
    if (e.withTaskType) {
      columns += QStringLiteral(", task_type");
      values += QStringLiteral(", pType");
    }
  }
  const QString insert = QStringLiteral("INSERT INTO Tasks (") + columns + QStringLiteral(") VALUES (") + values + u')';
  const QVariant date = e.date.isValid() ? QVariant(QDateTime(e.date, QTime(0, 0))) : QVariant();
  const bool timed = e.taskType != 0;
  const QVariant start = timed && e.time.isValid() ? QVariant(QDateTime(QDate(1899, 12, 30), e.time)) : QVariant();
  const QString startText = timed && e.time.isValid() ? e.time.toString(QStringLiteral("hh:mm")) : QString();

  Jet::Transaction tx(db);
  const auto candidates =
      db.Select(QStringLiteral("SELECT CampParticips.CampParticip AS ValueField, CampParticips.Customer AS _Customer, "
                               "CampParticips.Contact AS _Contact, CampParticips.Camp AS _Camp, ") +
                user +
                QStringLiteral(" AS _CustomerUser, Kunder.Firma_Firmanavn_1, Kunder.Firma_Adresse_1, "
                               "Kunder.Firma_Postnummer, Kunder.Firma_Postdistrikt, Kontakt.Kontakt_navn, "
                               "Kontakt.Kontakt_Stilling ") +
                CandidatePart(e.element))
          .rows;
  // A participant listed twice (the same customer and contact) gets one activity.
  QSet<std::pair<qint64, qint64>> added;
  for (const auto& row : candidates) {
    const QVariant& customer = row[1];
    const QVariant& contact = row[2];
    const std::pair<qint64, qint64> key{keyOf(customer), keyOf(contact)};
    if (added.contains(key)) continue;
    added.insert(key);
    const QString name = row[5].toString();
    const bool firmOnly = contact.isNull() || !contact.isValid();
    QVariant owner = row[4];
    if (owner.isNull() || !owner.isValid()) owner = QVariant(static_cast<qlonglong>(e.fallbackUser));
    std::vector<QVariant> p{customer,
                            row[5],
                            firmOnly ? QVariant() : contact,
                            firmOnly ? QVariant(e.attentionText) : row[9],
                            QVariant(static_cast<qlonglong>(e.element)),
                            QVariant(static_cast<qlonglong>(e.camp)),
                            e.followUp.toQVariant(),
                            QVariant(e.followUpText),
                            owner,
                            date,
                            QVariant(ShortText(e.followUpText, name)),
                            e.fullText.isEmpty() ? QVariant() : QVariant(e.fullText)};
    if (typed) {
      p.push_back(QVariant(e.taskType == 1));
      p.push_back(QVariant(e.taskType != 2));
      p.push_back(start);
      p.push_back(QVariant(startText));
      if (e.withTaskType) p.push_back(QVariant(e.taskType));
    }
    db.Execute(insert, p);
  }
  tx.Commit();
  return static_cast<long>(added.size());
}

}  // namespace CampGenerate
