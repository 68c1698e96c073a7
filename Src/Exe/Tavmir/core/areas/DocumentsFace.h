#pragma once
// What the other areas ask of the documents: a new document for a customer, a
// document row opened in the word processor, and deleting document rows with
// their files. The documents area installs its own face in RegisterDocuments(); until
// then the default below answers.
#include <QString>
#include <QVariant>
#include <memory>

class QObject;

namespace Jet {
class Recordset;
}

class DocumentsFace {
 public:
  virtual ~DocumentsFace() = default;

  // A new document of the customer for the user; attach: an attached file rather than a letter;
  // offer: the offer's record number (Null: a customer document); caseNo: the case number or Null.
  virtual void NewDocument(int customer, int userNo, bool attach, const QVariant& offer = {},
                           const QVariant& caseNo = {});
  // Opens a document row's file (its file name, attachment, common flag and user).
  virtual void OpenDocument(const QVariant& fileName, const QVariant& attachment, bool common,
                            const QVariant& documentUser);
  // Deletes the grid's selected document rows of the set (its current row when none is
  // selected) from the table in one transaction, then their files that no other row
  // names. The fields name the set's columns. The number of rows deleted; the caller
  // reads its rows again.
  virtual int DeleteSelectedDocuments(QObject* grid, const std::shared_ptr<Jet::Recordset>& set, const QString& table,
                                      const QString& keyField, const QString& fileNameField, const QString& commonField,
                                      const QString& userField, const QString& attachmentField,
                                      const QString& movedField);
  // The campaign merge of a document element: its participants that have no document
  // for it yet, with the element's user (Null: none), template and attention title.
  virtual void DisplayCampMerge(long campaign, long element, const QVariant& user, const QString& mergeTemplate,
                                const QString& attention);
  // The template register of the kind (0 letters, 1 merge, 2 offers) in its own window.
  virtual void ShowTemplates(int kind);
};

namespace Areas {
// Installs the documents' face (nothing: the default again).
void InstallDocuments(std::unique_ptr<DocumentsFace> face);
DocumentsFace& Documents();
}  // namespace Areas
