#pragma once
// What the other areas ask of the documents: a new document for a customer, a
// document row opened in the word processor, and deleting document rows with
// their files. The documents area installs its own face in RegisterDocuments(); until
// then the default below answers.
//
//   Areas::Documents().AddNew({.customer = customer, .user = UserNo(Session().CurrentUserNo), .offer = offer});
#include "Keys.h"
#include "modMailMerge.h"

#include <QString>
#include <memory>

class QObject;

namespace Jet {
class Recordset;
}

// What a new document is given before the user fills it in.
struct NewDocument {
  CustomerNo customer{};
  UserNo user{};         // whose document it is
  bool attach = false;   // an existing file attached, rather than a new letter
  OfferNo offer{};       // the offer it belongs to; none: the customer's document
  QString caseNumber{};  // the case it belongs to, by its case number; empty: none
};

// A document row's file as the row stores it: its file name, its folder outside
// the document folders (attachment), whether it lies in the common folder, and
// whose folder it lies in otherwise.
struct DocumentRow {
  Vb::Variant fileName{};
  Vb::Variant attachment{};
  bool common = false;
  UserNo user{};
};

// The campaign merge of a document element.
struct CampaignMerge {
  CampaignNo campaign{};
  ElementNo element{};
  UserNo user{};            // the element's user; none: none
  QString mergeTemplate{};  // the merge template's name
  QString attention{};      // the attention title
};

class DocumentsFace {
 public:
  virtual ~DocumentsFace() = default;

  // The document card on a new document with those presets.
  virtual void AddNew(const NewDocument& what);
  // Opens a document row's file.
  virtual void OpenDocument(const DocumentRow& row);
  // Deletes the grid's selected document rows of the set (its current row when none is
  // selected) from the table in one transaction, then their files that no other row
  // names. The columns name the table and the set's columns. The number of rows
  // deleted; the caller reads its rows again.
  virtual int DeleteSelectedDocuments(QObject* grid, const std::shared_ptr<Jet::Recordset>& set,
                                      const modMailMerge::DocumentColumns& columns);
  // The campaign merge of a document element: its participants that have no document
  // for it yet.
  virtual void DisplayCampMerge(const CampaignMerge& merge);
  // The template register of the kind (0 letters, 1 merge, 2 offers) in its own window.
  virtual void ShowTemplates(int kind);
};

namespace Areas {
// Installs the documents' face (nothing: the default again).
void InstallDocuments(std::unique_ptr<DocumentsFace> face);
DocumentsFace& Documents();
}  // namespace Areas
