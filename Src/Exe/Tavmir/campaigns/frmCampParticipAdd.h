#pragma once
// Adding participants to a campaign: one customer (Display), or the rows of a
// caller's list, chosen or all (DisplayFromSet). OK attaches them in one
// transaction (ExecuteCampAttach), reports the counts, tells the windows that
// show participants and closes; when nothing was added the dialog stays open.
#include "CampAttach.h"
#include "RecordForm.h"

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui {
class frmCampParticipAdd;
}
namespace Jet {
class Recordset;
}

class frmCampParticipAdd : public QWidget, public RecordForm {
  Q_OBJECT
 public:
  // A jump request for a new participant: the dialog on the owner customer.
  unsigned Members() const override { return mDisplayAddNew; }
  void DisplayAddNew(const Vb::Variant& ownerKey) override { Display(QVariant(), ownerKey.toQVariant(), QVariant()); }

  enum Mode { SingleCustomer, Selection, WholeSet };

  explicit frmCampParticipAdd(QWidget* parent = nullptr);
  ~frmCampParticipAdd() override;

  // One customer; each argument Null or a key. A given value locks its combo.
  Q_INVOKABLE void Display(const QVariant& Campaign, const QVariant& Customer, const QVariant& Contact);
  // The rows of a set: the chosen bookmarks, or every row when there are none.
  // ContactField "" for rows without contact persons (the firm alone is attached).
  Q_INVOKABLE void DisplayFromSet(const std::shared_ptr<Jet::Recordset>& New_SourceSet,
                                  const QList<QByteArray>& SelBookmarks, const QString& CustomerField,
                                  const QString& ContactField, const QString& Caption);
  // The campaign last chosen; Null after Cancel.
  QVariant LastCamp() const { return lastCamp_; }
  // Attaches to the campaign; True when something was added (the dialog then closes).
  bool ExecuteCampAttach(long campaign);

  Mode mode() const { return mode_; }
  CampAttach::ContactOption contactOption() const { return option_; }
  void SetContactOption(CampAttach::ContactOption option);
  Ui::frmCampParticipAdd* form() const { return ui.get(); }

  void OkClick();
  void CancelClick();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void campaignChanged();
  void customerChanged();
  void updateOk();
  // False, with the focus on the first combo that lacks a value, when the dialog cannot attach.
  bool validate();
  void release();

  std::unique_ptr<Ui::frmCampParticipAdd> ui;
  Mode mode_ = SingleCustomer;
  CampAttach::ContactOption option_ = CampAttach::AllContacts;
  std::shared_ptr<Jet::Recordset> source_;
  QList<QByteArray> selection_;
  QString customerField_;
  QString contactField_;
  QVariant lastCamp_;
};
