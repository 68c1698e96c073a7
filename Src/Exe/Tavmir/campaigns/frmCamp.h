#pragma once
// The campaign card: the campaign's fields and the summary of its elements
// (page "Campaign"), its elements, its participants and the results of its
// responses, each page a list of its own read again from a 300 ms timer when it
// is shown after a change. Deleting a campaign removes, in one transaction, its
// elements with their response types, its participants with their element links
// and responses; only its leader, a super user or an administrator may.
#include "CampCard.h"

#include <QWidget>
#include <array>
#include <memory>

class nvtRecordGrid;

namespace Ui {
class frmCamp;
}
namespace Controls {
class DataControl;
}

class frmCamp : public CampCard {
  Q_OBJECT
 public:
  enum Page : int { pgCampaign = 0, pgElements = 1, pgParticipators = 2, pgResults = 3 };

  explicit frmCamp(QWidget* parent = nullptr);
  ~frmCamp() override;

  unsigned Members() const override { return StdRecordForm::Members() | mDisplayList | mDirty | mLanguageID; }
  // The campaign of OwnerKey; SS 7 turns to its elements.
  void DisplayList(int SS, const Vb::Variant& OwnerKey, const Vb::Variant& RecordID) override;
  void DisplayRecord(const Vb::Variant& RecordID) override;
  // Every page is read again when RecordID is blank or the shown campaign.
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;
  void SetLanguageID(int LanguageID) override;

  // The shown campaign (Null when none or new).
  Vb::Variant Campaign() const;
  // Deletes the shown campaign with everything that belongs to it; False when
  // refused or failed (then nothing is deleted).
  bool DeleteCampaign();

  Ui::frmCamp* form() const { return ui.get(); }
  Controls::DataControl* dat() const;

  void OkClick();
  void CancelClick();
  void DeleteClick();
  void ListClick();
  void PrintClick();
  void NewClick();
  void TransferClick();
  void PageChanged();
  void GridMouseUp(int page, int button, int x, int y) override;

 protected:
  Controls::DataControl* dataControl() const override { return dat(); }
  QString rowQuery() const override { return QStringLiteral("SELECT * FROM Camps"); }
  QString keyField() const override { return QStringLiteral("Camp"); }
  QString tableName() const override { return QStringLiteral("Camps"); }
  QString formName() const override { return QStringLiteral("frmCampaign"); }
  void selectPage(int page) override;
  void presetOwnerFields(const Vb::Variant& ownerKey) override;
  int currentPage() const override;
  void reload(int page) override;
  void refreshCaption() override;
  void updateStatus() override;
  void columnSetUp(int page) override;

 private:
  std::unique_ptr<Ui::frmCamp> ui;
};
