#pragma once
// The document card every caller starts a new document with: a letter merged from
// a template (template mode) or an existing file (attach mode), for a customer
// (table dokument) or for an offer (Tilbudsdokumenter). When the installation
// uses external documents it hands the request to frmDocument instead. Unloaded
// after OK and after Cancel. Reached by name: FormRegistry "TDOC".
#include "DocumentCardSupport.h"
#include "DocumentRecords.h"

#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui {
class TDOC;
}

class TDOC : public QWidget {
  Q_OBJECT
 public:
  explicit TDOC(QWidget* parent = nullptr);
  ~TDOC() override;

  // Customer_No, User_No: record numbers; attach: an existing file; Offer_No: the offer's
  // record number or Null; Case_No: the case number or Null.
  Q_INVOKABLE void DisplayAddNew(const QVariant& Customer_No, const QVariant& User_No, bool attach,
                                 const QVariant& Offer_No, const QVariant& Case_No);
  // The first rule the card breaks says so and gives False.
  bool ValidateDocument();

  int DocumentKind() const { return kind_; }
  int DocumentMode() const { return mode_; }
  // OK and Cancel, as their buttons.
  void Ok();
  void Cancel();

 private:
  void setMode(int mode);
  void customerChanged();
  void contactChanged();
  void showTarget();
  void syncClicked();
  void browse();
  bool save(DocumentRecords::Row row);
  DocumentRecords::Row row() const;
  DocumentCardSupport::CardControls controls() const;
  bool confirmSync(bool common, const QString& folder);

  std::unique_ptr<Ui::TDOC> ui;
  int kind_ = DocumentRecords::CustomerDocument;
  int mode_ = 0;
  QVariant caseNo_;
  QVariant offerNo_;
  QString docType_;
};
