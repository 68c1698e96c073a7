#include "CampAttach.h"

#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "modDBUtil.h"
#include "modUtil.h"

#include <QHash>
#include <QSet>
#include <limits>
#include <utility>
#include <vector>

namespace CampAttach {

namespace {

constexpr qint64 kNoContact = std::numeric_limits<qint64>::min();
using Pair = std::pair<qint64, qint64>;

QString longLiteral(const Vb::Variant& v) { return modDBUtil::SqlValue(v, Vb::vbLong); }

qint64 keyOf(const QVariant& v) { return v.isNull() || !v.isValid() ? kNoContact : v.toLongLong(); }

// The candidate rows of one customer: the firm with each of its contact persons
// (one row with a Null contact when it has none), the firm alone, or one person.
std::shared_ptr<Jet::Recordset> customerRows(Jet::Database& db, const Request& r) {
  const QString camp = QString::number(r.campaign);
  const QString columns =
      r.option == BlankContact
          ? QStringLiteral("Firma_Nummer AS Customer, Null AS Contact, %1 AS Camp").arg(camp)
          : QStringLiteral("Firma_Nummer AS Customer, Kontakt_Nummer AS Contact, %1 AS Camp").arg(camp);
  QString condition = QStringLiteral("(Firma_Nummer = ") + longLiteral(r.customer) + u')';
  if (r.option == SpecificContact)
    condition += QStringLiteral(" AND (Kontakt_Nummer = ") + longLiteral(r.contact) + u')';
  return db.OpenRecordset(QStringLiteral("SELECT DISTINCT ") + columns +
                              QStringLiteral(" FROM Kunder LEFT JOIN Kontakt ON Kunder.Firma_Nummer = "
                                             "Kontakt.Kontakt_Kundenummer  WHERE ") +
                              condition,
                          Jet::dbOpenSnapshot);
}

}  // namespace

Result Execute(Jet::Database& db, const Request& r, const MailStops& mailStops) {
  Result out;
  const bool setMode = r.source != nullptr;
  const QString camp = QString::number(r.campaign);
  Jet::Transaction tx(db);

  // A whole dynaset is walked once from its start: its rows are read forward in one
  // pass instead of by their keys.
  const bool walkForward = setMode && r.selection.isEmpty() && r.source->Type() == Jet::dbOpenDynaset;
  std::shared_ptr<Jet::Recordset> source = !setMode      ? customerRows(db, r)
                                           : walkForward ? r.source->OpenRecordset(Jet::dbOpenForwardOnly)
                                                         : r.source->Clone();
  const QString customerField = setMode ? r.customerField : QStringLiteral("Customer");
  const QString contactField = setMode ? r.contactField : QStringLiteral("Contact");
  const bool withContact = r.option != BlankContact && !contactField.isEmpty();
  // In a set every mail-stopped address is skipped; for one customer only when all
  // its contacts are taken: a chosen person, or the firm alone, is attached anyway.
  const bool skipMailStop = setMode || r.option == AllContacts;

  // The campaign's participants by (customer, contact), read again after the walk
  // added some, so the links find their numbers.
  QHash<Pair, qint64> participants;
  const auto readParticipants = [&] {
    participants.clear();
    for (const auto& row : db.Select(QStringLiteral("SELECT CampParticip, Customer, Contact FROM CampParticips "
                                                    "WHERE (Camp = ") +
                                     camp + u')')
                               .rows)
      participants.insert({keyOf(row[1]), keyOf(row[2])}, row[0].toLongLong());
  };
  readParticipants();
  const bool withElement = !modUtil::IsBlank(r.element);
  const QString element = withElement ? longLiteral(r.element) : QString();

  const QString insertParticipant =
      QStringLiteral("INSERT INTO CampParticips (Camp, Customer, Contact, Deactivated) VALUES (") + camp +
      QStringLiteral(", pCustomer, pContact, False)");
  // The rows taken, in the order of the walk, for their element links.
  std::vector<Pair> taken;

  const auto attachRow = [&] {
    const QVariant customer = source->Fields(customerField).Value();
    const QVariant contact = withContact ? source->Fields(contactField).Value() : QVariant();
    if (skipMailStop && mailStops.IsStopped(Vb::Variant(customer), Vb::Variant(contact))) {
      ++out.mailStopped;
      return;
    }
    const Pair key{keyOf(customer), keyOf(contact)};
    if (!participants.contains(key)) {
      db.Execute(insertParticipant, std::vector<QVariant>{QVariant(customer.toLongLong()),
                                                          key.second == kNoContact ? QVariant() : contact});
      participants.insert(key, 0);
      ++out.added;
    }
    if (withElement) taken.push_back(key);
  };

  if (setMode && !r.selection.isEmpty()) {
    for (const QByteArray& bookmark : r.selection) {
      source->SetBookmark(bookmark);
      attachRow();
    }
    out.considered = r.selection.size();
  } else if (walkForward) {
    for (; !source->EOF(); source->MoveNext()) {
      attachRow();
      ++out.considered;
    }
  } else {
    if (!(source->BOF() && source->EOF())) {
      source->MoveFirst();
      for (; !source->EOF(); source->MoveNext()) attachRow();
    }
    out.considered = static_cast<long>(source->RecordCount());
  }
  if (withElement && !taken.empty()) {
    if (out.added > 0) readParticipants();
    QSet<qint64> linked;
    for (const auto& row :
         db.Select(QStringLiteral("SELECT CampParticip FROM CampParticipElms WHERE (CampElm = ") + element + u')').rows)
      linked.insert(row[0].toLongLong());
    const QString insertLink =
        QStringLiteral("INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (pParticip, ") + element + u')';
    for (const Pair& key : taken) {
      const qint64 participant = participants.value(key);
      if (linked.contains(participant)) continue;
      db.Execute(insertLink, std::vector<QVariant>{QVariant(participant)});
      linked.insert(participant);
      ++out.links;
    }
  }
  tx.Commit();
  return out;
}

}  // namespace CampAttach
