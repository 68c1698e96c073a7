#pragma once
// The document card of installations that use external documents: a letter merged
// from a template, or an existing file registered where it lies (the user's
// folder, the common folder or an external folder) or taken into the user's or the
// common folder. Four panels: customer and contact, the synchronise choice, the
// template, the location and file. Hidden, not unloaded, after OK and Cancel.
// Callers reach it through TDOC. Reached by name: FormRegistry "frmDocument".
#include "DocumentCardSupport.h"
#include "DocumentRecords.h"

#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class frmDocument;
}

class QRadioButton;

class frmDocument : public QWidget {
  Q_OBJECT
 public:
  explicit frmDocument(QWidget* parent = nullptr);
  ~frmDocument() override;

  Q_INVOKABLE void DisplayAddNew(const QVariant& Customer_No, const QVariant& User_No, bool attach,
                                 const QVariant& Offer_No, const QVariant& Case_No);
  // Places the card's location, folder and file name by where the file lies.
  void setThisFN(const QString& path);
  bool ValidateDocument();
  void Ok();
  void Cancel();

  int DocumentKind() const { return kind_; }
  int DocumentMode() const { return mode_; }
  int Location() const;
  // The folder and the whole file the card names now.
  QString CurrentFolder() const;
  QString FullFileName() const;
  // Stops the file check and runs it now (what its timer does when it fires).
  void CheckFile();
  bool FileCheckPending() const { return fileCheck_.isActive(); }

 private:
  void setMode(int mode);
  void chooseLocation(int index);
  void updateExternal();
  void arrange();
  void syncClicked();
  void restartFileCheck();
  void fileNameLeft();
  bool browse();
  void customerChanged(bool byUser);
  QString standardFolder() const;
  DocumentRecords::Row row() const;
  DocumentCardSupport::CardControls controls() const;
  bool save(const DocumentRecords::Row& row);
  QRadioButton* location(int index) const;
  QRadioButton* target(int index) const;

  std::unique_ptr<Ui::frmDocument> ui;
  int kind_ = DocumentRecords::CustomerDocument;
  int mode_ = 0;
  QVariant caseNo_;
  QVariant offerNo_;
  QString docType_;
  std::array<bool, 4> panelShown_{true, true, true, true};
  QTimer fileCheck_;
};
