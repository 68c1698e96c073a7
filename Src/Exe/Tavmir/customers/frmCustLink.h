#pragma once
// The link editor: edits one link row at a time in a set its caller hands over,
// so that a saved row shows at once in the caller's list.
//
// Link type 0: customer-to-customer links (Cust_Cust_Links), from the links page
// of the customer card. The left side is the shown customer, the right side the
// linked one, each with an optional contact person and a role. The card's sets
// name the shown customer's columns Owner, OwnerContact and OwnerLinkType
// whichever table columns they are ("Up-Links" swaps the two sides), and the
// editor only speaks those names.
// Link type 1: customer-offer links (Customer_Offer_link), from the offer's
// partner list; the set names Customer_no, Contact_no and Linktype Owner,
// OwnerContact and OwnerLinkType, and the right side is not used. A new row
// takes the offer's key (OwnerID) in Offer_no, so it never belongs to no offer.
//
// A set that cannot be updated (the card's "All" union) is only shown: Ok, New
// and Delete are hidden. A contact person belongs to the customer of its side:
// choosing another customer drops a contact of the old one, clearing the
// customer clears the contact. A link needs its customers (the left, and for
// type 0 the right one).
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui {
class frmCustLink;
}
namespace Jet {
class Recordset;
}
namespace Controls {
class DataControl;
}
class QPushButton;
class nvtBasicCombo;
class nvtContactCombo;
class nvtCustomerCombo;

class frmCustLink : public QWidget {
  Q_OBJECT
 public:
  // The link type of an offer's partners.
  static constexpr int kOfferLinks = 1;

  explicit frmCustLink(QWidget* parent = nullptr);
  ~frmCustLink() override;

  // Shows the caller's set at its current row; OwnerID is the shown customer (type 0) or the offer (type 1).
  Q_INVOKABLE void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, const QVariant& OwnerID, int Linktype);
  // The same, then a new row when the set can take one.
  Q_INVOKABLE void DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet, const QVariant& OwnerID, int Linktype);

  // The buttons: New ("Opret"), Ok, Delete ("Slet"), Cancel.
  void New();
  bool Ok();
  void Delete();
  void Cancel();
  // The customers a link needs are there; else says which is missing and focuses it.
  bool ValidateCustomerLink();

  int LinkType() const { return linkType_; }
  QVariant OwnerID() const { return ownerId_; }
  Controls::DataControl* Data() const;
  nvtCustomerCombo* CustomerBox(int i) const;
  nvtContactCombo* ContactBox(int i) const;
  nvtBasicCombo* TypeBox(int i) const;
  QPushButton* Button(int i) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void setUpForType();
  void customerChanged(int i, bool byUser);
  void markEdited(QWidget* box);
  void buttonStates();
  void showTitle(const QString& key, const QString& text);
  // Grids of loaded windows that show the set read it again (a row was stored or deleted).
  void refreshCallers();
  bool adding() const;
  bool editing() const;

  std::unique_ptr<Ui::frmCustLink> ui;
  std::shared_ptr<Jet::Recordset> set_;
  int linkType_ = 0;
  int setUpType_ = -1;
  QVariant ownerId_;
};
