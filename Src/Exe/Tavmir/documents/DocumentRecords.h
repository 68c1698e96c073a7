#pragma once
// What the two document cards share below their windows: the row a card writes,
// where a chosen file lies (the common folder, a user's folder or elsewhere), taking
// an attached file into the user's or the common folder, and writing the row.
#include "Variant.h"

#include <QDate>
#include <QString>

namespace DocumentRecords {

// The document kinds: a customer's document (table dokument) or an offer's (Tilbudsdokumenter).
enum Kind { CustomerDocument = 0, OfferDocument = 2 };
// Where a document's file lies.
enum Location { UserFolder = 0, CommonFolder = 1, ExternalFolder = 2 };

struct Row {
  Vb::Variant customer;
  QString customerName;
  Vb::Variant contact;
  QString contactName;
  Vb::Variant caseNo;   // customer documents
  Vb::Variant offerNo;  // offer documents: Tilbud.t_recordnummer
  QDate created;
  QString title;
  QString description;
  QString fileName;    // the file-name column
  QString attachment;  // the external-folder column
  QString kind;        // the template's short name, or the file's extension
  Vb::Variant user;
  QString shortName;
  bool common = false;
  bool moved = false;
};

// Writes the row into the table of the kind. An offer's letter made for a customer other than
// the offer's own gets a second row among that customer's documents; both rows are one
// transaction, announced (Changes::Record::Document, for the customer each row belongs to)
// when it commits. Throws the engine's error when nothing could be written.
void Insert(Kind kind, const Row& row, bool alsoForCustomer);

// Where a whole path lies: in the common folder (the name below it), in a known user's folder
// (that user and the name below it), else outside (its folder and its file name).
struct Placement {
  Location location = ExternalFolder;
  QString fileName;
  QString folder;       // the external folder
  Vb::Variant user;     // the known user of a user's folder
  QString extension;    // the file's extension without its dot
  QString description;  // the file's name without its extension
};
Placement Classify(const QString& path);

// The file's extension: the text after the last dot of its name, "" without one.
QString ExtensionOf(const QString& path);

// Taking an attached file into a folder (the user's or the common one).
struct Taken {
  bool ok = false;
  bool existed = false;  // a file of that name was there: nothing moved, that file registered
  QString target;        // the whole path of the file in the folder
};
// Moves or copies the file into the folder; an existing file of the same name is taken as it is
// ("Text.DocumentControl"); a failed move or copy says so ("Text.ErrorFileMove",
// "Text.ErrorFileCopy") and gives ok False.
Taken TakeInto(const QString& source, const QString& folder, bool move);
// Undoes TakeInto after the row could not be written: the moved file goes back, the copy goes.
void Undo(const QString& source, const Taken& taken, bool move);

}  // namespace DocumentRecords
