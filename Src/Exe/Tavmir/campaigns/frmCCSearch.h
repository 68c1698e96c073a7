#pragma once
// A saved customer and contact search: its own fields (page "Search"), its
// criteria (page "Criterias"; And, And not and Or add one through the criterion
// editor) and the customers and contacts it finds (page "Results"), which go to
// the contact list report, the mail merge or a campaign. Each list page is read
// again from a 300 ms timer when it is shown after a change. Deleting a search
// deletes its criteria in the same transaction.
#include "CampCard.h"

#include <QWidget>
#include <memory>

class QPushButton;
class nvtRecordGrid;

namespace Ui {
class frmCCSearch;
}
namespace Controls {
class DataControl;
}

class frmCCSearch : public CampCard {
  Q_OBJECT
 public:
  enum Page : int { pgSearch = 0, pgCriterias = 1, pgResults = 2 };

  explicit frmCCSearch(QWidget* parent = nullptr);
  ~frmCCSearch() override;

  unsigned Members() const override { return StdRecordForm::Members() | mDisplayList | mDirty; }
  // The search of OwnerKey on its criteria.
  void DisplayList(int SS, const Vb::Variant& OwnerKey, const Vb::Variant& RecordID) override;
  void DisplayRecord(const Vb::Variant& RecordID) override;
  // The criteria and results are read again.
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;

  // The shown search (Null when none or new).
  Vb::Variant Query() const;
  // The combined condition of a search, without WHERE; "" when it has no usable criteria.
  static QString CCQWhere(const Vb::Variant& query);
  // Deletes the shown search with its criteria; False when it failed (then nothing is deleted).
  bool DeleteQuery();

  Ui::frmCCSearch* form() const { return ui.get(); }
  Controls::DataControl* dat() const;
  QString CountText() const;

  void OkClick();
  void CancelClick();
  void DeleteClick();
  void ListClick();
  // 1 Or, 2 And not, 3 And.
  void AddCriterion(int combination, QPushButton* button);
  void ReportClick();
  void MergeClick();
  void CampAttachClick();
  void PageChanged();
  void GridMouseUp(int page, int button, int x, int y) override;

 protected:
  Controls::DataControl* dataControl() const override { return dat(); }
  QString rowQuery() const override { return QStringLiteral("SELECT * FROM CCQueries"); }
  QString keyField() const override { return QStringLiteral("CCQuery"); }
  QString tableName() const override { return QStringLiteral("CCQueries"); }
  QString formName() const override { return QStringLiteral("frmCCSearch"); }
  void selectPage(int page) override;
  void presetOwnerFields(const Vb::Variant& ownerKey) override;
  int currentPage() const override;
  void reload(int page) override;
  void refreshCaption() override;
  void pageWaits(int page, bool waiting) override;

 private:
  void columnSetUp(int page) override;
  void headClick(int page, int colIndex);
  // The shown search's condition; tells the user and gives "" when it has none.
  QString usableCondition();

  std::unique_ptr<Ui::frmCCSearch> ui;
  QString sort_;
};
