#pragma once
// The campaign card: the campaign's fields and the summary of its elements
// (page "Campaign"), its elements, its participants and the results of its
// responses, each page a list of its own read again from a 300 ms timer when it
// is shown after a change. Deleting a campaign removes, in one transaction, its
// elements with their response types, its participants with their element links
// and responses; only its leader, a super user or an administrator may.
#include "RecordForm.h"

#include <QWidget>
#include <array>
#include <memory>

class QTimer;
class nvtRecordGrid;

namespace Ui {
class frmCamp;
}
namespace Controls {
class DataControl;
}

class frmCamp : public QWidget, public StdRecordForm {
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
  bool Dirty(int Index) const override;
  void SetDirty(int Index, bool value) override;

  // The shown campaign (Null when none or new).
  Vb::Variant Campaign() const;
  // Deletes the shown campaign with everything that belongs to it; False when
  // refused or failed (then nothing is deleted).
  bool DeleteCampaign();

  Ui::frmCamp* form() const { return ui.get(); }
  Controls::DataControl* dat() const;
  Controls::DataControl* pageData(int page) const;
  nvtRecordGrid* grd(int page) const;
  QTimer* tim() const { return tim_; }

  void TimerFired();
  void OkClick();
  void CancelClick();
  void DeleteClick();
  void ListClick();
  void PrintClick();
  void NewClick();
  void TransferClick();
  void PageChanged();
  void GridMouseUp(int page, int button, int x, int y);

 protected:
  QWidget* formWidget() override { return this; }
  Controls::DataControl* dataControl() const override { return dat(); }
  QString rowQuery() const override { return QStringLiteral("SELECT * FROM Camps"); }
  QString keyField() const override { return QStringLiteral("Camp"); }
  QString tableName() const override { return QStringLiteral("Camps"); }
  QString formName() const override { return QStringLiteral("frmCampaign"); }
  void afterDisplaySet() override;
  void selectPage(int page) override;
  void presetOwnerFields(const Vb::Variant& ownerKey) override;

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void reload(int page);
  void refreshCaption();
  void markAll();
  void restart();
  void updateStatus();
  void columnSetUp(int page);
  void headClick(int page, int colIndex);
  int currentPage() const;

  std::unique_ptr<Ui::frmCamp> ui;
  QTimer* tim_ = nullptr;
  std::array<bool, 4> dirty_{{true, true, true, true}};
  std::array<QString, 4> sorts_{};
  bool close_ = false;
  bool loaded_ = false;
  bool inMouseUp_ = false;
};
