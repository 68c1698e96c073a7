#pragma once
// The activity editor's attachment page: what the activity is attached to (a case and
// one of its jobs, an offer, a campaign and one of its elements), and the campaign's
// buttons (add the customer to a campaign, its responses). A list is read again when its
// combo gets the focus and differs from the one it holds; a case brings its jobs, a
// campaign its elements; a choice the customer or contact no longer has goes. The page's
// caption is red while the activity is attached to something.
#include "Variant.h"

#include <QObject>

namespace Ui {
class frmActivity;
}

class QLabel;
class QPushButton;
class QTabWidget;
class nvtBasicCombo;
class nvtContactCombo;
class nvtCustomerCombo;
class nvtDBValue;

// What the attachment page asks of the editor.
class ActivityAttachHost {
 public:
  // The activity may be changed (it is not shown as history).
  virtual bool attachEditable() const = 0;
  // The activity's own user may change its result (and so answer its campaign).
  virtual bool ownResultEditable() const = 0;

 protected:
  ~ActivityAttachHost() = default;
};

class ActivityAttachPage : public QObject {
  Q_OBJECT

 public:
  // The page's index among the editor's pages.
  static constexpr int Page = 3;

  ActivityAttachPage(QWidget* form, ActivityAttachHost& host, const Ui::frmActivity& ui);

  // The combo of list i (ActivityAttach::List).
  nvtBasicCombo* Combo(int index) const;
  // The list of combo i for the shown customer, contact, case and campaign, read again only
  // when it differs from the one the combo holds.
  void RefreshList(int index);
  // Camp-Attach has lost the focus: the campaigns again, the one attached to chosen.
  void CampAttachLeft();
  // A new activity attached to the record key of the kind (ActivityRules' attachment kinds).
  void Preset(int kind, const QVariant& key);
  void SetLocked(bool locked);
  void UpdateButtons();
  // The attachment's kind changed: the page's caption follows.
  void KindChanged();
  // The customer changed by the user (chosen: one is chosen now): the lists follow at once on
  // the page, else when the page is next shown.
  void CustomerChosen(bool chosen);
  // The contact changed by the user: a campaign of another contact person goes.
  void ContactChosen();
  // The page came in front.
  void Shown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void clearUnlessListed(int index);
  void changed(int index);

  ActivityAttachHost& host_;
  QWidget* form_;
  QTabWidget* pages_;
  nvtCustomerCombo* customer_;
  nvtContactCombo* contact_;
  nvtBasicCombo* case_;
  nvtBasicCombo* job_;
  nvtBasicCombo* offer_;
  nvtBasicCombo* camp_;
  nvtBasicCombo* element_;
  nvtDBValue* kind_;
  QPushButton* campAttach_;
  QPushButton* response_;
  QLabel* responseLabel_;
  bool customerPending_ = false;  // the customer changed while the page was not in front
};
