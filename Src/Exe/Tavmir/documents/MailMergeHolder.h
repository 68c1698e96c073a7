#pragma once
// The mail merge's members that other windows call by name: opening a document
// row's file and deleting the selected document rows of a grid with their files.
// Never shown. Reached by name: FormRegistry "modMailMerge".
#include <QDialog>
#include <QVariant>
#include <memory>

namespace Jet {
class Recordset;
}

class MailMergeHolder : public QDialog {
  Q_OBJECT
 public:
  explicit MailMergeHolder(QWidget* parent = nullptr);

  Q_INVOKABLE void Zoom_Document(const QVariant& FileName, const QVariant& Tilknyt, bool IsCommon,
                                 const QVariant& DocumentUser);
  Q_INVOKABLE void DeleteSelectedDocuments(QObject* Grid, const std::shared_ptr<Jet::Recordset>& Set,
                                           const QString& Table, const QString& KeyField, const QString& FileNameField,
                                           const QString& CommonField, const QString& UserField,
                                           const QString& TilknytField, const QString& MovedField);

  void setVisible(bool visible) override;
};
