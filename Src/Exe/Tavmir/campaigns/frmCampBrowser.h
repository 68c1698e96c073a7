#pragma once
// The response search: campaign participants found by campaign, element, response
// type, customer, contact and whether their responses are confirmed, one row per
// participant, per participant and element, or per participant, element and response
// type as far as the criteria go. The element and response lists follow the campaign
// and element on a short timer; a combo waiting for its list is disabled. A row opens
// the customer card, the contact, or the participant's responses, or narrows the
// criteria; Camp-Attach hands the rows to the add-participants dialog. Nothing
// searches until Ok.
#include "RecordForm.h"

#include <QVariant>
#include <QWidget>
#include <memory>

class QTimer;
class nvtBasicCombo;

namespace Ui {
class frmCampBrowser;
}

class frmCampBrowser : public QWidget, public RecordForm {
  Q_OBJECT
 public:
  enum Combo { CampCombo = 2, ElementCombo = 3, ResponseCombo = 4 };

  explicit frmCampBrowser(QWidget* parent = nullptr);
  ~frmCampBrowser() override;

  unsigned Members() const override { return mDisplay | mDisplayRecord | mDirty; }
  // The criteria of the participant `id`, shown; the other arguments are not used.
  void Display(const Vb::Variant& id, const QString& sqlFilter = {}, const QString& sqlOrderBy = {}) override;
  // The criteria of the participant, the window left hidden.
  void DisplayRecord(const Vb::Variant& RecordID) override;
  // Customer, contact, campaign and element set in this order, shown.
  Q_INVOKABLE void DisplayCCCE(const QVariant& Customer, const QVariant& Camp, const QVariant& Contact,
                               const QVariant& CampElm);
  // Customer and contact cleared, campaign, element and response type set, shown.
  Q_INVOKABLE void DisplayCER(const QVariant& Camp, const QVariant& CampElm, const QVariant& CampElmResp);
  // A combo waits for its list (and is disabled meanwhile).
  bool Dirty(int Index) const override;
  void SetDirty(int Index, bool value) override;

  // Searches with the criteria as they stand.
  void RefreshList();
  // The result's ordering (empty: as the statement gives it).
  QString Sort() const { return sort_; }
  // One step of the criteria lists' timer.
  void TimerTick();
  bool TimerActive() const;

  // The confirmed option: 0 No, 1 Yes, 2 Any.
  int ConfirmedOption() const;
  void SetConfirmedOption(int option);

  void OkClick();
  void CancelClick();
  void AttachClick();
  void HeadClick(int colIndex);
  // A click on the field of the current row (as a release of the button over its cell).
  void CellClick(int button, const QString& field);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  nvtBasicCombo* combo(int index) const;
  void presetFromParticipant(const Vb::Variant& participant);
  void customerChanged();
  void criteriaChanged();
  void columnSetUp();
  void open();
  void showCount();
  void gridMouseUp(int button, int x, int y);

  std::unique_ptr<Ui::frmCampBrowser> ui;
  QTimer* timer_ = nullptr;
  QString sql_;
  QString sort_;
  QString clicked_;  // the sort the grid gave for the last header click
};
