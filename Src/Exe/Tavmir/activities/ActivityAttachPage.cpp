/*
 * Ties the attachment page's widgets, taken from the editor's generated UI, to the queries of
 * ActivityAttach. Each combo starts with its lookup query and the list of no customer. An event
 * filter re-reads a list when its combo's editor gets the focus. A combo's Change signal refreshes
 * its child list (jobs under a case, elements under a campaign) and, when the user made the
 * change, the attachment kind. A customer change made while the page is not in front is kept in
 * customerPending_ and applied by Shown. Work started by signals and events runs through
 * ResumeNext.
 */
#include "ActivityAttachPage.h"

#include "ActivityAttach.h"
#include "ActivityRules.h"
#include "CampaignsFace.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "ResumeNext.h"
#include "modUtil.h"
#include "ui_frmActivity.h"

#include <QEvent>
#include <QTabBar>

namespace {

Vb::Variant valueOf(const Controls::NvtControl* control) { return Vb::Variant(control->Value()); }

}  // namespace

// The form is the QObject parent, so the page object is deleted with the form.
ActivityAttachPage::ActivityAttachPage(QWidget* form, ActivityAttachHost& host, const Ui::frmActivity& ui)
    : QObject(form),
      host_(host),
      form_(form),
      pages_(ui.tabPages),
      customer_(ui.dcbCustomer),
      contact_(ui.dcbContact),
      case_(ui.valCase),
      job_(ui.valJob),
      offer_(ui.valOffer),
      camp_(ui.valCamp),
      element_(ui.valCampElm),
      kind_(ui.valAttachmentType),
      campAttach_(ui.cmdCampAttach),
      response_(ui.cmdResponse),
      responseLabel_(ui.lblResponse) {
  // The loops rely on the List values running 0 to 4 without gaps, matching Combo's mapping.
  for (int i = 0; i <= ActivityAttach::ElementList; ++i) {
    Combo(i)->setLookupsql(ActivityAttach::LookupSql(i));
    // All-Null arguments give each list its empty (1=2) form; the element list gets CampElmListSql
    // of a Null campaign.
    Combo(i)->setListsql(
        ActivityAttach::ListSql(i, Vb::Variant::null(), Vb::Variant::null(), Vb::Variant::null(), Vb::Variant::null()));
    // A list is read again when its combo gets the focus.
    Combo(i)->editor()->installEventFilter(this);
  }
  // Only FocusOut of this button matters; it leads to CampAttachLeft.
  campAttach_->installEventFilter(this);
  for (int i = 0; i <= ActivityAttach::ElementList; ++i)
    connect(Combo(i), &Controls::NvtControl::Change, this, [this, i](bool byUser) {
      // Changes a combo reports while it is loading are ignored.
      if (!Combo(i)->isLoading())
        ResumeNext([this, i, byUser] {
          changed(i);
          // The kind is recomputed only for user changes: case before offer before campaign.
          if (byUser) kind_->SetValue(ActivityRules::AttachmentTypeOf(valueOf(case_), valueOf(offer_), valueOf(camp_)));
        });
    });
  connect(kind_, &Controls::NvtControl::Change, this, [this](bool) { ResumeNext([this] { KindChanged(); }); });
  connect(campAttach_, &QPushButton::clicked, this,
          [this] { Areas::Campaigns().AddParticipant(Vb::Variant::null(), valueOf(customer_), valueOf(contact_)); });
  connect(response_, &QPushButton::clicked, this, [this] {
    Areas::Campaigns().DisplayResponse(valueOf(customer_), valueOf(contact_), valueOf(camp_), valueOf(element_),
                                       responseLabel_->text());
  });
}

// Any index other than 0 to 3 gives the element combo.
nvtBasicCombo* ActivityAttachPage::Combo(int index) const {
  switch (index) {
    case ActivityAttach::CaseList:
      return case_;
    case ActivityAttach::JobList:
      return job_;
    case ActivityAttach::OfferList:
      return offer_;
    case ActivityAttach::CampaignList:
      return camp_;
    default:
      return element_;
  }
}

void ActivityAttachPage::RefreshList(int index) {
  const QString sql =
      ActivityAttach::ListSql(index, valueOf(customer_), valueOf(contact_), valueOf(case_), valueOf(camp_));
  // Comparing first leaves an unchanged list alone instead of setting it again.
  if (Combo(index)->listsql() != sql) Combo(index)->setListsql(sql);
}

void ActivityAttachPage::clearUnlessListed(int index) {
  nvtBasicCombo* combo = Combo(index);
  // A blank value stays; a value the current list does not contain is cleared.
  if (!modUtil::IsBlank(Vb::Variant(combo->Value())) && !combo->ValueInList()) combo->SetValue(QVariant());
}

void ActivityAttachPage::changed(int index) {
  // A case brings its jobs, a campaign its elements; a child not among them goes.
  if (index == ActivityAttach::CaseList || index == ActivityAttach::CampaignList) {
    // The child is the next list: CaseList 0 gives JobList 1, CampaignList 3 gives ElementList 4.
    const int child = index + 1;
    RefreshList(child);
    // A blank parent clears its child outright; otherwise the child stays only if the refreshed
    // list still holds it.
    if (modUtil::IsBlank(Vb::Variant(Combo(index)->Value())))
      Combo(child)->SetValue(QVariant());
    else
      clearUnlessListed(child);
  }
  // The response button depends on the campaign, so only a campaign change updates the buttons.
  if (index == ActivityAttach::CampaignList) UpdateButtons();
}

void ActivityAttachPage::KindChanged() {
  // The page's caption is red while the activity is attached to something.
  const bool attached = ActivityRules::Whole(kind_->Value()) != ActivityRules::NoAttachment;
  // Red while attached, otherwise the form's normal button text colour.
  pages_->tabBar()->setTabTextColor(Page, attached ? QColor(255, 0, 0) : form_->palette().color(QPalette::ButtonText));
}

void ActivityAttachPage::UpdateButtons() {
  const bool editable = host_.attachEditable();
  campAttach_->setEnabled(editable && !modUtil::IsBlankOrZero(valueOf(customer_)));
  // Responses need a chosen campaign, an editable activity or an editable own result, and the
  // campaign area reporting responses.
  response_->setEnabled(!modUtil::IsBlank(valueOf(camp_)) && (editable || host_.ownResultEditable()) &&
                        Areas::Campaigns().ResponsesAvailable());
}

void ActivityAttachPage::CampAttachLeft() {
  // The list is read first, so a participation added through the button is in it when the last
  // attached campaign is set.
  RefreshList(ActivityAttach::CampaignList);
  const Vb::Variant last = Areas::Campaigns().LastAttachedCampaign();
  // Nothing is chosen without a last campaign or when the activity may not be changed.
  if (modUtil::IsBlank(last) || !host_.attachEditable()) return;
  camp_->SetValue(last.toQVariant());
  changed(ActivityAttach::CampaignList);
  // Passes last directly rather than reading the combo back.
  kind_->SetValue(ActivityRules::AttachmentTypeOf(valueOf(case_), valueOf(offer_), Vb::Variant(last)));
}

// Other kinds set no record; the kind itself is always set last.
void ActivityAttachPage::Preset(int kind, const QVariant& key) {
  switch (kind) {
    case ActivityRules::OfferAttachment:
      offer_->SetValue(key);
      break;
    case ActivityRules::CampaignAttachment:
      camp_->SetValue(key);
      break;
    case ActivityRules::CaseAttachment:
      case_->SetValue(key);
      break;
    default:
      break;
  }
  kind_->SetValue(kind);
}

void ActivityAttachPage::SetLocked(bool locked) {
  for (int i = 0; i <= ActivityAttach::ElementList; ++i) Combo(i)->SetLocked(locked);
}

void ActivityAttachPage::CustomerChosen(bool chosen) {
  // Set first and cleared at the end only when the page is in front; otherwise Shown picks it up.
  customerPending_ = true;
  const bool onPage = pages_->currentIndex() == Page;
  for (int i : {ActivityAttach::CaseList, ActivityAttach::OfferList, ActivityAttach::CampaignList}) {
    // On the page, all three lists are refreshed; off the page, only lists holding a value are
    // refreshed, in the branch below.
    if (onPage) RefreshList(i);
    if (modUtil::IsBlank(Vb::Variant(Combo(i)->Value()))) continue;
    // With no customer now, any chosen case, offer or campaign is cleared; otherwise it stays only
    // if its refreshed list still holds it.
    if (!chosen) {
      Combo(i)->SetValue(QVariant());
    } else {
      RefreshList(i);
      clearUnlessListed(i);
    }
  }
  if (onPage) customerPending_ = false;
}

void ActivityAttachPage::ContactChosen() {
  // Without a chosen campaign, a contact change needs no work here.
  if (modUtil::IsBlank(valueOf(camp_))) return;
  ResumeNext([this] {
    RefreshList(ActivityAttach::CampaignList);
    clearUnlessListed(ActivityAttach::CampaignList);
  });
}

void ActivityAttachPage::Shown() {
  if (!customerPending_) return;
  customerPending_ = false;
  // Jobs and elements are not refreshed here; they follow their parents' changes and their own
  // focus.
  for (int i : {ActivityAttach::CaseList, ActivityAttach::OfferList, ActivityAttach::CampaignList})
    ResumeNext([this, i] { RefreshList(i); });
}

bool ActivityAttachPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    for (int i = 0; i <= ActivityAttach::ElementList; ++i)
      if (watched == Combo(i)->editor()) ResumeNext([this, i] { RefreshList(i); });
  if (event->type() == QEvent::FocusOut && watched == campAttach_) ResumeNext([this] { CampAttachLeft(); });
  // The event is passed on, not consumed.
  return QObject::eventFilter(watched, event);
}
