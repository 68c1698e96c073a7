#pragma once
// A participant's responses: one row per participant, element and response type
// the element offers, narrowed by customer, contact, campaign and element, with a
// Confirmed box to tick. Opening it first makes the missing response rows, so every
// offered response type is there to tick. OK stores the ticked row and hides the
// window, which stays loaded for the next call; the right button exports the grid.
// The developer user sees the same rows read-only in a second grid above.
#include <QVariant>
#include <QWidget>
#include <memory>

class nvtRecordGrid;

namespace Ui {
class frmCampResp;
}
namespace Controls {
class DataControl;
}

class frmCampResp : public QWidget {
  Q_OBJECT
 public:
  explicit frmCampResp(QWidget* parent = nullptr);
  ~frmCampResp() override;

  // The responses of the keys (each Null or blank: any; a blank contact lists the firm
  // participants only); Caption blank: "Response".
  Q_INVOKABLE void Display(const QVariant& Customer, const QVariant& Contact, const QVariant& Campaign,
                           const QVariant& Element, const QString& Caption);
  // The missing response rows of the keys; the element narrows nothing, a blank contact
  // serves every participant of the customer. The rows inserted, -1 on a failure.
  long CreateMissingResponses(const QVariant& Customer, const QVariant& Contact, const QVariant& Campaign,
                              const QVariant& Element);

  nvtRecordGrid* grd() const;
  nvtRecordGrid* grdDev() const;
  Controls::DataControl* dat() const;
  Controls::DataControl* datDev() const;
  QString Sort() const { return sort_; }

  void OkClick();
  void HeadClick(int colIndex);
  void GridMouseUp(int button, int x, int y);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void columnSetUp();
  void developerColumns();
  void open();

  std::unique_ptr<Ui::frmCampResp> ui;
  QString sql_;
  QString sort_;
  QString clicked_;  // the sort the grid gave for the last header click
  QStringList hidden_;
};
