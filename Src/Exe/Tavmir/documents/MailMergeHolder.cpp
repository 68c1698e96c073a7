/*
 * A dialog that is never shown. Its invokable members forward calls made by name straight to
 * modMailMerge, wrapping each QVariant in a Vb::Variant. setVisible forces the dialog to stay
 * hidden whatever the caller asks.
 */
#include "MailMergeHolder.h"

#include "JetRecordset.h"
#include "modMailMerge.h"

MailMergeHolder::MailMergeHolder(QWidget* parent) : QDialog(parent) {}

void MailMergeHolder::Zoom_Document(const QVariant& FileName, const QVariant& Tilknyt, bool IsCommon,
                                    const QVariant& DocumentUser) {
  modMailMerge::Zoom_Document(Vb::Variant(FileName), Vb::Variant(Tilknyt), IsCommon, Vb::Variant(DocumentUser));
}

void MailMergeHolder::DeleteSelectedDocuments(QObject* Grid, const std::shared_ptr<Jet::Recordset>& Set,
                                              const QString& Table, const QString& KeyField,
                                              const QString& FileNameField, const QString& CommonField,
                                              const QString& UserField, const QString& TilknytField,
                                              const QString& MovedField) {
  // The seven column names are packed in this order: table, key, file name, common, user, Tilknyt,
  // moved. The count modMailMerge returns is dropped.
  modMailMerge::DeleteSelectedDocuments(
      Grid, Set, {Table, KeyField, FileNameField, CommonField, UserField, TilknytField, MovedField});
}

// Never shown: a caller that shows the holder of the calls does nothing.
void MailMergeHolder::setVisible(bool) { QDialog::setVisible(false); }
