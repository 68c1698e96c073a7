/*
 * Writes document rows into the customer table (dokument) or the offer table (Tilbudsdokumenter),
 * works out where a chosen file lies, and moves or copies an attached file into a document folder.
 * Insert builds each INSERT from a Row through small helpers that turn empty or blank values into
 * SQL Null, and runs every statement in one Jet transaction. Classify tries three places in order:
 * the common folder, then a known user's folder below the session's document path, then the
 * external base path. TakeInto and Undo work as a pair: take the file in, write the row, and when
 * the write fails call Undo with the same source, Taken and move flag.
 */
#include "DocumentRecords.h"

#include "Changes.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "SessionState.h"
#include "modDBUtil.h"
#include "modMailMerge.h"
#include "modStdDisk.h"
#include "modTranslateUtil.h"
#include "modUtil.h"

#include <QFile>

namespace DocumentRecords {

namespace {

// An empty string is written as SQL Null, not as an empty literal; any other text is quoted by
// modDBUtil::SqlValue.
QString text(const QString& value) {
  return value.isEmpty() ? QStringLiteral("Null") : modDBUtil::SqlValue(Vb::Variant(value));
}

// A variant that modUtil::IsBlank judges blank is written as Null.
QString value(const Vb::Variant& v) { return modUtil::IsBlank(v) ? QStringLiteral("Null") : modDBUtil::SqlValue(v); }

QString flag(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

// A default-constructed or otherwise invalid date is written as Null.
QString date(const QDate& d) { return d.isValid() ? modDBUtil::SqlValue(Vb::Variant(d)) : QStringLiteral("Null"); }

// The fifteen values must stay in the same order as the column list. Customer rows carry caseNo
// but never offerNo.
QString customerRow(const Row& r) {
  return QStringLiteral(
             "INSERT INTO dokument (Dokument_kunde, Dokument_Kundenavn, Dokument_kontakt, Dokument_Attention, "
             "Dokument_sagsnr, Dokument_Dato, Dokument_Overskrift, Dokument_Beskrivelse, Dokument_filnavn, "
             "Dokument_tilknyt, Dokument_art, Dokument_user, Dokument_kortnavn, Dokument_common, Dokument_Moved) "
             "VALUES (") +
         QStringList{value(r.customer), text(r.customerName), value(r.contact), text(r.contactName),
                     value(r.caseNo),   date(r.created),      text(r.title),    text(r.description),
                     text(r.fileName),  text(r.attachment),   text(r.kind),     value(r.user),
                     text(r.shortName), flag(r.common),       flag(r.moved)}
             .join(QStringLiteral(", ")) +
         u')';
}

// Offer rows lead with offerNo and carry no case number. The last column keeps the name
// Dokument_Moved.
QString offerRow(const Row& r) {
  return QStringLiteral(
             "INSERT INTO Tilbudsdokumenter (td_tilbudsnummer, td_peger_til_kunde, td_Kundenavn, "
             "td_peger_til_kontaktperson, td_kontaktpersonnavn, td_dato, td_overskrift, td_beskrivelse, td_filnavn, "
             "td_tilknyt, td_art, td_user, td_kortnavn, td_common, Dokument_Moved) VALUES (") +
         QStringList{value(r.offerNo), value(r.customer), text(r.customerName), value(r.contact), text(r.contactName),
                     date(r.created),  text(r.title),     text(r.description),  text(r.fileName), text(r.attachment),
                     text(r.kind),     value(r.user),     text(r.shortName),    flag(r.common),   flag(r.moved)}
             .join(QStringLiteral(", ")) +
         u')';
}

// True when the path lies below the folder (a separator after the folder's text); the rest in `rest`.
bool below(const QString& path, const QString& folder, QString& rest) {
  // An empty folder counts as unknown, so no path lies below it.
  if (folder.isEmpty()) return false;
  QString f = folder;
  // The trailing slash keeps "C:/Docs2/a.doc" from counting as below "C:/Docs".
  if (!f.endsWith(u'/')) f += u'/';
  if (!path.startsWith(f, Qt::CaseInsensitive)) return false;
  rest = path.mid(f.size());
  return true;
}

}  // namespace

void Insert(Kind kind, const Row& row, bool alsoForCustomer) {
  auto db = MainDatabase();
  // Commit is reached only when every Execute has returned. An exception leaves the function
  // before it.
  Jet::Transaction tx(*db);
  if (kind == OfferDocument) {
    db->Execute(offerRow(row));
    const auto owner =
        db->Select(QStringLiteral("SELECT t_peger_til_kunde FROM Tilbud WHERE t_recordnummer = ") + value(row.offerNo))
            .rows;
    // An offer that is not found yields a null QVariant as its customer.
    const QVariant offerCustomer = owner.empty() ? QVariant() : owner.front().front();
    // The offer's document is its customer's.
    Changes::Announce(Changes::Record::Document, 0, CustomerNo(Vb::Variant(offerCustomer)));
    // A second row is written when the offer's customer is unknown or differs from the row's
    // customer, compared as strings. For example, an offer owned by customer 17 with row.customer
    // 42 also gets a dokument row for 42.
    if (alsoForCustomer && (offerCustomer.isNull() || offerCustomer.toString() != row.customer.toString())) {
      Row copy = row;
      // The customer copy carries no case number and never marks the file as moved.
      copy.caseNo = Vb::Variant();
      copy.moved = false;
      db->Execute(customerRow(copy));
      Changes::Announce(Changes::Record::Document, 0, CustomerNo(row.customer));
    }
  } else {
    db->Execute(customerRow(row));
    Changes::Announce(Changes::Record::Document, 0, CustomerNo(row.customer));
  }
  tx.Commit();
}

QString ExtensionOf(const QString& path) {
  const QString ext = modStdDisk::FileExtension(path);
  // Drops a leading dot, so ".docx" gives "docx". A value without a dot is returned as it is.
  return ext.startsWith(u'.') ? ext.mid(1) : ext;
}

Placement Classify(const QString& path) {
  Placement p;
  // The path is trimmed, given forward slashes and made whole, so the prefix tests below compare
  // like with like.
  const QString full = modStdDisk::GetFullPath(modStdDisk::ToSlashes(path.trimmed()));
  const QString name = modStdDisk::FileNameOfPath(full);
  const QString folder = modStdDisk::FolderOfPath(full);
  p.extension = ExtensionOf(full);
  // For "letter.docx" with extension "docx": 11 - 4 - 1 = 6, so the description is "letter".
  p.description = p.extension.isEmpty() ? name : name.left(name.size() - p.extension.size() - 1);
  QString rest;
  // The common folder is checked first. fileName keeps any subfolders below it.
  if (below(full, modMailMerge::CommonDirectory(), rest)) {
    p.location = CommonFolder;
    p.fileName = rest;
    return p;
  }
  // rest must contain a slash, because its first segment is taken as a user ID. A file lying
  // directly in the document path falls through to the external checks.
  if (below(full, modStdDisk::ToSlashes(Session().DocumentPath), rest) && rest.contains(u'/')) {
    // For rest "abc/letters/a.doc", the ID is "abc" and the file name is "letters/a.doc".
    const QString id = rest.left(rest.indexOf(u'/'));
    const auto users = MainDatabase()
                           ->Select(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = ") +
                                    modDBUtil::SqlValue(Vb::Variant(id)))
                           .rows;
    if (!users.empty()) {
      p.location = UserFolder;
      p.user = Vb::Variant(users.front().front());
      p.fileName = rest.mid(id.size() + 1);
      return p;
    }
    // An unknown user ID makes the file external, with its own folder; the external base path is
    // not tried.
    p.fileName = name;
    p.folder = folder;
    return p;
  }
  const QString base = modMailMerge::ExternalBasePath();
  // A base of one character or less is skipped.
  if (base.size() > 1 && below(full, base, rest)) {
    p.fileName = rest;
    p.folder = base;
    return p;
  }
  p.fileName = name;
  p.folder = folder;
  return p;
}

Taken TakeInto(const QString& source, const QString& folder, bool move) {
  Taken t;
  const QString from = modStdDisk::ToSlashes(source.trimmed());
  t.target = modStdDisk::JoinPath(folder, modStdDisk::FileNameOfPath(from));
  // An existing file of the same name is never overwritten. ok and existed are both set, so the
  // caller registers the file already there.
  if (modStdDisk::FileExists(t.target)) {
    t.existed = true;
    t.ok = true;
    // The common-folder text is chosen only when the folder string equals CommonDirectory (case
    // ignored). Any other spelling gets the private-folder text.
    const bool common = folder.compare(modMailMerge::CommonDirectory(), Qt::CaseInsensitive) == 0;
    Desktop::Dialogs().messageBox(modTranslateUtil::GetText(common ? QStringLiteral("Text.DocExistsInCommonFolder")
                                                                   : QStringLiteral("Text.DocExistsInPrivateFolder")) +
                                      u'\n' + modTranslateUtil::GetText(QStringLiteral("Text.DocRecommendEdit")),
                                  modTranslateUtil::GetText(QStringLiteral("Text.DocumentControl")),
                                  Desktop::MsgButtons::Ok, Desktop::MsgIcon::Information);
    return t;
  }
  if (move) {
    // Rename is tried first. If it fails, the file is copied and then the source removed. If the
    // source cannot be removed, the copy is deleted so the file is not left in two places, and ok
    // stays false.
    t.ok = modStdDisk::RenameFile(from, t.target);
    if (!t.ok && QFile::copy(from, t.target)) {
      t.ok = QFile::remove(from);
      if (!t.ok) QFile::remove(t.target);
    }
  } else {
    t.ok = modStdDisk::FileExists(from) && QFile::copy(from, t.target);
  }
  // %1 is replaced with the source path and %2 with the target.
  if (!t.ok)
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(move ? QStringLiteral("Text.ErrorFileMove") : QStringLiteral("Text.ErrorFileCopy"))
            .replace(QStringLiteral("%1"), from)
            .replace(QStringLiteral("%2"), t.target),
        QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Critical);
  return t;
}

void Undo(const QString& source, const Taken& taken, bool move) {
  // Nothing is undone when the take failed, or when the file was already in the folder, since
  // removing it would delete a file that existed before.
  if (!taken.ok || taken.existed) return;
  // A moved file is renamed back to the normalized source path. A copied file is deleted.
  if (move)
    modStdDisk::RenameFile(taken.target, modStdDisk::ToSlashes(source.trimmed()));
  else
    QFile::remove(taken.target);
}

}  // namespace DocumentRecords
