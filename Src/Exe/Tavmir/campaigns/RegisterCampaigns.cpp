/*
 * Registers factories for the campaign and criteria windows with FormRegistry under their class
 * names, and installs a CampaignsFace that other areas call. Each face method gets its window by
 * name through FormRegistry::Load, casts it, and does nothing when that gives null. The one
 * exception is LastAttachedCampaign, which uses Loaded. The names registered here are the ones the
 * face looks up, so the factories must be registered before the face is used.
 */
#include "RegisterCampaigns.h"

#include "CampaignsFace.h"
#include "FormRegistry.h"
#include "frmCCCriteria.h"
#include "frmCCQueries.h"
#include "frmCCSearch.h"
#include "frmCCSelect.h"
#include "frmCamp.h"
#include "frmCampBrowser.h"
#include "frmCampElm.h"
#include "frmCampParticipAdd.h"
#include "frmCampResp.h"
#include "frmCamps.h"

namespace {

// What the other areas ask of the campaigns: the add-participants dialog and the
// element card, called by their classes.
class Campaigns : public CampaignsFace {
 public:
  // The ids are passed on as plain QVariants.
  void AddParticipant(CampaignNo campaign, CustomerNo customer, ContactNo contact) override {
    if (auto* dialog = participantDialog())
      dialog->Display(campaign.toQVariant(), customer.toQVariant(), contact.toQVariant());
  }
  void AddParticipantsFromSet(const ParticipantSet& p) override {
    if (auto* dialog = participantDialog())
      dialog->DisplayFromSet(p.set, p.selection, p.customerField, p.contactField, p.caption);
  }
  CampaignNo LastAttachedCampaign() override {
    // Loaded rather than Load, so asking for the last campaign never opens the dialog; without it
    // the answer is an empty CampaignNo.
    auto* dialog = qobject_cast<frmCampParticipAdd*>(FormRegistry::Loaded(QStringLiteral("frmCampParticipAdd")));
    return dialog ? CampaignNo(Vb::Variant(dialog->LastCamp())) : CampaignNo();
  }

  // The element card, called by its class.
  void NewElement(CampaignNo campaign, const std::shared_ptr<Jet::Recordset>& elements) override {
    // The element recordset is handed to the card as it is, with the campaign for the new row.
    if (auto* card = elementCard()) card->DisplayNew(campaign.toQVariant(), elements);
  }
  void ShowElement(const std::shared_ptr<Jet::Recordset>& elements) override {
    if (auto* card = elementCard()) card->DisplaySet(elements);
  }

  // A participant's responses, called by its class.
  void DisplayResponse(const Participation& p, const QString& caption) override {
    // The responses window is fetched by name on each call and shown for the participation's four
    // keys.
    if (auto* responses = qobject_cast<frmCampResp*>(FormRegistry::Load(QStringLiteral("frmCampResp"))))
      responses->Display(p.customer.toQVariant(), p.contact.toQVariant(), p.campaign.toQVariant(),
                         p.element.toQVariant(), caption);
  }

  // The response search on a campaign and element, called by its class.
  void BrowseResponses(CampaignNo campaign, ElementNo element, const Vb::Variant& response) override {
    // The response value is passed on as a QVariant together with the campaign and element.
    if (auto* browser = qobject_cast<frmCampBrowser*>(FormRegistry::Load(QStringLiteral("frmCampBrowser"))))
      browser->DisplayCER(campaign.toQVariant(), element.toQVariant(), response.toQVariant());
  }

 private:
  // Both helpers give null when the window cannot be loaded or is of another class, which makes
  // the calling face method a no-op.
  static frmCampElm* elementCard() {
    return qobject_cast<frmCampElm*>(FormRegistry::Load(QStringLiteral("frmCampElm")));
  }
  static frmCampParticipAdd* participantDialog() {
    return qobject_cast<frmCampParticipAdd*>(FormRegistry::Load(QStringLiteral("frmCampParticipAdd")));
  }
};

}  // namespace

void RegisterCampaigns() {
  // Each name must match the string the face and other forms pass to FormRegistry.
  FormRegistry::Register(QStringLiteral("frmCamps"), [] { return new frmCamps; });
  FormRegistry::Register(QStringLiteral("frmCamp"), [] { return new frmCamp; });
  FormRegistry::Register(QStringLiteral("frmCampParticipAdd"), [] { return new frmCampParticipAdd; });
  FormRegistry::Register(QStringLiteral("frmCampElm"), [] { return new frmCampElm; });
  FormRegistry::Register(QStringLiteral("frmCampResp"), [] { return new frmCampResp; });
  FormRegistry::Register(QStringLiteral("frmCampBrowser"), [] { return new frmCampBrowser; });
  // Installed after the factories so the face's Load calls find them.
  Areas::InstallCampaigns(std::make_unique<Campaigns>());
  // The criteria windows are registered in the same call.
  RegisterCriteriaQueries();
}

// The saved customer and contact searches, their criteria, and the selection window.
void RegisterCriteriaQueries() {
  // Same scheme: the class name as key, a factory creating a fresh window.
  FormRegistry::Register(QStringLiteral("frmCCQueries"), [] { return new frmCCQueries; });
  FormRegistry::Register(QStringLiteral("frmCCSearch"), [] { return new frmCCSearch; });
  FormRegistry::Register(QStringLiteral("frmCCCriteria"), [] { return new frmCCCriteria; });
  FormRegistry::Register(QStringLiteral("frmCCSelect"), [] { return new frmCCSelect; });
}
