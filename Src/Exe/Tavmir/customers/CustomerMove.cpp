/*
 * Builds the SQL that moves every reference from a source customer or contact person onto a
 * target, and runs it. CustomerSteps and ContactSteps turn an input into named steps of UPDATE
 * statements built from the small text helpers below; they only build text and never touch the
 * database. Run then executes those steps in order inside one Jet transaction, names each step to
 * the progress callback, announces the changed record kinds and commits. Because the steps are
 * plain text, a caller can build and inspect them before handing them to Run.
 */
#include "CustomerMove.h"

#include "Changes.h"
#include "JetDatabase.h"
#include "JetTransaction.h"
#include "modDBUtil.h"
#include "modTavmirLog.h"
#include "modUtil.h"

namespace CustomerMove {

namespace {

// Renders a record number as a Long SQL literal; every key column below is compared with this
// text.
QString key(const Vb::Variant& value) { return modDBUtil::SqlValue(value, Vb::vbLong); }

// "UPDATE <table> SET <assignments> WHERE <column> = <value>"
QString update(const char* table, const QString& assignments, const char* column, const QString& value) {
  // Table and column are inserted unquoted, as given, so only fixed names are passed; assignments
  // and value must already be SQL text.
  return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = %4")
      .arg(QLatin1String(table), assignments, QLatin1String(column), value);
}

// The same key column moved from one key to the other.
QString moveKey(const char* table, const char* column, const QString& from, const QString& to) {
  // Example: moveKey("Sagskartotek", "EJDNR", s, t) gives "UPDATE Sagskartotek SET EJDNR = <t>
  // WHERE EJDNR = <s>".
  return update(table, QLatin1String(column) + QStringLiteral(" = ") + to, column, from);
}

}  // namespace

QString NumberText(const Vb::Variant& number) {
  // Null and Empty both give "", so callers need only one isEmpty test for "no number"; " 12 "
  // gives "12".
  if (number.isNull() || number.isEmpty()) return QString();
  return number.toString().trimmed();
}

std::optional<QString> JoinedNumber(const Vb::Variant& sourceNumber, const Vb::Variant& targetNumber) {
  const QString source = NumberText(sourceNumber);
  const QString target = NumberText(targetNumber);
  // Either side empty keeps the target's number, since joining "" with "34" would give "|34".
  // Example: " 12 " and "34" give "12|34".
  if (target.isEmpty() || source.isEmpty()) return std::nullopt;
  return source + u'|' + target;
}

QString NoteLine(const QString& noteStamp, const QString& sourceShown) {
  // The line goes in front of the existing notes, so it ends in CR LF to keep the old text on a
  // line of its own.
  return noteStamp + QStringLiteral("\r\nFhv. ") + sourceShown + QStringLiteral("\r\n");
}

std::vector<Step> CustomerSteps(const CustomerMoveInput& in) {
  const QString s = key(in.source);
  const QString t = key(in.target);
  const QString name = modDBUtil::SqlQuote(in.targetName);
  const QString sourceNumber = NumberText(in.sourceNumber);
  const QString targetNumber = NumberText(in.targetNumber);
  // Rows found by customer number move only when both customers have one: an
  // empty source number would pick up every row without a number, and an
  // empty target number would leave the rows with none.
  const bool byNumber = !sourceNumber.isEmpty() && !targetNumber.isEmpty();
  const QString sn = modDBUtil::SqlQuote(sourceNumber);
  const QString tn = modDBUtil::SqlQuote(targetNumber);

  std::vector<Step> steps;
  // This must run before the key move in the same step: its WHERE finds the contacts by the source
  // key, which the next statement replaces. Jet's & treats Null as empty text, so a contact
  // without notes still gets the line.
  const QString note = modDBUtil::SqlValue(NoteLine(in.noteStamp, in.sourceShown), Vb::vbString);
  steps.push_back({QStringLiteral("Contacts"),
                   {update("Kontakt", QStringLiteral("kontakt_noter = ") + note + QStringLiteral(" & kontakt_noter"),
                           "Kontakt_Kundenummer", s),
                    moveKey("Kontakt", "Kontakt_Kundenummer", s, t)}});
  steps.push_back({QStringLiteral("Cases"), {moveKey("Sagskartotek", "EJDNR", s, t)}});
  // Posteringskartotek is matched by the customer number text rather than the key, so it moves
  // only when both numbers exist.
  if (byNumber) steps.push_back({QStringLiteral("TimeReg"), {moveKey("Posteringskartotek", "ejdnr", sn, tn)}});
  Step projects{QStringLiteral("Projects"),
                {moveKey("projekter", "Projekt_firmanummer", s, t), moveKey("projekter", "projekt_videregivet", s, t)}};
  if (byNumber) projects.statements << moveKey("projekter", "Projekt_videregivet_til", sn, tn);
  steps.push_back(projects);
  // These tables also keep the customer's name as text; it is rewritten in the same statement that
  // moves the key, so name and key stay together.
  steps.push_back({QStringLiteral("Documents"),
                   {update("dokument", QStringLiteral("Dokument_kunde = %1, Dokument_Kundenavn = %2").arg(t, name),
                           "Dokument_kunde", s)}});
  steps.push_back({QStringLiteral("Offers"),
                   {update("Tilbud", QStringLiteral("t_peger_til_kunde = %1, t_kunde_klartekst = %2").arg(t, name),
                           "t_peger_til_kunde", s)}});
  steps.push_back(
      {QStringLiteral("Offer Documents"),
       {update("Tilbudsdokumenter", QStringLiteral("td_peger_til_kunde = %1, td_Kundenavn = %2").arg(t, name),
               "td_peger_til_kunde", s)}});
  steps.push_back({QStringLiteral("Tasks"),
                   {update("Tasks", QStringLiteral("Task_kundenummer = %1, Task_firmanavn = %2").arg(t, name),
                           "Task_kundenummer", s)}});
  // With userLinks false no statement names Kundelink.
  if (in.userLinks) steps.push_back({QStringLiteral("UserLinks"), {moveKey("Kundelink", "Kundenr", s, t)}});
  steps.push_back({QStringLiteral("Campaigns"), {moveKey("CampParticips", "Customer", s, t)}});
  // Both ends of a link move: one where the source is Owner and one where it is the linked
  // Customer both end up pointing at the target.
  steps.push_back({QStringLiteral("CustomerLinks"),
                   {moveKey("Cust_Cust_Links", "Owner", s, t), moveKey("Cust_Cust_Links", "Customer", s, t),
                    moveKey("Customer_Offer_link", "Customer_no", s, t)}});
  // Written on the target's row (WHERE Firma_Nummer = target); the source row keeps its own
  // number. Skipped when either number is empty, as JoinedNumber then gives nothing.
  if (in.joinNumbers)
    if (const auto joined = JoinedNumber(in.sourceNumber, in.targetNumber))
      steps.push_back({QStringLiteral("Firma_Kundenummer"),
                       {update("Kunder", QStringLiteral("Firma_Kundenummer = ") + modDBUtil::SqlQuote(*joined),
                               "Firma_Nummer", t)}});
  return steps;
}

std::vector<Step> ContactSteps(const ContactMoveInput& in) {
  const QString s = key(in.source);
  const QString t = key(in.target);
  const QString customer = key(in.customer);
  const QString name = modDBUtil::SqlQuote(in.targetName);
  // Documents and offer documents name their contact person in clear text as
  // well: that text changes only where it is the source's name on a document
  // of the source's own customer; a namesake elsewhere keeps it.
  const bool byName = !modUtil::IsBlank(in.sourceName) && !modUtil::IsBlank(in.customer);
  const QString sourceName = modDBUtil::SqlQuote(in.sourceName);

  std::vector<Step> steps;
  steps.push_back({QStringLiteral("Cases"), {moveKey("Sagskartotek", "KONTAKTPERSON", s, t)}});
  steps.push_back({QStringLiteral("Projects"), {moveKey("projekter", "Projekt_kontaktperson", s, t)}});
  Step documents{QStringLiteral("Documents"), {moveKey("dokument", "Dokument_kontakt", s, t)}};
  if (byName)
    documents.statements << QStringLiteral(
                                "UPDATE dokument SET Dokument_Attention = %1 WHERE Dokument_Attention = %2 "
                                "AND Dokument_kunde = %3")
                                .arg(name, sourceName, customer);
  steps.push_back(documents);
  // The offer's clear-text contact name is rewritten with the key whatever it held, unlike
  // documents, which change only a matching name.
  steps.push_back(
      {QStringLiteral("Offers"),
       {update("Tilbud", QStringLiteral("t_Peger_til_kontaktperson = %1, t_kontaktperson_klartekst = %2").arg(t, name),
               "t_Peger_til_kontaktperson", s)}});
  Step offerDocuments{QStringLiteral("Offer Documents"),
                      {moveKey("Tilbudsdokumenter", "td_peger_til_kontaktperson", s, t)}};
  if (byName)
    offerDocuments.statements << QStringLiteral(
                                     "UPDATE Tilbudsdokumenter SET td_kontaktpersonnavn = %1 WHERE "
                                     "td_kontaktpersonnavn = %2 AND td_peger_til_kunde = %3")
                                     .arg(name, sourceName, customer);
  steps.push_back(offerDocuments);
  steps.push_back({QStringLiteral("Tasks"),
                   {update("Tasks", QStringLiteral("Task_kontaktnummer = %1, Task_kontaktnavn = %2").arg(t, name),
                           "Task_kontaktnummer", s)}});
  if (in.userLinks) steps.push_back({QStringLiteral("UserLinks"), {moveKey("Kontaktlink", "Kontaktnr", s, t)}});
  steps.push_back({QStringLiteral("Campaigns"), {moveKey("CampParticips", "Contact", s, t)}});
  steps.push_back({QStringLiteral("CustomerLinks"),
                   {moveKey("Cust_Cust_Links", "OwnerContact", s, t), moveKey("Cust_Cust_Links", "Contact", s, t),
                    moveKey("Customer_Offer_link", "Contact_no", s, t)}});
  return steps;
}

Outcome Run(Jet::Database& db, const std::vector<Step>& steps, const std::function<void(const QString&)>& progress) {
  Outcome outcome;
  QString current;
  QString sql;
  try {
    Jet::Transaction transaction(db);
    for (const Step& step : steps) {
      current = step.name;
      if (progress) progress(step.name);
      for (const QString& statement : step.statements) {
        sql = statement;
        db.Execute(statement, Jet::dbSeeChanges);
      }
    }
    // Cleared once every statement has run, so a failure while announcing or committing reports no
    // step and logs no statement.
    current.clear();
    sql.clear();
    // Every kind of row that names a customer or contact person may have moved.
    using Changes::Record;
    // Announced inside the try before Commit; if anything here throws, done stays false and
    // failedStep is empty.
    for (Record kind : {Record::Customer, Record::Contact, Record::Case, Record::Project, Record::Document,
                        Record::Offer, Record::Activity, Record::Participant})
      Changes::Announce(kind);
    transaction.Commit();
    outcome.done = true;
  } catch (const std::exception& e) {
    outcome.failedStep = current;
    outcome.error = modTavmirLog::ErrorDescription(e);
    // The caller shows the failure; the log keeps the statement.
    modTavmirLog::WriteLog(
        QStringLiteral("CustomerMove.Run %1: %2: \t%3").arg(current, sql, modTavmirLog::ErrorText(e)));
  }
  return outcome;
}

}  // namespace CustomerMove
