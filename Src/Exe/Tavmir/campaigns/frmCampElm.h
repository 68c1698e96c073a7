#pragma once
// The campaign element card: the element's kind with the shape of the activities
// it generates (activity panel) or its merge template (document panel), its period,
// budget, user and attention title; the response types participants may give to
// it; and lists of its activities, documents and linked participants, each read
// again from a 300 ms timer when it is shown after a change. Generate turns the
// element into work: one activity per linked participant that has none yet, or
// the campaign merge of a document element.
#include "CampCard.h"

#include <QWidget>
#include <array>
#include <memory>

class nvtRecordGrid;

namespace Ui {
class frmCampElm;
}
namespace Controls {
class DataControl;
}
namespace Jet {
class Recordset;
}

class frmCampElm : public CampCard {
  Q_OBJECT
 public:
  enum Page : int { pgElement = 0, pgResponses = 1, pgActivities = 2, pgDocuments = 3, pgParticipators = 4 };

  explicit frmCampElm(QWidget* parent = nullptr);
  ~frmCampElm() override;

  unsigned Members() const override { return StdRecordForm::Members() | mDirty; }
  // A new element of the campaign within the campaign card's element list; only Camp is
  // preset. DisplayAddNew(campaign), the jump for a new element, does the same on a set of its own.
  Q_INVOKABLE void DisplayNew(const QVariant& Camp, const std::shared_ptr<Jet::Recordset>& CurrentSet);
  using StdRecordForm::DisplayNew;
  void DisplayRecord(const Vb::Variant& RecordID) override;
  // Every list is read again when RecordID is blank or the shown element.
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;

  // The shown element and its campaign (Null when none or new).
  Vb::Variant Element() const;
  Vb::Variant Campaign() const;
  // True when the element has what its kind needs; else says what is missing and
  // puts the focus there.
  bool ValidateElement();
  // Adds one activity for each linked, active participant that has none for the element.
  void GenerateActivities();
  // Commits the ticked response types (only when they were changed); False on a failure.
  bool CommitResponses();
  // Deletes the shown element with its response types, participant links and responses.
  bool DeleteElement();

  Ui::frmCampElm* form() const { return ui.get(); }
  Controls::DataControl* dat() const;
  bool ResponsesChanged() const { return respChanged_; }

  void OkClick();
  void CancelClick();
  void DeleteClick();
  void ListClick();
  void GenerateClick();
  void TransferClick();
  void CalculatorClick();
  void PageChanged();
  void GridMouseUp(int page, int button, int x, int y) override;

 protected:
  Controls::DataControl* dataControl() const override { return dat(); }
  QString rowQuery() const override { return QStringLiteral("SELECT * FROM CampElms"); }
  QString keyField() const override { return QStringLiteral("CampElm"); }
  QString tableName() const override { return QStringLiteral("CampElms"); }
  QString formName() const override { return QStringLiteral("frmCampElm"); }
  void afterDisplaySet() override;
  void selectPage(int page) override;
  void presetOwnerFields(const Vb::Variant& campaign) override;
  int currentPage() const override;
  void reload(int page) override;
  void refreshCaption() override;
  void pageWaits(int page, bool waiting) override;
  bool okPending() const override { return respChanged_; }
  void updateMoreButtons(Jet::Recordset* set, int mode) override;
  void updateStatus() override;
  void columnSetUp(int page) override;

 private:
  void showKind();
  void kindChosen(int kind);
  void taskTypeChosen(int type);
  void elmDateChanged();
  void dateOrTimeChanged();
  void updateActive();
  void updateCustomerUser();
  void limitFullText();
  Vb::Variant field(const char* name) const;

  std::unique_ptr<Ui::frmCampElm> ui;
  bool respLoaded_ = false;
  bool respChanged_ = false;
  bool dateGuard_ = false;
  int fullTextLimit_ = 0;
  qint64 calculator_ = 0;
};
